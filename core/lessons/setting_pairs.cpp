// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lessons/setting_pairs.h"

#include <algorithm>

namespace bahnwender {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// "scheme://...": file, http and https, the ways the page is opened.
bool IsAddress(std::string_view text)
{
    const std::size_t end = text.find("://");
    if (end == std::string_view::npos || end == 0)
        return false;
    const std::string_view scheme = text.substr(0, end);
    const auto isSchemeCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '+' || c == '-' || c == '.';
    };
    return !IsDigit(scheme.front()) && std::all_of(scheme.begin(), scheme.end(), isSchemeCharacter);
}

// The setting part of a text: what follows its first '#'; where there is
// none, what follows the '?' of an address (people type '?' where '#'
// belongs, as in other web addresses); an address with neither holds none.
std::string_view SettingPart(std::string_view text)
{
    const std::size_t hash = text.find('#');
    if (hash != std::string_view::npos)
        return text.substr(hash + 1);
    const std::size_t question = text.find('?');
    if (question != std::string_view::npos && (question == 0 || IsAddress(text)))
        return text.substr(question + 1);
    return IsAddress(text) ? std::string_view() : text;
}

// A link copied out of an HTML mail has "&amp;" where it had '&': after
// the split at '&', the "amp;" left at a pair's start is no part of it.
std::string_view WithoutHtmlAmpersand(std::string_view pair)
{
    constexpr std::string_view amp = "amp;";
    while (pair.size() > amp.size() && SameIgnoringCase(pair.substr(0, amp.size()), amp))
        pair.remove_prefix(amp.size());
    return pair;
}

} // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::vector<SettingPair> SettingPairs(std::string_view text)
{
    std::vector<SettingPair> pairs;
    std::string_view rest = SettingPart(Trimmed(text));
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = WithoutHtmlAmpersand(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0)
            pairs.push_back({{}, pair});
        else
            pairs.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
    }
    return pairs;
}

} // namespace bahnwender
