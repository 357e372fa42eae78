// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// How a setting's text (setting_text.h) is cut into its pairs, as people
// write and pass it on: the part of an address after '#', or after '?'
// where there is no '#'; spaces and line breaks around it passed over;
// "&amp;" out of an HTML mail taken as '&'; empty pairs passed over.
namespace bahnwender {

// One piece between '&'s: name=value. A piece without '=' or without a
// name has an empty name and the whole piece as its value.
struct SettingPair {
    std::string_view name;
    std::string_view value;
};

// The pairs of a text in their order, as views into it.
std::vector<SettingPair> SettingPairs(std::string_view text);

// Whether two names are the same, whatever the case of their ASCII letters:
// "B1" is "b1", "LANG" is "lang".
bool SameIgnoringCase(std::string_view a, std::string_view b);

} // namespace bahnwender
