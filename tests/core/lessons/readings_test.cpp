// SPDX-License-Identifier: GPL-3.0-or-later
// What each electron of a run did, as a student writes it down, and the
// table that goes into a spreadsheet or a script.
#include "core/lessons/readings.h"

#include "core/window/window_layout.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace bahnwender {
namespace {

// gtest builds a new fixture object for each test, so the picture and the map are set up afresh
// and no test sees what another did to them.
class Readings : public ::testing::Test {
protected:
    // Members are built in the order they are declared, and the initialiser of fieldMap calls
    // picture.view(), so picture has to stand first.
    testing::FieldMapPicture picture;
    FieldMap fieldMap{picture.view()};
    SourceTexts german;
};

// Splits at newlines, then at tabs. A trailing tab yields no empty last cell here, since
// std::getline finds nothing after it: "a\t" gives one cell.
std::vector<std::vector<std::string>> Cells(const std::string& table)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        // The reference lasts for this turn of the loop; the next emplace_back may move the rows.
        std::vector<std::string>& row = rows.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            row.push_back(cell);
    }
    return rows;
}

TEST_F(Readings, ExampleBringsAllFiveIntoTheTarget)
{
    const RunReadings readings = ReadRun(exampleSettings, fieldMap);
    // Compared exactly, so a change in the tracing that costs one step more or less fails here
    // even while the electrons still hit.
    const int steps[] = {2001, 1901, 1815, 1737, 1669}; // the faster, the fewer steps
    // Electron i is (i - 2) times 4 percent off the middle speed: the first -8, the third 0, the
    // fifth 8.
    const double percent[] = {-8, -4, 0, 4, 8};
    for (int i = 0; i < particlesPerRun; ++i) {
        const ElectronReading& r = readings[i];
        EXPECT_EQ(r.number, i + 1);
        EXPECT_DOUBLE_EQ(r.speedPercent, percent[i]) << "electron " << i + 1;
        EXPECT_EQ(r.end, TraceEnd::Target) << "electron " << i + 1;
        EXPECT_EQ(r.edge, Edge::None);
        EXPECT_EQ(r.last.py, 293) << "the band's first row";
        EXPECT_EQ(r.steps, steps[i]) << "electron " << i + 1;
    }
}

TEST_F(Readings, StartSettingsLeaveOverTheBottomEdge)
{
    const RunReadings readings = ReadRun(RunSettings{}, fieldMap);
    for (const ElectronReading& r : readings) {
        EXPECT_EQ(r.end, TraceEnd::Edge);
        EXPECT_EQ(r.edge, Edge::Bottom);
        // Leaving over the top ends in row 0 and over the bottom in height + 1, one row past the
        // area on either side.
        EXPECT_EQ(r.last.py, paintArea::height + 1);
        EXPECT_NEAR(r.last.px, 615, 10);
        EXPECT_EQ(r.speedPercent, 0.0) << "without spread all are equally fast";
        EXPECT_EQ(r.steps, readings[0].steps);
    }
}

TEST_F(Readings, NamesTheEdgeItLeftOverAndThePixelPastIt)
{
    const struct {
        RunSettings settings;
        Edge edge;
        Pixel last;
    } cases[] = {
        {{0, 0, 0}, Edge::Top, {393, 0}},       // no field: straight up and out
        {{600, 0, 0}, Edge::Right, {991, 60}},  // a weak first field
        {{800, 6000, 0}, Edge::Bottom, {816, 421}},
    };
    for (const auto& c : cases) {
        // Without spread the five electrons are equally fast, so the first stands for the run.
        const ElectronReading r = ReadRun(c.settings, fieldMap)[0];
        EXPECT_EQ(r.edge, c.edge) << "B1 " << c.settings.fieldB1Position << ", B3 " << c.settings.fieldB3Position;
        EXPECT_EQ(r.last, c.last) << "B1 " << c.settings.fieldB1Position << ", B3 " << c.settings.fieldB3Position;
    }
}

TEST_F(Readings, TableHasAHeaderAndOneLinePerElectron)
{
    const RunReadings readings = ReadRun(exampleSettings, fieldMap);
    const auto point = Cells(ReadingsTable(readings, german, "."));
    ASSERT_EQ(point.size(), 6u);
    EXPECT_EQ(point[0],
              (std::vector<std::string>{"Elektron", "Geschwindigkeit gegenüber dem mittleren (%)", "Ende", "Spalte (px)",
                                        "Zeile (px)", "Schritte"}));
    // The column comes from the reading, not from a literal, so this checks the table's layout and
    // not the path again.
    EXPECT_EQ(point[1], (std::vector<std::string>{"1", "-8.0", "im Target", std::to_string(readings[0].last.px), "293", "2001"}));
    // Row 0 is the header, so row 3 is electron 3.
    EXPECT_EQ(point[3][1], "0.0") << "the middle electron, without a sign";
    EXPECT_EQ(point[5][1], "8.0");

    const auto comma = Cells(ReadingsTable(ReadRun(RunSettings{}, fieldMap), german, ","));
    EXPECT_EQ(comma[1][2], "über den unteren Rand");
    EXPECT_EQ(comma[1][4], "421");
    EXPECT_EQ(comma[1][1], "0,0") << "the user's separator, for pasting into a spreadsheet";
}

} // namespace
} // namespace bahnwender
