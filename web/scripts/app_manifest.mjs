// SPDX-License-Identifier: GPL-3.0-or-later
// The web app manifest of the app folder: what a browser shows when it
// offers to install the page as an app, and how the installed app opens.
// German is the program's language; the English texts are given under
// "translations", as the manifest's localisation proposal names them, for
// browsers that read them (the others show the German).

// The window's own colour (core/window/window_layout.h), also the icon's
// frame: the installed app's title bar and splash screen in it, never a
// white flash before the window.
export const themeColour = "#414141";

// icons: [{ src, sizes, type }], made from the program's SVG icon.
export function appManifest(icons) {
    return {
        name: "Bahnwender",
        short_name: "Bahnwender",
        description: "Elektronenstrahl in drei Sektormagneten, für den Physikunterricht: vier Schieberegler stellen " +
            "die Felder, die Streuung der Geschwindigkeiten und die Höhe des Targets ein, und das Programm zeichnet " +
            "die Bahnen von fünf Elektronen.",
        lang: "de",
        dir: "ltr",
        // The folder itself: the app works wherever a school puts it.
        id: "./",
        start_url: "./",
        scope: "./",
        display: "standalone",
        // The window is wider than high; a phone may still turn it.
        orientation: "any",
        theme_color: themeColour,
        background_color: themeColour,
        categories: ["education", "science"],
        icons,
        translations: {
            en: {
                name: "Bahnwender",
                short_name: "Bahnwender",
                description: "Electron beam in three sector magnets, for physics lessons: four sliders set the " +
                    "fields, the speed spread and the target's height, and the program draws the paths of five " +
                    "electrons.",
            },
        },
    };
}
