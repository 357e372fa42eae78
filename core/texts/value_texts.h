// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts/translator.h"
#include "core/base/sliders.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bahnwender {

// A number with a fixed count of digits after the separator and no grouping:
// FixedNumber(4, 1, ",") is "4,0". Rounded to the nearest, whatever the
// process's locale.
std::string FixedNumber(double value, int digits, std::string_view decimalSeparator);

// Fills "%1" to "%9" with the values, all in one pass, as Qt's multi-argument
// QString::arg does; a placeholder without a value stays as it is.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> values);
std::string Arg(std::string_view pattern, const std::vector<std::string>& values);

// The texts that put the sliders' positions and a run's result into words,
// in the user's language and with the decimal separator of the user's
// locale. Each physical value is position / 1000.
class ValueTexts {
public:
    ValueTexts(const Translator& translator, std::string decimalSeparator)
        : translator_(translator), separator_(std::move(decimalSeparator))
    {
    }

    // What the slider that sets it shows beside it, at that position.
    std::string Readout(Quantity quantity, int position) const;

    // The fields are in the program's relative units; the first two magnets
    // have the same strength with the opposite sense of turning.
    std::string FieldB1Readout(int position) const;
    std::string FieldB3Readout(int position) const;
    std::string DispersionReadout(int position) const;
    // The target's upper edge, in rows of the window (200 at the top end).
    std::string TargetReadout(int position) const;

    // The status label: all five electrons equally fast, or by how much
    // their speeds differ.
    std::string DispersionText(int position) const;
    // How many of the run's electrons reached the target.
    std::string ResultText(int onTarget) const;

    std::string Tr(const char* scope, const char* source) const { return translator_.Translate(scope, source); }
    const Translator& Translation() const { return translator_; }
    const std::string& DecimalSeparator() const { return separator_; }

private:
    std::string Number(double value, int digits) const { return FixedNumber(value, digits, separator_); }

    const Translator& translator_;
    std::string separator_;
};

} // namespace bahnwender
