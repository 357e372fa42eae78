// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ReadingsGrid.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>
#include <QStringList>

// A read-only table filled from tab-separated text, whose row height follows the font. The design
// sizes are stored, and each font change works the pixel height out from them afresh, so rounding
// does not build up over repeated zooming. Filling the table replaces the old cells and headers.
ReadingsGrid::ReadingsGrid(QWidget* parent) : QTableWidget(parent)
{
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide(); // the electron's number is the first column
    horizontalHeader()->setStretchLastSection(true);
}

void ReadingsGrid::SetRowHeight(int designHeight, int designFontPixelHeight)
{
    designRowHeight_ = designHeight;
    designFontPixelHeight_ = designFontPixelHeight;
    for (QHeaderView* header : {verticalHeader(), horizontalHeader()}) {
        // The style's minimum section size could otherwise hold rows above the height asked for.
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(header == verticalHeader() ? QHeaderView::Fixed : QHeaderView::Interactive);
    }
    ApplyRowHeight();
}

void ReadingsGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ApplyRowHeight();
}

void ReadingsGrid::ApplyRowHeight()
{
    // Before SetRowHeight has run, or with a font sized in points (pixelSize() is then -1), the
    // heights stay as they are.
    if (designRowHeight_ <= 0 || designFontPixelHeight_ <= 0 || font().pixelSize() <= 0)
        return;
    // With a design height of 20 for a 13-pixel font, a 26-pixel font gives rows of 40.
    const int height = std::max(1, designRowHeight_ * font().pixelSize() / designFontPixelHeight_);
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

void ReadingsGrid::ShowTable(std::string_view tabSeparated)
{
    // Empty lines are dropped, so a final line break adds no row.
    QStringList lines = QString::fromUtf8(tabSeparated.data(), qsizetype(tabSeparated.size())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList headers = lines.isEmpty() ? QStringList() : lines.takeFirst().remove(QLatin1Char('\r')).split(QLatin1Char('\t'));
    clear();
    setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
    setRowCount(int(lines.size()));
    for (int row = 0; row < lines.size(); ++row) {
        const QStringList cells = QString(lines[row]).remove(QLatin1Char('\r')).split(QLatin1Char('\t'));
        // Cells beyond the last header are left out; a short row leaves its remaining cells
        // without an item.
        for (int column = 0; column < cells.size() && column < headers.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Numbers stand right-aligned, as a spreadsheet shows them.
            bool number = false;
            QString(cells[column]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
            item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
            setItem(row, column, item);
        }
    }
    resizeColumnsToContents();
    setCurrentCell(0, 0);
}
