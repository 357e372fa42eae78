// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts/translatable.h"

// The teacher's desk: the composer of a lesson, the page that hands a link
// to the class, the worksheet. German, marked for the catalogue as
// ui_texts.h's texts are.
namespace bahnwender::texts {

// The menu behind "Extras", with the tasks.
inline constexpr const char* composerItem = QT_TRANSLATE_NOOP("Menu", "Lektion zusammenstellen …");
inline constexpr const char* handoutItem = QT_TRANSLATE_NOOP("Menu", "An die Klasse geben");
inline constexpr const char* saveWorksheetItem = QT_TRANSLATE_NOOP("Menu", "Arbeitsblatt speichern …");
inline constexpr const char* printWorksheetItem = QT_TRANSLATE_NOOP("Menu", "Arbeitsblatt drucken");
inline constexpr const char* printSolutionsItem = QT_TRANSLATE_NOOP("Menu", "Lösungen drucken");

// The composer's captions, one list for each level in the levels' order.
inline constexpr const char* composerHeading = QT_TRANSLATE_NOOP("Window", "Lektion zusammenstellen");
inline constexpr const char* levelCaptions[] = {
    QT_TRANSLATE_NOOP("Window", "Stufe 1: B3 finden"),
    QT_TRANSLATE_NOOP("Window", "Stufe 2: B1 und B3 finden"),
    QT_TRANSLATE_NOOP("Window", "Stufe 3: schmales Fenster"),
};
inline constexpr const char* addButton = QT_TRANSLATE_NOOP("Window", "Hinzufügen");
inline constexpr const char* othersButton = QT_TRANSLATE_NOOP("Window", "Andere zeigen");
inline constexpr const char* lessonListCaption = QT_TRANSLATE_NOOP("Window", "Die Lektion (höchstens zehn Aufgaben)");
inline constexpr const char* upButton = QT_TRANSLATE_NOOP("Window", "Nach oben");
inline constexpr const char* downButton = QT_TRANSLATE_NOOP("Window", "Nach unten");
inline constexpr const char* removeButton = QT_TRANSLATE_NOOP("Window", "Herausnehmen");
inline constexpr const char* linkCaption = QT_TRANSLATE_NOOP("Window", "Link der Lektion");
inline constexpr const char* commandCaption = QT_TRANSLATE_NOOP("Window", "Befehlszeile");
inline constexpr const char* startLessonButton = QT_TRANSLATE_NOOP("Window", "Lektion starten");
inline constexpr const char* handoutButton = QT_TRANSLATE_NOOP("Window", "An die Klasse geben");

// What the composer tells: on its notice line and to a screen reader.
inline constexpr const char* taskAdded = QT_TRANSLATE_NOOP("Composer", "Aufgabe %1 hinzugefügt, Platz %2 von %3.");
inline constexpr const char* taskMoved = QT_TRANSLATE_NOOP("Composer", "Aufgabe %1 jetzt auf Platz %2 von %3.");
inline constexpr const char* taskRemoved = QT_TRANSLATE_NOOP("Composer", "Aufgabe %1 herausgenommen.");
inline constexpr const char* lessonFull = QT_TRANSLATE_NOOP("Composer", "Die Lektion hat schon zehn Aufgaben.");
inline constexpr const char* alreadyChosen = QT_TRANSLATE_NOOP("Composer", "Aufgabe %1 ist schon in der Lektion.");
inline constexpr const char* lessonEmpty = QT_TRANSLATE_NOOP("Composer", "Die Lektion hat noch keine Aufgabe.");
inline constexpr const char* othersShown = QT_TRANSLATE_NOOP("Composer", "Andere Aufgaben: %1.");
// A task in the lesson's list, for a screen reader: its place and its words.
inline constexpr const char* placeOf = QT_TRANSLATE_NOOP("Composer", "Platz %1 von %2: %3");
inline constexpr const char* copied = QT_TRANSLATE_NOOP("Composer", "Kopiert.");

// A worksheet wanted with neither a lesson nor a task open.
inline constexpr const char* nothingToPrint = QT_TRANSLATE_NOOP("Worksheet", "Für ein Arbeitsblatt zuerst eine Aufgabe oder eine Lektion stellen.");

} // namespace bahnwender::texts
