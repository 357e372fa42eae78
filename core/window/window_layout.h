// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/paint_area.h"
#include "core/base/run_settings.h"
#include "core/base/sliders.h"
#include "core/texts/desk_texts.h"
#include "core/texts/ui_texts.h"

#include <array>
#include <cstddef>
#include <string_view>

// The window as designed: every control's place, size and caption, in pixels
// at 96 pixels per inch, and for the sliders their row of the sliders' table
// (range, steps, what they set). Both front ends build their window from
// this one table; a zoomed window multiplies every number by its zoom.
namespace bahnwender::layout {

// A List holds lines to choose one of (the composer's tasks).
enum class Kind { Picture, PaintBox, Shape, Label, Panel, Slider, Button, Table, Edit, List };

struct Font {
    int pixelHeight = 11;
    bool bold = false;
};

struct Control {
    const char* name;
    const char* parent; // "Form1" or the panel the control lies on
    Kind kind;
    Rect box; // relative to the parent's client area
    const char* caption = nullptr;       // German, marked for translation
    const SliderSpec* slider = nullptr;  // sliders only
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
// The link handed to a class, read from the back of a room.
inline constexpr Font handoutLinkFont{24, true};

// A slider's row of the sliders' table; a name that is no slider's does
// not compile.
// (By its row, not a pointer tested against null: GCC's
// -fsanitize=undefined makes that test no constant expression.)
consteval const SliderSpec& SliderOf(std::string_view name)
{
    const std::size_t row = SliderIndex(name);
    if (row == sliderCount)
        throw "no slider of that name";
    return sliders[row];
}

// In the order the window creates them; the controls that are not windows
// (picture, paint box, shape, label) are stacked in this order, the picture
// at the bottom.
inline constexpr Control controls[] = {
    {"Image1", "Form1", Kind::Picture, {paintArea::left, paintArea::top, paintArea::width, paintArea::height}},
    {"PaintBox1", "Form1", Kind::PaintBox, {paintArea::left, paintArea::top, paintArea::width, paintArea::height}},
    {"Shape1", "Form1", Kind::Shape, targetAtStart},
    {"Label5", "Form1", Kind::Label, {16, 176, 104, 16}, texts::monoenergetic},
    {"Panel1", "Form1", Kind::Panel, {8, 432, 993, 137}, nullptr, {}, 0},
    {"Panel2", "Form1", Kind::Panel, {8, 576, 993, 73}, nullptr, {}, 3},
    // A task's strip, shown while a task is open: laid over the bottom of the
    // paint area, left of the target's travel and below the magnets, where
    // the traces of a setting near a solution do not go. Made before the
    // pages, which cover it; in the tab order right after the sliders (and
    // a lesson's "Weiter" while it takes no input), so that "Prüfen" is one
    // Tab away from the slider just set.
    {"Panel6", "Form1", Kind::Panel, {8, 300, 861, 128}, nullptr, {}, 2},
    // A lesson's bar, right above the strip while a lesson runs. Before the
    // strip in the tab order, as it is on the screen: "Weiter" is one
    // Shift+Tab from "Prüfen".
    {"Panel7", "Form1", Kind::Panel, {8, 268, 861, 30}, nullptr, {}, 1},
    {"Panel3", "Form1", Kind::Panel, {8, 8, 993, 665}, nullptr, {}, 4},

    {"Label1", "Panel1", Kind::Label, {16, 16, 126, 16}, texts::fieldB1Caption},
    {"ScrollBar1", "Panel1", Kind::Slider, {16, 40, 233, 12}, nullptr, &SliderOf("ScrollBar1"), 0},
    {"Label2", "Panel1", Kind::Label, {312, 56, 220, 16}, texts::dispersionCaption},
    {"ScrollBar2", "Panel1", Kind::Slider, {312, 80, 233, 12}, nullptr, &SliderOf("ScrollBar2"), 1},
    {"Label3", "Panel1", Kind::Label, {16, 80, 100, 16}, texts::fieldB3Caption},
    {"ScrollBar5", "Panel1", Kind::Slider, {16, 104, 233, 12}, nullptr, &SliderOf("ScrollBar5"), 3},
    {"Label4", "Panel1", Kind::Label, {776, 16, 145, 16}, texts::targetCaption},
    {"ScrollBar3", "Panel1", Kind::Slider, {936, 16, 12, 113}, nullptr, &SliderOf("ScrollBar3"), 2},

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
    // Under the result, for a few seconds, that something went to the
    // clipboard: a copy makes no other sign.
    {"Label25", "Panel2", Kind::Label, {16, 50, 472, 16}},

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
    {"Panel4", "Form1", Kind::Panel, {8, 8, 993, 665}, nullptr, {}, 5},
    {"Label14", "Panel4", Kind::Label, {24, 16, 945, 20}, texts::readingsHeading},
    {"Grid1", "Panel4", Kind::Table, {24, 48, 945, 160}},
    {"Button7", "Panel4", Kind::Button, {392, 624, 105, 25}, texts::copyButton, {}, 1},
    {"Button8", "Panel4", Kind::Button, {504, 624, 105, 25}, texts::backButton, {}, 0},

    // The map of all field settings, B1 across and B3 up, one pixel a cell.
    // Under the map's cells, its plot (map_plot.h): the axes with their
    // ticks and values, the axes' names, the legend, the setting's values.
    {"Panel5", "Form1", Kind::Panel, {8, 8, 993, 665}, nullptr, {}, 6},
    {"Label15", "Panel5", Kind::Label, {24, 16, 945, 20}, texts::mapHeading},
    {"Image7", "Panel5", Kind::Picture, {8, 40, 548, 540}},
    {"Image5", "Panel5", Kind::Picture, {64, 64, 360, 400}},
    // Over the map's middle while its cells do not show the spread and the
    // target as they stand: they are being counted, or their count failed.
    {"Label26", "Panel5", Kind::Label, {84, 244, 320, 40}},
    {"Label18", "Panel5", Kind::Label, {576, 64, 390, 160}, texts::mapCaption},
    {"Button9", "Panel5", Kind::Button, {448, 624, 105, 25}, texts::backButton, {}, 0},

    // On the task's strip: the task in words and what the last check said,
    // each wrapping over its height (in the readouts' font, white), and
    // beside them "Prüfen", "Lösung zeigen" and "Aufgabe beenden".
    {"Label19", "Panel6", Kind::Label, {8, 8, 706, 48}},
    {"Label20", "Panel6", Kind::Label, {8, 60, 706, 64}},
    {"Button10", "Panel6", Kind::Button, {724, 8, 129, 25}, texts::checkButton, {}, 0},
    {"Button11", "Panel6", Kind::Button, {724, 51, 129, 25}, texts::solutionButton, {}, 1},
    {"Button12", "Panel6", Kind::Button, {724, 95, 129, 25}, texts::endTaskButton, {}, 2},

    // On the lesson's bar: which task of how many, and "Weiter" above the
    // strip's buttons, taking input once the task is solved or its solution
    // shown.
    {"Label21", "Panel7", Kind::Label, {8, 7, 700, 16}},
    {"Button13", "Panel7", Kind::Button, {724, 2, 129, 25}, texts::nextTaskButton, {}, 0},

    // At a lesson's end, what became of each task, laid over the working
    // area as the readings are: a row for each of up to ten tasks.
    {"Panel8", "Form1", Kind::Panel, {8, 8, 993, 665}, nullptr, {}, 7},
    {"Label22", "Panel8", Kind::Label, {24, 16, 945, 20}, texts::lessonHeading},
    {"Grid2", "Panel8", Kind::Table, {24, 48, 945, 360}},
    {"Button14", "Panel8", Kind::Button, {392, 624, 105, 25}, texts::copyButton, {}, 1},
    {"Button15", "Panel8", Kind::Button, {504, 624, 105, 25}, texts::backButton, {}, 0},

    // A task by its number: a small entry over the middle of the paint
    // area, its caption naming the numbers there are, and under it one line
    // for a number that is no task's.
    {"Panel9", "Form1", Kind::Panel, {270, 96, 465, 136}, nullptr, {}, 8},
    {"Label23", "Panel9", Kind::Label, {16, 16, 433, 16}, texts::taskNumberCaption},
    {"Edit1", "Panel9", Kind::Edit, {16, 44, 120, 25}, nullptr, {}, 0},
    {"Button16", "Panel9", Kind::Button, {152, 44, 105, 25}, texts::okButton, {}, 1},
    {"Button17", "Panel9", Kind::Button, {272, 44, 105, 25}, texts::cancelButton, {}, 2},
    {"Label24", "Panel9", Kind::Label, {16, 80, 433, 40}},

    // "Lektion zusammenstellen …", laid over the working area as the
    // readings are: left, a few tasks of each level, each in its words, to
    // add or to see others of; right, the lesson in its order, its link
    // and its command line; below, start it, hand it out, or leave. A
    // list has its caption's text, which names it for screen readers.
    {"composerPage", "Form1", Kind::Panel, {8, 8, 993, 665}, nullptr, {}, 9},
    {"composerHeading", "composerPage", Kind::Label, {24, 12, 945, 20}, texts::composerHeading},
    {"firstLevelCaption", "composerPage", Kind::Label, {24, 40, 580, 18}, texts::levelCaptions[0]},
    {"firstLevelList", "composerPage", Kind::List, {24, 60, 580, 132}, texts::levelCaptions[0], {}, 0},
    {"firstLevelAdd", "composerPage", Kind::Button, {24, 196, 150, 25}, texts::addButton, {}, 1},
    {"firstLevelOthers", "composerPage", Kind::Button, {184, 196, 180, 25}, texts::othersButton, {}, 2},
    {"secondLevelCaption", "composerPage", Kind::Label, {24, 232, 580, 18}, texts::levelCaptions[1]},
    {"secondLevelList", "composerPage", Kind::List, {24, 252, 580, 132}, texts::levelCaptions[1], {}, 3},
    {"secondLevelAdd", "composerPage", Kind::Button, {24, 388, 150, 25}, texts::addButton, {}, 4},
    {"secondLevelOthers", "composerPage", Kind::Button, {184, 388, 180, 25}, texts::othersButton, {}, 5},
    {"thirdLevelCaption", "composerPage", Kind::Label, {24, 424, 580, 18}, texts::levelCaptions[2]},
    {"thirdLevelList", "composerPage", Kind::List, {24, 444, 580, 132}, texts::levelCaptions[2], {}, 6},
    {"thirdLevelAdd", "composerPage", Kind::Button, {24, 580, 150, 25}, texts::addButton, {}, 7},
    {"thirdLevelOthers", "composerPage", Kind::Button, {184, 580, 180, 25}, texts::othersButton, {}, 8},
    {"lessonCaption", "composerPage", Kind::Label, {624, 40, 345, 18}, texts::lessonListCaption},
    {"lessonList", "composerPage", Kind::List, {624, 60, 345, 256}, texts::lessonListCaption, {}, 9},
    {"moveUpButton", "composerPage", Kind::Button, {624, 322, 110, 25}, texts::upButton, {}, 10},
    {"moveDownButton", "composerPage", Kind::Button, {741, 322, 110, 25}, texts::downButton, {}, 11},
    {"removeButton", "composerPage", Kind::Button, {858, 322, 111, 25}, texts::removeButton, {}, 12},
    {"linkCaption", "composerPage", Kind::Label, {624, 358, 345, 16}, texts::linkCaption},
    {"lessonLinkText", "composerPage", Kind::Label, {624, 376, 345, 48}},
    {"copyLinkButton", "composerPage", Kind::Button, {624, 428, 120, 25}, texts::copyButton, {}, 13},
    {"commandCaption", "composerPage", Kind::Label, {624, 462, 345, 16}, texts::commandCaption},
    {"commandLineText", "composerPage", Kind::Label, {624, 480, 345, 32}},
    {"copyCommandButton", "composerPage", Kind::Button, {624, 516, 120, 25}, texts::copyButton, {}, 14},
    // Under the copy buttons, what the last of them or of the lists' buttons did.
    {"composerNotice", "composerPage", Kind::Label, {624, 548, 345, 56}},
    {"startLessonButton", "composerPage", Kind::Button, {280, 624, 160, 25}, texts::startLessonButton, {}, 15},
    {"composerHandoutButton", "composerPage", Kind::Button, {452, 624, 180, 25}, texts::handoutButton, {}, 16},
    {"composerBackButton", "composerPage", Kind::Button, {644, 624, 105, 25}, texts::backButton, {}, 17},

    // "An die Klasse geben": the link as a QR code big enough to scan from
    // the back of a room on a projector, and in large type under it; or,
    // without an address to hand out, one line why.
    {"handoutPage", "Form1", Kind::Panel, {8, 8, 993, 665}, nullptr, {}, 10},
    {"handoutHeading", "handoutPage", Kind::Label, {24, 12, 945, 20}, texts::handoutButton},
    {"qrCode", "handoutPage", Kind::Picture, {316, 40, 360, 360}},
    {"handoutLink", "handoutPage", Kind::Label, {24, 408, 945, 128}},
    {"handoutMessage", "handoutPage", Kind::Label, {24, 544, 945, 64}},
    {"handoutBackButton", "handoutPage", Kind::Button, {444, 624, 105, 25}, texts::backButton, {}, 0},
};

// The row of the control of that name; the table's size for a name that
// is no control's.
constexpr std::size_t ControlRow(std::string_view name)
{
    for (std::size_t row = 0; row < std::size(controls); ++row)
        if (name == controls[row].name)
            return row;
    return std::size(controls);
}

// The control of that name; nullptr for a name that is no control's. The
// one lookup by name, for a name known only at run time.
constexpr const Control* ControlNamed(std::string_view name)
{
    const std::size_t row = ControlRow(name);
    return row < std::size(controls) ? &controls[row] : nullptr;
}

// The control of that name; a name not in the table does not compile. (By
// its row, as SliderOf.)
consteval const Control& Named(std::string_view name)
{
    const std::size_t row = ControlRow(name);
    if (row == std::size(controls))
        throw "no control of that name";
    return controls[row];
}

// A name checked against the table: the roles below name controls that are there.
consteval const char* Name(const char* name)
{
    return Named(name).name;
}

// Each slider with its caption (the label above or beside it, which names it
// for screen readers) and the readout that shows its value in words, in the
// order of the sliders' table.
struct SliderRole {
    const char* slider;
    const char* caption;
    const char* readout;
};
inline constexpr SliderRole sliderRoles[] = {
    {Name("ScrollBar1"), Name("Label1"), Name("Label8")},
    {Name("ScrollBar2"), Name("Label2"), Name("Label9")},
    {Name("ScrollBar5"), Name("Label3"), Name("Label10")},
    {Name("ScrollBar3"), Name("Label4"), Name("Label11")},
};
static_assert([] {
    for (std::size_t i = 0; i < sliderCount; ++i)
        if (std::string_view(sliderRoles[i].slider) != sliders[i].name)
            return false;
    return std::size(sliderRoles) == sliderCount;
}(), "the slider roles follow the sliders' table");

// The role of the slider of that name; nullptr for any other control.
constexpr const SliderRole* RoleOf(std::string_view slider)
{
    const std::size_t i = SliderIndex(slider);
    return i < sliderCount ? &sliderRoles[i] : nullptr;
}

// The status label, and left of the buttons the result of the last run.
inline constexpr const char* statusLabel = Name("Label5");
inline constexpr const char* resultLabel = Name("Label7");
// Labels whose text is news: the status label and the result. Their text is
// their name for screen readers, which are told of every change.
inline constexpr const char* announcedLabels[] = {statusLabel, resultLabel};
// Of those, the one whose news a screen reader speaks at once, wherever the
// focus is: the result (WindowChanges::announcement).
inline constexpr const char* spokenLabel = resultLabel;

// The window's buttons that have a role of their own: "Info", "Beispiel"
// (during a task it would overwrite the givens, so it takes no input) and
// "Extras", the menu.
inline constexpr const char* infoButton = Name("Button2");
inline constexpr const char* exampleButton = Name("Button4");
inline constexpr const char* menuButton = Name("Button6");

// The pages laid over the working area, one at a time: the info page, the
// readings, the map. Each has its "Zurück" button, which Escape presses.
struct Page {
    const char* panel;
    const char* back;
};
// So are a lesson's summary and the entry of a task's number, whose
// "Zurück" is "Abbrechen".
// So are the composer of a lesson and the page that hands its link out.
inline constexpr Page pages[] = {{Name("Panel3"), Name("Button5")},        {Name("Panel4"), Name("Button8")},
                                 {Name("Panel5"), Name("Button9")},        {Name("Panel8"), Name("Button15")},
                                 {Name("Panel9"), Name("Button17")},       {Name("composerPage"), Name("composerBackButton")},
                                 {Name("handoutPage"), Name("handoutBackButton")}};
inline constexpr const Page& infoPage = pages[0];
inline constexpr const Page& readingsPage = pages[1];
inline constexpr const Page& mapPage = pages[2];
inline constexpr const Page& lessonPage = pages[3];
inline constexpr const Page& taskEntryPage = pages[4];
inline constexpr const Page& composerPage = pages[5];
inline constexpr const Page& handoutPage = pages[6];
// On those: the readings' table and their "Kopieren"; the map's picture.
inline constexpr const char* readingsGrid = Name("Grid1");
inline constexpr const char* copyReadingsButton = Name("Button7");
inline constexpr const char* mapPicture = Name("Image5");
inline constexpr const char* mapPlot = Name("Image7");
inline constexpr const char* mapStatusLabel = Name("Label26");

// Which band belongs to which slider: under the B1 and the B3 slider.
struct SliderBand {
    const char* slider;
    const char* band;
};
inline constexpr SliderBand sliderBands[] = {{Name("ScrollBar1"), Name("Image3")}, {Name("ScrollBar5"), Name("Image4")}};
// The colour scale of the bands' legend.
inline constexpr const char* legendScale = Name("Image6");
// The hit bands with their legend, shown on request.
inline constexpr const char* bandControls[] = {sliderBands[0].band, sliderBands[1].band, Name("Label12"), legendScale,
                                               Name("Label13")};
// The pictures the model draws: the bands, the map, the legend's scale.
inline constexpr const char* modelPictures[] = {sliderBands[0].band, sliderBands[1].band, mapPicture, legendScale};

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
inline constexpr TaskStrip taskStrip{Name("Panel6"),   Name("Label19"),  Name("Label20"),
                                     Name("Button10"), Name("Button11"), Name("Button12")};

// A lesson's bar (window_lesson.cpp): where the lesson stands, and
// "Weiter"; and its summary page: the table, and its "Kopieren".
struct LessonBar {
    const char* panel;
    const char* progress;
    const char* next;
    const char* table;
    const char* copy;
};
inline constexpr LessonBar lessonBar{Name("Panel7"), Name("Label21"), Name("Button13"), Name("Grid2"), Name("Button14")};

// The entry of a task's number: its caption (which names the entry for
// screen readers), the entry, the line under it, "OK". Digits only, and
// no more than `longest` of them: enough to type a wrong number and be
// told so, where a longer one would only be cut short.
struct TaskEntry {
    const char* caption;
    const char* edit;
    const char* problem;
    const char* ok;
    int longest;
};
inline constexpr TaskEntry taskEntry{Name("Label23"), Name("Edit1"), Name("Label24"), Name("Button16"), 6};

// Under the result: a line that goes by itself after noticeSeconds.
inline constexpr const char* noticeLabel = Name("Label25");
inline constexpr int noticeSeconds = 4;

// Controls that come and go, all hidden at start: the status label, the
// pages, the bands with their legend, the task's strip, the map's status,
// the lesson's bar.
inline constexpr auto comingAndGoing = [] {
    std::array<const char*, 4 + std::size(pages) + std::size(bandControls)> names{};
    std::size_t i = 0;
    names[i++] = statusLabel;
    for (const Page& page : pages)
        names[i++] = page.panel;
    for (const char* band : bandControls)
        names[i++] = band;
    names[i++] = taskStrip.panel;
    names[i++] = mapStatusLabel;
    names[i++] = lessonBar.panel;
    return names;
}();

// The caption that names a control: its own, or for a slider its label's;
// nullptr for a control without one.
constexpr const char* CaptionNaming(std::string_view name)
{
    if (const SliderRole* role = RoleOf(name))
        name = role->caption;
    if (name == taskEntry.edit)
        name = taskEntry.caption;

    const Control* control = ControlNamed(name);
    return control ? control->caption : nullptr;
}

// Keyboard focus moves through the sliders, a lesson's "Weiter", a task's
// buttons, then the window's buttons, each group in its tab order; the
// pages' controls come last.
inline constexpr const char* tabOrder[] = {
    "ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar5", "Button13", "Button10", "Button11", "Button12",
    "Button1",    "Button3",    "Button2",    "Button4",    "Button6",  "Button5",  "Button8",  "Button7",
    "Button9",    "Button15",   "Button14",   "Edit1",      "Button16", "Button17",
    "firstLevelList", "firstLevelAdd", "firstLevelOthers", "secondLevelList", "secondLevelAdd", "secondLevelOthers",
    "thirdLevelList", "thirdLevelAdd", "thirdLevelOthers", "lessonList", "moveUpButton", "moveDownButton",
    "removeButton", "copyLinkButton", "copyCommandButton", "startLessonButton", "composerHandoutButton",
    "composerBackButton", "handoutBackButton"};

} // namespace bahnwender::layout
