// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CommandLine.h"

#include "core/lessons/tasks.h"
#include "core/texts/quoted_text.h"

#include <QFile>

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

// The program's own options. Those that take a value take it as
// "--name VALUE" or "--name=VALUE"; the single values set one slider each.
enum class OwnOptionKind { Zoom, Setting, SingleValue, Picture, Hits, Map, Task, Lesson, Language, Readings, Describe };

// What an option's value is, for the message when it is missing.
enum class ValueKind { None, Text, FileName };

struct OwnOption {
    QLatin1String name;
    OwnOptionKind kind;
    ValueKind value = ValueKind::Text;
    // Its output goes to standard output, where a second one would mix
    // its lines into the first's: one such option a run.
    bool printsToStandardOutput = false;
    bahnwender::SettingKey key = {}; // the slider a single value sets
};

const OwnOption ownOptions[] = {
    {QLatin1String("--zoom"), OwnOptionKind::Zoom},
    {QLatin1String("--setting"), OwnOptionKind::Setting},
    {QLatin1String("--picture"), OwnOptionKind::Picture, ValueKind::FileName},
    {QLatin1String("--readings"), OwnOptionKind::Readings, ValueKind::None, true},
    {QLatin1String("--hits"), OwnOptionKind::Hits, ValueKind::Text, true},
    {QLatin1String("--map"), OwnOptionKind::Map, ValueKind::FileName},
    {QLatin1String("--task"), OwnOptionKind::Task},
    {QLatin1String("--describe"), OwnOptionKind::Describe, ValueKind::None, true},
    {QLatin1String("--lesson"), OwnOptionKind::Lesson},
    {QLatin1String("--language"), OwnOptionKind::Language},
    {QLatin1String("--b1"), OwnOptionKind::SingleValue, ValueKind::Text, false, bahnwender::SettingKey::FieldB1},
    {QLatin1String("--b3"), OwnOptionKind::SingleValue, ValueKind::Text, false, bahnwender::SettingKey::FieldB3},
    {QLatin1String("--spread"), OwnOptionKind::SingleValue, ValueKind::Text, false, bahnwender::SettingKey::Dispersion},
    {QLatin1String("--target"), OwnOptionKind::SingleValue, ValueKind::Text, false, bahnwender::SettingKey::TargetTop},
};

struct OwnArgument {
    const OwnOption& option;
    std::optional<QString> attachedValue;
};

// An option without a value takes none after '=' either: "--readings=yes"
// is no option of the program's.
std::optional<OwnArgument> FindOwnOption(const QString& argument)
{
    for (const OwnOption& option : ownOptions) {
        if (argument == option.name)
            return OwnArgument{option, std::nullopt};
        if (option.value != ValueKind::None && argument.startsWith(option.name) &&
            argument.mid(option.name.size()).startsWith(QLatin1Char('=')))
            return OwnArgument{option, argument.mid(option.name.size() + 1)};
    }
    return std::nullopt;
}

bool IsHelpOrVersion(const QString& argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h") || argument == QLatin1String("--version");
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

CommandLine Missing(const OwnOption& option)
{
    return Failed(option.value == ValueKind::FileName ? CommandLine::Problem::MissingFileName : CommandLine::Problem::MissingValue,
                  option.name);
}

CommandLine FailedSetting(const bahnwender::SettingError& error, const QString& argument)
{
    CommandLine result = Failed(CommandLine::Problem::BadSetting, argument);
    result.settingError = error;
    return result;
}

} // namespace

bool IsProgramOption(const QString& argument)
{
    return IsHelpOrVersion(argument) || FindOwnOption(argument).has_value();
}

QString QuotedArgument(const QString& value)
{
    const QByteArray text = value.toUtf8();
    return QString::fromStdString(bahnwender::QuotedText(std::string_view(text.constData(), text.size())));
}

CommandLine CannotGoTogether(const QString& first, const QString& second)
{
    CommandLine result = Failed(CommandLine::Problem::CannotGoTogether, first);
    result.otherArgument = second;
    return result;
}

CommandLine ParseCommandLine(const QStringList& arguments, const QList<QByteArray>& asGiven)
{
    CommandLine result;
    std::optional<bahnwender::SharedSetting> settingText;
    std::vector<std::pair<bahnwender::SettingKey, int>> singleValues; // in the order given: the last counts
    QStringList printing; // the options given that print to standard output, in their order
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
        if (const std::optional<OwnArgument> own = FindOwnOption(argument)) {
            if (own->option.printsToStandardOutput && !printing.contains(own->option.name))
                printing << own->option.name;
            QString value;
            if (own->option.value != ValueKind::None) {
                // A value forgotten: the next option is not taken for it.
                if (!own->attachedValue && (!hasNext || IsProgramOption(arguments[i + 1])))
                    return Missing(own->option);
                value = own->attachedValue ? *own->attachedValue : arguments[++i];
            }
            if (own->option.value == ValueKind::FileName) {
                if (value.isEmpty())
                    return Missing(own->option);
                // A name the system's encoding could not give as text would
                // be written under another name (U+FFFD for each bad byte).
                if (i < asGiven.size() && QFile::encodeName(arguments[i]) != asGiven[i]) {
                    const QByteArray given = own->attachedValue ? asGiven[i].mid(own->option.name.size() + 1) : asGiven[i];
                    return Failed(CommandLine::Problem::InexactFileName,
                                  QString::fromStdString(bahnwender::QuotedText(std::string_view(given.constData(), given.size()))));
                }
            }
            switch (own->option.kind) {
            case OwnOptionKind::Readings:
                result.readings = true;
                break;
            case OwnOptionKind::Describe:
                result.describe = true;
                break;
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
                const std::string_view textView(text.constData(), text.size());
                const bahnwender::SettingReading reading = bahnwender::ParseSetting(textView);
                const auto* error = std::get_if<bahnwender::SettingError>(&reading);
                const auto* read = std::get_if<bahnwender::SharedSetting>(&reading);
                if (error || bahnwender::tasks::NamesNoTask(*read)) {
                    // Said in the language the text names, where that part of it is right.
                    CommandLine failed = error ? FailedSetting(*error, value)
                                               : Failed(CommandLine::Problem::BadTask, QString::number(bahnwender::tasks::FirstNoTask(*read)));
                    failed.language = bahnwender::LanguageNamedIn(textView);
                    return failed;
                }
                settingText = *read;
                break;
            }
            // As the setting text's lesson= and lang= read them, with their
            // messages, the value exactly as given.
            case OwnOptionKind::Lesson:
            case OwnOptionKind::Language: {
                const bool lesson = own->option.kind == OwnOptionKind::Lesson;
                const QByteArray text = value.toUtf8();
                const bahnwender::SettingReading reading = bahnwender::ParseSettingPair(
                    lesson ? bahnwender::SettingKey::Lesson : bahnwender::SettingKey::Language, std::string_view(text.constData(), text.size()));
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
    if (printing.size() > 1)
        return CannotGoTogether(printing[0], printing[1]);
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
