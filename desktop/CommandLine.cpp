// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CommandLine.h"

#include "core/lessons/tasks.h"

#include <QByteArray>

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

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

// The program's own options; each takes a value, as "--name VALUE" or
// "--name=VALUE". The single values set one slider each.
enum class OwnOptionKind { Zoom, Setting, SingleValue, Picture, Hits, Map, Task, Lesson, Language };

struct OwnOption {
    QLatin1String name;
    OwnOptionKind kind;
    bahnwender::SettingKey key = {}; // the slider a single value sets
};

const OwnOption ownOptions[] = {
    {QLatin1String("--zoom"), OwnOptionKind::Zoom},
    {QLatin1String("--setting"), OwnOptionKind::Setting},
    {QLatin1String("--picture"), OwnOptionKind::Picture},
    {QLatin1String("--hits"), OwnOptionKind::Hits},
    {QLatin1String("--map"), OwnOptionKind::Map},
    {QLatin1String("--task"), OwnOptionKind::Task},
    {QLatin1String("--lesson"), OwnOptionKind::Lesson},
    {QLatin1String("--language"), OwnOptionKind::Language},
    {QLatin1String("--b1"), OwnOptionKind::SingleValue, bahnwender::SettingKey::FieldB1},
    {QLatin1String("--b3"), OwnOptionKind::SingleValue, bahnwender::SettingKey::FieldB3},
    {QLatin1String("--spread"), OwnOptionKind::SingleValue, bahnwender::SettingKey::Dispersion},
    {QLatin1String("--target"), OwnOptionKind::SingleValue, bahnwender::SettingKey::TargetTop},
};

struct OwnArgument {
    const OwnOption& option;
    std::optional<QString> attachedValue;
};

std::optional<OwnArgument> FindOwnOption(const QString& argument)
{
    for (const OwnOption& option : ownOptions) {
        if (argument == option.name)
            return OwnArgument{option, std::nullopt};
        if (argument.startsWith(option.name) && argument.mid(option.name.size()).startsWith(QLatin1Char('=')))
            return OwnArgument{option, argument.mid(option.name.size() + 1)};
    }
    return std::nullopt;
}

// German users type a decimal comma: "1,5" is read as 1.5. Only a lone
// comma in a number without a point is one; "1.000,5" stays a mistake.
QString WithDecimalPoint(QString number)
{
    if (number.count(QLatin1Char(',')) == 1 && !number.contains(QLatin1Char('.')))
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    return number;
}

// A zoom factor as written on a command line: C locale, a point or a comma
// as the decimal mark, nothing after the number.
std::optional<double> ReadZoom(const QString& text)
{
    const QByteArray bytes = WithDecimalPoint(text).toUtf8();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (error != std::errc() || end != bytes.data() + bytes.size() || bytes.isEmpty())
        return std::nullopt;
    if (!std::isfinite(value) || value < smallestZoom || value > largestZoom)
        return std::nullopt;
    return value;
}

// A task's number as typed: digits only, and a task's. A teacher reads it
// off a board; anything else is a mistake to say, not to guess at.
std::optional<int> ReadTask(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int number = text.toInt();
    if (!bahnwender::tasks::IsTaskNumber(number))
        return std::nullopt;
    return number;
}

CommandLine Failed(CommandLine::Problem problem, const QString& argument)
{
    CommandLine result;
    result.request = CommandLine::Request::Error;
    result.problem = problem;
    result.argument = argument;
    return result;
}

CommandLine FailedSetting(const bahnwender::SettingError& error, const QString& argument)
{
    CommandLine result = Failed(CommandLine::Problem::BadSetting, argument);
    result.settingError = error;
    return result;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    std::optional<bahnwender::SharedSetting> settingText;
    std::vector<std::pair<bahnwender::SettingKey, int>> singleValues; // in the order given: the last counts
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
        if (argument == QLatin1String("--readings")) {
            result.readings = true;
            continue;
        }
        if (argument == QLatin1String("--describe")) {
            result.describe = true;
            continue;
        }
        if (const std::optional<OwnArgument> own = FindOwnOption(argument)) {
            if (!own->attachedValue && !hasNext)
                return Failed(CommandLine::Problem::MissingValue, argument);
            const QString value = own->attachedValue ? *own->attachedValue : arguments[++i];
            switch (own->option.kind) {
            case OwnOptionKind::Zoom:
                result.zoom = ReadZoom(value);
                if (!result.zoom)
                    return Failed(CommandLine::Problem::BadZoom, value);
                break;
            case OwnOptionKind::Picture:
                result.picture = value;
                break;
            case OwnOptionKind::Hits:
                if (value.compare(QLatin1String("b1"), Qt::CaseInsensitive) != 0 && value.compare(QLatin1String("b3"), Qt::CaseInsensitive) != 0)
                    return Failed(CommandLine::Problem::UnexpectedArgument, value);
                result.hits = value.toLower();
                break;
            case OwnOptionKind::Map:
                result.map = value;
                break;
            case OwnOptionKind::Task:
                result.task = ReadTask(value);
                if (!result.task)
                    return Failed(CommandLine::Problem::BadTask, value);
                break;
            case OwnOptionKind::Setting: {
                const QByteArray text = value.toUtf8();
                const bahnwender::SettingReading reading = bahnwender::ParseSetting(std::string_view(text.constData(), text.size()));
                if (const auto* error = std::get_if<bahnwender::SettingError>(&reading))
                    return FailedSetting(*error, value);
                settingText = std::get<bahnwender::SharedSetting>(reading);
                if (bahnwender::tasks::NamesNoTask(*settingText))
                    return Failed(CommandLine::Problem::BadTask, QString::number(bahnwender::tasks::FirstNoTask(*settingText)));
                break;
            }
            // As the setting text's lesson= and lang= read them, with their messages.
            case OwnOptionKind::Lesson:
            case OwnOptionKind::Language: {
                const bool lesson = own->option.kind == OwnOptionKind::Lesson;
                const QByteArray text = ((lesson ? QLatin1String("lesson=") : QLatin1String("lang=")) + value).toUtf8();
                const bahnwender::SettingReading reading = bahnwender::ParseSetting(std::string_view(text.constData(), text.size()));
                if (const auto* error = std::get_if<bahnwender::SettingError>(&reading))
                    return FailedSetting(*error, value);
                const auto& read = std::get<bahnwender::SharedSetting>(reading);
                if (bahnwender::tasks::NamesNoTask(read))
                    return Failed(CommandLine::Problem::BadTask, QString::number(bahnwender::tasks::FirstNoTask(read)));
                if (lesson)
                    result.lesson = read.lesson;
                else
                    result.language = read.language;
                break;
            }
            case OwnOptionKind::SingleValue: {
                const QByteArray number = WithDecimalPoint(value).toUtf8();
                const auto position = bahnwender::ParseSettingValue(own->option.key, std::string_view(number.constData(), number.size()));
                if (const auto* error = std::get_if<bahnwender::SettingError>(&position))
                    return FailedSetting(*error, value);
                singleValues.emplace_back(own->option.key, std::get<int>(position));
                break;
            }
            }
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

    if (result.describe && !result.task)
        return Failed(CommandLine::Problem::DescribeWithoutTask, QStringLiteral("--describe"));
    if (settingText || !singleValues.empty() || result.task || !result.lesson.empty()) {
        result.setting = settingText.value_or(bahnwender::SharedSetting{});
        for (const auto& [key, position] : singleValues)
            bahnwender::SetSettingValue(*result.setting, key, position);
        if (result.task)
            result.setting->task = result.task;
        if (!result.lesson.empty())
            result.setting->lesson = result.lesson;
    }
    return result;
}
