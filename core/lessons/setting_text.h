// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/run_settings.h"
#include "core/base/sliders.h"
#include "core/texts/language.h"
#include "core/texts/quoted_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A setting of the four sliders as one line of text, the same in both
// editions: the desktop program reads it from its command line, the web page
// from its address after '#', so that a teacher can hand a class one link
// or one command and everyone sees the same beam:
//
//     b1=1.363&b3=5.355&spread=4.0&target=300
//
// b1 and b3 are the fields as their readouts show them (position / 1000),
// spread the speed step in percent as the status line shows it
// (position / 30), target the top of the target in pixels. task=N
// names a task of a worksheet: the window poses it when N is a task's
// number (tasks.h, 1000 to 3999); both editions refuse a setting with
// another number (tasks::NamesNoTask, or out of range here, said in the
// same words). lesson=N,N,... names a lesson:
// 1 to 10 such numbers, in the order they are posed. lang=CODE opens the
// window in that language (language.h: de, en, es, fr, it, pl, tr, uk, or
// a tag of one such as en-GB), so that a teacher's link speaks the
// teacher's language.
//
// How a text is read:
// - Pairs name=value joined by '&', in any order; names in any case (B1,
//   Lang). A name left out keeps its start value, so the empty text is the
//   start. Empty pairs ("&&", a '&' at the end) are passed over: they name
//   nothing. "&amp;", as an HTML mail writes '&', is read as '&'.
// - The text may be a whole web address; the setting is what follows its
//   first '#', or, where it has none, its '?' (people type one where the
//   other belongs). An address with neither holds no setting and opens at
//   the start values, as the page itself does. Spaces and line breaks
//   around the text are passed over: a copied address often brings them.
// - A value is digits, with a point and more digits if need be: 4, 4.0,
//   1.363, 0300. No decimal comma (the text must read the same in every
//   language), no exponent, no '+', no ".5" or "5.": one form is easy to
//   write, to check and to name in a message. A minus sign is read, but
//   only to say that the value lies below the slider's range.
// - A value must name a slider position: the position's value rounded to
//   as many decimals as are written. b1=1.2 and b1=1.200 are position 1200;
//   spread=0.03 and spread=0.0333 are position 1 (1/30 %). A value between
//   two positions (b1=1.2345, spread=0.05, target=300.5) is refused, not
//   rounded: a link or a worksheet must open exactly what its author saw,
//   and a silently rounded value would let the sheet and the screen
//   disagree without anyone noticing.
// - The first mistake is reported, and nothing of the text is taken: the
//   result is a whole setting or an error, never a setting half read.
namespace bahnwender {

// What a link, a command line or a shared line opens: the sliders'
// positions, as the controls hold them, and the task a worksheet names.
struct SharedSetting {
private:
    template <class Setting>
    static constexpr auto& PositionIn(Setting& setting, Quantity quantity)
    {
        switch (quantity) {
        case Quantity::FieldB1: return setting.fieldB1Position;
        case Quantity::FieldB3: return setting.fieldB3Position;
        case Quantity::Dispersion: return setting.dispersionPosition;
        case Quantity::TargetTop: break;
        }
        return setting.targetTop;
    }

public:
    int fieldB1Position = SliderFor(Quantity::FieldB1).start;       // B1 = position / 1000
    int fieldB3Position = SliderFor(Quantity::FieldB3).start;       // B3 = position / 1000
    int dispersionPosition = SliderFor(Quantity::Dispersion).start; // speed step = position / 30 %
    int targetTop = SliderFor(Quantity::TargetTop).start;           // pixels
    std::optional<int> task;
    std::vector<int> lesson;           // the tasks of a lesson, in their order; empty: none
    std::optional<Language> language; // none: the user's own

    // The position of the slider that sets the quantity.
    constexpr int& PositionOf(Quantity quantity) { return PositionIn(*this, quantity); }
    constexpr const int& PositionOf(Quantity quantity) const { return PositionIn(*this, quantity); }
    // What a beam run with these positions is given.
    constexpr RunSettings Run() const
    {
        RunSettings run;
        for (const SliderSpec& slider : sliders)
            run.PositionOf(slider.quantity) = PositionOf(slider.quantity);
        return run;
    }

    friend bool operator==(const SharedSetting&, const SharedSetting&) = default;

};

// The names of a setting text: one for each slider, the task's, the
// lesson's and the language's.
enum class SettingKey { FieldB1, FieldB3, Dispersion, TargetTop, Task, Lesson, Language };

// The key's name in the text: "b1", "b3", "spread", "target", "task",
// "lesson", "lang".
std::string_view SettingKeyName(SettingKey key);
// The key of that name; none for a name the text does not know.
std::optional<SettingKey> SettingKeyNamed(std::string_view name);

enum class SettingProblem {
    TooLong,          // longer than longestSettingText
    NotAPair,         // a piece without '=' or without a name
    UnknownKey,
    RepeatedKey,
    EmptyValue,
    NotANumber,       // also "nan", "inf", "1e3", "1,5", "+1"
    OutOfRange,
    BetweenPositions, // inside the range, but no position's value
    NotATaskList,     // a lesson that is not 1 to 10 numbers with one comma between
    UnknownLanguage,  // a language the program does not speak
};

// The most tasks a lesson has.
inline constexpr std::size_t longestLesson = 10;

// What is wrong with a text. key and value are as the message quotes them
// (QuotedText: control characters escaped, cut after quotedLength
// characters), so that the message stays one short line whatever was typed.
struct SettingError {
    SettingProblem problem{};
    std::string key;
    std::string value;

    friend bool operator==(const SettingError&, const SettingError&) = default;
};

// Longer than any address a browser keeps (about 2000 characters); a
// setting alone needs about 60. Longer texts are refused before they are read.
inline constexpr std::size_t longestSettingText = 2000;

using SettingReading = std::variant<SharedSetting, SettingError>;

// The setting a text, or a web address holding one, names.
SettingReading ParseSetting(std::string_view text);
// The setting one key's value names, the value read exactly as it stands
// (no address, no spaces passed over): the desktop's --lesson and
// --language, whose message then speaks of the lesson or the language.
SettingReading ParseSettingPair(SettingKey key, std::string_view value);
// The language a text names by a lang= that is right in itself, whatever
// else of the text is wrong: a teacher's link speaks the teacher's
// language even when it cannot be opened, and says so in it.
std::optional<Language> LanguageNamedIn(std::string_view text);

// The text of a setting: all four slider keys in the order above, then the
// task, the lesson and the language where there are any. Fields with three decimals as their readouts show
// them; spread with one decimal where that names the position, otherwise
// the fewest that do (position 1 is 0.03, as 0.0 would open at 0); target
// and task as whole numbers. A setting of positions inside the sliders'
// ranges writes a text that parses to that same setting.
std::string WriteSetting(const SharedSetting& setting);

// One value of a slider's or the task's key, read as in a text: the
// position it names, or what is wrong.
std::variant<int, SettingError> ParseSettingValue(SettingKey key, std::string_view value);
// Sets a slider's or the task's key to a position.
void SetSettingValue(SharedSetting& setting, SettingKey key, int position);

} // namespace bahnwender
