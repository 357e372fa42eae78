// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

#include <string_view>

// The readings of a run as a table a student reads off and a screen reader
// reads as one, with its column headers. Tab leaves it, as it leaves any
// other control of the page; the arrow keys move from cell to cell.
class ReadingsGrid final : public QTableWidget {
public:
    explicit ReadingsGrid(QWidget* parent);

    // Shows tab-separated text: the header line, then one row a line.
    void ShowTable(std::string_view tabSeparated);
    // Rows (and the header) of this height at the design size, growing
    // with the font as the window's zoom sets it; the style's own otherwise.
    void SetRowHeight(int designHeight, int designFontPixelHeight);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyRowHeight();

    int designRowHeight_ = 0;
    int designFontPixelHeight_ = 0;
};
