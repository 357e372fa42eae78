// SPDX-License-Identifier: GPL-3.0-or-later
// The window's behaviour, without a window: what each action does to the
// sliders, the target, the texts, the info page and the traces, and what it
// tells the front end changed.
#include "core/window/window_model.h"

#include "core/physics/trace_recorder.h"
#include "tests/support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bahnwender {
namespace {

using Names = std::vector<std::string_view>;

// Calls the window model's handlers as a front end would and checks two things after a call: the
// WindowChanges it returns, which say what the view has to update, and the state the model then
// reports. Traces are compared by number of set pixels, against a separate beam run made by
// PixelsOf. googletest builds a new fixture object for each test, and the expected start values
// rely on an untouched model. Within a test the calls build on one another, so their order
// matters. The slider cases reuse this class through a derived, parameterized one.
class WindowModelTest : public testing::WindowFixture {
protected:
    // The traces a full run with these settings draws.
    static std::size_t PixelsOf(const FieldMap& map, const RunSettings& settings)
    {
        // A layer of its own keeps the model's traces out of the count. The beam is run directly
        // from the settings, so the expected number does not depend on what the model's handlers
        // did. Only the number of pixels is compared, not where they lie.
        PixelLayer layer;
        RunBeams(settings, map, layer);
        return layer.SetCount();
    }
};

TEST_F(WindowModelTest, StartsAsDesignedWithNothingTraced)
{
    // Field positions are thousandths of the value shown: 2011 reads as 2,011 in Label8 below.
    EXPECT_EQ(model.Position("ScrollBar1"), 2011);
    EXPECT_EQ(model.Position("ScrollBar2"), 0);
    EXPECT_EQ(model.Position("ScrollBar3"), 300);
    EXPECT_EQ(model.Position("ScrollBar5"), 0);
    // The second number is the top edge in pixels and equals the position of ScrollBar3, 300.
    EXPECT_EQ(model.TargetBox(), (Rect{875, 300, 97, 12}));
    EXPECT_FALSE(model.IsShown("Label5")) << "the status label waits for the first run";
    EXPECT_FALSE(model.IsShown("Panel3"));
    EXPECT_EQ(model.Text("Label5"), "monoenergetisch");
    EXPECT_EQ(model.Text("Label7"), "") << "no result before a run";
    // One slider sets both fields: B2 is the negative of B1. The text uses the minus sign U+2212,
    // not a hyphen, so a readout written with "-" would fail here.
    EXPECT_EQ(model.Text("Label8"), "B1 = 2,011, B2 = \u22122,011");
    EXPECT_EQ(model.Text("Label9"), "Geschwindigkeitsdispersion: 0,0 %");
    EXPECT_EQ(model.Text("Label10"), "B3 = 0,000");
    EXPECT_EQ(model.Text("Label11"), "Oberkante des Targets: 300 px");
    EXPECT_EQ(model.Layer().SetCount(), 0u);
    EXPECT_EQ(model.Runs(), 0);
}

TEST_F(WindowModelTest, StartShowsTheStatusRunsAndTellsTheResult)
{
    const WindowChanges changes = model.Button1Click();
    EXPECT_TRUE(model.IsShown("Label5"));
    EXPECT_EQ(changes.shown, Names{"Label5"});
    EXPECT_EQ(changes.runs, 1);
    EXPECT_EQ(model.Text("Label7"), "Im Target: 0 von 5 Elektronen");
    EXPECT_TRUE(WindowChanges::Has(changes.texts, "Label7"));
    // The expected count comes from default-constructed settings, so this holds only while those
    // defaults and the sliders' start positions draw equally many pixels.
    EXPECT_EQ(model.Layer().SetCount(), PixelsOf(fieldMap, RunSettings{}));
    EXPECT_FALSE(changes.traces.IsEmpty());

    const WindowChanges again = model.Button1Click();
    EXPECT_EQ(again.runs, 1);
    EXPECT_TRUE(again.shown.empty()) << "once shown, the status label stays";
    // The lists in WindowChanges hold differences: the second run gives the same result text, so
    // no label is reported although the beam ran again.
    EXPECT_TRUE(again.texts.empty()) << "the same result is no news";
    EXPECT_EQ(model.Layer().SetCount(), PixelsOf(fieldMap, RunSettings{})) << "the earlier traces are gone first";
}

// Each slider: the readout follows, then its handler runs the beam with the
// new setting; the dispersion slider also sets the status text after its
// run, the target slider moves the target before it.
struct SliderCase {
    const char* slider;
    int position;
    const char* readout;
    const char* readoutText;
    // In the order B1 position, B3 position, dispersion position, target. A row changes the one
    // value its slider sets and keeps the others at their start: moving ScrollBar5 to 5355 gives
    // 2011, 5355, 0 and a target at 300.
    RunSettings expected;
};

// Deriving from WindowModelTest brings in the model and PixelsOf. Each row runs as a test of its
// own with a new fixture, so a position set by one row does not reach the next.
class WindowModelSlider : public WindowModelTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(WindowModelSlider, ReadoutFollowsAndTheBeamRunsWithTheNewSetting)
{
    const SliderCase& c = GetParam();
    const WindowChanges changes = model.SliderMoved(c.slider, c.position);
    EXPECT_EQ(model.Position(c.slider), c.position);
    EXPECT_EQ(model.Text(c.readout), c.readoutText);
    EXPECT_TRUE(WindowChanges::Has(changes.texts, c.readout));
    EXPECT_TRUE(WindowChanges::Has(changes.described, c.slider)) << "its value in words changed";
    EXPECT_EQ(model.AccessibleValue(c.slider), c.readoutText) << "screen readers hear what the readout shows";
    // The list names sliders the view has to move itself. A position taken over unchanged leaves
    // it empty; a clamped one does not, as SliderClampsAndIgnoresItsOwnPosition shows.
    EXPECT_TRUE(changes.moved.empty()) << "the user moved it: the view's slider is there already";
    EXPECT_EQ(changes.runs, 1);
    const RunSettings settings = model.ReadRunSettings();
    EXPECT_EQ(settings.fieldB1Position, c.expected.fieldB1Position);
    EXPECT_EQ(settings.fieldB3Position, c.expected.fieldB3Position);
    EXPECT_EQ(settings.dispersionPosition, c.expected.dispersionPosition);
    EXPECT_EQ(settings.target, c.expected.target);
    EXPECT_EQ(model.Layer().SetCount(), PixelsOf(fieldMap, c.expected));
    // The string_view makes this a comparison of text; two plain character pointers would be
    // compared by address. Only the ScrollBar3 row expects the target to move.
    EXPECT_EQ(changes.targetMoved, std::string_view(c.slider) == "ScrollBar3");
}

// The name generator appends the position because ScrollBar1 appears in two rows, and googletest
// needs unique names made of letters, digits and underscores. A new row with the same slider and
// position would clash.
INSTANTIATE_TEST_SUITE_P(
    EachSlider, WindowModelSlider,
    ::testing::Values(SliderCase{"ScrollBar1", 1363, "Label8", "B1 = 1,363, B2 = \u22121,363", {1363, 0, 0, TargetAt(300)}},
                      SliderCase{"ScrollBar1", 0, "Label8", "B1 = 0,000, B2 = 0,000", {0, 0, 0, TargetAt(300)}},
                      SliderCase{"ScrollBar5", 5355, "Label10", "B3 = 5,355", {2011, 5355, 0, TargetAt(300)}},
                      SliderCase{"ScrollBar2", 3, "Label9", "Geschwindigkeitsdispersion: 0,1 %", {2011, 0, 3, TargetAt(300)}},
                      SliderCase{"ScrollBar3", 200, "Label11", "Oberkante des Targets: 200 px", {2011, 0, 0, TargetAt(200)}}),
    [](const auto& info) { return std::string(info.param.slider) + "_" + std::to_string(info.param.position); });

TEST_F(WindowModelTest, DispersionSliderSetsTheStatusTextAfterItsRun)
{
    model.SliderMoved("ScrollBar2", 3);
    EXPECT_EQ(model.Text("Label5"), "Geschwindigkeitsdispersion: 0,1 %");
    // The example's 120 reads as 4,0 %, so 30 positions make one percent. Position 3 gives 0,1 %,
    // while position 1 gives 0.033 and rounds to 0,0 %. The wording therefore depends on the
    // position being zero, not on the rounded number.
    model.SliderMoved("ScrollBar2", 1);
    EXPECT_EQ(model.Text("Label5"), "Geschwindigkeitsdispersion: 0,0 %") << "still the dispersion wording";
    const WindowChanges back = model.SliderMoved("ScrollBar2", 0);
    EXPECT_EQ(model.Text("Label5"), "monoenergetisch");
    EXPECT_TRUE(WindowChanges::Has(back.texts, "Label5"));
    // No other slider touches the status text.
    model.SliderMoved("ScrollBar1", 100);
    model.SliderMoved("ScrollBar3", 250);
    EXPECT_EQ(model.Text("Label5"), "monoenergetisch");
}

TEST_F(WindowModelTest, SliderClampsAndIgnoresItsOwnPosition)
{
    // 2011 is the start position, so this is no move. The Start button, by contrast, runs the beam
    // again even when nothing has changed.
    const WindowChanges same = model.SliderMoved("ScrollBar1", 2011);
    EXPECT_EQ(same.runs, 0) << "the position it already has reports nothing";
    EXPECT_TRUE(same.texts.empty());

    const WindowChanges beyond = model.SliderMoved("ScrollBar5", 9000);
    EXPECT_EQ(model.Position("ScrollBar5"), 8000);
    EXPECT_EQ(beyond.moved, Names{"ScrollBar5"}) << "the view's slider follows the clamped position";
    EXPECT_EQ(beyond.runs, 1);

    // The slider stands at 300, so clamping -5 to the lower limit of 200 is still a real move, and
    // the target takes the clamped value.
    const WindowChanges below = model.SliderMoved("ScrollBar3", -5);
    EXPECT_EQ(model.Position("ScrollBar3"), 200);
    EXPECT_EQ(model.TargetBox().top, 200);
    // Button1 exists as a control but is not a slider; its name is rejected with an exception
    // rather than ignored.
    EXPECT_THROW(model.SliderMoved("Button1", 1), std::invalid_argument);
}

TEST_F(WindowModelTest, ExampleFromStartMovesThreeSlidersAndMakesFourRuns)
{
    // Moves the target away from its start at 300, so that an example which reset it would be
    // noticed. This move makes a run itself, which is why the total is read only afterwards.
    model.SliderMoved("ScrollBar3", 400);
    const int runsBefore = model.Runs();
    const WindowChanges changes = model.Button4Click();
    EXPECT_EQ(changes.runs, 4) << "one for each slider that moves, and the Start action's";
    EXPECT_EQ(model.Runs() - runsBefore, 4);
    EXPECT_EQ((Names{"ScrollBar1", "ScrollBar5", "ScrollBar2"}), changes.moved) << "in this order";
    EXPECT_EQ(model.Position("ScrollBar1"), 1363);
    EXPECT_EQ(model.Position("ScrollBar5"), 5355);
    EXPECT_EQ(model.Position("ScrollBar2"), 120);
    EXPECT_EQ(model.TargetBox().top, 400) << "the example leaves the target where it is";
    EXPECT_EQ(model.Text("Label5"), "Geschwindigkeitsdispersion: 4,0 %");
    EXPECT_EQ(model.Text("Label7"), "Im Target: 5 von 5 Elektronen");
    for (const char* readout : {"Label8", "Label9", "Label10"})
        EXPECT_TRUE(WindowChanges::Has(changes.texts, readout)) << readout;
    // Works on a copy, since the comparison needs the example's fields and dispersion together
    // with the target at 400 set above.
    RunSettings example = exampleSettings;
    example.target = TargetAt(400);
    EXPECT_EQ(model.Layer().SetCount(), PixelsOf(fieldMap, example)) << "the screen shows the last run";

    const WindowChanges again = model.Button4Click();
    EXPECT_EQ(again.runs, 1) << "with the sliders already there, only the Start action runs";
    EXPECT_TRUE(again.moved.empty());
}

TEST_F(WindowModelTest, ExampleMovesOnlyTheSlidersNotYetThere)
{
    // Puts one slider at the example's value beforehand. The example then finds it in place and
    // makes no run for it, leaving two moves and the Start action.
    EXPECT_EQ(model.SliderMoved("ScrollBar5", 5355).runs, 1);
    const WindowChanges changes = model.Button4Click();
    EXPECT_EQ((Names{"ScrollBar1", "ScrollBar2"}), changes.moved);
    EXPECT_EQ(changes.runs, 3) << "B1, the dispersion, and the Start action";
    EXPECT_EQ(model.Text("Label7"), "Im Target: 5 von 5 Elektronen");
}

// After every run the result line says how many of the five electrons
// reached the target; the sliders are set as a user would, the target first.
TEST_F(WindowModelTest, ResultCountsTheElectronsInTheTarget)
{
    const struct {
        const char* what;
        // The rows below give their numbers in this order, with the expected count last. The
        // target's top is thus written after the fields although it is set first.
        int fieldB1, fieldB3, dispersion, targetTop;
        int onTarget;
    } cases[] = {
        {"example, target at the top", 1363, 5355, 120, 200, 5},
        {"example, target in the middle", 1363, 5355, 120, 300, 5},
        {"example, target at the bottom", 1363, 5355, 120, 400, 5},
        {"start settings", 2011, 0, 0, 300, 0},
        {"third field too strong", 1363, 6800, 120, 300, 3},
        {"too strong, wide spread", 1363, 6850, 180, 300, 1},
        {"no fields", 0, 0, 90, 300, 0},
    };
    for (const auto& c : cases) {
        // A new model for each row, so that every row starts from the start positions and not from
        // those of the row before.
        WindowModel fresh(fieldMap, german, ",");
        fresh.SliderMoved("ScrollBar3", c.targetTop);
        fresh.SliderMoved("ScrollBar1", c.fieldB1);
        fresh.SliderMoved("ScrollBar5", c.fieldB3);
        fresh.SliderMoved("ScrollBar2", c.dispersion);
        // Needed for the row with the start settings: its four slider calls repeat positions
        // already held and run nothing, so without this click the result text would still be
        // empty.
        fresh.Button1Click();
        EXPECT_EQ(fresh.Text("Label7"), "Im Target: " + std::to_string(c.onTarget) + " von 5 Elektronen") << c.what;
    }
}

// Every slider change is a run, so the result follows a drag.
TEST_F(WindowModelTest, ResultFollowsEverySliderChange)
{
    model.Button4Click();
    EXPECT_EQ(model.Text("Label7"), "Im Target: 5 von 5 Elektronen");
    // The dispersion is still the example's 120 here, which lets two electrons through. The table
    // above has the same B3 of 6850 with a dispersion of 180 and gets one.
    const WindowChanges tooStrong = model.SliderMoved("ScrollBar5", 6850);
    EXPECT_EQ(model.Text("Label7"), "Im Target: 2 von 5 Elektronen");
    EXPECT_TRUE(WindowChanges::Has(tooStrong.texts, "Label7"));
    model.SliderMoved("ScrollBar5", 0);
    EXPECT_EQ(model.Text("Label7"), "Im Target: 0 von 5 Elektronen");
}

TEST_F(WindowModelTest, InfoShowsThePageAndBackHidesItAndRunsTheBeam)
{
    const WindowChanges info = model.Button2Click();
    EXPECT_TRUE(model.IsShown("Panel3"));
    EXPECT_EQ(info.shown, Names{"Panel3"});
    EXPECT_EQ(info.focus, "Button5") << "keyboard users land on the page's button";
    EXPECT_EQ(info.runs, 0) << "nothing else";

    // Going back makes a run although opening the page made none. It is the first run of this
    // test, so it also brings up the status label.
    const WindowChanges back = model.Button5Click();
    EXPECT_FALSE(model.IsShown("Panel3"));
    EXPECT_EQ(back.hidden, Names{"Panel3"});
    EXPECT_EQ(back.focus, "Button2");
    EXPECT_EQ(back.runs, 1) << "also when no run had been made before";
    EXPECT_TRUE(model.IsShown("Label5"));
    EXPECT_EQ(model.Layer().SetCount(), PixelsOf(fieldMap, RunSettings{}));
}

TEST_F(WindowModelTest, EndClosesTheWindowAndNothingElse)
{
    // Closing is reported as a flag in the changes; acting on it is left to the front end.
    const WindowChanges end = model.Button3Click();
    EXPECT_TRUE(end.close);
    EXPECT_EQ(end.runs, 0);
    EXPECT_TRUE(end.texts.empty());
}

// What a screen reader says of a control: a slider its value in words, the
// main window's buttons what they do, both with the last result after them.
TEST_F(WindowModelTest, ASliderTellsItsValueAndEveryControlWhatItIsFor)
{
    EXPECT_EQ(model.AccessibleName("ScrollBar1"), "Magnetfeld B1, B2") << "named by its caption";
    EXPECT_EQ(model.AccessibleName("PaintBox1"), "Elektronenbahnen");
    EXPECT_EQ(model.AccessibleValue("ScrollBar5"), "B3 = 0,000");
    EXPECT_EQ(model.AccessibleDescription("ScrollBar5"), "Stärke des Magnetfelds im dritten Magneten. Bild auf und Bild ab "
                                                         "verstellen in großen Schritten, mit Umschalt um ein Zehntel des Bereichs")
        << "what it sets, and the keys that move it far";
    EXPECT_EQ(model.AccessibleDescription("Label3"), model.AccessibleDescription("ScrollBar5"))
        << "the caption says what its slider sets";

    // The example moves these three sliders but not ScrollBar3, which is why the target's slider
    // is missing from the loop.
    const WindowChanges changes = model.Button4Click();
    for (const char* slider : {"ScrollBar1", "ScrollBar2", "ScrollBar5"})
        EXPECT_TRUE(WindowChanges::Has(changes.described, slider)) << slider << ": its value changed";
    EXPECT_FALSE(WindowChanges::Has(changes.described, "Button1")) << "the result is announced, not repeated by every control";
    EXPECT_EQ(model.AccessibleValue("ScrollBar5"), "B3 = 5,355");
    EXPECT_EQ(model.AccessibleDescription("Button1"), "Berechnet die Bahnen der fünf Elektronen und zeichnet sie");
    EXPECT_EQ(model.AccessibleName("Label7"), "Im Target: 5 von 5 Elektronen") << "news: the text is the name";
}

// A screen reader hears the result once after every button or key that
// ran the beam, also when it is the same as before; a dragged thumb passes
// too many positions for that.
TEST_F(WindowModelTest, AnnouncesTheResultOnceAfterEveryButtonOrKey)
{
    using By = WindowModel::MovedBy;
    // The slider calls below that leave out the last argument are announced like a key press;
    // By::Drag has to be passed to keep a move silent.
    EXPECT_EQ(model.Button1Click().announcement, "Im Target: 0 von 5 Elektronen");
    EXPECT_EQ(model.Button1Click().announcement, "Im Target: 0 von 5 Elektronen") << "asked for again";
    EXPECT_EQ(model.SliderMoved("ScrollBar2", 3).announcement, "Im Target: 0 von 5 Elektronen") << "a key, same result";
    EXPECT_EQ(model.SliderMoved("ScrollBar2", 3).announcement, "") << "no move, no run, nothing to say";
    // The drag still moves the slider to 6, so the example below has all three of its sliders to
    // move and makes four runs.
    EXPECT_EQ(model.SliderMoved("ScrollBar2", 6, By::Drag).announcement, "") << "dragged";
    EXPECT_EQ(model.Button4Click().announcement, "Im Target: 5 von 5 Elektronen") << "four runs, one announcement";
    EXPECT_EQ(model.Button2Click().announcement, "") << "Info runs nothing";
    EXPECT_EQ(model.Button5Click().announcement, "Im Target: 5 von 5 Elektronen");
}

// A view that shows the model for the first time gets the whole window as
// one change: whatever it then shows is the model's, before and after runs.
TEST_F(WindowModelTest, EverythingIsTheWholeWindowAsOneChange)
{
    // Only the shown and hidden lists depend on the window's state and are passed in; the rest
    // must be the same at every call. Lists are compared element by element, so their order counts
    // too.
    const auto expectWhole = [this](const char* when, Names shown, Names hidden) {
        const WindowChanges all = model.Everything();
        EXPECT_EQ(all.moved, (Names{"ScrollBar1", "ScrollBar2", "ScrollBar5", "ScrollBar3"})) << when;
        // Texts are listed even when empty: Label7 is here before the first run, so a new view
        // does not keep an old text.
        EXPECT_EQ(all.texts, (Names{"Label8", "Label9", "Label10", "Label11", "Label5", "Label7", "Label19", "Label20",
                                    "Label26", "Label21", "Label24", "lessonLinkText", "commandLineText",
                                    "composerNotice", "handoutLink", "handoutMessage"}))
            << when;
        EXPECT_EQ(all.shown, shown) << when;
        EXPECT_EQ(all.hidden, hidden) << when;
        EXPECT_EQ(all.described.size(), std::size(layout::controls)) << when;
        EXPECT_TRUE(all.targetMoved) << when;
        EXPECT_TRUE(all.composer) << when << ": the composer's lists";
        EXPECT_EQ(all.traces, (Rect{0, 0, PixelLayer::width, PixelLayer::height})) << when << ": all of the layer";
        EXPECT_EQ(all.focus, "") << when;
        EXPECT_FALSE(all.close) << when;
        EXPECT_EQ(all.runs, 0) << when << ": nothing is done";
    };
    // Controls that stay hidden in all three states checked below. They are appended after the
    // names that vary, matching the order in which the model reports them.
    const Names extras{"Panel4", "Panel5", "Panel8", "Panel9", "composerPage", "handoutPage", "Image3", "Image4", "Label12", "Image6", "Label13", "Panel6", "Label26", "Panel7"};
    const auto with = [&extras](Names names) {
        names.insert(names.end(), extras.begin(), extras.end());
        return names;
    };
    expectWhole("at start", {}, with({"Label5", "Panel3"}));
    const int runs = model.Runs();
    // Opening the info page runs nothing, so Label5 is still among the hidden controls in the next
    // check.
    model.Button2Click();
    expectWhole("info page shown", {"Panel3"}, with({"Label5"}));
    model.Button5Click();
    expectWhole("after a run", {"Label5"}, with({"Panel3"}));
    EXPECT_EQ(model.Runs(), runs + 1) << "asking made no run";

    EXPECT_EQ(model.AccessibleValue("Button1"), "") << "only a slider has a value";
    EXPECT_EQ(model.AccessibleValue("Label8"), "") << "nor has its readout";
}

// What a moved slider tells a screen reader after its run has the new value
// in it, never the one before, and the result of that very run.
TEST_F(WindowModelTest, AMovedSliderTellsItsNewValue)
{
    // Two moves in a row reveal a value that lags behind: at position 2 it would still read 0,001.
    for (const auto& [position, told] : {std::pair{1, "B3 = 0,001"}, std::pair{2, "B3 = 0,002"}}) {
        const WindowChanges changes = model.SliderMoved("ScrollBar5", position);
        EXPECT_TRUE(WindowChanges::Has(changes.described, "ScrollBar5"));
        EXPECT_EQ(model.AccessibleValue("ScrollBar5"), told);
    }
}

// English texts and a decimal point, from a catalogue as the web page hands
// it over.
TEST_F(WindowModelTest, SpeaksTheTranslatorsLanguage)
{
    // An entry is found by its group and German text, with %1 and %2 standing for the inserted
    // values. The B3 entry translates to itself, so in that readout only the decimal mark differs.
    Catalogue english;
    english.Add("Readouts", "B3 = %1", "B3 = %1");
    english.Add("Status", "Im Target: %1 von %2 Elektronen", "On target: %1 of %2 electrons");
    english.Add("Status", "Geschwindigkeitsdispersion: %1 %", "Speed spread: %1 %");
    // The decimal mark is passed separately from the catalogue, so a translation alone does not
    // change how numbers are written.
    WindowModel englishModel(fieldMap, english, ".");
    englishModel.Button4Click();
    EXPECT_EQ(englishModel.Text("Label10"), "B3 = 5.355");
    EXPECT_EQ(englishModel.Text("Label5"), "Speed spread: 4.0 %");
    EXPECT_EQ(englishModel.Text("Label7"), "On target: 5 of 5 electrons");
    EXPECT_EQ(englishModel.Text("Label11"), "Oberkante des Targets: 300 px") << "no translation: the German text";
}

} // namespace
} // namespace bahnwender
