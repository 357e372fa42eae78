// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language and texts: German, the program's own, or another
// language of those whose catalogues the page carries (translations/, read
// when the page is built), switched at any time from the menu. The core chooses the language as the desktop
// program does, and translates every text, so both editions say the same:
// the page composes none of its own.

// The decimal separators of the locales most schools' browsers have, as
// the browser's own locale data (CLDR, through Intl) gives them: the first
// Intl.NumberFormat of a page costs some 40 ms while the browser loads that
// data, a quarter of the page's whole start. A test holds the two together.
const knownDecimalSeparators = {
    "de": ",", "de-DE": ",", "de-AT": ",", "de-CH": ".", "de-LI": ".",
    "en": ".", "en-US": ".", "en-GB": ".",
    "es": ",", "es-ES": ",", "fr": ",", "fr-FR": ",", "it": ",", "it-IT": ",",
    "pl": ",", "pl-PL": ",", "tr": ",", "tr-TR": ",", "uk": ",", "uk-UA": ",",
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
// German source: translation, or a counted text's forms } }, German's as
// JSON with the forms of its counted texts, every other deflated as base64
// (marked with the second attribute).
export const catalogueAttribute = "data-catalogue";
export const deflatedAttribute = "data-deflated";

// A language tag's language: "en" of "en-GB".
function languageOf(tag) {
    return tag.split(/[-_]/)[0].toLowerCase();
}

function catalogueElements() {
    return new Map([...document.querySelectorAll(`script[${catalogueAttribute}]`)]
        .map(element => [element.getAttribute(catalogueAttribute), element]));
}

async function readCatalogue(element) {
    if (!element.hasAttribute(deflatedAttribute))
        return JSON.parse(element.textContent);
    const bytes = Uint8Array.from(atob(element.textContent), ch => ch.charCodeAt(0));
    const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    return JSON.parse(await new Response(inflated).text());
}

// Hands the core the catalogue of a language the page speaks; the core's
// texts are in that language from then on (every new layout, every text a
// model says again after "LanguageChanged").
export async function useLanguage(core, language) {
    const element = catalogueElements().get(language);
    core.call("setCatalogue", { language, catalogue: element ? await readCatalogue(element) : {} });
}

// The language the page opens in: the one the address's setting names
// (lang=, a teacher's link), or the first of the browser's languages that
// the page speaks, chosen by the core as the desktop program chooses among
// the system's, German when none is. Returns the language's code, the
// decimal separator, and the layout table (web/bridge/page_data.h) with
// every text in that language, to be shown as it is.
export async function setUpTexts(core, settingText) {
    const catalogues = catalogueElements();
    const browsers = navigator.languages?.length ? navigator.languages : [navigator.language ?? ""];
    // Cut as the window cuts it: a megabyte in the address names no language.
    const linked = core.call("languageOfSetting", { text: core.settingText(settingText) });
    const language = catalogues.has(linked)
        ? linked : core.call("chooseLanguage", { languages: browsers.filter(tag => catalogues.has(languageOf(tag))) });
    await useLanguage(core, language);
    return {
        language,
        decimalSeparator: localeDecimalSeparator(navigator.language),
        layout: core.call("layout"),
    };
}
