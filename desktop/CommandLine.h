// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/Zoom.h"
#include "core/lessons/setting_text.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <iterator>
#include <optional>
#include <vector>

// What the command line asks for. It is read before QApplication exists:
// --help and --version must work without a display, and QApplication cannot
// be made without one. Qt's own options (-platform, -style, ...) are only
// recognised, so that they are not taken for unknown ones; they stay on the
// command line for QApplication.
struct CommandLine {
    enum class Request { Run, Help, Version, Error };
    enum class Problem {
        None, UnknownOption, MissingValue, MissingFileName, InexactFileName, BadZoom, UnexpectedArgument, BadSetting, BadTask,
        DescribeWithoutTask, CannotGoTogether,
    };

    Request request = Request::Run;

    // --zoom FACTOR: the whole window at this zoom. None: the window chooses.
    std::optional<double> zoom;

    // The sliders' positions to start with, from --setting TEXT and the
    // single values --b1, --b3, --spread, --target, --task and --lesson; a
    // single value wins over the same one in TEXT. None: the window starts as
    // designed. With a task's number the window poses that task.
    std::optional<bahnwender::SharedSetting> setting;

    // --task N: the task posed, a task's number (checked here, so that a
    // wrong one changes nothing). None: no task.
    std::optional<int> task;
    // --describe, with --task: the task is printed in words and its givens
    // as a setting text, and no window opens.
    bool describe = false;
    // --lesson N,N,...: the lesson posed, 1 to 10 tasks' numbers (checked
    // here), as lesson= in a setting text. Empty: none.
    std::vector<int> lesson;
    // --language CODE: the language the program speaks, one of the codes
    // of language.h, as lang= in a setting text. None: the user's own (or
    // the setting's).
    std::optional<bahnwender::Language> language;

    // --picture FILE: the picture of the window at the setting is written
    // there as PNG, and no window opens. Empty: none.
    QString picture;
    // --readings: the readings of a run at the setting are printed as a
    // table, and no window opens. Of --readings, --hits and --describe,
    // which print to standard output, a run does one; --picture and --map
    // each write their file, with any of them.
    bool readings = false;
    // --hits b1 or b3: the number of electrons on the target for every
    // position of that slider, the others at the setting, is printed one
    // position a line, and no window opens. Empty: none.
    QString hits;
    // --map FILE: the map of the field settings for the setting's spread and
    // target, the setting marked, is written there as PNG, and no window
    // opens. Empty: none.
    QString map;

    // -platform NAME: Qt is told which platform to start on, so finding a
    // display is left to it.
    bool platformChosen = false;
    // -display NAME: the X display is named on the command line, not by DISPLAY.
    QString display;

    // For Request::Error: what is wrong, and with which argument (for
    // Problem::BadTask the number as typed, for Problem::InexactFileName
    // the name's bytes as QuotedArgument shows them, for
    // Problem::CannotGoTogether the first of the two options); for
    // Problem::BadSetting also what is wrong with the setting's value; for
    // Problem::CannotGoTogether the second option.
    Problem problem = Problem::None;
    QString argument;
    QString otherArgument;
    std::optional<bahnwender::SettingError> settingError;
};

// The zoom factors --zoom accepts: from the smallest step to the largest.
inline constexpr double smallestZoom = zoom::steps[0];
inline constexpr double largestZoom = zoom::steps[std::size(zoom::steps) - 1];

// Reads the arguments after the program's name, from left to right; the
// first request for help or the version, or the first error, ends the reading.
// Of an option given twice the last counts. Numbers may have a decimal comma
// as German users type them (--zoom 1,5), except in --setting's text, which
// is the same everywhere.
//
// asGiven: the arguments' bytes as the system passed them, where they may
// not have been text in its encoding; a file name whose bytes its QString
// does not give back exactly is refused, as no file of that name could be
// written. Empty: the arguments are taken as given.
CommandLine ParseCommandLine(const QStringList& arguments, const QList<QByteArray>& asGiven = {});

// The parts of the reading that each option uses, for options added to it:

// Whether an argument is one of the program's own options ("--readings",
// "--picture=a.png", "-h"): after an option that takes a value it is a
// value forgotten, not the value.
bool IsProgramOption(const QString& argument);
// A value as a message quotes it: one line, control characters escaped
// (\n), cut with "…" after about 60 characters (core/texts/quoted_text.h).
QString QuotedArgument(const QString& value);
// The error for two options that ask for what one run cannot do, named in
// the order given.
CommandLine CannotGoTogether(const QString& first, const QString& second);
