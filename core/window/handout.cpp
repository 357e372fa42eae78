// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/handout.h"

#include "core/lessons/setting_messages.h"
#include "core/texts/translatable.h"
#include "core/texts/ui_texts.h"
#include "core/texts/value_texts.h"

namespace bahnwender {

namespace {

// Puts a model's setting and results into the strings that leave the window: a share line,
// captions, a file name, an address and an error text. SettingInWords feeds both ShareLine and
// PictureCaption, so the two describe a setting in the same words; MapCaption joins its own
// shorter selection. The functions keep no state and read the model afresh at each call. Sentences
// come from translated patterns that Arg fills, while PageAddressWith and PictureFileName work on
// plain text.
constexpr const char* shareLine = QT_TRANSLATE_NOOP("Handout", "%1. Einstellung: %2");
constexpr const char* pictureCaption = QT_TRANSLATE_NOOP("Handout", "%1. %2");
constexpr const char* separator = "; ";

} // namespace

std::string SettingInWords(const WindowModel& model)
{
    const ValueTexts& texts = model.Texts();
    const SharedSetting setting = model.CurrentSetting();
    // DispersionText rather than DispersionReadout, so that a spread of zero gets its own wording
    // instead of a number.
    return texts.FieldB1Readout(setting.fieldB1Position) + separator + texts.FieldB3Readout(setting.fieldB3Position)
        + separator + texts.DispersionText(setting.dispersionPosition) + separator + texts.TargetReadout(setting.targetTop);
}

std::string ShareLine(const WindowModel& model)
{
    // Arg fills both placeholders in one pass, so a '%' inside an inserted value is not taken for
    // a placeholder.
    return Arg(model.Texts().Tr("Handout", shareLine), {SettingInWords(model), WriteSetting(model.CurrentSetting())});
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%20" as a space: a file name is read by people. A byte that would be a
// control character stays encoded, and so does a '%' not followed by two
// hex digits.
std::string Decoded(std::string_view name)
{
    std::string decoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The bound keeps both digits inside the name. Without a '%' or a valid first digit high
        // is -1, which makes low -1 too, and the character is copied as it is.
        const int high = i + 2 < name.size() && name[i] == '%' ? HexDigit(name[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(name[i + 2]) : -1;
        const int byte = high * 16 + low;
        // "%20" gives 2 * 16 + 0 = 32, a space; "%0A" gives 10 and stays three characters. Bytes
        // from 0x80 up pass, so the encoded bytes of a UTF-8 letter come together again one by
        // one.
        if (high >= 0 && low >= 0 && byte >= 0x20 && byte != 0x7F) {
            decoded.push_back(char(byte));
            i += 2;
        } else {
            decoded.push_back(name[i]);
        }
    }
    return decoded;
}

bool IsFileAddress(std::string_view address)
{
    constexpr std::string_view file = "file:";
    if (address.size() < file.size())
        return false;
    // Setting bit 0x20 turns capitals into small letters and leaves ':' unchanged, so "FILE:"
    // matches too.
    for (std::size_t i = 0; i < file.size(); ++i)
        if (char(address[i] | 0x20) != file[i])
            return false;
    return true;
}

} // namespace

std::string PageAddressWith(std::string_view pageAddress, std::string_view settingText)
{
    std::string_view page = pageAddress.substr(0, pageAddress.find('#'));
    if (IsFileAddress(page)) {
        // The query goes before the path is cut, since a slash within it would otherwise be taken
        // for the last one of the path. A web address keeps its query.
        page = page.substr(0, page.find('?'));
        page = page.substr(page.find_last_of("/\\") + 1); // npos + 1: all of it
        return Decoded(page) + "#" + std::string(settingText);
    }
    return std::string(page) + "#" + std::string(settingText);
}

std::string PictureCaption(const WindowModel& model)
{
    int onTarget = 0;
    for (const ElectronReading& reading : model.Readings())
        onTarget += reading.end == TraceEnd::Target;
    return Arg(model.Texts().Tr("Handout", pictureCaption), {SettingInWords(model), model.Texts().ResultText(onTarget)});
}

std::string MapCaption(const WindowModel& model)
{
    // The field strengths are left out: the map spans them all and depends on the spread and the
    // target alone.
    const ValueTexts& texts = model.Texts();
    const SharedSetting setting = model.CurrentSetting();
    return Arg(texts.Tr("Handout", pictureCaption),
               {texts.Tr("Window", texts::mapHeading),
                texts.DispersionText(setting.dispersionPosition) + separator + texts.TargetReadout(setting.targetTop)});
}

// Without a lesson's list, whose commas a file name does not need: the
// task the picture shows is named.
std::string PictureFileName(const SharedSetting& setting)
{
    // A copy, so that the caller's setting keeps its lesson.
    SharedSetting named = setting;
    named.lesson.clear();
    std::string name = "bahnwender_" + WriteSetting(named) + ".png";
    for (char& ch : name)
        if (ch == '=')
            ch = '-';
        else if (ch == '&')
            ch = '_';
    return name;
}

std::string SettingErrorText(const SettingError& error, const Translator& translator)
{
    const SettingMessage message = DescribeSettingError(error);
    return Arg(translator.Translate(message.scope, message.text), message.arguments);
}

} // namespace bahnwender
