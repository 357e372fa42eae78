// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/value_texts.h"

#include "core/physics/beam_tracer.h"
#include "core/base/run_settings.h"
#include "core/texts/ui_texts.h"

#include <clocale>
#include <cstdio>
#include <vector>

namespace bahnwender {

std::string FixedNumber(double value, int digits, std::string_view decimalSeparator)
{
    // printf rounds the double's exact value, as QLocale and a browser's
    // toFixed do, but writes the decimal point of the process's locale
    // (which Qt sets from the environment): that point is what is replaced.
    // std::to_chars would need no locale, but the C++ library emscripten
    // brings has no floating-point to_chars.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    if (length < 0 || length >= int(sizeof buffer))
        return "?";
    std::string text(buffer, std::size_t(length));
    const std::string_view point = std::localeconv()->decimal_point;
    if (const std::size_t at = text.find(point); !point.empty() && at != std::string::npos)
        text.replace(at, point.size(), decimalSeparator);
    return text;
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    return Arg(pattern, std::vector<std::string>(values.begin(), values.end()));
}

std::string Arg(std::string_view pattern, const std::vector<std::string>& given)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t n = placeholder ? std::size_t(pattern[i + 1] - '1') : 0;
        if (placeholder && n < given.size()) {
            text += given[n];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string ValueTexts::Readout(Quantity quantity, int position) const
{
    switch (quantity) {
    case Quantity::FieldB1: return FieldB1Readout(position);
    case Quantity::FieldB3: return FieldB3Readout(position);
    case Quantity::Dispersion: return DispersionReadout(position);
    case Quantity::TargetTop: return TargetReadout(position);
    }
    return {};
}

std::string ValueTexts::FieldB1Readout(int position) const
{
    const std::string strength = Number(position / 1000.0, 3);
    // U+2212 is the minus sign proper, which screen readers say as "minus".
    const std::string opposite = position == 0 ? strength : "\u2212" + strength;
    return Arg(Tr("Readouts", texts::fieldB1Readout), {strength, opposite});
}

std::string ValueTexts::FieldB3Readout(int position) const
{
    return Arg(Tr("Readouts", texts::fieldB3Readout), {Number(position / 1000.0, 3)});
}

std::string ValueTexts::DispersionReadout(int position) const
{
    return Arg(Tr("Status", texts::speedDispersion), {Number(DispersionPercent(position), 1)});
}

std::string ValueTexts::TargetReadout(int position) const
{
    return Arg(Tr("Readouts", texts::targetReadout), {std::to_string(position)});
}

std::string ValueTexts::DispersionText(int position) const
{
    if (position == 0)
        return Tr("Status", texts::monoenergetic);
    return DispersionReadout(position);
}

std::string ValueTexts::ResultText(int onTarget) const
{
    return Arg(Tr("Status", texts::onTarget), {std::to_string(onTarget), std::to_string(particlesPerRun)});
}

} // namespace bahnwender
