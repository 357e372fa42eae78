// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language and texts: German, the program's own, or another
// language of those whose catalogues the page carries (translations/, read
// when the page is built). The core chooses the language as the desktop
// program does, and translates every text, so both editions say the same:
// the page composes none of its own.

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

// The page carries a catalogue for each language it speaks, in an element
// with this attribute naming the language (make_page.mjs): { scope: {
// German source: translation, or a counted text's forms } }. German's holds
// the forms of its counted texts.
export const catalogueAttribute = "data-catalogue";

// A language tag's language: "en" of "en-GB".
function languageOf(tag) {
    return tag.split(/[-_]/)[0].toLowerCase();
}

// The core chooses the language among the browser's languages the page has
// a catalogue for, as the desktop program does among the system's, German
// when none is, and is handed its catalogue. Returns the language's code,
// the decimal separator, and the layout table (web/bridge/page_data.h)
// with every text in that language, to be shown as it is.
export function setUpTexts(core) {
    const catalogues = new Map([...document.querySelectorAll(`script[${catalogueAttribute}]`)]
        .map(element => [element.getAttribute(catalogueAttribute), element]));
    const browsers = navigator.languages?.length ? navigator.languages : [navigator.language ?? ""];
    const language = core.call("chooseLanguage", { languages: browsers.filter(tag => catalogues.has(languageOf(tag))) });
    const catalogue = catalogues.get(language);
    if (catalogue)
        core.call("setCatalogue", { language, catalogue: JSON.parse(catalogue.textContent) });
    return {
        language,
        decimalSeparator: localeDecimalSeparator(navigator.language),
        layout: core.call("layout"),
    };
}
