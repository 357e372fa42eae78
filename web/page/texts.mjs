// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language and texts: German, the program's own, or English from
// the catalogue the page carries (translations/bahnwender_en.ts, read when
// the page is built). The core chooses the language as the desktop program
// does, and translates every text, so both editions say the same.

// The decimal separators of the locales most schools' browsers have, as
// the browser's own locale data (CLDR, through Intl) gives them: the first
// Intl.NumberFormat of a page costs some 40 ms while the browser loads that
// data, a quarter of the page's whole start. A test holds the two together.
const knownDecimalSeparators = {
    "de": ",", "de-DE": ",", "de-AT": ",", "de-CH": ".", "de-LI": ".",
    "en": ".", "en-US": ".", "en-GB": ".",
};

// The decimal separator of the browser's locale ("," in German, "." in
// English); the point where the locale is unknown, as in the C locale.
function localeDecimalSeparator(locale) {
    if (Object.hasOwn(knownDecimalSeparators, locale))
        return knownDecimalSeparators[locale];
    try {
        const parts = new Intl.NumberFormat(locale).formatToParts(1.5);
        return parts.find(part => part.type === "decimal")?.value ?? ".";
    } catch {
        return ".";
    }
}

// english: { scope: { German source: English } }. Returns the language's
// code, the decimal separator, and tr, which gives a text of the layout
// table, { scope, source }, in the page's language.
export function setUpTexts(core, english) {
    const languages = navigator.languages?.length ? navigator.languages : [navigator.language ?? ""];
    const language = core.chooseLanguage(languages);
    if (language === "en")
        for (const [scope, messages] of Object.entries(english))
            for (const [source, translation] of Object.entries(messages))
                core.addTranslation(scope, source, translation);
    return {
        language,
        decimalSeparator: localeDecimalSeparator(navigator.language),
        tr: text => (text ? core.translate(text.scope, text.source) : ""),
    };
}
