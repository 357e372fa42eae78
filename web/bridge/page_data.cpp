// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/page_data.h"

#include "core/base/run_settings.h"
#include "core/base/sliders.h"
#include "core/texts/info_page_text.h"
#include "core/texts/ui_texts.h"
#include "core/window/actions.h"
#include "core/window/handout.h"
#include "core/window/window_layout.h"
#include "web/bridge/desk_data.h"
#include "web/bridge/json.h"

#include <string_view>

namespace bahnwender::web {

namespace {

namespace layout = bahnwender::layout;

// Writes what the page needs to know of the window as JSON: the fixed layout, the changes after an
// action, a lesson, traces, a hit job and a map plot, each as one complete text. LayoutWriter
// spreads the layout over private methods that share a single JsonWriter; Write() opens the outer
// object, calls them in turn and takes the text out, so an instance serves for one call. The
// functions after the class each use a writer of their own. ChangesJson takes the names of what
// changed from WindowChanges and most of the values from WindowModel, and its menu array must keep
// step with the one LayoutWriter writes.
const char* KindName(layout::Kind kind)
{
    switch (kind) {
    case layout::Kind::Picture: return "Picture";
    case layout::Kind::PaintBox: return "PaintBox";
    case layout::Kind::Shape: return "Shape";
    case layout::Kind::Label: return "Label";
    case layout::Kind::Panel: return "Panel";
    case layout::Kind::Slider: return "Slider";
    case layout::Kind::Button: return "Button";
    case layout::Kind::Table: return "Table";
    case layout::Kind::Edit: return "Edit";
    case layout::Kind::List: return "List";
    }
    // Reached just for a value outside the enumerators. With no default case above, a compiler
    // that checks switches can point out a Kind added later.
    return "";
}

// What a slider sets, as the page and its tests name a run's settings.
const char* QuantityName(Quantity quantity)
{
    switch (quantity) {
    case Quantity::FieldB1: return "fieldB1";
    case Quantity::Dispersion: return "dispersion";
    case Quantity::TargetTop: return "targetTop";
    case Quantity::FieldB3: return "fieldB3";
    }
    return "";
}

// Texts go out in the translator's language.
class LayoutWriter {
public:
    // Keeps a reference to the translator and a view of the language, so both must outlive the
    // writer. LayoutJson builds and uses it within one expression.
    LayoutWriter(const Translator& translator, std::string_view language) : tr_(translator), language_(language) {}

    std::string Write()
    {
        // The parts below add their members to this one object. Each must close what it opens, or
        // the members of the next part land inside it.
        json_.Open('{');
        Window();
        Controls();
        Menu();
        Roles();
        Pages();
        json_.Close('}');
        return json_.Take();
    }

private:
    // Leaves the writer just behind the colon. The value must follow from a call that writes no
    // comma, such as String(), Open() or Text().
    JsonWriter& Key(std::string_view key) { return json_.Next().Key(key); }

    // A text marked for translation under its scope; null for none.
    JsonWriter& Text(const char* scope, const char* source)
    {
        // Writes the value alone, so a Key() or Next() has to come first. A null source stays
        // distinct from an empty text, and is never handed to the translator.
        return source ? json_.String(tr_.Translate(scope, source)) : json_.Raw("null");
    }

    void Font(std::string_view key, layout::Font font)
    {
        Key(key).Open('{');
        Key("pixelHeight").Int(font.pixelHeight);
        Key("bold").Bool(font.bold);
        json_.Close('}');
    }

    // Takes any range whose elements convert to string_view, and keeps its order in the array.
    template <class Names>
    void NameList(std::string_view key, const Names& names)
    {
        Key(key).Open('[');
        for (const std::string_view name : names)
            json_.Next().String(name);
        json_.Close(']');
    }

    void Window()
    {
        Key("language").String(language_);
        Key("window").Open('{');
        Key("title");
        Text("Window", texts::windowTitle);
        Key("clientWidth").Int(layout::clientWidth);
        Key("clientHeight").Int(layout::clientHeight);
        Key("colour").Colour(layout::windowColour);
        Key("panelColour").Colour(layout::panelColour);
        Key("targetColour").Colour(layout::targetColour);
        json_.Close('}');

        Key("fonts").Open('{');
        Font("window", layout::windowFont);
        Font("caption", layout::captionFont);
        Font("status", layout::statusFont);
        Font("button", layout::buttonFont);
        Font("credit", layout::creditFont);
        Font("readout", layout::readoutFont);
        Font("result", layout::resultFont);
        json_.Close('}');
        // The braces build a Rect from the four constants, in the order Box() writes them.
        Key("paintArea").Box({paintArea::left, paintArea::top, paintArea::width, paintArea::height});
    }

    void Controls()
    {
        Key("controls").Open('[');
        for (const layout::Control& control : layout::controls) {
            json_.Next().Open('{');
            Key("name").String(control.name);
            Key("parent").String(control.parent);
            Key("kind").String(KindName(control.kind));
            Key("box").Box(control.box);
            Key("caption");
            Text("Window", control.caption);
            Key("tabOrder").Int(control.tabOrder);
            // The member is left out entirely for a control without a slider, unlike the caption,
            // which is written as null when there is none.
            if (const SliderSpec* s = control.slider) {
                Key("slider").Open('{');
                Key("quantity").String(QuantityName(s->quantity));
                Key("minimum").Int(s->minimum);
                Key("maximum").Int(s->maximum);
                Key("start").Int(s->start);
                Key("smallChange").Int(s->smallChange);
                Key("largeChange").Int(s->largeChange);
                Key("jumpChange").Int(s->jumpChange);
                Key("vertical").Bool(s->vertical);
                json_.Close('}');
            }
            json_.Close('}');
        }
        json_.Close(']');
        // A list of names at the top level of the document, apart from the tabOrder number inside
        // each control.
        NameList("tabOrder", layout::tabOrder);

        // These stand in a list of their own and refer to a control by its name. Their texts are
        // looked up under another scope than the captions.
        Key("descriptions").Open('[');
        for (const texts::Description& d : texts::descriptions) {
            json_.Next().Open('{');
            Key("control").String(d.control);
            Key("name");
            Text("Accessibility", d.name);
            Key("description");
            Text("Accessibility", d.description);
            json_.Close('}');
        }
        json_.Close(']');
    }

    void Menu()
    {
        Key("menu").Open('[');
        for (const MenuItem& item : extrasMenu) {
            // Leaving items out shifts the positions of those behind them. ChangesJson sends the
            // menu's state by position alone, so it must skip the same items.
            if (item.desktopOnly)
                continue;
            json_.Next().Open('{');
            Key("action").String(item.action);
            Key("text");
            Text("Menu", item.text);
            Key("keys");
            if (item.keys.IsNone()) {
                json_.Raw("null");
            } else {
                json_.Open('{');
                // The letter is a single char, so it is made into a one-character string for the
                // writer.
                Key("letter").String(std::string(1, item.keys.letter));
                Key("shift").Bool(item.keys.shift);
                json_.Close('}');
            }
            // The same shortcut as one text, made with the translator; "keys" above gives its
            // parts separately.
            Key("keysText").String(KeysText(item.keys, tr_));
            Key("argument").Int(item.argument);
            Key("separatorBefore").Bool(item.separatorBefore);
            // Tells whether the item can carry a check mark at all. Whether it is checked now
            // comes with the menu state in ChangesJson.
            Key("checkable").Bool(item.checkedWhileShown != nullptr);
            if (item.languageList) {
                // Each language named in itself, whatever the page speaks.
                Key("languages").Open('[');
                for (const LanguageInfo& language : languages) {
                    json_.Next().Open('{');
                    Key("code").String(language.code);
                    Key("name").String(language.name);
                    json_.Close('}');
                }
                json_.Close(']');
            }
            json_.Close('}');
        }
        json_.Close(']');
        Key("menuButton").String(layout::menuButton);
    }

    // Something of each slider's, by the slider's name.
    template <class Partner>
    void SliderMap(std::string_view key, Partner partner)
    {
        // Walks all of sliderRoles, so each map made here has the same keys in the same order. The
        // partner's result must convert to string_view.
        Key(key).Open('{');
        for (const layout::SliderRole& role : layout::sliderRoles)
            Key(role.slider).String(partner(role));
        json_.Close('}');
    }

    void Roles()
    {
        NameList("announcedLabels", layout::announcedLabels);
        Key("spokenLabel").String(layout::spokenLabel);
        SliderMap("sliderCaptions", [](const layout::SliderRole& role) { return role.caption; });
        SliderMap("sliderReadouts", [](const layout::SliderRole& role) { return role.readout; });
        // Goes from the slider's name to its specification and on to the name of its quantity. The
        // result of SliderNamed is dereferenced at once, so each name in sliderRoles must be one
        // it finds.
        SliderMap("sliderSettings",
                  [](const layout::SliderRole& role) { return QuantityName(SliderNamed(role.slider)->quantity); });
        // Comes from a table of its own rather than sliderRoles, so SliderMap does not fit, and a
        // slider without an entry there gets no member.
        Key("sliderBands").Open('{');
        for (const layout::SliderBand& band : layout::sliderBands)
            Key(band.slider).String(band.band);
        json_.Close('}');
        NameList("bandControls", layout::bandControls);
        Key("mapPicture").String(layout::mapPicture);
        Key("mapPlot").String(layout::mapPlot);
        Key("mapStatusLabel").String(layout::mapStatusLabel);
        Key("readingsGrid").String(layout::readingsGrid);
        const layout::TaskStrip& strip = layout::taskStrip;
        Key("taskStrip").Open('{');
        Key("panel").String(strip.panel);
        Key("task").String(strip.task);
        Key("feedback").String(strip.feedback);
        Key("check").String(strip.check);
        Key("solution").String(strip.solution);
        Key("end").String(strip.end);
        json_.Close('}');
        const layout::LessonBar& lesson = layout::lessonBar;
        Key("lessonBar").Open('{');
        Key("panel").String(lesson.panel);
        Key("progress").String(lesson.progress);
        Key("next").String(lesson.next);
        // The page and the total are constants outside the lessonBar struct, sent within the same
        // object so that the reader finds the lesson's controls together.
        Key("page").String(layout::lessonPage.panel);
        Key("table").String(lesson.table);
        Key("total").String(layout::lessonTotal);
        Key("copy").String(lesson.copy);
        json_.Close('}');
        const layout::TaskEntry& entry = layout::taskEntry;
        Key("taskEntry").Open('{');
        Key("page").String(layout::taskEntryPage.panel);
        Key("caption").String(entry.caption);
        Key("edit").String(entry.edit);
        Key("problem").String(entry.problem);
        Key("ok").String(entry.ok);
        Key("longest").Int(entry.longest);
        json_.Close('}');
        Key("notice").Open('{');
        Key("label").String(layout::noticeLabel);
        Key("seconds").Int(layout::noticeSeconds);
        json_.Close('}');

        const RunSettings& example = exampleSettings;
        Key("exampleSettings").Open('{');
        Key("fieldB1Position").Int(example.fieldB1Position);
        Key("fieldB3Position").Int(example.fieldB3Position);
        Key("dispersionPosition").Int(example.dispersionPosition);
        // The whole box goes out here, while HitJobJson sends just the target's top.
        Key("target").Box(example.target);
        json_.Close('}');
    }

    void Pages()
    {
        // The same table is walked twice: the array keeps the order of the pages, which a JSON
        // object does not promise, and the object after it gives each page's back control by the
        // panel's name.
        Key("pages").Open('[');
        for (const layout::Page& page : layout::pages)
            json_.Next().String(page.panel);
        json_.Close(']');
        Key("pageBacks").Open('{');
        for (const layout::Page& page : layout::pages)
            Key(page.panel).String(page.back);
        json_.Close('}');

        // Adds "composer", "handout" and "handoutLinkFont" to the outer object. It has to be
        // called between two complete members, and it shares json_, so the comma before the next
        // member comes out right.
        DeskLayoutJson(json_);

        // The first argument of Text() is part of the lookup along with the source text, so
        // changing it here changes which translation is asked for.
        Key("endScreen").Open('{');
        Key("ended");
        Text("end_screen", texts::programEnded);
        Key("restart");
        Text("end_screen", texts::startAgain);
        json_.Close('}');

        Key("platform").Open('{');
        Key("notReported");
        Text("learning_platform", texts::notReported);
        Key("newLesson");
        Text("learning_platform", texts::newLesson);
        json_.Close('}');

        Key("infoPage").Open('{');
        Key("heading");
        Text("InfoPage", infoPage::heading);
        Key("paragraphs").Open('[');
        for (const char* paragraph : infoPage::paragraphs) {
            // An array element has no key, and Text() writes no comma, so Next() is called by
            // itself.
            json_.Next();
            Text("InfoPage", paragraph);
        }
        json_.Close(']');
        Key("diagramCaption");
        Text("InfoPage", infoPage::diagramCaption);
        Key("diagramCrop").Box(infoPage::diagramCrop);
        json_.Close('}');

        Key("captionStrip").Open('{');
        Key("margin").Int(captionStrip::margin);
        Key("background").Colour(captionStrip::background);
        Key("text").Colour(captionStrip::text);
        Font("font", captionStrip::font);
        json_.Close('}');
    }

    const Translator& tr_;
    std::string_view language_;
    JsonWriter json_;
};

} // namespace

// The translator and the language are separate arguments and nothing here compares them: the
// caller must pass two that belong together, or the "language" member will not match the texts.
std::string LayoutJson(const Translator& translator, Language language)
{
    return LayoutWriter(translator, LanguageCode(language)).Write();
}

// Writes the same top-level members each time, with null, false, an empty text or an empty list
// where there is nothing to tell. Positions and texts are read from the model as it stands now, so
// the call belongs before any further change to the model.
std::string ChangesJson(const WindowModel& model, const WindowChanges& changes)
{
    JsonWriter json;
    const auto key = [&](std::string_view name) -> JsonWriter& { return json.Next().Key(name); };
    const auto names = [&](std::string_view name, const std::vector<std::string_view>& list) {
        key(name).Open('[');
        for (const std::string_view item : list)
            json.Next().String(item);
        json.Close(']');
    };
    json.Open('{');
    key("moved").Open('{');
    for (const std::string_view slider : changes.moved)
        key(slider).Int(model.Position(slider));
    json.Close('}');
    // A slider's value in words changes with its readout, and only then:
    // the page tells screen readers the value, and the result on its own.
    key("values").Open('{');
    // The slider is found through its readout's name among the changed texts. One that is listed
    // in moved but whose readout did not change gets no member here.
    for (const layout::SliderRole& role : layout::sliderRoles)
        if (WindowChanges::Has(changes.texts, role.readout))
            key(role.slider).String(model.AccessibleValue(role.slider));
    json.Close('}');
    key("texts").Open('{');
    for (const std::string_view label : changes.texts)
        key(label).String(model.Text(label));
    json.Close('}');
    names("shown", changes.shown);
    names("hidden", changes.hidden);
    names("disabled", changes.disabled);
    names("enabled", changes.enabled);
    // The present state, sent with each set of changes, not a sign that it has changed.
    key("taskOpen").Bool(model.TaskOpen());
    key("target");
    // Null stands for a target that has not moved, so the reader can keep the box it has.
    if (changes.targetMoved)
        json.Box(model.TargetBox());
    else
        json.Raw("null");
    key("traces");
    // An empty area is sent as null rather than as a box without size.
    if (changes.traces.IsEmpty())
        json.Raw("null");
    else
        json.Box(changes.traces);
    key("focus").String(changes.focus);
    key("close").Bool(changes.close);
    key("runs").Int(changes.runs);
    names("pictures", changes.pictures);
    key("announcement").String(changes.announcement);
    key("bandsWanted").Bool(changes.bandsWanted);
    key("mapWanted").Bool(changes.mapWanted);
    key("described").Open('{');
    // The list holds just the names; the description itself is asked of the model here.
    for (const std::string_view control : changes.described)
        key(control).String(model.AccessibleDescription(control));
    json.Close('}');
    key("menu");
    if (changes.menu) {
        json.Open('[');
        // states[i] belongs to extrasMenu[i], so both are walked with one index and the states may
        // not outnumber the items.
        const auto states = model.MenuState();
        for (std::size_t i = 0; i < states.size(); ++i) {
            // The same filter as in LayoutWriter::Menu(). With items A, B and C, of which B is
            // desktopOnly, both arrays hold A and C, and position 1 means C in each.
            if (extrasMenu[i].desktopOnly)
                continue;
            const WindowModel::MenuItemState& item = states[i];
            json.Next().Open('{');
            key("enabled").Bool(item.enabled);
            key("checked").Bool(item.checked);
            json.Close('}');
        }
        json.Close(']');
    } else {
        json.Raw("null");
    }
    key("copyText").String(changes.copyText);
    // Copy and Save are named; any other value goes out as an empty text.
    key("picture").String(changes.picture == WindowChanges::Picture::Copy   ? "copy"
                          : changes.picture == WindowChanges::Picture::Save ? "save"
                                                                            : "");
    key("lessonPackage").String(changes.lessonPackage);
    key("problem").String(changes.problem);
    key("notice").String(changes.notice);
    // Just a flag: the numbers and results of a lesson are written by LessonJson.
    key("lesson").Bool(changes.lesson);
    key("language").String(changes.language);
    key("composer").Bool(changes.composer);
    // The task numbers of a wanted sheet. Together with "solutions" below they correspond to two
    // of the arguments of WorksheetJson.
    key("worksheet").Open('[');
    for (const int number : changes.worksheet)
        json.Next().Int(number);
    json.Close(']');
    key("solutions").Bool(changes.solutions);
    json.Close('}');
    return json.Take();
}

std::string LessonJson(const Lesson* lesson)
{
    // No lesson is still a valid JSON text, so the reader can parse the answer in either case.
    if (!lesson)
        return "null";
    JsonWriter json;
    const auto key = [&](std::string_view name) -> JsonWriter& { return json.Next().Key(name); };
    json.Open('{');
    key("numbers").Open('[');
    for (const int number : lesson->Numbers())
        json.Next().Int(number);
    json.Close(']');
    // The cast makes the conversion to the type Int() takes explicit.
    key("current").Int(static_cast<long long>(lesson->Current()));
    key("finished").Bool(lesson->Finished());
    key("tasks").Open('[');
    for (const LessonTask& task : lesson->Tasks()) {
        json.Next().Open('{');
        key("number").Int(task.number);
        key("solved").Bool(task.Solved());
        key("checks").Int(task.checks);
        key("hint").Bool(task.hint);
        key("solutionShown").Bool(task.solutionShown);
        key("response").String(task.response);
        key("ended").Bool(task.ended);
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
    return json.Take();
}

// Each trace is one flat array of alternating px and py: the points (1,2) and (3,4) become
// [1,2,3,4], so point i stands at 2i and 2i + 1. A trace without points stays as [], which keeps
// the positions of the others.
std::string TracesJson(const std::vector<std::vector<Pixel>>& polylines)
{
    JsonWriter json;
    json.Open('[');
    for (const std::vector<Pixel>& trace : polylines) {
        json.Next().Open('[');
        for (const Pixel& pixel : trace)
            json.Next().Int(pixel.px).Next().Int(pixel.py);
        json.Close(']');
    }
    json.Close(']');
    return json.Take();
}

std::string HitJobJson(const HitJob& job)
{
    const RunSettings& s = job.settings;
    JsonWriter json;
    json.Open('{');
    json.Next().Key("generation").Int(static_cast<long long>(job.generation));
    // Of the settings these four go out: the two fields, the dispersion and the target's top, the
    // same quantities that QuantityName lists for the sliders. The keys are shorter than those in
    // the layout, so the two are not interchangeable.
    json.Next().Key("b1").Int(s.fieldB1Position);
    json.Next().Key("b3").Int(s.fieldB3Position);
    json.Next().Key("dispersion").Int(s.dispersionPosition);
    json.Next().Key("targetTop").Int(s.target.top);
    json.Next().Key("b1Band").Bool(job.b1Band);
    json.Next().Key("b3Band").Bool(job.b3Band);
    json.Close('}');
    return json.Take();
}

} // namespace bahnwender::web

namespace bahnwender::web {

std::string MapPlotJson(const mapPlot::Plot& plot)
{
    JsonWriter json;
    const auto key = [&](std::string_view name) -> JsonWriter& { return json.Next().Key(name); };
    // Writes a point as [px,py] with no comma before it, so a key() must come first. Here each
    // point is an array of its own, unlike the flat lists in TracesJson.
    const auto pixel = [&](Pixel p) { json.Open('[').Next().Int(p.px).Next().Int(p.py).Close(']'); };
    json.Open('{');
    key("width").Int(plot.width);
    key("height").Int(plot.height);
    key("background").Colour(plot.background);
    key("cells").Box(plot.cells);
    // Boxes, lines and texts go out as three arrays. The order within each is the plot's, but
    // nothing in the text tells how a box and a line follow one another.
    key("boxes").Open('[');
    for (const mapPlot::Box& box : plot.boxes) {
        json.Next().Open('{');
        key("box").Box(box.box);
        key("fill").Colour(box.fill);
        json.Close('}');
    }
    json.Close(']');
    key("lines").Open('[');
    for (const mapPlot::Line& line : plot.lines) {
        json.Next().Open('{');
        key("from");
        pixel(line.from);
        key("to");
        pixel(line.to);
        key("colour").Colour(line.colour);
        json.Close('}');
    }
    json.Close(']');
    key("texts").Open('[');
    for (const mapPlot::Text& text : plot.texts) {
        json.Next().Open('{');
        key("text").String(text.text);
        key("anchor");
        pixel(text.anchor);
        // The last branch takes whatever is neither Left nor Centre, so an enumerator added later
        // would go out as "right" until it is named here. The next line does the same with
        // "bottom".
        key("across").String(text.across == mapPlot::Across::Left ? "left" : text.across == mapPlot::Across::Centre ? "centre" : "right");
        key("up").String(text.up == mapPlot::Up::Top ? "top" : text.up == mapPlot::Up::Middle ? "middle" : "bottom");
        // The same two members as LayoutWriter::Font() writes, so a reader can treat both fonts
        // alike.
        key("font").Open('{');
        key("pixelHeight").Int(text.font.pixelHeight);
        key("bold").Bool(text.font.bold);
        json.Close('}');
        key("colour").Colour(text.colour);
        key("boxed").Bool(text.boxed);
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
    return json.Take();
}

} // namespace bahnwender::web
