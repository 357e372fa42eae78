// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/handout.h"

#include "core/lessons/setting_messages.h"
#include "core/texts/translatable.h"
#include "core/texts/ui_texts.h"
#include "core/texts/value_texts.h"

namespace bahnwender {

namespace {

constexpr const char* shareLine = QT_TRANSLATE_NOOP("Handout", "%1. Einstellung: %2");
constexpr const char* pictureCaption = QT_TRANSLATE_NOOP("Handout", "%1. %2");
constexpr const char* separator = "; ";

} // namespace

std::string SettingInWords(const WindowModel& model)
{
    const ValueTexts& texts = model.Texts();
    const SharedSetting setting = model.CurrentSetting();
    return texts.FieldB1Readout(setting.fieldB1Position) + separator + texts.FieldB3Readout(setting.fieldB3Position)
        + separator + texts.DispersionText(setting.dispersionPosition) + separator + texts.TargetReadout(setting.targetTop);
}

std::string ShareLine(const WindowModel& model)
{
    return Arg(model.Texts().Tr("Handout", shareLine), {SettingInWords(model), WriteSetting(model.CurrentSetting())});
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
    const ValueTexts& texts = model.Texts();
    const SharedSetting setting = model.CurrentSetting();
    return Arg(texts.Tr("Handout", pictureCaption),
               {texts.Tr("Window", texts::mapHeading),
                texts.DispersionText(setting.dispersionPosition) + separator + texts.TargetReadout(setting.targetTop)});
}

std::string PictureFileName(const SharedSetting& setting)
{
    std::string name = "bahnwender_" + WriteSetting(setting) + ".png";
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
    return Arg(translator.Translate("Setting", message.text), message.arguments);
}

} // namespace bahnwender
