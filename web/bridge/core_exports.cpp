// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the web page calls it: a few plain C functions over the
// WebAssembly memory. This is the one file that knows it is compiled by
// emscripten. Everything that is text goes through one function,
// bahnwender_call, by name: the window model's actions (WindowModel::Act,
// which grows with the model, not here), the questions the page asks of a
// model, and those of the core as a whole. Pictures are read by the page
// where they lie in memory.
#include "core/base/paint_area.h"
#include "core/hits/hit_counts.h"
#include "core/lessons/lesson.h"
#include "core/lessons/readings.h"
#include "core/lessons/setting_text.h"
#include "core/physics/field_map.h"
#include "core/physics/info_diagram.h"
#include "core/texts/language.h"
#include "core/texts/translator.h"
#include "core/window/handout.h"
#include "core/window/window_model.h"
#include "web/bridge/desk_data.h"
#include "web/bridge/field_map_runs.h"
#include "web/bridge/json.h"
#include "web/bridge/page_data.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace bahnwender;
using web::JsonValue;

// The field map picture as a canvas's RGBA pixels, from the runs compiled
// in: the core (the page's and each worker's) has it before the page has
// built anything, with no PNG to decode. The page shows these very bytes,
// and the field map reads them: one copy, as each fresh megabyte costs a
// starting page milliseconds.
const std::uint8_t* FieldMapRgba()
{
    static const std::vector<std::uint32_t> rgba = [] {
        if (web::fieldMapRunsWidth != paintArea::width || web::fieldMapRunsHeight != paintArea::height)
            __builtin_trap(); // a field map of another size than the paint area's
        std::vector<std::uint32_t> pixels(std::size_t(paintArea::width) * paintArea::height);
        web::ExpandFieldMapRunsRgba(reinterpret_cast<std::uint8_t*>(pixels.data()));
        return pixels;
    }();
    return reinterpret_cast<const std::uint8_t*>(rgba.data());
}

const FieldMap& TheFieldMap()
{
    static const FieldMap fieldMap(PictureView{paintArea::width, paintArea::height, 4 * paintArea::width, FieldMapRgba(), 4});
    return fieldMap;
}

// The page's language: empty for German, the program's own; the page hands
// over its catalogue when the browser prefers another.
Catalogue& TheCatalogue()
{
    static Catalogue catalogue;
    return catalogue;
}

// A text handed back to the page lives until the next call that hands one
// back: the page copies it into a JavaScript string at once.
const char* HandBack(std::string text)
{
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

// The counts a worker hands back, written here by the page before it calls
// BandsReady or MapReady, and where a worker's core leaves what it counted.
std::vector<std::uint8_t>& HitCounts()
{
    static std::vector<std::uint8_t> counts;
    return counts;
}

// The page's main thread and each worker have one thread and no AVX2, and
// can start no other; a worker is stopped from outside (the page ends it)
// rather than by the flag.
const HitOptions singleThread{1, Kernel::Scalar};

RunSettings SettingsOf(int b1, int b3, int dispersion, int targetTop)
{
    RunSettings settings;
    settings.fieldB1Position = b1;
    settings.fieldB3Position = b3;
    settings.dispersionPosition = dispersion;
    settings.target = TargetAt(targetTop);
    return settings;
}

std::string_view TextOf(const JsonValue& arguments, std::string_view name)
{
    const JsonValue* member = arguments.Member(name);
    return member ? member->StringOr({}) : std::string_view();
}

long long NumberOf(const JsonValue& arguments, std::string_view name)
{
    const JsonValue* member = arguments.Member(name);
    return member ? static_cast<long long>(member->NumberOr(0)) : 0;
}

std::string Error(std::string_view what)
{
    return "{\"error\":" + web::JsonString(what) + "}";
}

// What the page asks of the core as a whole, before any window.
std::optional<std::string> AskCore(std::string_view name, const JsonValue& arguments)
{
    if (name == "layout")
        return web::LayoutJson(TheCatalogue(), TheCatalogue().Of());
    // {text}: the language a setting's text (or an address) names, "" for
    // none: the page opens in a link's language, also where another part
    // of the link is refused, so that it says so in that language.
    if (name == "languageOfSetting") {
        const std::optional<Language> language = LanguageNamedIn(TextOf(arguments, "text"));
        return web::JsonString(language ? LanguageCode(*language) : "");
    }
    // The longest setting's text the core reads: the page cuts what is
    // longer to one character more before handing it over.
    if (name == "longestSettingText")
        return std::to_string(longestSettingText);
    if (name == "exampleTraces")
        return web::TracesJson(DiagramTraces(TheFieldMap()));
    // {languages: [...]}: the browser's, most preferred first.
    if (name == "chooseLanguage") {
        std::vector<std::string> list;
        if (const JsonValue* languages = arguments.Member("languages"))
            for (const JsonValue& language : languages->ItemsOf())
                list.emplace_back(language.StringOr({}));
        return web::JsonString(LanguageCode(ChooseLanguage(list)));
    }
    // {language: "fr", catalogue: {scope: {German source: translation, or a
    // counted text's forms as a list}}}: the page's language.
    if (name == "setCatalogue") {
        const JsonValue* code = arguments.Member("language");
        TheCatalogue() = Catalogue(LanguageOfTag(code ? code->StringOr({}) : "").value_or(Language::German));
        if (const JsonValue* catalogue = arguments.Member("catalogue"))
            for (const auto& [scope, messages] : catalogue->MembersOf())
                for (const auto& [source, translation] : messages.MembersOf()) {
                    if (translation.IsString()) {
                        TheCatalogue().Add(scope, source, std::string(translation.StringOr({})));
                        continue;
                    }
                    std::vector<std::string> forms;
                    for (const JsonValue& form : translation.ItemsOf())
                        forms.emplace_back(form.StringOr({}));
                    TheCatalogue().AddForms(scope, source, std::move(forms));
                }
        return "null";
    }
    return std::nullopt;
}

// What the page asks of a window's model, besides its actions.
std::optional<std::string> AskModel(WindowModel& model, std::string_view name, const JsonValue& arguments)
{
    if (name == "everything")
        return web::ChangesJson(model, model.Everything());
    if (name == "settingText")
        return web::JsonString(WriteSetting(model.CurrentSetting()));
    if (name == "pictureCaption")
        return web::JsonString(PictureCaption(model));
    if (name == "pictureFileName")
        return web::JsonString(PictureFileName(model.CurrentSetting()));
    if (name == "readingsTable")
        return web::JsonString(model.ReadingsText());
    // A lesson's record (web/bridge/page_data.h), its summary's table, and
    // the short text that ResumeLesson opens again; null and "" without one.
    if (name == "lesson")
        return web::LessonJson(model.CurrentLesson());
    if (name == "lessonTable")
        return web::JsonString(model.LessonText());
    if (name == "lessonSuspendData")
        return web::JsonString(model.LessonSuspendData());
    // {text}: the task numbers of the lesson a saved state (ResumeLesson's
    // text) holds, or null for a text that is no lesson's.
    if (name == "lessonNumbersIn") {
        const std::optional<Lesson::Resumed> resumed = Lesson::Resume(TextOf(arguments, "text"));
        if (!resumed)
            return "null";
        web::JsonWriter json;
        json.Open('[');
        for (const int number : resumed->lesson.Numbers())
            json.Next().Int(number);
        json.Close(']');
        return json.Take();
    }
    // The summary page's boxes for the lesson as long as it is:
    // {control: [left, top, width, height]}.
    if (name == "lessonPage") {
        const Lesson* lesson = model.CurrentLesson();
        const layout::LessonPageBoxes boxes = layout::LessonPageFor(lesson ? lesson->Tasks().size() : 1);
        web::JsonWriter json;
        json.Open('{');
        json.Next().Key(layout::lessonPage.panel).Box(boxes.panel);
        json.Next().Key(layout::lessonBar.table).Box(boxes.table);
        json.Next().Key(layout::lessonBar.copy).Box(boxes.copy);
        json.Next().Key(layout::lessonPage.back).Box(boxes.back);
        json.Close('}');
        return json.Take();
    }
    if (name == "bandJob")
        return web::HitJobJson(model.BandJob());
    if (name == "mapJob")
        return web::HitJobJson(model.MapJob());
    if (name == "mapCell") {
        const Pixel cell = model.MapCell();
        return "{\"column\":" + std::to_string(cell.px) + ",\"row\":" + std::to_string(cell.py) + "}";
    }
    // {first: column, second: row from the bottom}
    if (name == "mapCellText")
        return web::JsonString(model.MapCellText(int(NumberOf(arguments, "first")), int(NumberOf(arguments, "second"))));
    // What the entry of a task's number asks for as it opens:
    // {caption, text, longest, list}.
    if (name == "taskEntry") {
        const WindowModel::EntryRequest entry = model.Entry();
        web::JsonWriter json;
        json.Open('{');
        json.Next().Key("caption").String(entry.caption);
        json.Next().Key("text").String(entry.text);
        json.Next().Key("longest").Int(entry.longest);
        json.Next().Key("list").Bool(entry.list);
        json.Close('}');
        return json.Take();
    }
    if (name == "runs")
        return std::to_string(model.Runs());
    // The teacher's desk. {text: a composer's list}: its lines as shown.
    if (name == "listLines") {
        web::JsonWriter json;
        json.Open('[');
        for (const std::string& line : model.ListLines(TextOf(arguments, "text")))
            json.Next().String(line);
        json.Close(']');
        return json.Take();
    }
    // The composer's offered tasks' and chosen tasks' numbers, in the lists' order.
    if (name == "composerNumbers") {
        web::JsonWriter json;
        json.Open('[');
        for (std::size_t level = 1; level <= LessonComposer::levels; ++level) {
            json.Next().Open('[');
            for (const ComposerTask& task : model.Composer().Offered(tasks::Level(level)))
                json.Next().Int(task.number);
            json.Close(']');
        }
        json.Next().Open('[');
        for (const int number : model.Composer().Numbers())
            json.Next().Int(number);
        json.Close(']');
        json.Close(']');
        return json.Take();
    }
    // What the hand-out page's QR code holds; "" for none.
    if (name == "handoutCode")
        return web::JsonString(model.HandoutCode());
    // {numbers: [task], solutions: bool, text: the page's address}
    if (name == "worksheet") {
        std::vector<int> numbers;
        if (const JsonValue* list = arguments.Member("numbers"))
            for (const JsonValue& number : list->ItemsOf())
                numbers.push_back(int(number.NumberOr(0)));
        const JsonValue* solutions = arguments.Member("solutions");
        return web::WorksheetJson(model, numbers, solutions && solutions->NumberOr(0) != 0, TextOf(arguments, "text"));
    }
    if (name == "mapPlot")
        return web::MapPlotJson(model.MapPlot());
    // The counts a worker made, in the hit counts' room: {generation, b1, b3}
    // counts of each band (0 for a band the job did not ask for); a result
    // for an older generation changes nothing.
    if (name == "BandsReady") {
        const std::vector<std::uint8_t>& counts = HitCounts();
        const long long b1 = NumberOf(arguments, "b1"), b3 = NumberOf(arguments, "b3");
        HitBands bands;
        if (b1 >= 0 && b3 >= 0 && std::size_t(b1 + b3) <= counts.size()) {
            bands.b1.assign(counts.begin(), counts.begin() + b1);
            bands.b3.assign(counts.begin() + b1, counts.begin() + b1 + b3);
        }
        return web::ChangesJson(model, model.BandsReady(std::uint64_t(NumberOf(arguments, "generation")), bands));
    }
    // {generation, columns, rows}
    if (name == "MapReady") {
        HitMap map;
        map.columns = int(NumberOf(arguments, "columns"));
        map.rows = int(NumberOf(arguments, "rows"));
        if (map.columns > 0 && map.rows > 0 && std::size_t(map.columns) * std::size_t(map.rows) <= HitCounts().size())
            map.counts.assign(HitCounts().begin(), HitCounts().begin() + std::ptrdiff_t(map.columns) * map.rows);
        else
            map = {};
        return web::ChangesJson(model, model.MapReady(std::uint64_t(NumberOf(arguments, "generation")), map));
    }
    // {generation}: a worker's count failed (the core ran out of memory, the
    // worker died); the band or the map says so until the next change.
    if (name == "BandsFailed")
        return web::ChangesJson(model, model.BandsFailed(std::uint64_t(NumberOf(arguments, "generation"))));
    if (name == "MapFailed")
        return web::ChangesJson(model, model.MapFailed(std::uint64_t(NumberOf(arguments, "generation"))));
    return std::nullopt;
}

} // namespace

extern "C" {

// One call by name, with its arguments as a JSON object; the answer is JSON.
// With a model: one of the model's actions (WindowModel::Act, arguments
// {text, first, second, pick}), answered with what changed
// (web/bridge/page_data.h), or a question about the model; without one
// (null): a question of the core as a whole. A name that is none of these
// is answered with {"error": ...}.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_call(WindowModel* model, const char* name, const char* argumentsJson)
{
    const std::optional<JsonValue> arguments = JsonValue::Parse(argumentsJson ? argumentsJson : "{}");
    if (!arguments || !arguments->IsObject())
        return HandBack(Error("the arguments are not a JSON object"));
    if (!model) {
        std::optional<std::string> answer = AskCore(name, *arguments);
        return HandBack(answer ? std::move(*answer) : Error(std::string("no such call: ") + name));
    }
    if (IsActionName(name)) {
        ActionArguments action;
        action.text = TextOf(*arguments, "text");
        action.first = int(NumberOf(*arguments, "first"));
        action.second = int(NumberOf(*arguments, "second"));
        action.pick = std::uint32_t(NumberOf(*arguments, "pick"));
        return HandBack(web::ChangesJson(*model, *model->Act(name, action)));
    }
    std::optional<std::string> answer = AskModel(*model, name, *arguments);
    return HandBack(answer ? std::move(*answer) : Error(std::string("no such call: ") + name));
}

// A window's model, in the page's language and with its decimal separator;
// one for each window the page shows, destroyed when the window goes.
EMSCRIPTEN_KEEPALIVE WindowModel* bahnwender_model_create(const char* decimalSeparator)
{
    auto* model = new WindowModel(TheFieldMap(), TheCatalogue(), decimalSeparator);
    model->SetHitOptions(singleThread);
    return model;
}

EMSCRIPTEN_KEEPALIVE void bahnwender_model_destroy(WindowModel* model)
{
    delete model;
}

// RGBA pixels where they lie, ready to be a canvas's image data, in the size
// of their box: of a model, its traces' layer ("PaintBox1") and the
// pictures it draws (the bands, the map, the legend); without one, the
// field map ("Image1"). They stay where they are: the memory never grows.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* bahnwender_pixels(const WindowModel* model, const char* picture)
{
    const std::string_view name = picture;
    if (!model)
        return name == "Image1" ? FieldMapRgba() : nullptr;
    if (name == "PaintBox1")
        return model->Layer().Rgba();
    for (const char* drawn : layout::modelPictures)
        if (name == drawn)
            return model->Pixels(name).data();
    return nullptr;
}

// Room for `size` counts, where the page writes what a worker computed.
EMSCRIPTEN_KEEPALIVE std::uint8_t* bahnwender_hit_counts(int size)
{
    HitCounts().assign(std::size_t(size > 0 ? size : 0), 0);
    return HitCounts().data();
}

// In a worker: positions first to end - 1 of the band of B1 (slider 1) or
// B3 (slider 3), in the hit counts' room. The trace table is kept for the
// next piece, which mostly has the same target.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* bahnwender_compute_band_part(int b1, int b3, int dispersion, int targetTop,
                                                                    int slider, int first, int end)
{
    static const FieldBitmap bitmap(TheFieldMap());
    static std::optional<TraceTable> table;
    const RunSettings settings = SettingsOf(b1, b3, dispersion, targetTop);
    if (!table || table->Target() != settings.target)
        table.emplace(bitmap, settings.target);
    HitCounts() = ComputeBandPart(settings, bitmap, *table, slider == 1 ? Slider::B1 : Slider::B3, first, end,
                                  singleThread.kernel);
    return HitCounts().data();
}

// In a worker: the map, row after row from the smallest B3, in the hit counts' room.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* bahnwender_compute_map(int b1, int b3, int dispersion, int targetTop,
                                                              int columns, int rows)
{
    static const FieldBitmap bitmap(TheFieldMap());
    const std::atomic<bool> never{false};
    const std::optional<HitMap> map = ComputeMap(SettingsOf(b1, b3, dispersion, targetTop), bitmap,
                                                 MapSize{columns, rows}, never, singleThread);
    HitCounts() = map->counts;
    return HitCounts().data();
}

} // extern "C"
