// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WorksheetPdf.h"

#include "desktop/QrCode.h"
#include "desktop/UiFonts.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

using bahnwender::worksheet::SheetTask;

// Used both for the writer's resolution and for converting millimetres in Dots; lengths on paper
// are right only while the two agree.
constexpr int dotsPerInch = 150;
constexpr double marginMm = 15;

int Dots(double millimetres)
{
    // Rounds to the nearest dot: 15 mm is 88.58 dots, which gives 89.
    return int(millimetres / 25.4 * dotsPerInch + 0.5);
}

QFont SheetFont(double points, bool bold = false)
{
    QFont font = UiFont(12, bold ? QFont::Bold : QFont::Normal);
    // Replaces the 12 passed above, so only the other properties of that font carry over.
    font.setPointSizeF(points);
    return font;
}

// Writes down the page, a new page where the next block would not fit.
class PageWriter {
public:
    PageWriter(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter)
    {
        width_ = painter.device()->width() - 2 * Dots(marginMm);
        // This is the lowest usable y coordinate, not a height: y_ counts from the paper's upper
        // edge.
        bottom_ = painter.device()->height() - Dots(marginMm);
        y_ = Dots(marginMm);
    }

    int Left() const { return Dots(marginMm); }
    int Width() const { return width_; }
    int Top() const { return y_; }

    void Room(int height)
    {
        // The second condition keeps a block taller than a page from leaving an empty page behind:
        // at the top margin it is drawn where it is and may run over the bottom.
        if (y_ + height > bottom_ && y_ > Dots(marginMm)) {
            writer_.newPage();
            y_ = Dots(marginMm);
        }
    }
    void Text(const QString& text, const QFont& font, int width = 0, int gapAfter = Dots(2))
    {
        painter_.setFont(font);
        // A width of 0 stands for the full text width. The box serves only to measure the wrapped
        // text; the drawing position is taken after Room, which may have moved to a new page.
        const QRect box(Left(), 0, width > 0 ? width : width_, bottom_);
        const QRect needed = painter_.boundingRect(box, Qt::TextWordWrap, text);
        Room(needed.height());
        painter_.drawText(QRect(Left(), y_, box.width(), needed.height()), Qt::TextWordWrap, text);
        y_ += needed.height() + gapAfter;
    }
    // Does not check for the page's end; the next call of Room does that.
    void Skip(int height) { y_ += height; }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    int width_ = 0, bottom_ = 0, y_ = 0;
};

void FillInTable(QPainter& painter, PageWriter& page, const bahnwender::worksheet::SheetTexts& texts)
{
    const int row = Dots(9);
    const int rows = bahnwender::worksheet::attemptRows + 1;
    // Asks for the whole table at once, header row included, so that it is not split between
    // pages. The top is read only afterwards, since a page break changes it.
    page.Room(rows * row + Dots(6));
    const int top = page.Top();
    // Together 160 mm, which fits into the 180 mm that A4 leaves between the margins.
    const int columns[] = {Dots(30), Dots(40), Dots(40), Dots(50)};
    const QString heads[] = {QString::fromStdString(texts.attempt), QStringLiteral("B1"), QStringLiteral("B3"),
                             QString::fromStdString(texts.onTarget)};
    painter.setFont(SheetFont(10, true));
    int x = page.Left();
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < rows; ++r) {
            const QRect cell(x, top + r * row, columns[c], row);
            painter.drawRect(cell);
            // Row 0 holds the headings, and the first column numbers the attempts from 1. The
            // other cells stay empty for the student.
            if (r == 0)
                painter.drawText(cell.adjusted(Dots(1.5), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, heads[c]);
            else if (c == 0)
                painter.drawText(cell.adjusted(Dots(1.5), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::number(r));
        }
        x += columns[c];
    }
    page.Skip(rows * row + Dots(6));
}

} // namespace

QByteArray SheetPdf(const SheetContent& content, const GivensPicture& picture, const bahnwender::Translator& translator,
                    const std::string& decimalSeparator)
{
    namespace worksheet = bahnwender::worksheet;
    const worksheet::SheetTexts texts = worksheet::TextsOf(translator);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before the bytes are returned; the
        // PDF is finished only then.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // PageWriter adds the margins itself, so the writer's must be zero or they would count
        // twice. Page size and resolution are also set before the painter starts, because
        // PageWriter takes its measures from the painter's device.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(dotsPerInch);
        writer.setTitle(QString::fromStdString(content.solutions ? texts.solutionsTitle : texts.worksheetTitle));
        writer.setCreator(QStringLiteral("Bahnwender"));
        QPainter painter(&writer);
        PageWriter page(writer, painter);

        const int codeSide = Dots(40);
        const bool code = !content.code.empty();
        // Leaves the code's 40 mm and a gap of 5 mm free on the right, so header lines wrap at 135
        // mm.
        const int headerWidth = code ? page.Width() - codeSide - Dots(5) : page.Width();
        const int headerTop = page.Top();
        QString title = QString::fromStdString(texts.worksheetTitle);
        if (content.solutions)
            title += QStringLiteral(" – ") + QString::fromStdString(texts.solutionsTitle);
        page.Text(title, SheetFont(16, true), headerWidth, Dots(5));
        if (!content.solutions)
            page.Text(QString::fromStdString(texts.nameLine), SheetFont(11), headerWidth, Dots(5));
        if (!content.link.empty()) {
            page.Text(QString::fromStdString(texts.lessonLink), SheetFont(10, true), headerWidth, Dots(1));
            page.Text(QString::fromStdString(content.link), SheetFont(10), headerWidth, Dots(4));
        }
        if (code) {
            if (const std::optional<QrModules> modules = EncodeQr(content.code)) {
                const QRect box(page.Left() + page.Width() - codeSide, headerTop, codeSide, codeSide);
                PaintQr(painter, box, *modules);
            }
            // Moves below the code only if the header text ended higher: text ending 30 mm down
            // leaves 15 mm to skip, while text longer than 45 mm leaves nothing.
            page.Skip(std::max(0, headerTop + codeSide + Dots(5) - page.Top()));
        }

        for (const worksheet::SheetTask& task : content.tasks) {
            // Starts a task on a new page unless a good part of it still fits; the blocks inside
            // ask for their own room again.
            page.Room(Dots(content.solutions ? 30 : 120));
            page.Text(QString::number(task.number), SheetFont(13, true), 0, Dots(1));
            page.Text(QString::fromStdString(task.words), SheetFont(11), 0, Dots(3));
            if (content.solutions) {
                page.Text(QString::fromStdString(worksheet::SolutionLine(task, translator, decimalSeparator)),
                          SheetFont(11, true), 0, Dots(1));
                for (const std::string& line : worksheet::RangeLines(task, translator, decimalSeparator))
                    page.Text(QString::fromStdString(line), SheetFont(10), 0, Dots(1));
                page.Skip(Dots(6));
                continue;
            }
            const QImage image = picture(task.givens);
            // A null image is passed over, which also keeps its zero width out of the division
            // below.
            if (!image.isNull()) {
                const int width = std::min(page.Width(), Dots(150));
                // Keeps the proportions, multiplying first so that the integer division loses less
                // than a dot: 1200 x 800 at 886 dots wide becomes 590 high.
                const int height = image.height() * width / image.width();
                page.Room(height + Dots(4));
                painter.drawImage(QRect(page.Left(), page.Top(), width, height), image);
                page.Skip(height + Dots(4));
            }
            FillInTable(painter, page, texts);
        }
    }
    return bytes;
}
