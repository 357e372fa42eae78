// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_data.h"

#include "simulation/beam_tracer.h"
#include "simulation/info_page_text.h"
#include "simulation/paint_area.h"
#include "simulation/run_settings.h"
#include "simulation/ui_texts.h"
#include "simulation/window_layout.h"

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace bahnwender::web {

namespace {

namespace layout = bahnwender::layout;

// A tiny writer: the document is small and made once per page load, so
// plain string appends do.
class Json {
public:
    // Appends without escaping, so it is for braces, commas, numbers and fixed words; names and
    // texts go through String. Like the other writing methods it returns the writer, so that calls
    // chain in the order of the text.
    Json& Raw(std::string_view text)
    {
        out_ += text;
        return *this;
    }

    // Adds the quotes itself and escapes what JSON does not allow inside them. An empty text gives
    // a pair of quotes, still a valid value.
    Json& String(std::string_view text)
    {
        out_ += '"';
        for (const char ch : text) {
            switch (ch) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            default:
                // The cast matters where char is signed: the first byte of "ü", 0xC3, would there
                // be -61, count as below 0x20 and be escaped, which would break the UTF-8. As
                // unsigned it is 195 and passes.
                if (static_cast<unsigned char>(ch) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
                    out_ += escaped;
                } else {
                    out_ += ch; // UTF-8 passes as it is
                }
            }
        }
        out_ += '"';
        return *this;
    }

    Json& Int(int value) { return Raw(std::to_string(value)); }
    Json& Bool(bool value) { return Raw(value ? "true" : "false"); }
    // Writes the colon but no comma: callers put one before each key but an object's first.
    // Key("runs").Int(5) gives "runs":5.
    Json& Key(std::string_view key) { return String(key).Raw(":"); }

    // A text to be shown in the user's language: the German source and the
    // catalogue scope it is filed under (the first argument of its
    // QT_TRANSLATE_NOOP).
    Json& Text(const char* scope, const char* source)
    {
        // This must come before String, whose string_view cannot be made from a null pointer.
        // Callers rely on it for a control without a caption and a menu item without keys.
        if (!source)
            return Raw("null");
        // The pair is what bahnwender_translate takes, so the page can ask for the text in its own
        // language later.
        return Raw("{").Key("scope").String(scope).Raw(",").Key("source").String(source).Raw("}");
    }

    Json& Box(int left, int top, int width, int height)
    {
        return Raw("[").Int(left).Raw(",").Int(top).Raw(",").Int(width).Raw(",").Int(height).Raw("]");
    }

    Json& Colour(Rgb colour)
    {
        return Raw("[").Int(colour.red).Raw(",").Int(colour.green).Raw(",").Int(colour.blue).Raw("]");
    }

    Json& Font(layout::Font font)
    {
        return Raw("{").Key("pixelHeight").Int(font.pixelHeight).Raw(",").Key("bold").Bool(font.bold).Raw("}");
    }

    // Moves the text out, so it comes last, once the outermost bracket is closed; the writer is
    // not used again after it.
    std::string Take() { return std::move(out_); }

private:
    // The document so far. Apart from Take, the methods only append to it, and nothing checks that
    // brackets and commas match: that rests on the order of the calls.
    std::string out_;
};

// The page gets these words, not the enum's numbers, so reordering the enum changes nothing for
// it. A kind without a case here would go out as an empty string.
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
    }
    return "";
}

// What a slider sets, as the page's tests name a run's settings.
const char* SettingName(layout::Setting setting)
{
    switch (setting) {
    case layout::Setting::FieldB1: return "fieldB1";
    case layout::Setting::Dispersion: return "dispersion";
    case layout::Setting::TargetTop: return "targetTop";
    case layout::Setting::FieldB3: return "fieldB3";
    }
    return "";
}

void WriteControl(Json& json, const layout::Control& control)
{
    const Rect& box = control.box;
    json.Raw("{").Key("name").String(control.name);
    json.Raw(",").Key("parent").String(control.parent);
    json.Raw(",").Key("kind").String(KindName(control.kind));
    json.Raw(",").Key("box").Box(box.left, box.top, box.width, box.height);
    json.Raw(",").Key("caption").Text("Window", control.caption);
    json.Raw(",").Key("tabOrder").Int(control.tabOrder);
    // Other kinds get no "slider" key at all, not a null one, so a reader has to look at the kind
    // or test for the key.
    if (control.kind == layout::Kind::Slider) {
        const layout::Slider& s = control.slider;
        json.Raw(",").Key("slider").Raw("{").Key("vertical").Bool(s.vertical);
        json.Raw(",").Key("minimum").Int(s.minimum).Raw(",").Key("maximum").Int(s.maximum);
        json.Raw(",").Key("start").Int(s.start);
        json.Raw(",").Key("smallChange").Int(s.smallChange).Raw(",").Key("largeChange").Int(s.largeChange);
        // Closes only the slider's object; the control's own brace follows for every kind.
        json.Raw("}");
    }
    json.Raw("}");
}

// Writes three members of the outer object, "window", "fonts" and "paintArea", with neither the
// braces around them nor a comma at either end. The other section writers keep to the same rule,
// and LayoutJson adds what goes between them.
void WriteWindow(Json& json)
{
    json.Key("window").Raw("{");
    json.Key("title").Text("Window", texts::windowTitle);
    json.Raw(",").Key("clientWidth").Int(layout::clientWidth);
    json.Raw(",").Key("clientHeight").Int(layout::clientHeight);
    json.Raw(",").Key("colour").Colour(layout::windowColour);
    json.Raw(",").Key("panelColour").Colour(layout::panelColour);
    json.Raw(",").Key("targetColour").Colour(layout::targetColour);
    json.Raw("}");

    json.Raw(",").Key("fonts").Raw("{");
    json.Key("window").Font(layout::windowFont);
    json.Raw(",").Key("caption").Font(layout::captionFont);
    json.Raw(",").Key("status").Font(layout::statusFont);
    json.Raw(",").Key("button").Font(layout::buttonFont);
    json.Raw(",").Key("credit").Font(layout::creditFont);
    json.Raw(",").Key("readout").Font(layout::readoutFont);
    json.Raw(",").Key("result").Font(layout::resultFont);
    json.Raw("}");

    json.Raw(",").Key("paintArea").Box(paintArea::left, paintArea::top, paintArea::width, paintArea::height);
}

// A list of control names.
template <typename Names>
void WriteNames(Json& json, const char* key, const Names& names)
{
    // Names may be any range whose elements convert to string_view. Two names A and B give
    // "key":["A","B"]; an empty range gives "key":[], so the key is there in either case.
    json.Key(key).Raw("[");
    bool first = true;
    for (const std::string_view name : names) {
        json.Raw(first ? "" : ",").String(name);
        first = false;
    }
    json.Raw("]");
}

// Something of each slider's, by the slider's name.
template <typename Partner>
void WriteSliderMap(Json& json, const char* key, Partner partner)
{
    json.Key(key).Raw("{");
    bool first = true;
    // The slider's name is the key and partner's answer the value, written before the next role is
    // asked. JSON.parse keeps the last of two equal keys, so a slider with two roles would show
    // the page only the later one.
    for (const layout::SliderRole& role : layout::sliderRoles) {
        json.Raw(first ? "" : ",").Key(role.slider).String(partner(role));
        first = false;
    }
    json.Raw("}");
}

void WriteControls(Json& json)
{
    json.Key("controls").Raw("[");
    bool first = true;
    for (const layout::Control& control : layout::controls) {
        json.Raw(first ? "" : ",");
        WriteControl(json, control);
        first = false;
    }
    json.Raw("]");

    json.Raw(",");
    // This list of names stands beside "controls" in the outer object; the "tabOrder" inside a
    // control is that control's number.
    WriteNames(json, "tabOrder", layout::tabOrder);

    json.Raw(",");
    WriteNames(json, "announcedLabels", layout::announcedLabels);
    json.Raw(",");
    WriteSliderMap(json, "sliderCaptions", [](const layout::SliderRole& role) { return role.caption; });
    json.Raw(",");
    WriteSliderMap(json, "sliderReadouts", [](const layout::SliderRole& role) { return role.readout; });
    json.Raw(",");
    WriteSliderMap(json, "sliderSettings", [](const layout::SliderRole& role) { return SettingName(role.setting); });

    json.Raw(",").Key("descriptions").Raw("[");
    // Set again because the controls' loop left it false; otherwise the list would begin with a
    // comma and the whole document would not parse.
    first = true;
    for (const texts::Description& d : texts::descriptions) {
        json.Raw(first ? "{" : ",{").Key("control").String(d.control);
        json.Raw(",").Key("name").Text("Accessibility", d.name);
        json.Raw(",").Key("description").Text("Accessibility", d.description).Raw("}");
        first = false;
    }
    json.Raw("]");
}

void WriteTexts(Json& json)
{
    json.Key("endScreen").Raw("{");
    json.Key("ended").Text("end_screen", texts::programEnded);
    json.Raw(",").Key("restart").Text("end_screen", texts::startAgain);
    json.Raw("}");

    // The menu behind "Extras", each item with the keys that do the same.
    json.Raw(",").Key("menu").Raw("{").Key("items").Raw("[");
    // Each pair is an item's text and the text of its keys; nullptr goes through Text and reaches
    // the page as "keys":null.
    const std::pair<const char*, const char*> items[] = {{texts::readingsItem, nullptr},
                                                         {texts::copyPictureItem, texts::copyPictureKeys},
                                                         {texts::savePictureItem, texts::savePictureKeys},
                                                         {texts::shareItem, nullptr},
                                                         {texts::bandsItem, texts::bandsKeys},
                                                         {texts::mapItem, texts::mapKeys}};
    bool firstItem = true;
    for (const auto& [item, keys] : items) {
        json.Raw(firstItem ? "{" : ",{").Key("text").Text("Menu", item).Raw(",").Key("keys").Text("Menu", keys).Raw("}");
        firstItem = false;
    }
    json.Raw("]");
    // After a separator, a task of each level, in the levels' order (tasks.h
    // numbers them from 1).
    json.Raw(",").Key("taskItems").Raw("[");
    // Counts the levels and also marks the first item, which has no comma before it. The numbers
    // come from the order of taskItems alone: the first gets 1, the second 2. The number is what
    // bahnwender_model_OpenTaskOfLevel casts to a level, so moving an item moves its level.
    int level = 1;
    for (const char* item : texts::taskItems) {
        json.Raw(level == 1 ? "{" : ",{").Key("text").Text("Menu", item).Raw(",").Key("level").Int(level).Raw("}");
        ++level;
    }
    json.Raw("]");
    json.Raw(",").Key("openedAtStart").Text("Menu", texts::openedAtStart);
    json.Raw("}");
    // The comma is appended while the arguments are evaluated, so it stands before the key. The
    // list of panels is a temporary that lives until WriteNames returns.
    WriteNames(json.Raw(","), "pages", [] {
        std::vector<std::string_view> panels;
        for (const layout::Page& page : layout::pages)
            panels.push_back(page.panel);
        return panels;
    }());
    json.Raw(",").Key("pageBacks").Raw("{");
    // Used again for another object, so it has to be reset after the menu's items.
    firstItem = true;
    for (const layout::Page& page : layout::pages) {
        json.Raw(firstItem ? "" : ",").Key(page.panel).String(page.back);
        firstItem = false;
    }
    json.Raw("}");
    json.Raw(",");
    WriteNames(json, "bandControls", layout::bandControls);
    json.Raw(",").Key("spokenLabel").String(layout::spokenLabel);
    const layout::TaskStrip& strip = layout::taskStrip;
    // The strip's members are names of controls, not texts to show, so they go out as plain
    // strings without a scope.
    json.Raw(",").Key("taskStrip").Raw("{").Key("panel").String(strip.panel);
    json.Raw(",").Key("task").String(strip.task).Raw(",").Key("feedback").String(strip.feedback);
    json.Raw(",").Key("check").String(strip.check).Raw(",").Key("solution").String(strip.solution);
    json.Raw(",").Key("end").String(strip.end).Raw("}");

    json.Raw(",").Key("infoPage").Raw("{");
    json.Key("heading").Text("InfoPage", infoPage::heading);
    json.Raw(",").Key("paragraphs").Raw("[");
    bool first = true;
    for (const char* paragraph : infoPage::paragraphs) {
        json.Raw(first ? "" : ",").Text("InfoPage", paragraph);
        first = false;
    }
    json.Raw("]");
    json.Raw(",").Key("diagramCaption").Text("InfoPage", infoPage::diagramCaption);
    const Rect& crop = infoPage::diagramCrop;
    json.Raw(",").Key("diagramCrop").Box(crop.left, crop.top, crop.width, crop.height);
    json.Raw("}");
}

// The last section, so only the outer brace follows it. The target goes out as a whole box, where
// a worker's job carries just its top.
void WriteRun(Json& json)
{
    const RunSettings& example = exampleSettings;
    json.Key("exampleSettings").Raw("{");
    json.Key("fieldB1Position").Int(example.fieldB1Position);
    json.Raw(",").Key("fieldB3Position").Int(example.fieldB3Position);
    json.Raw(",").Key("dispersionPosition").Int(example.dispersionPosition);
    json.Raw(",").Key("target").Box(example.target.left, example.target.top, example.target.width, example.target.height);
    json.Raw("}");
}

} // namespace

// Nothing here depends on the page's language, as texts go out as scope and source. That lets
// bahnwender_layout_json make the document once and keep it; a translated text put in here would
// stay in the language of the first call.
std::string LayoutJson()
{
    Json json;
    json.Raw("{");
    WriteWindow(json);
    json.Raw(",");
    WriteControls(json);
    json.Raw(",");
    WriteTexts(json);
    json.Raw(",");
    WriteRun(json);
    json.Raw("}");
    return json.Take();
}

// The changes mostly name what changed, and the model supplies what it is now: a slider in moved
// gets its present Position. So the model must already have done the action, and no other action
// may come between. Every key is written each time, with an empty list, empty object or null where
// nothing changed.
std::string ChangesJson(const WindowModel& model, const WindowChanges& changes)
{
    Json json;
    json.Raw("{").Key("moved").Raw("{");
    bool first = true;
    for (const std::string_view slider : changes.moved) {
        json.Raw(first ? "" : ",").Key(slider).Int(model.Position(slider));
        first = false;
    }
    // A slider's value in words changes with its readout, and only then:
    // the page tells screen readers the value, and the result on its own.
    json.Raw("},").Key("values").Raw("{");
    first = true;
    for (const layout::SliderRole& role : layout::sliderRoles) {
        // Found by the readout's name but written under the slider's, so one changed readout
        // appears twice: as a label in "texts" and as its slider's words here.
        if (!WindowChanges::Has(changes.texts, role.readout))
            continue;
        json.Raw(first ? "" : ",").Key(role.slider).String(model.AccessibleValue(role.slider));
        first = false;
    }
    json.Raw("},").Key("texts").Raw("{");
    first = true;
    for (const std::string_view label : changes.texts) {
        json.Raw(first ? "" : ",").Key(label).String(model.Text(label));
        first = false;
    }
    json.Raw("},");
    WriteNames(json, "shown", changes.shown);
    json.Raw(",");
    WriteNames(json, "hidden", changes.hidden);
    json.Raw(",");
    WriteNames(json, "disabled", changes.disabled);
    json.Raw(",");
    WriteNames(json, "enabled", changes.enabled);
    // Written after every action, changed or not, so it is the present state rather than a change.
    json.Raw(",").Key("taskOpen").Bool(model.TaskOpen());
    const Rect target = model.TargetBox();
    json.Raw(",").Key("target");
    // The box comes from the model, which has one whether or not it moved; null tells the page to
    // leave the target where it is.
    if (changes.targetMoved)
        json.Box(target.left, target.top, target.width, target.height);
    else
        json.Raw("null");
    json.Raw(",").Key("traces");
    if (changes.traces.IsEmpty())
        json.Raw("null");
    else
        json.Box(changes.traces.left, changes.traces.top, changes.traces.width, changes.traces.height);
    json.Raw(",").Key("focus").String(changes.focus);
    json.Raw(",").Key("close").Bool(changes.close);
    json.Raw(",").Key("runs").Int(changes.runs);
    json.Raw(",");
    WriteNames(json, "pictures", changes.pictures);
    json.Raw(",").Key("announcement").String(changes.announcement);
    json.Raw(",").Key("bandsWanted").Bool(changes.bandsWanted);
    json.Raw(",").Key("mapWanted").Bool(changes.mapWanted);
    json.Raw(",").Key("described").Raw("{");
    first = true;
    for (const std::string_view control : changes.described) {
        json.Raw(first ? "" : ",").Key(control).String(model.AccessibleDescription(control));
        first = false;
    }
    json.Raw("}");
    // Must stay the last character: bahnwender_model_open removes it, appends "settingError" and
    // closes the object again.
    json.Raw("}");
    return json.Take();
}

// The result includes its quotes, so a caller puts it straight after a colon. Take returns by
// value, so the text outlives the temporary writer.
std::string JsonString(std::string_view text)
{
    return Json().String(text).Take();
}

std::string TracesJson(const std::vector<std::vector<Pixel>>& polylines)
{
    Json json;
    json.Raw("[");
    bool firstTrace = true;
    for (const std::vector<Pixel>& trace : polylines) {
        json.Raw(firstTrace ? "[" : ",[");
        // Each point adds two numbers, so a reader steps by two. Traces (1,2),(3,4) and (5,6) give
        // [[1,2,3,4],[5,6]]; a trace without points gives [] and keeps its place in the list.
        for (std::size_t k = 0; k < trace.size(); ++k)
            json.Raw(k == 0 ? "" : ",").Int(trace[k].px).Raw(",").Int(trace[k].py);
        json.Raw("]");
        firstTrace = false;
    }
    json.Raw("]");
    return json.Take();
}

} // namespace bahnwender::web
