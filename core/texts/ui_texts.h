// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts/translatable.h"

// The window's texts, in German, the program's own language. Each is marked
// for the translation catalogue under the scope given; a front end shows the
// translation for the user's language. "%1" and "%2" stand for numbers that
// the front end writes with the user's decimal separator.
namespace bahnwender::texts {

// Captions
inline constexpr const char* windowTitle = QT_TRANSLATE_NOOP("Window", "Bahnwender");
inline constexpr const char* fieldB1Caption = QT_TRANSLATE_NOOP("Window", "Magnetfeld B1, B2");
inline constexpr const char* dispersionCaption = QT_TRANSLATE_NOOP("Window", "Dispersion der Geschwindigkeit");
inline constexpr const char* fieldB3Caption = QT_TRANSLATE_NOOP("Window", "Magnetfeld B3");
inline constexpr const char* targetCaption = QT_TRANSLATE_NOOP("Window", "Position des Targets");
inline constexpr const char* startButton = QT_TRANSLATE_NOOP("Window", "Start");
inline constexpr const char* exampleButton = QT_TRANSLATE_NOOP("Window", "Beispiel");
inline constexpr const char* infoButton = QT_TRANSLATE_NOOP("Window", "Info");
inline constexpr const char* endButton = QT_TRANSLATE_NOOP("Window", "Ende");
inline constexpr const char* backButton = QT_TRANSLATE_NOOP("Window", "Zurück");
inline constexpr const char* creditLine = QT_TRANSLATE_NOOP("Window", "Bahnwender, 2026");
inline constexpr const char* extrasButton = QT_TRANSLATE_NOOP("Window", "Extras");
inline constexpr const char* copyButton = QT_TRANSLATE_NOOP("Window", "Kopieren");
inline constexpr const char* checkButton = QT_TRANSLATE_NOOP("Window", "Prüfen");
inline constexpr const char* solutionButton = QT_TRANSLATE_NOOP("Window", "Lösung zeigen");
inline constexpr const char* endTaskButton = QT_TRANSLATE_NOOP("Window", "Aufgabe beenden");
inline constexpr const char* nextTaskButton = QT_TRANSLATE_NOOP("Window", "Weiter");
inline constexpr const char* lessonHeading = QT_TRANSLATE_NOOP("Window", "Übersicht der Lektion");
// The entry of a task's number names the numbers there are (tasks.h).
inline constexpr const char* taskNumberCaption = QT_TRANSLATE_NOOP("Window", "Nummer der Aufgabe (1000 bis 3999)");
inline constexpr const char* okButton = QT_TRANSLATE_NOOP("Window", "OK");
inline constexpr const char* cancelButton = QT_TRANSLATE_NOOP("Window", "Abbrechen");
// The same entry, taking a lesson's numbers for a learning platform.
inline constexpr const char* packageCaption = QT_TRANSLATE_NOOP("Window", "Nummern der Aufgaben, mit Kommas dazwischen");

// The menu behind "Extras" (window/actions.h has their order and keys).
inline constexpr const char* readingsItem = QT_TRANSLATE_NOOP("Menu", "Messwerte");
inline constexpr const char* copyPictureItem = QT_TRANSLATE_NOOP("Menu", "Bild kopieren");
inline constexpr const char* savePictureItem = QT_TRANSLATE_NOOP("Menu", "Bild speichern");
inline constexpr const char* shareItem = QT_TRANSLATE_NOOP("Menu", "Einstellung teilen");
inline constexpr const char* bandsItem = QT_TRANSLATE_NOOP("Menu", "Trefferbänder");
inline constexpr const char* mapItem = QT_TRANSLATE_NOOP("Menu", "Karte der Feldeinstellungen");
// After those, one item for each level of tasks (tasks.h), in the levels'
// order: each poses a task of its level (WindowModel::OpenTaskOfLevel).
inline constexpr const char* taskItems[] = {
    QT_TRANSLATE_NOOP("Menu", "Aufgabe: B3 finden"),
    QT_TRANSLATE_NOOP("Menu", "Aufgabe: B1 und B3 finden"),
    QT_TRANSLATE_NOOP("Menu", "Aufgabe: schmales Fenster"),
};
// And one that asks for a task's number (WindowModel::ShowTaskEntry).
inline constexpr const char* taskNumberItem = QT_TRANSLATE_NOOP("Menu", "Aufgabe Nummer …");
// A lesson saved as a package a learning platform imports (only the web
// edition, which writes its own page into it).
inline constexpr const char* packageItem = QT_TRANSLATE_NOOP("Menu", "Für die Lernplattform …");
// Last, the list of the languages, each named in itself.
inline constexpr const char* languageItem = QT_TRANSLATE_NOOP("Menu", "Sprache");
// The keys that do the same as an item, shown beside it: "Strg+B",
// "Strg+Umschalt+C" (window/actions.h).
inline constexpr const char* controlKey = QT_TRANSLATE_NOOP("Menu", "Strg");
inline constexpr const char* shiftKey = QT_TRANSLATE_NOOP("Menu", "Umschalt");
// A setting that could not be opened (%1: what is wrong with it), and what
// opened instead.
inline constexpr const char* openedAtStart = QT_TRANSLATE_NOOP("Menu", "%1 – Startwerte");
// "Einstellung teilen" done: the line under the result, and what a screen reader hears.
inline constexpr const char* settingCopied = QT_TRANSLATE_NOOP("Menu", "Die Einstellung ist in der Zwischenablage.");

// The hit bands' legend, either side of the colour scale.
inline constexpr const char* legendFirst = QT_TRANSLATE_NOOP("Window", "Elektronen im Target: 0");
inline constexpr const char* legendLast = QT_TRANSLATE_NOOP("Window", "bis 5");

// The readings page.
inline constexpr const char* readingsHeading = QT_TRANSLATE_NOOP("Window", "Messwerte der fünf Elektronen");

// The map page. Across and up name its plot's axes (map_plot.h).
inline constexpr const char* mapHeading = QT_TRANSLATE_NOOP("Window", "Wo der Strahl ins Target trifft");
inline constexpr const char* mapAcross = QT_TRANSLATE_NOOP("Window", "B1, B2 = −B1 →");
inline constexpr const char* mapUp = QT_TRANSLATE_NOOP("Window", "B3 ↑");
inline constexpr const char* mapCaption = QT_TRANSLATE_NOOP("Window",
    "Jeder Punkt ist eine Einstellung von B1 und B3; seine Farbe sagt, wie viele der fünf Elektronen dabei im "
    "Target ankommen. Das helle Band der Fünfen zeigt, welches B3 zu welchem B1 gehört, damit Elektronen "
    "verschiedener Geschwindigkeit wieder zusammenfinden: Dort ist das Magnetsystem achromatisch.");
// Over the map's cells while they belong to another spread or target (they
// show greyed) or none are there yet, and when their count failed.
inline constexpr const char* mapCounting = QT_TRANSLATE_NOOP("Window", "Wird berechnet …");
inline constexpr const char* mapFailed = QT_TRANSLATE_NOOP("Window", "Die Karte ließ sich nicht berechnen.");

// The status label: all five electrons equally fast, or by how much their
// speeds differ (%1: percent of the base speed, one digit after the separator).
inline constexpr const char* monoenergetic = QT_TRANSLATE_NOOP("Status", "monoenergetisch");
inline constexpr const char* speedDispersion = QT_TRANSLATE_NOOP("Status", "Geschwindigkeitsdispersion: %1 %");
// How many of the run's electrons (%2) reached the target (%1).
inline constexpr const char* onTarget = QT_TRANSLATE_NOOP("Status", "Im Target: %1 von %2 Elektronen");

// What each slider sets, in words. %1 and %2 with three digits after the
// separator; B2 is B1 with the opposite sign.
inline constexpr const char* fieldB1Readout = QT_TRANSLATE_NOOP("Readouts", "B1 = %1, B2 = %2");
inline constexpr const char* fieldB3Readout = QT_TRANSLATE_NOOP("Readouts", "B3 = %1");
inline constexpr const char* targetReadout = QT_TRANSLATE_NOOP("Readouts", "Oberkante des Targets: %1 px");
// The dispersion slider's readout is the status label's dispersion text.

// "Ende" in a browser that keeps the page open: the web page says that the
// program has ended, with a button that starts it again. Filed under the web
// page's end screen (web/page/end_screen.mjs), the scope these texts have in the
// catalogue.
inline constexpr const char* programEnded = QT_TRANSLATE_NOOP("end_screen", "Das Programm ist beendet.");
inline constexpr const char* startAgain = QT_TRANSLATE_NOOP("end_screen", "Neu starten");

// What a screen reader says of the controls that have no caption of their
// own, and of every control what it does. The status label and the result
// have their text as their name.
struct Description {
    const char* control; // the control's name
    const char* name;    // nullptr: the control's caption is its name
    const char* description;
};

inline constexpr Description descriptions[] = {
    {"ScrollBar1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Stärke der Magnetfelder im ersten und zweiten Magneten. Der zweite lenkt mit gleicher Stärke in die Gegenrichtung")},
    {"ScrollBar2", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Wie stark sich die Geschwindigkeiten der fünf Elektronen unterscheiden")},
    {"ScrollBar3", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Höhe des Targets im Bild, von oben nach unten")},
    {"ScrollBar5", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Stärke des Magnetfelds im dritten Magneten")},
    {"Button1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Berechnet die Bahnen der fünf Elektronen und zeichnet sie")},
    {"Button4", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen")},
    {"Button2", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Zeigt eine Erklärung des Magnetsystems")},
    {"Button3", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Beendet das Programm")},
    {"Button5", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Schließt die Erklärung und zeichnet die Bahnen erneut")},
    {"Image1", QT_TRANSLATE_NOOP("Accessibility", "Magnete"), QT_TRANSLATE_NOOP("Accessibility", "Die drei Sektormagnete; grau ist, wo ein Magnetfeld wirkt")},
    {"PaintBox1", QT_TRANSLATE_NOOP("Accessibility", "Elektronenbahnen"), QT_TRANSLATE_NOOP("Accessibility", "Die Bahnen der fünf Elektronen, blau gezeichnet")},
    {"Shape1", QT_TRANSLATE_NOOP("Accessibility", "Target"), QT_TRANSLATE_NOOP("Accessibility", "Das Metall-Target, in dem die Röntgenstrahlung entsteht")},
    {"Label5", QT_TRANSLATE_NOOP("Accessibility", "Status"), QT_TRANSLATE_NOOP("Accessibility", "Ob alle Elektronen gleich schnell sind oder wie stark ihre Geschwindigkeiten streuen")},
    {"Label7", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Wie viele der fünf Elektronen beim letzten Lauf im Target angekommen sind")},
    {"Image2", QT_TRANSLATE_NOOP("Accessibility", "Erklärung"), QT_TRANSLATE_NOOP("Accessibility", "Erklärung des achromatischen Umlenksystems mit drei Sektormagneten")},
    {"Button6", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Messwerte, das Bild, die Einstellung zum Weitergeben, Trefferbänder, die Karte und Aufgaben")},
    {"Image3", QT_TRANSLATE_NOOP("Accessibility", "Trefferband B1"), QT_TRANSLATE_NOOP("Accessibility", "Für jede Stellung von B1, wie viele Elektronen das Target treffen")},
    {"Image4", QT_TRANSLATE_NOOP("Accessibility", "Trefferband B3"), QT_TRANSLATE_NOOP("Accessibility", "Für jede Stellung von B3, wie viele Elektronen das Target treffen")},
    {"Grid1", QT_TRANSLATE_NOOP("Accessibility", "Messwerte"), QT_TRANSLATE_NOOP("Accessibility", "Eine Zeile je Elektron, das langsamste zuerst")},
    {"Button7", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Kopiert die Messwerte als Tabelle")},
    {"Button8", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Schließt die Messwerte")},
    {"Image5", QT_TRANSLATE_NOOP("Accessibility", "Karte"), QT_TRANSLATE_NOOP("Accessibility", "B1 nach rechts, B3 nach oben, die Farbe sagt, wie viele Elektronen das Target treffen. Die Pfeiltasten wählen eine Stelle, die Eingabetaste stellt sie ein")},
    {"Button9", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Schließt die Karte")},
    // While a task is open, the task and the last check's feedback are the
    // labels' descriptions, and the screen reader is told each as it comes.
    {"Label19", QT_TRANSLATE_NOOP("Accessibility", "Aufgabe"), QT_TRANSLATE_NOOP("Accessibility", "Was gegeben ist und was zu finden ist")},
    {"Label20", QT_TRANSLATE_NOOP("Accessibility", "Rückmeldung"), QT_TRANSLATE_NOOP("Accessibility", "Was die letzte Prüfung ergeben hat")},
    {"Button10", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Berechnet die Bahnen und sagt, welche Elektronen das Target verfehlen und in welche Richtung ein Feld zu drehen ist")},
    {"Button11", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Stellt eine Lösung der Aufgabe ein")},
    {"Button12", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Beendet die Aufgabe und stellt die Regler wieder so wie vor der Aufgabe")},
    // A lesson's bar and summary; while a lesson runs, where it stands is
    // the bar's description, and at its end what became of each task is
    // the table's.
    {"Label21", QT_TRANSLATE_NOOP("Accessibility", "Lektion"), QT_TRANSLATE_NOOP("Accessibility", "Welche Aufgabe der Lektion gestellt ist")},
    {"Button13", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Stellt die nächste Aufgabe der Lektion, nach der letzten die Übersicht")},
    {"Grid2", QT_TRANSLATE_NOOP("Accessibility", "Übersicht"), QT_TRANSLATE_NOOP("Accessibility", "Eine Zeile je Aufgabe der Lektion")},
    {"Button14", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Kopiert die Übersicht als Tabelle")},
    {"Button15", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Beendet die Lektion und stellt die Regler wieder so wie vor der Lektion")},
    // The entry of a task's number is named by its caption.
    {"Edit1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Nur Ziffern. Die Eingabetaste stellt die Aufgabe")},
    {"Label24", QT_TRANSLATE_NOOP("Accessibility", "Hinweis"), QT_TRANSLATE_NOOP("Accessibility", "Was an der Nummer nicht stimmt")},
    {"Button16", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Stellt die Aufgabe mit dieser Nummer")},
    {"Button17", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Schließt die Eingabe, ohne eine Aufgabe zu stellen")},
    // The composer of a lesson: each list is named by its caption.
    {"firstLevelList", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu")},
    {"secondLevelList", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu")},
    {"thirdLevelList", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu")},
    {"lessonList", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Die Aufgaben der Lektion in ihrer Reihenfolge")},
    {"copyLinkButton", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Kopiert den Link der Lektion")},
    {"copyCommandButton", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Kopiert die Befehlszeile der Lektion")},
    {"startLessonButton", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Beginnt die Lektion mit ihrer ersten Aufgabe")},
    {"composerBackButton", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Schließt die Seite, ohne etwas zu ändern")},
    // The page that hands the link to the class.
    {"qrCode", QT_TRANSLATE_NOOP("Accessibility", "QR-Code"), QT_TRANSLATE_NOOP("Accessibility", "Der Link als QR-Code, für die Kameras der Tablets")},
    {"handoutBackButton", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Schließt den QR-Code")},
};

// A slider a task gives, after what the slider sets (%1): a screen reader
// says why it does not move.
inline constexpr const char* givenByTask = QT_TRANSLATE_NOOP("Accessibility", "%1. Von der Aufgabe vorgegeben, nicht verstellbar");
// A hit band that does not show the settings as they stand: its counts
// are on their way (it shows greyed), or their count failed (it shows red
// stripes). Never a count of settings that have moved on.
inline constexpr const char* bandCounting = QT_TRANSLATE_NOOP("Accessibility", "Wird für die jetzige Einstellung berechnet …");
inline constexpr const char* bandFailed = QT_TRANSLATE_NOOP("Accessibility", "Ließ sich nicht berechnen; die nächste Änderung versucht es wieder");
// A slider that moves, after what it sets (%1): the keys beyond the arrows.
inline constexpr const char* sliderKeys = QT_TRANSLATE_NOOP("Accessibility", "%1. Bild auf und Bild ab verstellen in großen Schritten, mit Umschalt um ein Zehntel des Bereichs");
// "Aufgabe beenden" during a lesson: it ends the whole lesson.
inline constexpr const char* endsLesson = QT_TRANSLATE_NOOP("Accessibility", "Beendet die Lektion und zeigt, wie jede Aufgabe ausging");

} // namespace bahnwender::texts
