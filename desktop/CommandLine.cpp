// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CommandLine.h"

#include <QByteArray>

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The options QGuiApplication, QApplication and the X11 platform take out of
// the command line, as Qt reads them: one or two leading dashes; some take
// the next argument as their value, a few also "-option=value".
struct QtOption {
    std::string_view name;
    bool takesValue;
    bool takesAttachedValue;
};

constexpr std::array qtOptions{
    QtOption{"platform", true, false},    QtOption{"platformpluginpath", true, false},
    QtOption{"platformtheme", true, false}, QtOption{"plugin", true, false},
    QtOption{"qwindowgeometry", true, false}, QtOption{"qwindowtitle", true, false},
    QtOption{"qwindowicon", true, false}, QtOption{"geometry", true, false},
    QtOption{"title", true, false},       QtOption{"icon", true, false},
    QtOption{"display", true, false},     QtOption{"name", true, false},
    QtOption{"visual", true, false},      QtOption{"session", true, false},
    QtOption{"style", true, true},        QtOption{"stylesheet", true, true},
    QtOption{"qmljsdebugger", true, true}, QtOption{"reverse", false, false},
    QtOption{"widgetcount", false, false}, QtOption{"testability", false, false},
    QtOption{"nograb", false, false},     QtOption{"dograb", false, false},
    QtOption{"sync", false, false},
};

const QtOption* FindQtOption(std::string_view name)
{
    for (const QtOption& option : qtOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

// A zoom factor as written on a command line: C locale, a point as the
// decimal mark, nothing after the number.
std::optional<double> ReadZoom(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (error != std::errc() || end != bytes.data() + bytes.size() || bytes.isEmpty())
        return std::nullopt;
    if (!std::isfinite(value) || value < smallestZoom || value > largestZoom)
        return std::nullopt;
    return value;
}

CommandLine Failed(CommandLine::Problem problem, const QString& argument)
{
    CommandLine result;
    result.request = CommandLine::Request::Error;
    result.problem = problem;
    result.argument = argument;
    return result;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasNext = i + 1 < arguments.size();

        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.request = CommandLine::Request::Help;
            return result;
        }
        if (argument == QLatin1String("--version")) {
            result.request = CommandLine::Request::Version;
            return result;
        }
        const QLatin1String zoomWithValue("--zoom=");
        if (argument == QLatin1String("--zoom") || argument.startsWith(zoomWithValue)) {
            const bool attached = argument != QLatin1String("--zoom");
            if (!attached && !hasNext)
                return Failed(CommandLine::Problem::MissingValue, argument);
            const QString value = attached ? argument.mid(zoomWithValue.size()) : arguments[++i];
            result.zoom = ReadZoom(value);
            if (!result.zoom)
                return Failed(CommandLine::Problem::BadZoom, value);
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-") || argument == QLatin1String("--"))
            return Failed(CommandLine::Problem::UnexpectedArgument, argument);

        const QByteArray name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).toUtf8();
        const qsizetype equals = name.indexOf('=');
        const std::string_view bareName(name.constData(), equals < 0 ? name.size() : equals);
        const QtOption* option = FindQtOption(bareName);
        if (option == nullptr || (equals >= 0 && !option->takesAttachedValue))
            return Failed(CommandLine::Problem::UnknownOption, argument);
        if (option->takesValue && equals < 0) {
            if (!hasNext)
                return Failed(CommandLine::Problem::MissingValue, argument);
            const QString& value = arguments[++i];
            if (bareName == "platform")
                result.platformChosen = true;
            else if (bareName == "display")
                result.display = value;
        }
    }
    return result;
}
