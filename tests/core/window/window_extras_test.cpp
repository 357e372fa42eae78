// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu: the readings page, the hit bands and the map; a result
// computed for settings that have moved on is never shown.
#include "core/window/window_model.h"

#include "core/hits/hit_pictures.h"
#include "tests/support/window_fixture.h"

#include <gtest/gtest.h>

#include <atomic>

namespace bahnwender {
namespace {

using Names = std::vector<std::string_view>;

class WindowExtras : public testing::WindowFixture {
protected:
    std::atomic<bool> notCancelled{false};

    HitBands Bands(const WindowModel::HitJob& job)
    {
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
    const WindowModel::HitJob first = model.BandJob();

    EXPECT_TRUE(model.SliderMoved("ScrollBar2", 120).bandsWanted) << "any slider moves the bands";
    const WindowModel::HitJob second = model.BandJob();
    EXPECT_NE(first.generation, second.generation);

    const WindowChanges stale = model.BandsReady(first.generation, Bands(first));
    EXPECT_TRUE(stale.pictures.empty()) << "computed for settings that moved on";
    const WindowChanges fresh = model.BandsReady(second.generation, Bands(second));
    EXPECT_EQ(fresh.pictures, (Names{"Image3", "Image4"}));
    EXPECT_TRUE(WindowChanges::Has(fresh.described, "Image4"));
    EXPECT_EQ(model.Pixels("Image3").size(), 4u * 183 * 6);

    // With the example's B1 and spread, B3's band has a window of fives
    // around the example's B3, which the description names as values.
    model.Button4Click();
    const WindowModel::HitJob example = model.BandJob();
    model.BandsReady(example.generation, Bands(example));
    const std::string words = model.AccessibleDescription("Image4");
    EXPECT_EQ(words.rfind("alle 5 im Target für B3 von ", 0), 0u) << words;

    const WindowChanges off = model.ToggleBands();
    EXPECT_EQ(off.hidden, (Names{"Image3", "Image4", "Label12", "Image6", "Label13"}));
    EXPECT_FALSE(model.SliderMoved("ScrollBar1", 100).bandsWanted) << "hidden bands are not computed";
}

// A band does not depend on its own slider: only the other band is counted
// again when one field moves, and whatever was counted when, the bands shown
// are those of the settings as they stand.
TEST_F(WindowExtras, OnlyTheBandsThatChangedAreCountedAndTheShownOnesHold)
{
    const auto answer = [&](const WindowModel::HitJob& job) {
        const std::atomic<bool> no{false};
        HitBands bands;
        if (job.b1Band)
            bands.b1 = *ComputeBand(job.settings, model.HitBitmap(), Slider::B1, no);
        if (job.b3Band)
            bands.b3 = *ComputeBand(job.settings, model.HitBitmap(), Slider::B3, no);
        model.BandsReady(job.generation, bands);
    };
    const auto expectBandsOfNow = [&](const char* after) {
        const HitBands now = Bands(model.BandJob());
        EXPECT_EQ(model.Pixels("Image3"), hits::BandPixels(now.b1, 183, 6)) << "B1's band after " << after;
        EXPECT_EQ(model.Pixels("Image4"), hits::BandPixels(now.b3, 183, 6)) << "B3's band after " << after;
    };
    model.Button4Click();
    model.ToggleBands();
    const WindowModel::HitJob first = model.BandJob();
    EXPECT_TRUE(first.b1Band && first.b3Band) << "nothing counted yet";
    answer(first);

    struct Move {
        const char* slider;
        int position;
        bool b1Band, b3Band;
    };
    const Move moves[] = {
        {"ScrollBar1", 1400, false, true},  // B1: B1's own band holds
        {"ScrollBar1", 1290, false, true},
        {"ScrollBar5", 5000, true, false},  // B3: B3's own band holds
        {"ScrollBar2", 150, true, true},    // the spread: both
        {"ScrollBar3", 320, true, true},    // the target: both
        {"ScrollBar1", 1363, false, true},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(std::string(move.slider) + " to " + std::to_string(move.position));
        ASSERT_TRUE(model.SliderMoved(move.slider, move.position).bandsWanted);
        const WindowModel::HitJob job = model.BandJob();
        EXPECT_EQ(job.b1Band, move.b1Band);
        EXPECT_EQ(job.b3Band, move.b3Band);
        answer(job);
        expectBandsOfNow(move.slider);
    }

    // A B3 move whose B1 band never arrives, then a B1 move: B1's band was
    // counted for another B3, so both are asked for.
    model.SliderMoved("ScrollBar5", 5400);
    model.SliderMoved("ScrollBar1", 1300);
    const WindowModel::HitJob both = model.BandJob();
    EXPECT_TRUE(both.b1Band && both.b3Band);
    answer(both);
    expectBandsOfNow("a lost job");
    EXPECT_TRUE(model.BandsReady(model.BandJob().generation, {std::vector<std::uint8_t>(10), {}}).pictures.empty())
        << "a band of the wrong length is not shown";
}

TEST_F(WindowExtras, MapCellSetsBothFieldsToItsCentreAndTheMarkFollows)
{
    model.ShowMap();
    const WindowModel::HitJob job = model.MapJob();
    const std::optional<HitMap> map = ComputeMap(job.settings, model.HitBitmap(), {360, 400}, notCancelled);
    ASSERT_TRUE(map);
    EXPECT_EQ(model.MapReady(job.generation, *map).pictures, Names{"Image5"});

    EXPECT_EQ(model.SliderMoved("ScrollBar5", 5355).pictures, (Names{"Image5", "Image7"}))
        << "the mark moves with B3, and the plot's values with it";
    EXPECT_EQ(model.MapCell(), (Pixel{201, 267}));
    const WindowChanges spread = model.SliderMoved("ScrollBar2", 60);
    EXPECT_TRUE(spread.mapWanted) << "another spread, another map";
    EXPECT_TRUE(model.MapReady(job.generation, *map).pictures.empty()) << "the map of the old spread is stale";

    const WindowChanges chosen = model.MapCellChosen(136, 267);
    EXPECT_EQ(chosen.hidden, Names{"Panel5"});
    EXPECT_EQ(model.Position("ScrollBar1"), CellCentre(136, 360, 3601));
    EXPECT_EQ(model.Position("ScrollBar5"), CellCentre(267, 400, 8001));
    EXPECT_EQ(model.MapCell(), (Pixel{136, 267})) << "the chosen cell holds the setting";
    EXPECT_EQ(chosen.runs, 3) << "each field slider's run, and the Start action's";
    EXPECT_EQ(model.MapCellChosen(360, 0).runs, 0) << "outside the map";
}

// The cursor's words for a cell name the setting a choice of that cell
// gives, as the two field readouts then say it.
TEST_F(WindowExtras, MapCellTextNamesTheSettingTheCellSets)
{
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{136, 267}, std::pair{359, 399}}) {
        model.ShowMap();
        const std::string said = model.MapCellText(column, row);
        model.MapCellChosen(column, row);
        EXPECT_EQ(said, "Rahmen bei " + model.Text("Label8") + " und " + model.Text("Label10")) << column << ", " << row;
    }
    EXPECT_EQ(model.MapCellText(0, 0), "Rahmen bei B1 = 0,004, B2 = \u22120,004 und B3 = 0,009") << "the first cell's words in full";
}

TEST_F(WindowExtras, LegendShowsEveryCountInOrder)
{
    const std::vector<std::uint8_t>& legend = model.Pixels("Image6");
    ASSERT_EQ(legend.size(), 4u * 118 * 12);
    for (int count = 0; count <= 5; ++count) {
        const std::size_t pixel = 4 * std::size_t(count * 20 + 5); // inside swatch `count`, top row
        EXPECT_EQ((Rgb{legend[pixel], legend[pixel + 1], legend[pixel + 2]}), hits::CountColour(count)) << count;
    }
}

} // namespace
} // namespace bahnwender
