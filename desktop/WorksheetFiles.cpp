// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WorksheetFiles.h"

#include "desktop/QtTranslator.h"
#include "desktop/Unit1.h"
#include "desktop/WorksheetPdf.h"

#include "core/texts/desk_texts.h"
#include "core/texts/translatable.h"
#include "core/window/handout.h"
#include "core/window/handout_page.h"

#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// QT_TRANSLATE_NOOP only marks these texts for extraction and leaves them in the source language.
// The translation happens where they are passed to Translated, whose scope must be the same
// "Worksheet" or the lookup finds nothing.
constexpr const char* sheetNotWritten = QT_TRANSLATE_NOOP("Worksheet", "Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2");
constexpr const char* pdfFiles = QT_TRANSLATE_NOOP("Worksheet", "PDF-Dateien (*.pdf)");
constexpr const char* worksheetFileName = QT_TRANSLATE_NOOP("Worksheet", "arbeitsblatt.pdf");
constexpr const char* solutionsSuffix = QT_TRANSLATE_NOOP("Worksheet", "_loesungen");

} // namespace

QString SolutionsFileBeside(const QString& worksheet)
{
    QString base = worksheet;
    // The ending is cut in either case and added again after the suffix: with "_loesungen", both
    // "blatt.PDF" and "blatt" become "blatt_loesungen.pdf".
    if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        base.chop(4);
    return base + Translated("Worksheet", solutionsSuffix) + QLatin1String(".pdf");
}

QString SheetNotWrittenText(const WriteFailure& failure)
{
    // The sentence is looked up in the scope "Worksheet", but the texts handed to the callback
    // belong to "CommandLine", hence the separate translation function.
    return NotWrittenText(failure, Translated("Worksheet", sheetNotWritten),
                          [](const char* source) { return Translated("CommandLine", source); });
}

std::optional<WriteFailure> WriteSheet(const QString& fileName, const std::vector<int>& numbers, bool solutions,
                                       const QString& webAddress, const bahnwender::FieldBitmap& bitmap)
{
    const QtTranslator translator;
    const std::string separator = QLocale().decimalPoint().toStdString();
    SheetContent content;
    content.solutions = solutions;
    // A number for which no task comes back is left out of the sheet without a failure.
    for (const int number : numbers)
        if (std::optional<bahnwender::worksheet::SheetTask> task =
                bahnwender::worksheet::SheetTaskOf(number, bitmap, translator, separator))
            content.tasks.push_back(std::move(*task));
    bahnwender::SharedSetting setting;
    // A single number is handed out as a task; several, or none, are handed out as a lesson.
    if (numbers.size() == 1)
        setting.task = numbers.front();
    else
        setting.lesson = numbers;
    const bahnwender::handoutPage::Content handout = bahnwender::handoutPage::ContentFor(
        bahnwender::handoutPage::HandedOutText(setting), webAddress.toStdString(), translator);
    content.link = handout.link;
    content.code = handout.code;
    // The window's picture at each task's givens, drawn by a window of its
    // own that is never shown, as --picture draws it.
    std::unique_ptr<TForm1> sheetWindow;
    // The window is built at the first picture and reused for the following tasks. SheetPdf asks
    // for no picture on a sheet of solutions, so none is built then. The lambda refers to the
    // local pointer and must not outlive this call.
    const GivensPicture picture = [&sheetWindow](const bahnwender::SharedSetting& givens) {
        if (!sheetWindow)
            sheetWindow = std::make_unique<TForm1>();
        sheetWindow->OpenSetting(givens);
        return sheetWindow->Picture();
    };
    // The PDF is complete in memory before the file is written.
    return WriteWhole(fileName, SheetPdf(content, picture, translator, separator));
}

void AskAndSaveWorksheet(QWidget& window, const std::vector<int>& numbers, const QString& webAddress,
                         const bahnwender::FieldBitmap& bitmap)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents folder is unknown or does not exist.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString title = Translated("Menu", bahnwender::texts::saveWorksheetItem);
    const QString fileName = QFileDialog::getSaveFileName(
        &window, title, QDir(folder).filePath(Translated("Worksheet", worksheetFileName)), Translated("Worksheet", pdfFiles));
    // An empty name means the dialog was cancelled.
    if (fileName.isEmpty())
        return;
    // The worksheet goes first. If it fails, the solutions are not attempted; if only the
    // solutions fail, the worksheet already written stays.
    for (const bool solutions : {false, true}) {
        const QString file = solutions ? SolutionsFileBeside(fileName) : fileName;
        if (const std::optional<WriteFailure> failure = WriteSheet(file, numbers, solutions, webAddress, bitmap)) {
            QMessageBox::warning(&window, title, SheetNotWrittenText(*failure));
            return;
        }
    }
}
