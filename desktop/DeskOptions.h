// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/CommandLine.h"

#include "core/texts/language.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The teacher's options, read before the rest of the command line and taken
// out of it: --tasks LEVEL with --count N and --seed N (a listing, no
// window), --qr FILE (the link as a QR code in a PNG), --worksheet FILE and
// --solutions FILE (PDFs of --lesson's or --task's tasks), --web-address URL
// (the web edition's address for this run, over the one an administrator
// configured).
struct DeskOptions {
    std::optional<int> tasksLevel;
    int count = 10;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    QString qr, worksheet, solutions;
    std::optional<QString> webAddress;
    // What is wrong, one of the texts in DeskOptions.cpp, with the argument
    // it is about; empty: nothing.
    const char* problem = nullptr;
    QString argument;

    bool WritesOrPrints() const { return tasksLevel || !qr.isEmpty() || !worksheet.isEmpty() || !solutions.isEmpty(); }
};

DeskOptions TakeDeskOptions(QStringList& arguments);

// The web edition's address: --web-address, else the key web-address in
// bahnwender/bahnwender.conf in the system's XDG configuration folders
// (/etc/xdg), where it is an http or https address; empty: none.
QString WebAddress(const DeskOptions& options);

// Carries out the options that print or write, or says what is wrong with
// them in one line: the program's exit status. None: the window is to open.
std::optional<int> RunDeskOptions(int argc, char** argv, const DeskOptions& options, const CommandLine& commandLine,
                                  bahnwender::Language language);
