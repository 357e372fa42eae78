// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts/language.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bahnwender {

// "%n" in a counted text stands for the count.
std::string WithCount(std::string_view text, long long count);

// Looks up a text of the program, German as written in the source and
// marked with QT_TRANSLATE_NOOP(scope, text), in the user's language. The
// desktop asks Qt's translators; the web page hands the core its catalogue.
class Translator {
public:
    virtual ~Translator() = default;
    virtual std::string Translate(const char* scope, const char* source) const = 0;
    // A counted text, marked with QT_TRANSLATE_N_NOOP(scope, text): the form
    // the language has for the count (Qt's numerus forms), "%n" filled in.
    virtual std::string TranslateCount(const char* scope, const char* source, long long count) const = 0;
};

// German, the program's own language: every text as written. A counted
// text is written in its plural; its German forms are in the German
// catalogue (bahnwender_de.ts), which a Catalogue holds where they matter.
class SourceTexts final : public Translator {
public:
    std::string Translate(const char*, const char* source) const override { return source ? source : ""; }
    std::string TranslateCount(const char*, const char* source, long long count) const override
    {
        return source ? WithCount(source, count) : "";
    }
};

// A catalogue of translations by scope and German text, in one language. A
// text it has no translation for stays German, as Qt's translators leave it.
class Catalogue final : public Translator {
public:
    explicit Catalogue(Language language = Language::German) : language_(language) {}

    void Add(std::string scope, std::string source, std::string translation)
    {
        entries_[{std::move(scope), std::move(source)}] = {std::move(translation)};
    }
    // A counted text's forms, as many as the language has (LanguageInfo).
    void AddForms(std::string scope, std::string source, std::vector<std::string> forms)
    {
        entries_[{std::move(scope), std::move(source)}] = std::move(forms);
    }

    Language Of() const { return language_; }

    std::string Translate(const char* scope, const char* source) const override;
    std::string TranslateCount(const char* scope, const char* source, long long count) const override;

private:
    const std::vector<std::string>* Entry(const char* scope, const char* source) const;

    Language language_;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> entries_;
};

} // namespace bahnwender
