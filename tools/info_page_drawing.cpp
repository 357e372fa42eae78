// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/info_page_drawing.h"

#include "core/physics/beam_tracer.h"
#include "core/physics/field_map.h"
#include "core/texts/info_page_text.h"
#include "core/physics/info_diagram.h"
#include "core/window/window_layout.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace bahnwender::tools {

namespace {

// From the Debian package fonts-liberation, which the program's set-up
// installs. Sizes in pixels: the page is a picture, shown one to one.
const char* const textFamily = "Liberation Serif";
constexpr int headingPixelSize = 34;
constexpr int bodyPixelSize = 15;
constexpr int captionPixelSize = 14;
constexpr qreal bodyLinePitch = 19.0;
constexpr qreal paragraphGap = 7.0;

// Page geometry in pixels.
constexpr int pageMargin = 36;
constexpr int headingTop = 18;
constexpr int ruleY = 66;
constexpr int columnsTop = 82;
constexpr int columnsBottom = infoPageHeight - 28;
constexpr int columnGap = 32;
constexpr int columnWidth = (infoPageWidth - 2 * pageMargin - columnGap) / 2;
constexpr int rightColumnLeft = infoPageWidth - pageMargin - columnWidth;
constexpr int diagramToCaption = 6;
constexpr int textToDiagram = 14;

// Justification may widen a word gap by this many spaces before the
// generator warns about the line.
constexpr double looseGapStretch = 1.8;

constexpr QRect fieldMapCrop(infoPage::diagramCrop.left, infoPage::diagramCrop.top, infoPage::diagramCrop.width,
                              infoPage::diagramCrop.height);

const QColor ink(0, 0, 0);
const QColor targetFill(64, 128, 128);

QFont InstalledFont(int pixelSize, bool bold, bool italic)
{
    QFont font(QString::fromUtf8(textFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Grey-scale smoothing only: coloured fringes would look like traces.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    // Qt would quietly substitute another family; the page must look as designed.
    const QFontInfo info(font);
    if (info.family() != font.family())
        throw std::runtime_error("font family '" + font.family().toStdString() + "' is not installed (Qt offers '"
                                 + info.family().toStdString() + "')");
    return font;
}

struct TextLine {
    QString text;
    bool justified = false;  // every line of a paragraph but its last
    double gapStretch = 0.0; // how many spaces justification adds to each word gap
};

// Extra width per word gap, in spaces, when a line of the given natural
// width is justified to the full column.
double GapStretch(qreal naturalWidth, qsizetype gaps, qreal spaceWidth)
{
    if (gaps == 0)
        return std::numeric_limits<double>::infinity(); // a lone word cannot be justified
    return (columnWidth - naturalWidth) / gaps / spaceWidth;
}

// Chooses a paragraph's line breaks so that justification widens the word
// gaps as little as possible over the whole paragraph. German has long words
// and there is no hyphenation here: filling each line as far as it goes
// leaves some lines with gaps several spaces wide. The cube makes one very
// loose line cost more than several slightly loose ones.
std::vector<TextLine> BreakIntoLines(const QString& paragraph, const QFontMetricsF& metrics)
{
    const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
    const qsizetype count = words.size();
    const qreal spaceWidth = metrics.horizontalAdvance(u' ');
    // looseness[i]: the least cost of setting words i to the end; lineEnd[i]:
    // the word after the line that then starts at word i.
    std::vector<double> looseness(count + 1, 0.0);
    std::vector<qsizetype> lineEnd(count + 1, count);
    for (qsizetype first = count - 1; first >= 0; --first) {
        looseness[first] = std::numeric_limits<double>::max();
        QString line = words[first];
        for (qsizetype end = first + 1; end <= count; ++end) {
            if (end > first + 1)
                line += u' ' + words[end - 1];
            const qreal naturalWidth = metrics.horizontalAdvance(line);
            if (naturalWidth > columnWidth) {
                if (end == first + 1)
                    throw std::runtime_error("a word is wider than its column: " + line.toStdString());
                break;
            }
            double cost = 0.0; // the last line keeps its natural gaps
            if (end < count) {
                const double stretch = std::min(GapStretch(naturalWidth, end - first - 1, spaceWidth), 100.0);
                cost = stretch * stretch * stretch;
            }
            if (cost + looseness[end] < looseness[first]) {
                looseness[first] = cost + looseness[end];
                lineEnd[first] = end;
            }
        }
    }
    std::vector<TextLine> lines;
    for (qsizetype first = 0; first < count; first = lineEnd[first]) {
        TextLine line{words.mid(first, lineEnd[first] - first).join(u' '), lineEnd[first] < count, 0.0};
        if (line.justified)
            line.gapStretch = GapStretch(metrics.horizontalAdvance(line.text), lineEnd[first] - first - 1, spaceWidth);
        lines.push_back(line);
    }
    return lines;
}

struct PlacedLine {
    TextLine line;
    QPointF topLeft;
};

// Places the paragraphs' lines into the columns, filling one column after
// the other; a paragraph may continue at the top of the next column.
std::vector<PlacedLine> FlowIntoColumns(const QFontMetricsF& metrics, const std::array<QRectF, 2>& columns)
{
    std::vector<PlacedLine> placed;
    std::size_t column = 0;
    qreal y = columns[0].top();
    int linesLeftOver = 0; // counted on, so that the message says how much to cut
    for (const char* text : infoPage::paragraphs) {
        const QString paragraph = QCoreApplication::translate("InfoPage", text);
        if (column < columns.size() && y > columns[column].top())
            y += paragraphGap;
        for (const TextLine& line : BreakIntoLines(paragraph, metrics)) {
            if (column < columns.size() && y + metrics.height() > columns[column].bottom()) {
                ++column;
                y = column < columns.size() ? columns[column].top() : y;
            }
            if (column == columns.size()) {
                ++linesLeftOver;
                continue;
            }
            placed.push_back({line, {columns[column].left(), y}});
            y += bodyLinePitch;
        }
    }
    if (linesLeftOver > 0)
        throw std::runtime_error("the text is " + std::to_string(linesLeftOver) + " lines too long for the page");
    return placed;
}

void DrawText(QPainter& painter, const std::vector<PlacedLine>& lines)
{
    painter.setFont(InstalledFont(bodyPixelSize, false, false));
    painter.setPen(ink);
    for (const PlacedLine& placed : lines) {
        if (placed.line.gapStretch > looseGapStretch)
            qWarning("word gaps %.1f spaces wider than normal, consider rewording: %s", placed.line.gapStretch,
                     qPrintable(placed.line.text));
        // Qt justifies a single line only when forced to. The box only aligns
        // the line; the pitch leaves room for the descenders anyway.
        const int alignment = (placed.line.justified ? Qt::AlignJustify | Qt::TextJustificationForced : Qt::AlignLeft)
            | Qt::TextDontClip;
        painter.drawText(QRectF(placed.topLeft, QSizeF(columnWidth, bodyLinePitch)), alignment, placed.line.text);
    }
}

void DrawHeading(QPainter& painter)
{
    painter.setFont(InstalledFont(headingPixelSize, true, false));
    painter.setPen(ink);
    painter.drawText(QRect(0, headingTop, infoPageWidth, ruleY - headingTop), Qt::AlignHCenter | Qt::AlignTop,
                     QCoreApplication::translate("InfoPage", infoPage::heading));
    // A crisp one-pixel rule: without smoothing it covers exactly row ruleY.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(pageMargin, ruleY, infoPageWidth - pageMargin - 1, ruleY);
}

// The example run over the scaled-down field map, filling `area`.
void DrawDiagram(QPainter& painter, const QImage& fieldMapPicture, const QRect& area)
{
    const QImage rgb = fieldMapPicture.convertToFormat(QImage::Format_RGB888);
    const FieldMap fieldMap(PictureView{rgb.width(), rgb.height(), rgb.bytesPerLine(), rgb.constBits()});
    const std::vector<std::vector<Pixel>> traces = DiagramTraces(fieldMap);

    // Smooth scaling averages over each page pixel's source pixels, so the
    // magnets' thin outlines stay whole.
    painter.drawImage(area.topLeft(),
                      rgb.copy(fieldMapCrop).scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QTransform toPage = QTransform::fromTranslate(-fieldMapCrop.left(), -fieldMapCrop.top())
        * QTransform::fromScale(qreal(area.width()) / fieldMapCrop.width(), qreal(area.height()) / fieldMapCrop.height())
        * QTransform::fromTranslate(area.left(), area.top());

    // The target, in the paint area's pixels as the tracer tests it.
    const Rect& target = exampleSettings.target;
    const QRectF targetInPicture(target.left - paintArea::left, target.top - paintArea::top, target.width, target.height);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(targetFill);
    painter.drawRect(toPage.mapRect(targetInPicture).toRect().adjusted(0, 0, -1, -1));

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(traceBlue.red, traceBlue.green, traceBlue.blue), 1.0));
    painter.setBrush(Qt::NoBrush);
    for (const std::vector<Pixel>& trace : traces) {
        QPolygonF polyline;
        for (const Pixel pixel : trace)
            polyline << toPage.map(QPointF(pixel.px + 0.5, pixel.py + 0.5)); // through the pixels' centres
        painter.drawPolyline(polyline);
    }
}

} // namespace

QImage DrawInfoPage(const QImage& fieldMapPicture)
{
    if (fieldMapPicture.size() != QSize(paintArea::width, paintArea::height))
        throw std::runtime_error("the field map picture is not 990 x 420 pixels");

    QImage page(infoPageWidth, infoPageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawHeading(painter);

    // The right column from the bottom up: caption, diagram, then the text.
    const QFont captionFont = InstalledFont(captionPixelSize, false, true);
    const int captionFlags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
    const QString caption = QCoreApplication::translate("InfoPage", infoPage::diagramCaption);
    const QRectF captionBox(rightColumnLeft, columnsTop, columnWidth, columnsBottom - columnsTop);
    const qreal captionTop = QFontMetricsF(captionFont).boundingRect(captionBox, captionFlags, caption).top();
    const int diagramHeight = qRound(columnWidth * qreal(fieldMapCrop.height()) / fieldMapCrop.width());
    const QRect diagram(rightColumnLeft, qFloor(captionTop) - diagramToCaption - diagramHeight, columnWidth, diagramHeight);

    const std::array<QRectF, 2> columns{
        QRectF(pageMargin, columnsTop, columnWidth, columnsBottom - columnsTop),
        QRectF(rightColumnLeft, columnsTop, columnWidth, diagram.top() - textToDiagram - columnsTop),
    };
    DrawText(painter, FlowIntoColumns(QFontMetricsF(InstalledFont(bodyPixelSize, false, false)), columns));
    painter.setFont(captionFont);
    painter.drawText(captionBox, captionFlags, caption);
    DrawDiagram(painter, fieldMapPicture, diagram);
    painter.end();
    return page;
}

} // namespace bahnwender::tools
