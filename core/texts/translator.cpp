// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/translator.h"

namespace bahnwender {

// Looks up translations by scope and German text and fills in counts. Translate and TranslateCount
// both search through Entry and fall back to the source when a translation is missing or empty. A
// null source gives an empty string.
std::string WithCount(std::string_view text, long long count)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            filled += std::to_string(count);
            // Steps over the n; a % without one is copied as it stands.
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

const std::vector<std::string>* Catalogue::Entry(const char* scope, const char* source) const
{
    // The key's std::string cannot be built from a null source, so both callers test it first.
    const auto found = entries_.find({scope ? scope : "", source});
    return found == entries_.end() ? nullptr : &found->second;
}

std::string Catalogue::Translate(const char* scope, const char* source) const
{
    if (!source)
        return {};
    const std::vector<std::string>* forms = Entry(scope, source);
    return forms && !forms->empty() && !forms->front().empty() ? forms->front() : source;
}

std::string Catalogue::TranslateCount(const char* scope, const char* source, long long count) const
{
    if (!source)
        return {};
    const std::vector<std::string>* forms = Entry(scope, source);
    const std::size_t form = std::size_t(PluralForm(language_, count));
    // With only two Polish forms stored, count 5 asks for form 2 and gets the German text.
    if (!forms || form >= forms->size() || (*forms)[form].empty())
        return WithCount(source, count);
    return WithCount((*forms)[form], count);
}

} // namespace bahnwender
