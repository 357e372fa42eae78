// SPDX-License-Identifier: GPL-3.0-or-later
// What leaves the window: a setting opened as if the sliders were moved
// there, the line a teacher shares, a picture's caption and file name, and
// the message for a setting that cannot be opened.
#include "core/window/handout.h"

#include "tests/support/field_map_picture.h"
#include "tests/support/setting_at.h"

#include <gtest/gtest.h>

#include <variant>

namespace bahnwender {
namespace {

using testing::SettingAt;

// Opens settings in a window model and checks what can be handed on from there: the setting's
// text, the share line, the caption, the file name and the error line. ParseSetting and
// WriteSetting are the two directions between text and setting, and the model stands between them.
// The members are built in the order they are declared, and the map needs the picture, the model
// the map and the texts, so that order must stay. A new fixture is made for each test.
class Handout : public ::testing::Test {
protected:
    testing::FieldMapPicture picture;
    FieldMap fieldMap{picture.view()};
    SourceTexts german;
    WindowModel model{fieldMap, german, ","};
};

TEST_F(Handout, OpeningASettingMovesTheSlidersAndShowsItsRun)
{
    // ParseSetting returns either a setting or an error; std::get throws on the wrong one, so a
    // text that does not parse fails the test here.
    const SharedSetting setting = std::get<SharedSetting>(ParseSetting("b1=1.363&b3=5.355&spread=4.0&target=200"));
    const WindowChanges changes = model.Open(setting);
    EXPECT_EQ(model.CurrentSetting(), setting);
    EXPECT_EQ(model.TargetBox().top, 200);
    EXPECT_TRUE(changes.targetMoved);
    // The order counts as well as the names. The extra parentheses keep the macro from splitting
    // its arguments at the commas within the braces.
    EXPECT_EQ((std::vector<std::string_view>{"ScrollBar1", "ScrollBar5", "ScrollBar2", "ScrollBar3"}), changes.moved);
    EXPECT_EQ(model.Text("Label7"), "Im Target: 5 von 5 Elektronen");
    EXPECT_EQ(model.Text("Label5"), "Geschwindigkeitsdispersion: 4,0 %");
    EXPECT_TRUE(model.IsShown("Label5"));
    EXPECT_FALSE(changes.traces.IsEmpty()) << "the traces show at once";

    // The start setting moves nothing, yet shows its traces.
    WindowModel fresh(fieldMap, german, ",");
    const WindowChanges start = fresh.Open(SharedSetting{});
    EXPECT_TRUE(start.moved.empty());
    // A run is made although no slider moved; without it a window opened at the start values would
    // have no traces to show.
    EXPECT_EQ(start.runs, 1);
}

// Every setting the window can stand at writes a text that opens there.
TEST_F(Handout, CurrentSettingRoundTripsThroughItsText)
{
    // The start, both ends of the ranges, and one step above the lower end. Spread position 1 is
    // 1/30 %, which a single digit would write as 0.0, so the text must keep enough to lead back
    // to 1.
    const SharedSetting settings[] = {SharedSetting{}, SettingAt(1363, 5355, 120, 300), SettingAt(0, 0, 0, 200), SettingAt(3600, 8000, 180, 400), SettingAt(1, 1, 1, 201)};
    for (const SharedSetting& setting : settings) {
        model.Open(setting);
        const std::string text = WriteSetting(model.CurrentSetting());
        // A new model, so that what it stands at comes from the text and not from the setting
        // opened before.
        WindowModel reopened(fieldMap, german, ",");
        reopened.Open(std::get<SharedSetting>(ParseSetting(text)));
        EXPECT_EQ(reopened.CurrentSetting(), setting) << text;
        EXPECT_EQ(reopened.ReadRunSettings().target, model.ReadRunSettings().target) << text;
    }
}

TEST_F(Handout, ShareLineAndCaptionSayTheValuesInWords)
{
    model.Open(SettingAt(1363, 5355, 120, 300));
    // The words use the language's comma, but the setting at the end keeps its point, as
    // ParseSetting reads it back.
    EXPECT_EQ(ShareLine(model),
              "B1 = 1,363, B2 = \u22121,363; B3 = 5,355; Geschwindigkeitsdispersion: 4,0 %; Oberkante des Targets: 300 px. "
              "Einstellung: b1=1.363&b3=5.355&spread=4.0&target=300");
    EXPECT_EQ(PictureCaption(model),
              "B1 = 1,363, B2 = \u22121,363; B3 = 5,355; Geschwindigkeitsdispersion: 4,0 %; Oberkante des Targets: 300 px. "
              "Im Target: 5 von 5 Elektronen");
    model.Open(SharedSetting{});
    EXPECT_NE(ShareLine(model).find("monoenergetisch"), std::string::npos) << "no spread, in words";
}

TEST_F(Handout, PictureFileNameIsMadeFromTheSetting)
{
    EXPECT_EQ(PictureFileName(SettingAt(1363, 5355, 120, 300)), "bahnwender_b1-1.363_b3-5.355_spread-4.0_target-300.png");
    // In the name a hyphen replaces the equals sign and an underscore the ampersand, leaving
    // letters, digits and the three marks below.
    const std::string name = PictureFileName(SettingAt(1, 0, 1, 400));
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789._-"), std::string::npos) << name;
}

TEST_F(Handout, SettingErrorsReadAsOneLine)
{
    const SettingError error = std::get<SettingError>(ParseSetting("b1=9"));
    const std::string text = SettingErrorText(error, german);
    EXPECT_NE(text.find("b1"), std::string::npos) << text;
    EXPECT_NE(text.find("9"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    EXPECT_EQ(SettingErrorText(std::get<SettingError>(ParseSetting("xyz=1")), german), "Unbekannte Einstellung „xyz“");
}

} // namespace
} // namespace bahnwender
