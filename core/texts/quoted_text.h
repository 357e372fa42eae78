// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bahnwender {

// The most characters of what was typed that a message quotes: enough to
// recognise a value, short enough that the message stays one line.
inline constexpr std::size_t quotedLength = 60;

// Typed text (UTF-8) as a message quotes it, the same in every message of
// both editions: control characters as the C escapes people know from
// shells (\n, \t, \r, \x1b), bytes that are no UTF-8 as \xff, so that
// what was typed can be seen and the message stays one line; and after
// quotedLength characters "…" instead of the rest.
std::string QuotedText(std::string_view text);

} // namespace bahnwender
