// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/MapPlot.h"

#include "desktop/ControlBuilder.h"
#include "desktop/UiFonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

namespace plot = bahnwender::mapPlot;

// A text's box, placed so that its anchor lies where the description says.
QRect TextBox(const plot::Text& text, const QFontMetrics& metrics)
{
    const QString words = QString::fromStdString(text.text);
    const int width = metrics.horizontalAdvance(words);
    const int height = metrics.height();
    // An anchor at 100 with words 40 wide gives a left edge of 100, 80 centred or 60
    // right-aligned. The height works the same way below.
    int left = text.anchor.px;
    if (text.across == plot::Across::Centre)
        left -= width / 2;
    else if (text.across == plot::Across::Right)
        left -= width;
    int top = text.anchor.py;
    if (text.up == plot::Up::Middle)
        top -= height / 2;
    else if (text.up == plot::Up::Bottom)
        top -= height;
    return QRect(left, top, width, height);
}

} // namespace

// Paints in layers, each over the one before: background, boxes, lines, texts. Sizes are in plot
// pixels, so a caller that wants magnification scales the painter first. The cells themselves are
// left to the caller.
void PaintMapPlot(QPainter& painter, const plot::Plot& description)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, description.width, description.height), ToQColor(description.background));
    for (const plot::Box& box : description.boxes)
        painter.fillRect(QRect(box.box.left, box.box.top, box.box.width, box.box.height), ToQColor(box.fill));
    for (const plot::Line& line : description.lines) {
        painter.setPen(QPen(ToQColor(line.colour), 1));
        painter.drawLine(QPoint(line.from.px, line.from.py), QPoint(line.to.px, line.to.py));
    }
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const plot::Text& text : description.texts) {
        const QFont font = UiFont(text.font.pixelHeight, text.font.bold ? QFont::Bold : QFont::Normal);
        painter.setFont(font);
        const QRect box = TextBox(text, QFontMetrics(font));
        if (text.boxed) {
            // drawRect puts its right and bottom lines one pixel beyond the rectangle, hence 2 and
            // 0 against 3 and 1. Words in columns 10 to 29 get lines at 7 and 32, two clear
            // columns on either side.
            const QRect frame = box.adjusted(-3, -1, 2, 0);
            // Covers the lines already drawn, which would otherwise run through the words.
            painter.fillRect(frame, ToQColor(description.background));
            painter.setPen(QPen(ToQColor(text.colour), 1));
            painter.drawRect(frame);
        }
        painter.setPen(ToQColor(text.colour));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(text.text));
    }
}

QImage MapPlotPicture(const plot::Plot& description, const QImage& cells)
{
    QImage picture(description.width, description.height, QImage::Format_RGB32);
    QPainter painter(&picture);
    PaintMapPlot(painter, description);
    // Comes last, as the plot's background fill would cover the cells.
    painter.drawImage(QPoint(description.cells.left, description.cells.top), cells);
    return picture;
}

void MapPlotView::SetPlot(plot::Plot plot)
{
    plot_ = std::move(plot);
    update();
}

void MapPlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Scaling the painter rather than a finished image lets the fonts be drawn at the magnified
    // size.
    painter.scale(Zoom(), Zoom());
    PaintMapPlot(painter, plot_);
}
