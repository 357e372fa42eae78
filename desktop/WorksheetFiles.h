// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/FileWriting.h"

#include "core/hits/field_bitmap.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

// The worksheet or the solutions of a lesson's tasks (or one task's) written
// to a PDF, whole or not at all (FileWriting), with the lesson's link and,
// with the web edition's address, its QR code. The pictures are the window's
// at each task's givens, as --picture draws them.
std::optional<WriteFailure> WriteSheet(const QString& fileName, const std::vector<int>& numbers, bool solutions,
                                       const QString& webAddress, const bahnwender::FieldBitmap& bitmap);

// "Arbeitsblatt speichern …": asks for the worksheet's file and writes it,
// and the solutions beside it ("…_loesungen.pdf" in the user's language);
// a failure in one message, as every other write.
void AskAndSaveWorksheet(QWidget& window, const std::vector<int>& numbers, const QString& webAddress,
                         const bahnwender::FieldBitmap& bitmap);

// The solutions' file beside the worksheet's: "blatt.pdf" -> "blatt_loesungen.pdf".
QString SolutionsFileBeside(const QString& worksheet);

// One line: the worksheet could not be written to the file, and why.
QString SheetNotWrittenText(const WriteFailure& failure);
