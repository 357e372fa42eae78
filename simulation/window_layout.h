// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "simulation/paint_area.h"
#include "simulation/run_settings.h"
#include "simulation/ui_texts.h"

#include <string_view>

// The window as designed: every control's place, size, caption, and for the
// sliders their range and steps and what they set, in pixels at 96 pixels
// per inch. Both front ends build their window from this one table and the
// window model (window_model.h) reads what each slider means from it; a
// zoomed window multiplies every number by its zoom.
namespace bahnwender::layout {

enum class Kind { Picture, PaintBox, Shape, Label, Panel, Slider, Button, Table };

// Vertical sliders have their minimum at the top end.
struct Slider {
    bool vertical = false;
    int minimum = 0;
    int maximum = 0;
    int start = 0;
    int smallChange = 1;
    int largeChange = 1;
};

struct Font {
    int pixelHeight = 11;
    bool bold = false;
};

struct Control {
    const char* name;
    const char* parent; // "Form1" or the panel the control lies on
    Kind kind;
    Rect box; // relative to the parent's client area
    const char* caption = nullptr; // German, marked for translation
    Slider slider = {};            // sliders only
    int tabOrder = -1;             // among its parent's controls; -1: not a tab stop
};

// The window: its restored bounds (it opens maximised), and the area its
// controls take, with the same margin right and below as left and above.
inline constexpr Rect restoredBounds{45, 228, 1097, 1191};
inline constexpr int clientWidth = 1009;
inline constexpr int clientHeight = 681;

inline constexpr Rgb windowColour{65, 65, 65};
inline constexpr Rgb panelColour{60, 60, 60};
inline constexpr Rgb targetColour{64, 128, 128};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};

// Sizes of the classic Windows sans-serif the layout was made for.
inline constexpr Font windowFont{11, false};
inline constexpr Font captionFont{13, true}; // white, on the slider panel
inline constexpr Font statusFont{13, false}; // black on white
inline constexpr Font buttonFont{13, true};
inline constexpr Font creditFont{11, false}; // white, on the info overlay
inline constexpr Font readoutFont{13, false}; // white, on the slider panel
inline constexpr Font resultFont{13, true};   // white, on the button panel

// In the order the window creates them; the controls that are not windows
// (picture, paint box, shape, label) are stacked in this order, the picture
// at the bottom.
inline constexpr Control controls[] = {
    {"Image1", "Form1", Kind::Picture, {paintArea::left, paintArea::top, paintArea::width, paintArea::height}},
    {"PaintBox1", "Form1", Kind::PaintBox, {paintArea::left, paintArea::top, paintArea::width, paintArea::height}},
    {"Shape1", "Form1", Kind::Shape, targetAtStart},
    {"Label5", "Form1", Kind::Label, {16, 176, 104, 16}, texts::monoenergetic},
    {"Panel1", "Form1", Kind::Panel, {8, 432, 993, 137}, nullptr, {}, 0},
    {"Panel2", "Form1", Kind::Panel, {8, 576, 993, 73}, nullptr, {}, 2},
    // A task's strip, shown while a task is open: laid over the bottom of the
    // paint area, left of the target's travel and below the magnets, where
    // the traces of a setting near a solution do not go. Made before the
    // pages, which cover it; in the tab order right after the sliders, so
    // that "Prüfen" is one Tab away from the slider just set.
    {"Panel6", "Form1", Kind::Panel, {8, 300, 861, 128}, nullptr, {}, 1},
    {"Panel3", "Form1", Kind::Panel, {8, 8, 993, 665}, nullptr, {}, 3},

    {"Label1", "Panel1", Kind::Label, {16, 16, 126, 16}, texts::fieldB1Caption},
    {"ScrollBar1", "Panel1", Kind::Slider, {16, 40, 233, 12}, nullptr, {false, 0, 3600, 2011, 1, 10}, 0},
    {"Label2", "Panel1", Kind::Label, {312, 56, 220, 16}, texts::dispersionCaption},
    {"ScrollBar2", "Panel1", Kind::Slider, {312, 80, 233, 12}, nullptr, {false, 0, 180, 0, 3, 3}, 1},
    {"Label3", "Panel1", Kind::Label, {16, 80, 100, 16}, texts::fieldB3Caption},
    {"ScrollBar5", "Panel1", Kind::Slider, {16, 104, 233, 12}, nullptr, {false, 0, 8000, 0, 1, 10}, 3},
    {"Label4", "Panel1", Kind::Label, {776, 16, 145, 16}, texts::targetCaption},
    {"ScrollBar3", "Panel1", Kind::Slider, {936, 16, 12, 113}, nullptr, {true, 200, 400, 300, 1, 1}, 2},

    // Beside each slider, in free space of the panel, the value it sets, in
    // words; the target's right-aligned against its vertical slider.
    {"Label8", "Panel1", Kind::Label, {257, 38, 150, 16}},
    {"Label9", "Panel1", Kind::Label, {553, 78, 210, 16}},
    {"Label10", "Panel1", Kind::Label, {257, 102, 150, 16}},
    {"Label11", "Panel1", Kind::Label, {740, 40, 188, 16}},

    // Left of the buttons, how many electrons the last run brought into the target.
    {"Label7", "Panel2", Kind::Label, {16, 28, 472, 17}},
    // What goes beyond the window's first design, in a menu: the readings,
    // the picture, the setting to share, the hit bands and the map.
    {"Button6", "Panel2", Kind::Button, {504, 24, 83, 25}, texts::extrasButton, {}, 4},
    {"Button1", "Panel2", Kind::Button, {600, 24, 83, 25}, texts::startButton, {}, 0},
    {"Button4", "Panel2", Kind::Button, {696, 24, 83, 25}, texts::exampleButton, {}, 3},
    {"Button2", "Panel2", Kind::Button, {792, 24, 83, 25}, texts::infoButton, {}, 2},
    {"Button3", "Panel2", Kind::Button, {888, 24, 83, 25}, texts::endButton, {}, 1},

    {"Image2", "Panel3", Kind::Picture, {2, 8, 988, 597}},
    {"Label6", "Panel3", Kind::Label, {864, 640, 119, 13}, texts::creditLine},
    {"Button5", "Panel3", Kind::Button, {448, 624, 105, 25}, texts::backButton, {}, 0},

    // Under the B1 and the B3 slider, along their thumbs' travel, how many
    // electrons reach the target at each of the slider's positions; shown on
    // request, with a legend in free space of the panel.
    {"Image3", "Panel1", Kind::Picture, {41, 54, 183, 6}},
    {"Image4", "Panel1", Kind::Picture, {41, 118, 183, 6}},
    {"Label12", "Panel1", Kind::Label, {420, 106, 160, 16}, texts::legendFirst},
    {"Image6", "Panel1", Kind::Picture, {584, 108, 118, 12}},
    {"Label13", "Panel1", Kind::Label, {706, 106, 40, 16}, texts::legendLast},

    // The readings of the last run as a table, laid over the working area
    // as the info page is.
    {"Panel4", "Form1", Kind::Panel, {8, 8, 993, 665}, nullptr, {}, 4},
    {"Label14", "Panel4", Kind::Label, {24, 16, 945, 20}, texts::readingsHeading},
    {"Grid1", "Panel4", Kind::Table, {24, 48, 945, 160}},
    {"Button7", "Panel4", Kind::Button, {392, 624, 105, 25}, texts::copyButton, {}, 1},
    {"Button8", "Panel4", Kind::Button, {504, 624, 105, 25}, texts::backButton, {}, 0},

    // The map of all field settings, B1 across and B3 up, one pixel a cell.
    {"Panel5", "Form1", Kind::Panel, {8, 8, 993, 665}, nullptr, {}, 5},
    {"Label15", "Panel5", Kind::Label, {24, 16, 945, 20}, texts::mapHeading},
    {"Image5", "Panel5", Kind::Picture, {64, 56, 360, 400}},
    {"Label16", "Panel5", Kind::Label, {64, 462, 360, 16}, texts::mapAcross},
    {"Label17", "Panel5", Kind::Label, {8, 56, 52, 16}, texts::mapUp},
    {"Label18", "Panel5", Kind::Label, {456, 56, 500, 120}, texts::mapCaption},
    {"Button9", "Panel5", Kind::Button, {448, 624, 105, 25}, texts::backButton, {}, 0},

    // On the task's strip: the task in words and what the last check said,
    // each wrapping over its height (in the readouts' font, white), and
    // beside them "Prüfen", "Lösung zeigen" and "Aufgabe beenden".
    {"Label19", "Panel6", Kind::Label, {8, 8, 706, 48}},
    {"Label20", "Panel6", Kind::Label, {8, 60, 706, 64}},
    {"Button10", "Panel6", Kind::Button, {724, 8, 129, 25}, texts::checkButton, {}, 0},
    {"Button11", "Panel6", Kind::Button, {724, 51, 129, 25}, texts::solutionButton, {}, 1},
    {"Button12", "Panel6", Kind::Button, {724, 95, 129, 25}, texts::endTaskButton, {}, 2},
};

// The control of that name; a name not in the table does not compile.
consteval const Control& Named(std::string_view name)
{
    for (const Control& control : controls)
        if (name == control.name)
            return control;
    throw "no control of that name";
}

// What a slider sets.
enum class Setting { FieldB1, Dispersion, TargetTop, FieldB3 };

// Each slider with its caption (the label above or beside it, which names it
// for screen readers), the readout that shows its value in words, and what
// it sets.
struct SliderRole {
    const char* slider;
    const char* caption;
    const char* readout;
    Setting setting;
};
inline constexpr SliderRole sliderRoles[] = {
    {"ScrollBar1", "Label1", "Label8", Setting::FieldB1},
    {"ScrollBar2", "Label2", "Label9", Setting::Dispersion},
    {"ScrollBar5", "Label3", "Label10", Setting::FieldB3},
    {"ScrollBar3", "Label4", "Label11", Setting::TargetTop},
};

// The role of the slider of that name; nullptr for any other control.
constexpr const SliderRole* RoleOf(std::string_view slider)
{
    for (const SliderRole& role : sliderRoles)
        if (slider == role.slider)
            return &role;
    return nullptr;
}

// The slider that sets it.
consteval const char* SliderSetting(Setting setting)
{
    for (const SliderRole& role : sliderRoles)
        if (role.setting == setting)
            return role.slider;
    throw "no slider sets that";
}

// What "Beispiel" sets, in this order; it leaves the target where it is.
// With these settings all five traces end in the target, at any height.
struct SliderPosition {
    const char* slider;
    int position;
};
inline constexpr SliderPosition examplePositions[] = {{"ScrollBar1", 1363}, {"ScrollBar5", 5355}, {"ScrollBar2", 120}};

// Labels whose text is news: the status label and the result. Their text is
// their name for screen readers, which are told of every change.
inline constexpr const char* announcedLabels[] = {"Label5", "Label7"};
// The pages laid over the working area, one at a time: the info page, the
// readings, the map. Each has its "Zurück" button, which Escape presses.
struct Page {
    const char* panel;
    const char* back;
};
inline constexpr Page pages[] = {{"Panel3", "Button5"}, {"Panel4", "Button8"}, {"Panel5", "Button9"}};

// The hit bands with their legend, shown on request.
inline constexpr const char* bandControls[] = {"Image3", "Image4", "Label12", "Image6", "Label13"};
// Which band belongs to which slider.
struct SliderBand {
    const char* slider;
    const char* band;
};
inline constexpr SliderBand sliderBands[] = {{"ScrollBar1", "Image3"}, {"ScrollBar5", "Image4"}};

// A task's strip (window_tasks.cpp): its panel, the task in words, what
// the last check said, and its three buttons.
struct TaskStrip {
    const char* panel;
    const char* task;
    const char* feedback;
    const char* check;
    const char* solution;
    const char* end;
};
inline constexpr TaskStrip taskStrip{"Panel6", "Label19", "Label20", "Button10", "Button11", "Button12"};
// "Beispiel": during a task it would overwrite the givens, so it takes no input.
inline constexpr const char* exampleButton = "Button4";

// Of those, the one whose news a screen reader speaks at once, wherever the
// focus is: the result (WindowChanges::announcement).
inline constexpr const char* spokenLabel = "Label7";

// The caption that names a control: its own, or for a slider its label's;
// nullptr for a control without one.
constexpr const char* CaptionNaming(std::string_view name)
{
    if (const SliderRole* role = RoleOf(name))
        name = role->caption;
    for (const Control& control : controls)
        if (name == control.name)
            return control.caption;
    return nullptr;
}

// Keyboard focus moves through the sliders, a task's buttons, then the
// window's buttons, each group in its tab order; the pages' buttons come last.
inline constexpr const char* tabOrder[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar5", "Button10",
                                           "Button11",   "Button12",   "Button1",    "Button3",    "Button2",
                                           "Button4",    "Button6",    "Button5",    "Button8",    "Button7",
                                           "Button9"};

} // namespace bahnwender::layout

namespace bahnwender {

// The example's run settings, with the target at its start.
inline constexpr RunSettings exampleSettings = [] {
    RunSettings settings;
    for (const layout::SliderPosition& p : layout::examplePositions) {
        const std::string_view slider = p.slider;
        if (slider == layout::SliderSetting(layout::Setting::FieldB1))
            settings.fieldB1Position = p.position;
        else if (slider == layout::SliderSetting(layout::Setting::FieldB3))
            settings.fieldB3Position = p.position;
        else if (slider == layout::SliderSetting(layout::Setting::Dispersion))
            settings.dispersionPosition = p.position;
    }
    return settings;
}();

} // namespace bahnwender
