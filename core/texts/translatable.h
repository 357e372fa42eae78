// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text for the translation catalogue without translating it: Qt's
// lupdate collects every text so marked into translations/, and each front
// end looks the text up in its language when it shows it. Defined exactly as
// Qt defines it, so that either definition may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// A text with a count ("%n" stands for it), translated in the form the
// language has for the count: Qt's numerus forms (Translator::TranslateCount).
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
