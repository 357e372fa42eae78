// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lessons/worksheet.h"

#include "core/texts/translatable.h"
#include "core/texts/value_texts.h"

#include <atomic>

namespace bahnwender::worksheet {

namespace {

// Poses a numbered task, works out where each unlocked field brings all five electrons to the
// target, and words the results for print. SheetTaskOf does the computing; SolutionLine and
// RangeLines only format the SheetTask it returns, so they need no bitmap. The German constants
// double as lookup keys: the macro merely marks them, and Tr translates them at each call, under
// the same "Worksheet" context.
constexpr const char* worksheetTitle = QT_TRANSLATE_NOOP("Worksheet", "Arbeitsblatt: Elektronen ins Target lenken");
constexpr const char* solutionsTitle = QT_TRANSLATE_NOOP("Worksheet", "Lösungen");
constexpr const char* nameLine = QT_TRANSLATE_NOOP("Worksheet", "Name: ____________________   Klasse: ________   Datum: ____________");
constexpr const char* lessonLink = QT_TRANSLATE_NOOP("Worksheet", "Link der Lektion:");
constexpr const char* onTarget = QT_TRANSLATE_NOOP("Worksheet", "Elektronen im Target");
constexpr const char* attempt = QT_TRANSLATE_NOOP("Worksheet", "Versuch");
constexpr const char* b1Value = QT_TRANSLATE_NOOP("Worksheet", "B1 = %1");
constexpr const char* rangeWith = QT_TRANSLATE_NOOP("Worksheet", "%1: alle fünf im Target von %2 bis %3, mit %4");

std::string Tr(const Translator& translator, const char* text)
{
    return translator.Translate("Worksheet", text);
}

// Positions count thousandths of a field unit: with a comma as separator, B1 at 1363 gives "B1 =
// 1,363". B3 takes its wording from ValueTexts instead.
std::string ValueOf(Quantity quantity, int position, const Translator& translator, const ValueTexts& texts)
{
    if (quantity == Quantity::FieldB1)
        return Arg(Tr(translator, b1Value), {FixedNumber(position / 1000.0, 3, texts.DecimalSeparator())});
    return texts.FieldB3Readout(position);
}

// The free fields, in the order of the sliders' table.
std::vector<Quantity> FreeFields(const tasks::Task& task)
{
    // This order carries through SheetTask::ranges into both kinds of printed lines. With both
    // fields locked the list is empty, and so are those lines.
    std::vector<Quantity> free;
    for (const Quantity quantity : {Quantity::FieldB1, Quantity::FieldB3})
        if (!task.locked[SliderIndex(quantity)])
            free.push_back(quantity);
    return free;
}

} // namespace

SheetTexts TextsOf(const Translator& translator)
{
    // Filled by position: the order must match SheetTexts' members. All six are strings, so a swap
    // would still compile.
    return {Tr(translator, worksheetTitle), Tr(translator, solutionsTitle), Tr(translator, nameLine),
            Tr(translator, lessonLink),     Tr(translator, onTarget),       Tr(translator, attempt)};
}

std::optional<SheetTask> SheetTaskOf(int number, const FieldBitmap& bitmap, const Translator& translator,
                                     std::string_view decimalSeparator, const HitOptions& options)
{
    const std::optional<tasks::Task> task = tasks::PoseTask(number, bitmap, options);
    if (!task)
        return std::nullopt;
    SheetTask sheet{number, tasks::Describe(*task, translator, decimalSeparator), tasks::GivensText(*task),
                    task->givens, task->solution, {}};
    // ComputeBand wants a flag to watch; nothing sets this one, so it stays false throughout.
    const std::atomic<bool> never{false};
    // Each band is swept with the other field at the printed solution's,
    // so that every range printed goes with the solution beside it.
    for (const Quantity quantity : FreeFields(*task)) {
        const Slider slider = quantity == Quantity::FieldB1 ? Slider::B1 : Slider::B3;
        const std::optional<std::vector<std::uint8_t>> band =
            ComputeBand(task->solution.Run(), bitmap, slider, never, options);
        // Without a band the field still gets its entry, with no ranges: SolutionLine names it,
        // RangeLines prints nothing for it.
        sheet.ranges.push_back({quantity, band ? FullHitRanges(*band, 0) : std::vector<PositionRange>{}});
    }
    return sheet;
}

std::string SolutionLine(const SheetTask& task, const Translator& translator, std::string_view decimalSeparator)
{
    const ValueTexts texts(translator, std::string(decimalSeparator));
    std::string line;
    // The dot goes before every value but the first, so a task with one free field prints just
    // that value.
    for (const SolvingRanges& free : task.ranges)
        line += (line.empty() ? "" : " · ") +
                ValueOf(free.quantity, task.solution.PositionOf(free.quantity), translator, texts);
    return line;
}

std::vector<std::string> RangeLines(const SheetTask& task, const Translator& translator,
                                    std::string_view decimalSeparator)
{
    const ValueTexts texts(translator, std::string(decimalSeparator));
    std::vector<std::string> lines;
    for (const SolvingRanges& free : task.ranges) {
        // The other field may be locked; its position comes from the solution all the same, the
        // setting the band was swept with.
        const Quantity other = free.quantity == Quantity::FieldB1 ? Quantity::FieldB3 : Quantity::FieldB1;
        const std::string with = ValueOf(other, task.solution.PositionOf(other), translator, texts);
        const std::string name = free.quantity == Quantity::FieldB1 ? "B1" : "B3";
        // One line per range, not per field: two separate stretches give two lines with the same
        // "mit" value. A range from 5120 to 5480 prints as 5,120 to 5,480.
        for (const PositionRange& range : free.ranges)
            lines.push_back(Arg(Tr(translator, rangeWith), {name, FixedNumber(range.first / 1000.0, 3, texts.DecimalSeparator()),
                                                            FixedNumber(range.last / 1000.0, 3, texts.DecimalSeparator()), with}));
    }
    return lines;
}

} // namespace bahnwender::worksheet
