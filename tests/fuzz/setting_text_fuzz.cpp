// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry: any bytes as a setting's text. Reading never crashes
// or hangs; a text that is read writes a text that reads back to the same
// setting, and writes itself again; a setting made of any positions in the
// sliders' ranges reads back from its text; every refusal quotes what was
// typed on one short line.
#include "core/lessons/setting_messages.h"
#include "core/lessons/setting_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace bahnwender;

void Fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

void CheckReadBack(const SharedSetting& setting, std::string_view from)
{
    const std::string written = WriteSetting(setting);
    const SettingReading reread = ParseSetting(written);
    if (!std::holds_alternative<SharedSetting>(reread) || std::get<SharedSetting>(reread) != setting)
        Fail("the written text does not read back", from);
    if (WriteSetting(std::get<SharedSetting>(reread)) != written)
        Fail("the written text writes another", from);
}

bool OneShortLine(std::string_view quoted)
{
    std::size_t characters = 0;
    for (char c : quoted) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
        characters += (byte & 0xC0) != 0x80;
    }
    // Each character quoted as itself or as an escape of four (\xff), and the ellipsis.
    return characters <= 4 * quotedLength + 1;
}

// Positions inside each slider's range, a task number or none, a lesson or
// none and a language or none, from the input's first bytes.
SharedSetting SettingFrom(const std::uint8_t* data, std::size_t size)
{
    std::size_t used = 0;
    const auto next = [&](int minimum, int maximum) {
        std::uint32_t raw = 0;
        for (int byte = 0; byte < 3; ++byte, ++used)
            raw = raw << 8 | (used < size ? data[used] : 0);
        return minimum + static_cast<int>(raw % static_cast<std::uint32_t>(maximum - minimum + 1));
    };
    SharedSetting setting;
    for (const SliderSpec& slider : sliders)
        setting.PositionOf(slider.quantity) = next(slider.minimum, slider.maximum);
    if (next(0, 1) == 1)
        setting.task = next(1, 99'999);
    const int lessonTasks = next(0, int(longestLesson));
    for (int i = 0; i < lessonTasks; ++i)
        setting.lesson.push_back(next(1, 99'999));
    if (next(0, 1) == 1)
        setting.language = languages[std::size_t(next(0, int(std::size(languages)) - 1))].language;
    return setting;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SettingReading reading = ParseSetting(text);
    if (const SharedSetting* setting = std::get_if<SharedSetting>(&reading)) {
        CheckReadBack(*setting, text);
    } else {
        const SettingError& error = std::get<SettingError>(reading);
        if (!OneShortLine(error.key) || !OneShortLine(error.value))
            Fail("a quote is not one short line", text);
        for (const std::string& argument : DescribeSettingError(error).arguments)
            if (!OneShortLine(argument))
                Fail("a message's argument is not one short line", text);
    }
    CheckReadBack(SettingFrom(data, size), text);
    return 0;
}
