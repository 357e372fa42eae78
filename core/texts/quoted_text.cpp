// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/quoted_text.h"

namespace bahnwender {
namespace {

constexpr char hexDigits[] = "0123456789abcdef";

std::string Escaped(unsigned char byte)
{
    switch (byte) {
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\r': return "\\r";
    default: return {'\\', 'x', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
    }
}

// The length of the well-formed UTF-8 sequence at the start of text; 0 for
// a byte that starts none (a stray continuation byte, an overlong form, a
// surrogate, a sequence cut short).
std::size_t SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2;
    else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0)
            low = 0xA0;
        if (first == 0xED)
            high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0)
            low = 0x90;
        if (first == 0xF4)
            high = 0x8F;
    } else
        return 0;
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

} // namespace

std::string QuotedText(std::string_view text)
{
    std::string quoted;
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == quotedLength)
            return quoted + "\u2026";
        ++characters;
        const std::size_t length = SequenceLength(text);
        const auto first = static_cast<unsigned char>(text.front());
        if (length == 0 || first < 0x20 || first == 0x7F)
            quoted += Escaped(first);
        else
            quoted.append(text.substr(0, length));
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return quoted;
}

} // namespace bahnwender
