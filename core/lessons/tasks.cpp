// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lessons/tasks.h"

#include "core/hits/hit_counts.h"
#include "core/lessons/readings.h"
#include "core/lessons/seeded_random.h"
#include "core/texts/translatable.h"
#include "core/texts/value_texts.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

namespace bahnwender::tasks {

namespace {

constexpr const char* findB3 = QT_TRANSLATE_NOOP("Task", "Aufgabe %1. Gegeben sind %2, %3 und %4. Stelle B3 so ein, dass alle fünf Elektronen im Target ankommen.");
constexpr const char* findBoth = QT_TRANSLATE_NOOP("Task", "Aufgabe %1. Gegeben sind %2 und %3. Stelle B1 und B3 so ein, dass alle fünf Elektronen im Target ankommen.");
constexpr const char* narrow = QT_TRANSLATE_NOOP("Task", "Die Geschwindigkeiten streuen stark, das Fenster der Lösungen ist schmal.");
constexpr const char* solvedAfterOne = QT_TRANSLATE_NOOP("Task", "Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.");
constexpr const char* solvedAfter = QT_TRANSLATE_N_NOOP("Task", "Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.");
constexpr const char* onTargetOf = QT_TRANSLATE_NOOP("Task", "%1 von 5 Elektronen im Target.");
constexpr const char* missedOne = QT_TRANSLATE_NOOP("Task", "Elektron %1 %2 bei Spalte %3, Zeile %4.");
constexpr const char* slowerMissed = QT_TRANSLATE_NOOP("Task", "Es fehlen die langsameren Elektronen.");
constexpr const char* fasterMissed = QT_TRANSLATE_NOOP("Task", "Es fehlen die schnelleren Elektronen.");
constexpr const char* largerB1 = QT_TRANSLATE_NOOP("Task", "Mach B1 größer.");
constexpr const char* smallerB1 = QT_TRANSLATE_NOOP("Task", "Mach B1 kleiner.");
constexpr const char* largerB3 = QT_TRANSLATE_NOOP("Task", "Mach B3 größer.");
constexpr const char* smallerB3 = QT_TRANSLATE_NOOP("Task", "Mach B3 kleiner.");
constexpr const char* noSuchTask = QT_TRANSLATE_NOOP("Task", "Aufgabe %1 gibt es nicht; die Aufgaben haben die Nummern %2 bis %3.");
constexpr const char* hintB3 = QT_TRANSLATE_NOOP("Task", "Ein Tipp. Mit B1 = %1 kommen alle fünf für B3 von %2 bis %3 ins Target.");

int PositionsOf(Slider slider)
{
    return slider == Slider::B1 ? b1Positions : b3Positions;
}

int PositionOf(const SharedSetting& setting, Slider slider)
{
    return slider == Slider::B1 ? setting.fieldB1Position : setting.fieldB3Position;
}

// Exact counts with the slider at each of the positions, the rest as set.
std::vector<std::uint8_t> CountsAt(const SharedSetting& setting, const FieldBitmap& bitmap, Slider slider,
                                   std::span<const int> positions, const HitOptions& options)
{
    const std::atomic<bool> never{false};
    return *ComputeCountsAt(setting.Run(), bitmap, slider, positions, never, options);
}

// A check answers a button at once, so it counts near the setting first:
// rings of positions around it, each twice as wide as the last, rather
// than the whole band (in a web page a tenth of a second and more).
constexpr int firstRing = 64;

// The slider's position nearest to the setting's with all five on the
// target, the lower of two as near; -1 for none.
int NearestFullHit(const SharedSetting& setting, const FieldBitmap& bitmap, Slider slider, const HitOptions& options)
{
    const int here = PositionOf(setting, slider), positions = PositionsOf(slider);
    for (int near = 0, width = firstRing; near < positions; near += width, width *= 2) {
        std::vector<int> ring; // by distance, the lower side first
        for (int distance = near; distance < near + width; ++distance) {
            if (here - distance >= 0)
                ring.push_back(here - distance);
            if (distance > 0 && here + distance < positions)
                ring.push_back(here + distance);
        }
        const std::vector<std::uint8_t> counts = CountsAt(setting, bitmap, slider, ring, options);
        for (std::size_t i = 0; i < ring.size(); ++i)
            if (counts[i] == particlesPerRun)
                return ring[i];
    }
    return -1;
}

// The positions next to the setting's, itself included, whose runs all
// have the five on the target; none when the setting's has not.
std::optional<PositionRange> FullHitWindow(const SharedSetting& setting, const FieldBitmap& bitmap, Slider slider,
                                           const HitOptions& options)
{
    const int here = PositionOf(setting, slider), positions = PositionsOf(slider);
    if (CountsAt(setting, bitmap, slider, std::span(&here, 1), options)[0] != particlesPerRun)
        return std::nullopt;
    PositionRange window{here, here};
    bool lowerOpen = here > 0, upperOpen = here < positions - 1;
    for (int width = firstRing; lowerOpen || upperOpen; width *= 2) {
        std::vector<int> lower, upper; // outward from the window
        for (int p = window.first - 1; lowerOpen && p >= std::max(0, window.first - width); --p)
            lower.push_back(p);
        for (int p = window.last + 1; upperOpen && p <= std::min(positions - 1, window.last + width); ++p)
            upper.push_back(p);
        const auto extend = [&](const std::vector<int>& side, bool& open, int& edge) {
            if (side.empty())
                return;
            const std::vector<std::uint8_t> counts = CountsAt(setting, bitmap, slider, side, options);
            for (std::size_t i = 0; i < side.size() && open; ++i) {
                if (counts[i] == particlesPerRun)
                    edge = side[i];
                else
                    open = false;
            }
            open = open && side.back() != 0 && side.back() != positions - 1;
        };
        extend(lower, lowerOpen, window.first);
        extend(upper, upperOpen, window.last);
    }
    return window;
}

// A task's window of B3 is searched at every tenth position: exact counts
// there cost a tenth of the whole band's. A window counts when at least
// three of them in a row have all five on the target: it is then more than
// twenty positions wide, wider than the B3 slider's page step of ten, so
// that no key jumps over it.
constexpr int searchStep = 10;
constexpr std::size_t fewestInWindow = 3;
// At level 3 the window of solutions is at most this many B3 positions.
constexpr int widestNarrowWindow = 1000;

const std::vector<int>& SearchedPositions()
{
    static const std::vector<int> positions = [] {
        std::vector<int> b3;
        for (int position = 0; position < b3Positions; position += searchStep)
            b3.push_back(position);
        return b3;
    }();
    return positions;
}

} // namespace

std::optional<Task> PoseTask(int number, const FieldBitmap& bitmap, const HitOptions& options)
{
    if (!IsTaskNumber(number))
        return std::nullopt;
    Task task;
    task.number = number;
    task.level = Level(number / tasksPerLevel);
    const bool narrowWindow = task.level == Level::NarrowWindow;
    SeededRandom random{std::uint64_t(number)};
    const std::atomic<bool> never{false};
    // Ranges where the achromatic window exists for some B3; givens without
    // a window of the wanted width are chosen again.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        SharedSetting setting;
        // With a spread of 5 to 6 %, a weak B1 and the target a little low,
        // the window of B3 is often under a thousand positions; at 1 to 4 %
        // it is thousands.
        setting.fieldB1Position = narrowWindow ? random.Between(800, 1100) : random.Between(900, 1500);
        setting.dispersionPosition = 3 * (narrowWindow ? random.Between(50, 60) : random.Between(10, 40));
        setting.targetTop = narrowWindow ? random.Between(280, 360) : random.Between(200, 400);
        const std::vector<int>& searched = SearchedPositions();
        const std::vector<std::uint8_t> counts = *ComputeCountsAt(setting.Run(), bitmap, Slider::B3, searched, never, options);
        // The longest run of searched positions with all five on the target,
        // and how many such positions there are in all.
        std::size_t longest = 0, longestEnd = 0, run = 0, full = 0;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            run = counts[i] == particlesPerRun ? run + 1 : 0;
            full += run > 0;
            if (run > longest)
                longest = run, longestEnd = i;
        }
        if (longest < fewestInWindow || (narrowWindow && int(full) * searchStep > widestNarrowWindow))
            continue;
        task.solution = setting;
        // The middle of the longest run: a position the counts found all five at.
        task.solution.fieldB3Position = searched[longestEnd - (longest - 1) / 2];
        task.givens = SharedSetting{};
        task.givens.dispersionPosition = setting.dispersionPosition;
        task.givens.targetTop = setting.targetTop;
        task.givens.task = number;
        if (task.level == Level::FindB3)
            task.givens.fieldB1Position = setting.fieldB1Position;
        // The fields to find stay free.
        task.locked[SliderIndex(Quantity::FieldB1)] = task.level == Level::FindB3;
        task.locked[SliderIndex(Quantity::Dispersion)] = true;
        task.locked[SliderIndex(Quantity::TargetTop)] = true;
        return task;
    }
    return std::nullopt;
}

std::string Describe(const Task& task, const Translator& translator, std::string_view decimalSeparator)
{
    const ValueTexts texts(translator, std::string(decimalSeparator));
    const auto tr = [&translator](const char* text) { return translator.Translate("Task", text); };
    const std::string number = std::to_string(task.number);
    const std::string spread = texts.DispersionText(task.givens.dispersionPosition);
    const std::string target = texts.TargetReadout(task.givens.targetTop);
    if (task.level == Level::FindB3)
        return Arg(tr(findB3), {number, texts.FieldB1Readout(task.givens.fieldB1Position), spread, target});
    std::string words = Arg(tr(findBoth), {number, spread, target});
    if (task.level == Level::NarrowWindow)
        words += " " + tr(narrow);
    return words;
}

std::string GivensText(const Task& task)
{
    // The setting text of the givens, with the keys the task does not give left out.
    const std::string all = WriteSetting(task.givens);
    std::string text = "task=" + std::to_string(task.number);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('&', start);
        if (end == std::string::npos)
            end = all.size();
        const std::string pair = all.substr(start, end - start);
        const std::string key = pair.substr(0, pair.find('='));
        const bool given = key == "spread" || key == "target" || (key == "b1" && task.level == Level::FindB3);
        if (given)
            text += "&" + pair;
        start = end + 1;
    }
    return text;
}

std::string NoSuchTask(std::string_view number, const Translator& translator)
{
    return Arg(translator.Translate("Task", noSuchTask), {number, std::to_string(firstTask), std::to_string(lastTask)});
}

std::string SolvedWords(int checks, const Translator& translator)
{
    return checks <= 1 ? translator.Translate("Task", solvedAfterOne)
                       : translator.TranslateCount("Task", solvedAfter, checks);
}

Feedback Check(const Task& task, const SharedSetting& setting, int checks, const FieldMap& fieldMap,
               const FieldBitmap& bitmap, const Translator& translator, std::string_view decimalSeparator,
               const HitOptions& options)
{
    const auto tr = [&translator](const char* text) { return translator.Translate("Task", text); };
    const auto value = [&](int position) { return FixedNumber(position / 1000.0, 3, decimalSeparator); };
    Feedback feedback;
    const RunReadings readings = ReadRun(setting.Run(), fieldMap);
    bool slowerMiss = false, fasterMiss = false;
    std::string missed;
    for (const ElectronReading& reading : readings) {
        if (reading.end == TraceEnd::Target) {
            ++feedback.onTarget;
            continue;
        }
        slowerMiss |= reading.number < 3;
        fasterMiss |= reading.number > 3;
        missed += " " + Arg(tr(missedOne), {std::to_string(reading.number), EndInWords(reading, translator),
                                            std::to_string(reading.last.px), std::to_string(reading.last.py)});
    }
    feedback.solved = feedback.onTarget == particlesPerRun;
    if (feedback.solved) {
        feedback.words = SolvedWords(checks, translator);
        return feedback;
    }
    feedback.words = Arg(tr(onTargetOf), {std::to_string(feedback.onTarget)}) + missed;
    if (slowerMiss != fasterMiss)
        feedback.words += " " + tr(slowerMiss ? slowerMissed : fasterMissed);

    // Which way to turn, from exact counts: towards the nearest setting of
    // the field that matters with all five on the target.
    if (const int towards = NearestFullHit(setting, bitmap, Slider::B3, options); towards >= 0) {
        feedback.words += " " + tr(towards > setting.fieldB3Position ? largerB3 : smallerB3);
    } else {
        const int nearestB1 = NearestFullHit(setting, bitmap, Slider::B1, options);
        const int towardsB1 = nearestB1 >= 0 ? nearestB1 : task.solution.fieldB1Position;
        feedback.words += " " + tr(towardsB1 > setting.fieldB1Position ? largerB1 : smallerB1);
    }
    if (checks >= 3) {
        if (const std::optional<PositionRange> window = FullHitWindow(task.solution, bitmap, Slider::B3, options)) {
            feedback.words += " " + Arg(tr(hintB3), {value(task.solution.fieldB1Position), value(window->first), value(window->last)});
            feedback.hint = true;
        }
    }
    return feedback;
}

} // namespace bahnwender::tasks
