// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu: the readings page, the hit bands and the map; a result
// computed for settings that have moved on is never shown.
#include "simulation/window_model.h"

#include "simulation/hit_pictures.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

#include <atomic>

namespace bahnwender {
namespace {

using Names = std::vector<std::string_view>;

// Drives the window model without a window, reading from the returned WindowChanges what would be
// shown, hidden, redrawn or computed. For bands and map the test plays the worker: it takes a job,
// which carries settings and a generation, computes the result and hands it back under that
// generation. The model takes it up only if the settings have not moved on since.
class WindowExtras : public ::testing::Test {
protected:
    testing::FieldMapPicture picture;
    // Members are built in the order they are declared, and the model needs the field map and the
    // texts, so it has to come after them.
    FieldMap fieldMap{picture.view()};
    SourceTexts german;
    WindowModel model{fieldMap, german, ","};
    std::atomic<bool> notCancelled{false};

    HitBands Bands(const WindowModel::HitJob& job)
    {
        // Computes on the spot; the flag stays false, so nothing cancels the computation before
        // its result is dereferenced.
        return *ComputeBands(job.settings, model.HitBitmap(), notCancelled);
    }
};

TEST_F(WindowExtras, PagesOpenOneAtATimeAndEscapeClosesTheOneShown)
{
    const WindowChanges readings = model.ShowReadings();
    EXPECT_EQ(readings.shown, Names{"Panel4"});
    EXPECT_EQ(readings.focus, "Button8");
    const WindowChanges map = model.ShowMap();
    EXPECT_EQ(map.shown, Names{"Panel5"});
    EXPECT_EQ(map.hidden, Names{"Panel4"}) << "one page at a time";
    EXPECT_TRUE(map.mapWanted);
    const WindowChanges closed = model.Escape();
    EXPECT_EQ(closed.hidden, Names{"Panel5"});
    EXPECT_EQ(closed.focus, "Button6") << "back on the menu's button";
    EXPECT_EQ(model.Escape().runs, 0) << "nothing shown, nothing to close";
    model.Button2Click();
    EXPECT_EQ(model.Escape().runs, 1) << "the info page closes as Zurück does, with a run";
}

TEST_F(WindowExtras, BandsFollowEverySliderAndNeverShowAStaleResult)
{
    const WindowChanges on = model.ToggleBands();
    EXPECT_EQ(on.shown, (Names{"Image3", "Image4", "Label12", "Image6", "Label13"}));
    EXPECT_TRUE(on.bandsWanted);
    // Kept across the slider move below, so that its result arrives late, under an old generation.
    const WindowModel::HitJob first = model.BandJob();

    EXPECT_TRUE(model.SliderMoved("ScrollBar2", 120).bandsWanted) << "any slider moves the bands";
    const WindowModel::HitJob second = model.BandJob();
    EXPECT_NE(first.generation, second.generation);

    // The late result comes in while the newer job is still open. It must change no picture, and
    // must not keep the second result from being shown.
    const WindowChanges stale = model.BandsReady(first.generation, Bands(first));
    EXPECT_TRUE(stale.pictures.empty()) << "computed for settings that moved on";
    const WindowChanges fresh = model.BandsReady(second.generation, Bands(second));
    EXPECT_EQ(fresh.pictures, (Names{"Image3", "Image4"}));
    EXPECT_TRUE(WindowChanges::Has(fresh.described, "Image4"));
    // Four bytes a pixel for a strip of 183 by 6, so 4392 bytes.
    EXPECT_EQ(model.Pixels("Image3").size(), 4u * 183 * 6);

    // With the example's B1 and spread, B3's band has a window of fives
    // around the example's B3, which the description names as values.
    model.Button4Click();
    // Taken after the click, since a job carries the settings of the moment it was asked for.
    const WindowModel::HitJob example = model.BandJob();
    model.BandsReady(example.generation, Bands(example));
    const std::string words = model.AccessibleDescription("Image4");
    EXPECT_EQ(words.rfind("alle 5 im Target für B3 von ", 0), 0u) << words;

    const WindowChanges off = model.ToggleBands();
    EXPECT_EQ(off.hidden, (Names{"Image3", "Image4", "Label12", "Image6", "Label13"}));
    EXPECT_FALSE(model.SliderMoved("ScrollBar1", 100).bandsWanted) << "hidden bands are not computed";
}

TEST_F(WindowExtras, MapCellSetsBothFieldsToItsCentreAndTheMarkFollows)
{
    model.ShowMap();
    const WindowModel::HitJob job = model.MapJob();
    // 360 columns for the 3601 positions of B1 and 400 rows for the 8001 of B3, so a cell spans
    // about ten positions one way and twenty the other.
    const std::optional<HitMap> map = ComputeMap(job.settings, model.HitBitmap(), {360, 400}, notCancelled);
    ASSERT_TRUE(map);
    EXPECT_EQ(model.MapReady(job.generation, *map).pictures, Names{"Image5"});

    EXPECT_EQ(model.SliderMoved("ScrollBar5", 5355).pictures, Names{"Image5"}) << "the mark moves with B3";
    // 5355 * 400 / 8001 is 267.7, so B3 falls in row 267.
    EXPECT_EQ(model.MapCell(), (Pixel{201, 267}));
    const WindowChanges spread = model.SliderMoved("ScrollBar2", 60);
    EXPECT_TRUE(spread.mapWanted) << "another spread, another map";
    // The same generation and map were accepted above; only the spread has changed in between.
    EXPECT_TRUE(model.MapReady(job.generation, *map).pictures.empty()) << "the map of the old spread is stale";

    const WindowChanges chosen = model.MapCellChosen(136, 267);
    EXPECT_EQ(chosen.hidden, Names{"Panel5"});
    EXPECT_EQ(model.Position("ScrollBar1"), CellCentre(136, 360, 3601));
    EXPECT_EQ(model.Position("ScrollBar5"), CellCentre(267, 400, 8001));
    EXPECT_EQ(model.MapCell(), (Pixel{136, 267})) << "the chosen cell holds the setting";
    EXPECT_EQ(chosen.runs, 3) << "each field slider's run, and the Start action's";
    // Columns run from 0 to 359, so 360 is the first one outside.
    EXPECT_EQ(model.MapCellChosen(360, 0).runs, 0) << "outside the map";
}

TEST_F(WindowExtras, LegendShowsEveryCountInOrder)
{
    const std::vector<std::uint8_t>& legend = model.Pixels("Image6");
    ASSERT_EQ(legend.size(), 4u * 118 * 12);
    for (int count = 0; count <= 5; ++count) {
        // Swatches start every 20 pixels, four bytes each: count 5 is read at pixel 105, byte 420,
        // still in the top row of 118.
        const std::size_t pixel = 4 * std::size_t(count * 20 + 5); // inside swatch `count`, top row
        EXPECT_EQ((Rgb{legend[pixel], legend[pixel + 1], legend[pixel + 2]}), hits::CountColour(count)) << count;
    }
}

} // namespace
} // namespace bahnwender
