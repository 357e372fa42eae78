// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/Unit1.h"

#include <QSize>
#include <QTest>

#include <memory>

// How far a test's window must have come before the test goes on: on the
// screen, or also active, which the menu's shortcuts and the keyboard need
// (the window manager may take its time to give it).
enum class WaitUntil { Exposed, Active };

// The main window at zoom 1 (a picture pixel a screen pixel), at the size of
// the outer window given or the one it chooses, shown and waited for. Null
// when it never came up so far, for the test to fail on (QVERIFY(form))
// rather than go on with a window that takes no input.
inline std::unique_ptr<TForm1> ShownWindow(WaitUntil until = WaitUntil::Exposed, QSize size = {})
{
    auto form = std::make_unique<TForm1>();
    form->SetZoom(1.0);
    if (size.isValid())
        form->resize(size);
    form->show();
    if (until == WaitUntil::Active)
        form->activateWindow();
    const bool up = until == WaitUntil::Active ? QTest::qWaitForWindowActive(form.get()) : QTest::qWaitForWindowExposed(form.get());
    return up ? std::move(form) : nullptr;
}
