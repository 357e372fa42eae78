// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout table, which both front ends build from: every name
// once, every control inside its parent, sliders that start inside their
// range, and names for every control a screen reader reaches.
#include "core/texts/ui_texts.h"
#include "core/window/window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace bahnwender::layout {
namespace {

const Control* Find(std::string_view name)
{
    for (const Control& control : controls)
        if (name == control.name)
            return &control;
    return nullptr;
}

TEST(WindowLayout, EveryControlHasOneNameAndLiesInsideItsParent)
{
    std::set<std::string> names;
    for (const Control& control : controls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name << " twice";
        const Rect box = control.box;
        if (std::string_view(control.parent) == "Form1") {
            EXPECT_LE(box.left + box.width, clientWidth) << control.name;
            EXPECT_LE(box.top + box.height, clientHeight) << control.name;
            continue;
        }
        const Control* parent = Find(control.parent);
        ASSERT_NE(parent, nullptr) << control.name << "'s parent " << control.parent;
        EXPECT_EQ(parent->kind, Kind::Panel) << control.name;
        EXPECT_GE(box.left, 0) << control.name;
        EXPECT_GE(box.top, 0) << control.name;
        EXPECT_LE(box.left + box.width, parent->box.width) << control.name;
        EXPECT_LE(box.top + box.height, parent->box.height) << control.name;
    }
}

// What was added to the panels lies in their free space: no two controls
// on a panel overlap, but for the map's cells, which lie in their plot,
// and the map's status, which is laid over the cells, inside them.
TEST(WindowLayout, ControlsOnAPanelDoNotOverlap)
{
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return outer.left <= inner.left && inner.left + inner.width <= outer.left + outer.width && outer.top <= inner.top
               && inner.top + inner.height <= outer.top + outer.height;
    };
    const Rect plot = Named(mapPlot).box, map = Named(mapPicture).box, status = Named(mapStatusLabel).box;
    EXPECT_TRUE(inside(map, plot));
    EXPECT_TRUE(inside(status, map));
    const auto onTheMap = [](const Control& a, const Control& b) {
        const auto layered = [](std::string_view name) { return name == mapPicture || name == mapPlot || name == mapStatusLabel; };
        return layered(a.name) && layered(b.name);
    };
    for (const Control& a : controls)
        for (const Control& b : controls) {
            if (&a >= &b || std::string_view(a.parent) != b.parent || std::string_view(a.parent) == "Form1" || onTheMap(a, b))
                continue;
            const bool apart = a.box.left + a.box.width <= b.box.left || b.box.left + b.box.width <= a.box.left
                || a.box.top + a.box.height <= b.box.top || b.box.top + b.box.height <= a.box.top;
            EXPECT_TRUE(apart) << a.name << " and " << b.name << " on " << a.parent;
        }
}

// A lesson's summary page is as tall as its table: a row less, a row's
// height less, the buttons right under the table, the page in the middle
// of the working area; from one task to ten, and clamped beyond.
TEST(WindowLayout, TheLessonPageIsAsTallAsItsTable)
{
    const Rect working = Named("Panel3").box;
    const struct {
        std::size_t tasks;
        int rows; // the header's included
    } cases[] = {{0, 2}, {1, 2}, {3, 4}, {10, 11}, {11, 11}};
    for (const auto& c : cases) {
        const LessonPageBoxes page = LessonPageFor(c.tasks);
        EXPECT_EQ(page.table.height, 2 + c.rows * tableRowHeight) << c.tasks;
        EXPECT_EQ(page.table.top, Named("Grid2").box.top) << c.tasks;
        EXPECT_EQ(page.copy.top, page.back.top) << c.tasks;
        EXPECT_EQ(page.back.top - (page.table.top + page.table.height), 16) << c.tasks << ": the buttons under the table";
        EXPECT_EQ(page.panel.height - (page.back.top + page.back.height), 16) << c.tasks << ": and the page under them";
        EXPECT_LE(std::abs((page.panel.top - working.top) - (working.top + working.height - page.panel.top - page.panel.height)), 1)
            << c.tasks << ": in the middle";
        EXPECT_EQ(Named(lessonTotal).box.top + Named(lessonTotal).box.height <= page.table.top, true) << "the total over the table";
    }
}

TEST(WindowLayout, SlidersStartInsideTheirRange)
{
    int sliders = 0;
    for (const Control& control : controls) {
        if (control.kind != Kind::Slider)
            continue;
        ++sliders;
        ASSERT_NE(control.slider, nullptr) << control.name;
        const SliderSpec& s = *control.slider;
        EXPECT_LT(s.minimum, s.maximum) << control.name;
        EXPECT_GE(s.start, s.minimum) << control.name;
        EXPECT_LE(s.start, s.maximum) << control.name;
        EXPECT_EQ(s.vertical, control.box.height > control.box.width) << control.name;
    }
    EXPECT_EQ(sliders, 4);
}

TEST(WindowLayout, TabOrderHoldsEverySliderAndButtonOnce)
{
    std::set<std::string> inOrder(std::begin(tabOrder), std::end(tabOrder));
    EXPECT_EQ(inOrder.size(), std::size(tabOrder));
    for (const Control& control : controls) {
        if (control.kind == Kind::Slider || control.kind == Kind::Button) {
            EXPECT_EQ(inOrder.count(control.name), 1u) << control.name;
        }
    }
    // Panel by panel in the panels' tab order, and within each panel in the
    // controls' own.
    int previous = -1;
    for (const char* name : tabOrder) {
        const Control* control = Find(name);
        ASSERT_NE(control, nullptr) << name;
        const int position = Find(control->parent)->tabOrder * 100 + control->tabOrder;
        EXPECT_GT(position, previous) << name;
        previous = position;
    }
}

TEST(WindowLayout, EveryDescribedControlExistsAndHasAName)
{
    for (const texts::Description& d : texts::descriptions) {
        EXPECT_NE(Find(d.control), nullptr) << d.control;
        if (std::find_if(std::begin(announcedLabels), std::end(announcedLabels), [&](const char* n) { return std::string_view(n) == d.control; })
            != std::end(announcedLabels))
            continue; // named by their text
        const char* name = d.name ? d.name : CaptionNaming(d.control);
        ASSERT_NE(name, nullptr) << d.control;
        if (std::string_view(name) != "OK") { // the one short name every language knows
            EXPECT_GT(std::string_view(name).size(), 2u) << d.control;
        }
    }
    EXPECT_STREQ(CaptionNaming("ScrollBar5"), texts::fieldB3Caption) << "a slider is named by its label";
    EXPECT_STREQ(CaptionNaming("Button4"), texts::exampleButton);
    EXPECT_EQ(CaptionNaming("Image1"), nullptr);
}

} // namespace
} // namespace bahnwender::layout
