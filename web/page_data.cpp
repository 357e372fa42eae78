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

namespace bahnwender::web {

namespace {

namespace layout = bahnwender::layout;

// A tiny writer: the document is small and made once per page load, so
// plain string appends do.
class Json {
public:
    Json& Raw(std::string_view text)
    {
        out_ += text;
        return *this;
    }

    Json& String(std::string_view text)
    {
        out_ += '"';
        for (const char ch : text) {
            switch (ch) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            default:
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
    Json& Key(std::string_view key) { return String(key).Raw(":"); }

    // A text to be shown in the user's language: the German source and the
    // catalogue scope it is filed under (the first argument of its
    // QT_TRANSLATE_NOOP).
    Json& Text(const char* scope, const char* source)
    {
        if (!source)
            return Raw("null");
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

    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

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
    if (control.kind == layout::Kind::Slider) {
        const layout::Slider& s = control.slider;
        json.Raw(",").Key("slider").Raw("{").Key("vertical").Bool(s.vertical);
        json.Raw(",").Key("minimum").Int(s.minimum).Raw(",").Key("maximum").Int(s.maximum);
        json.Raw(",").Key("start").Int(s.start);
        json.Raw(",").Key("smallChange").Int(s.smallChange).Raw(",").Key("largeChange").Int(s.largeChange);
        json.Raw("}");
    }
    json.Raw("}");
}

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
template <std::size_t count>
void WriteNames(Json& json, const char* key, const char* const (&names)[count])
{
    json.Key(key).Raw("[");
    for (std::size_t i = 0; i < count; ++i)
        json.Raw(i == 0 ? "" : ",").String(names[i]);
    json.Raw("]");
}

// Each slider's partner control, by the slider's name.
template <typename Pair, std::size_t count>
void WriteSliderMap(Json& json, const char* key, const Pair (&pairs)[count], const char* Pair::*partner)
{
    json.Key(key).Raw("{");
    for (std::size_t i = 0; i < count; ++i)
        json.Raw(i == 0 ? "" : ",").Key(pairs[i].slider).String(pairs[i].*partner);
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
    WriteNames(json, "tabOrder", layout::tabOrder);

    json.Raw(",");
    WriteNames(json, "announcedLabels", layout::announcedLabels);
    json.Raw(",");
    WriteSliderMap(json, "sliderCaptions", layout::sliderRoles, &layout::SliderRole::caption);
    json.Raw(",");
    WriteSliderMap(json, "sliderReadouts", layout::sliderRoles, &layout::SliderRole::readout);

    json.Raw(",").Key("descriptions").Raw("[");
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
    json.Key("texts").Raw("{");
    json.Key("monoenergetic").Text("Status", texts::monoenergetic);
    json.Raw(",").Key("speedDispersion").Text("Status", texts::speedDispersion);
    json.Raw(",").Key("onTarget").Text("Status", texts::onTarget);
    json.Raw(",").Key("fieldB1Readout").Text("Readouts", texts::fieldB1Readout);
    json.Raw(",").Key("fieldB3Readout").Text("Readouts", texts::fieldB3Readout);
    json.Raw(",").Key("targetReadout").Text("Readouts", texts::targetReadout);
    json.Raw("}");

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

void WriteRun(Json& json)
{
    const RunSettings& example = exampleSettings;
    json.Key("particlesPerRun").Int(particlesPerRun);
    json.Raw(",").Key("exampleSettings").Raw("{");
    json.Key("fieldB1Position").Int(example.fieldB1Position);
    json.Raw(",").Key("fieldB3Position").Int(example.fieldB3Position);
    json.Raw(",").Key("dispersionPosition").Int(example.dispersionPosition);
    json.Raw(",").Key("target").Box(example.target.left, example.target.top, example.target.width, example.target.height);
    json.Raw("}");
}

} // namespace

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

std::string TracesJson(const std::vector<std::vector<Pixel>>& polylines)
{
    Json json;
    json.Raw("[");
    bool firstTrace = true;
    for (const std::vector<Pixel>& trace : polylines) {
        json.Raw(firstTrace ? "[" : ",[");
        for (std::size_t k = 0; k < trace.size(); ++k)
            json.Raw(k == 0 ? "" : ",").Int(trace[k].px).Raw(",").Int(trace[k].py);
        json.Raw("]");
        firstTrace = false;
    }
    json.Raw("]");
    return json.Take();
}

} // namespace bahnwender::web
