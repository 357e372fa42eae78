// SPDX-License-Identifier: GPL-3.0-or-later
// The page's languages: German, the program's own, and English from the
// translation catalogue the page carries (translations/bahnwender_en.ts,
// read when the page is built). The same texts and the same choice as the
// desktop program.
"use strict";

// English when English comes before German among the browser's languages;
// otherwise German, also when neither is among them.
function ChooseLanguage(languages) {
    for (const language of languages) {
        const code = language.split(/[-_]/)[0].toLowerCase();
        if (code === "de")
            return "de";
        if (code === "en")
            return "en";
    }
    return "de";
}

class Catalogue {
    // english: { scope: { German source: English } }
    constructor(english, language) {
        this.language = language;
        this.english = english;
    }

    // A text as the core hands it over, { scope, source }, or a web-only text
    // with its scope, in the page's language. Where the catalogue has no
    // translation, the German text shows, as on the desktop.
    Translate(scope, source) {
        if (this.language === "en") {
            const translation = this.english[scope]?.[source];
            if (translation)
                return translation;
        }
        return source;
    }

    Tr(text) {
        return text ? this.Translate(text.scope, text.source) : "";
    }
}

// Fills "%1", "%2", ... as Qt's QString::arg does.
function Arg(pattern, ...values) {
    return pattern.replace(/%([1-9])/g, (placeholder, n) => (n <= values.length ? String(values[n - 1]) : placeholder));
}

// Numbers with a fixed count of digits after the separator of the browser's
// locale ("4,0" in German, "4.0" in English), and no grouping.
class NumberWriter {
    constructor(locale) {
        let separator = ".";
        try {
            const parts = new Intl.NumberFormat(locale).formatToParts(1.5);
            separator = parts.find(part => part.type === "decimal")?.value ?? ".";
        } catch {
            // An unknown locale tag: the point, as in the C locale.
        }
        this.separator = separator;
    }

    Fixed(value, digits) {
        return value.toFixed(digits).replace(".", this.separator);
    }
}
