// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lessons/worksheet.h"
#include "core/texts/translator.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// The worksheet and the teacher's sheet of solutions as A4 PDFs, with real
// text in the program's own font: a title, the line for the student's
// name, class and date, the lesson's link and its QR code (where there is
// an address to hand out), then each task. On the worksheet a task has its
// words, the picture of the window at its givens and a table to fill in;
// on the solutions one setting that solves it and the ranges that do.
struct SheetContent {
    std::vector<bahnwender::worksheet::SheetTask> tasks;
    std::string link; // the lesson's or the task's link; empty: none
    std::string code; // what the QR code holds; empty: no code
    bool solutions = false;
};
using GivensPicture = std::function<QImage(const bahnwender::SharedSetting& givens)>;

QByteArray SheetPdf(const SheetContent& content, const GivensPicture& picture, const bahnwender::Translator& translator,
                    const std::string& decimalSeparator);
