// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/hits/field_bitmap.h"
#include "core/hits/hit_counts.h"
#include "core/lessons/setting_text.h"
#include "core/lessons/tasks.h"
#include "core/texts/translator.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a worksheet and the teacher's sheet of solutions say of each task,
// the same in both editions: the desktop writes it as a PDF, the web page
// as its print view. Only the words and numbers; each edition sets them on
// its page.
namespace bahnwender::worksheet {

// The sheets' fixed texts, in the translator's language.
struct SheetTexts {
    std::string worksheetTitle;  // "Arbeitsblatt: Elektronen ins Target lenken"
    std::string solutionsTitle;  // "Lösungen"
    std::string nameLine;        // "Name: ______ Klasse: ______ Datum: ______"
    std::string lessonLink;      // "Link der Lektion:"
    std::string onTarget;        // "Elektronen im Target", the table's third column
    std::string attempt;         // "Versuch", the table's rows
};
SheetTexts TextsOf(const Translator& translator);
// The table the student fills in: a row a try.
inline constexpr int attemptRows = 3;

// The sliders a student sets in a task, each with the positions where all
// five electrons reach the target while the other field stays at the
// printed solution's.
struct SolvingRanges {
    Quantity quantity = Quantity::FieldB3;
    std::vector<PositionRange> ranges;
};

struct SheetTask {
    int number = 0;
    std::string words;      // tasks::Describe
    std::string givensText; // tasks::GivensText: what --picture and the page open
    SharedSetting givens;
    SharedSetting solution;
    std::vector<SolvingRanges> ranges; // in the order of the sliders' table
};

// The task of that number with its solution and ranges; none for a number
// that is no task's.
std::optional<SheetTask> SheetTaskOf(int number, const FieldBitmap& bitmap, const Translator& translator,
                                     std::string_view decimalSeparator, const HitOptions& options = {});

// "B1 = 1,363 · B3 = 5,355": the solution's free fields as the sliders'
// readouts write them.
std::string SolutionLine(const SheetTask& task, const Translator& translator, std::string_view decimalSeparator);
// "B3: alle fünf im Target von 5,120 bis 5,480, mit B1 = 1,363", one line
// for each slider the student sets.
std::vector<std::string> RangeLines(const SheetTask& task, const Translator& translator,
                                    std::string_view decimalSeparator);

} // namespace bahnwender::worksheet
