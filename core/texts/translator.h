// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>

namespace bahnwender {

// Looks up a text of the program, German as written in the source and
// marked with QT_TRANSLATE_NOOP(scope, text), in the user's language. The
// desktop asks Qt's translators; the web page hands the core its catalogue.
class Translator {
public:
    virtual ~Translator() = default;
    virtual std::string Translate(const char* scope, const char* source) const = 0;
};

// German, the program's own language: every text as written.
class SourceTexts final : public Translator {
public:
    std::string Translate(const char*, const char* source) const override { return source ? source : ""; }
};

// A catalogue of translations by scope and German text. A text it has no
// translation for stays German, as Qt's translators leave it.
class Catalogue final : public Translator {
public:
    void Add(std::string scope, std::string source, std::string translation)
    {
        entries_[{std::move(scope), std::move(source)}] = std::move(translation);
    }

    std::string Translate(const char* scope, const char* source) const override
    {
        if (!source)
            return {};
        const auto found = entries_.find({scope ? scope : "", source});
        return found == entries_.end() || found->second.empty() ? source : found->second;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> entries_;
};

} // namespace bahnwender
