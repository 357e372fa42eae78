// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the web page calls it: plain C functions over the WebAssembly
// memory. This is the one file that knows it is compiled by emscripten; the
// page (web/core.mjs) reads the layer's pixels and the JSON texts straight
// out of memory.
#include "simulation/field_map.h"
#include "simulation/handout.h"
#include "simulation/hit_counts.h"
#include "simulation/readings.h"
#include "simulation/setting_text.h"
#include "simulation/info_diagram.h"
#include "simulation/tasks.h"
#include "simulation/language.h"
#include "simulation/paint_area.h"
#include "simulation/translator.h"
#include "simulation/window_model.h"
#include "web/field_map_runs.h"
#include "web/page_data.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace bahnwender;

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

// The page's language: empty for German, the program's own; the English
// catalogue's entries when the browser prefers English.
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

const char* Changes(const WindowModel* model, const WindowChanges& changes)
{
    return HandBack(web::ChangesJson(*model, changes));
}

// The counts a worker hands back, written here by the page before it calls
// BandsReady or MapReady.
std::vector<std::uint8_t>& HitCounts()
{
    static std::vector<std::uint8_t> counts;
    return counts;
}

RunSettings SettingsOf(int b1, int b3, int dispersion, int targetTop)
{
    RunSettings settings;
    settings.fieldB1Position = b1;
    settings.fieldB3Position = b3;
    settings.dispersionPosition = dispersion;
    settings.target = TargetAt(targetTop);
    return settings;
}

// The page's main thread and each worker have one thread and no AVX2, and
// can start no other; a worker is stopped from outside (the page ends it)
// rather than by the flag.
const HitOptions singleThread{1, Kernel::Scalar};

const char* JobJson(const WindowModel::HitJob& job)
{
    const RunSettings& s = job.settings;
    return HandBack("{\"generation\":" + std::to_string(job.generation) + ",\"b1\":" +
                    std::to_string(s.fieldB1Position) + ",\"b3\":" + std::to_string(s.fieldB3Position) +
                    ",\"dispersion\":" + std::to_string(s.dispersionPosition) +
                    ",\"targetTop\":" + std::to_string(s.target.top) + ",\"b1Band\":" +
                    (job.b1Band ? "true" : "false") + ",\"b3Band\":" + (job.b3Band ? "true" : "false") + "}");
}

} // namespace

extern "C" {

// The field map as a canvas's RGBA image data, for the page to show.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* bahnwender_field_map_rgba()
{
    return FieldMapRgba();
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_layout_json()
{
    static const std::string json = web::LayoutJson();
    return json.c_str();
}

// The example run's traces for the info page's diagram, with the target
// where the example leaves it.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_example_traces_json()
{
    return HandBack(web::TracesJson(DiagramTraces(TheFieldMap())));
}

// "de" or "en" for the browser's languages, one a line, most preferred first.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_choose_language(const char* languages)
{
    std::vector<std::string> list;
    for (std::string_view rest = languages; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        list.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return LanguageCode(ChooseLanguage(list));
}

// One entry of the catalogue the page carries, before the first model is made.
EMSCRIPTEN_KEEPALIVE void bahnwender_add_translation(const char* scope, const char* source, const char* translation)
{
    TheCatalogue().Add(scope, source, translation);
}

// A text of the layout table, in the page's language.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_translate(const char* scope, const char* source)
{
    return HandBack(TheCatalogue().Translate(scope, source));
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

// The layer's RGBA bytes, ready to be a canvas's image data. They stay where
// they are for the model's life: the memory never grows.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* bahnwender_model_layer_pixels(const WindowModel* model)
{
    return model->Layer().Rgba();
}

EMSCRIPTEN_KEEPALIVE int bahnwender_model_runs(const WindowModel* model)
{
    return model->Runs();
}

// The whole window as one change, in the form of what an action changed
// (web/page_data.h): what a new window shows first.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_everything(const WindowModel* model)
{
    return Changes(model, model->Everything());
}

// The window's actions, under their handlers' names; each returns what changed.

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button1Click(WindowModel* model)
{
    return Changes(model, model->Button1Click());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button2Click(WindowModel* model)
{
    return Changes(model, model->Button2Click());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button3Click(WindowModel* model)
{
    return Changes(model, model->Button3Click());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button4Click(WindowModel* model)
{
    return Changes(model, model->Button4Click());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button5Click(WindowModel* model)
{
    return Changes(model, model->Button5Click());
}

// byDrag: the thumb was dragged, which passes many positions; only a key
// or a click has its run's result announced.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_slider_moved(WindowModel* model, const char* slider, int position,
                                                                int byDrag)
{
    return Changes(model, model->SliderMoved(slider, position,
                                             byDrag ? WindowModel::MovedBy::Drag : WindowModel::MovedBy::Key));
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Escape(WindowModel* model)
{
    return Changes(model, model->Escape());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_ShowReadings(WindowModel* model)
{
    return Changes(model, model->ShowReadings());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button7Click(WindowModel* model)
{
    return Changes(model, model->Button7Click());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button8Click(WindowModel* model)
{
    return Changes(model, model->Button8Click());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button9Click(WindowModel* model)
{
    return Changes(model, model->Button9Click());
}

// Opens the window at the setting a text (or an address) names; a text
// that names none opens it at the start values, never at a setting half
// read. So does a task's number that is no task's: a teacher's link with a
// mistyped number must say so rather than open the plain window as if it
// were the task. The changes carry "settingError": what was wrong, in the
// page's language, or "".
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_open(WindowModel* model, const char* text)
{
    const SettingReading reading = ParseSetting(text);
    const Setting* setting = std::get_if<Setting>(&reading);
    std::string error;
    if (!setting) {
        error = SettingErrorText(std::get<SettingError>(reading), TheCatalogue());
    } else if (tasks::NamesNoTask(*setting)) {
        error = tasks::NoSuchTask(std::to_string(*setting->task), TheCatalogue());
        // The page adds what opened instead after a dash.
        if (!error.empty() && error.back() == '.')
            error.pop_back();
        setting = nullptr;
    }
    std::string json = web::ChangesJson(*model, model->Open(setting ? *setting : Setting{}));
    json.pop_back(); // the closing brace
    json += ",\"settingError\":" + web::JsonString(error) + "}";
    return HandBack(std::move(json));
}

// The current setting as text, as an address or a command line carries it.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_setting_text(const WindowModel* model)
{
    return HandBack(WriteSetting(model->CurrentSetting()));
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_share_line(const WindowModel* model)
{
    return HandBack(ShareLine(*model));
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_picture_caption(const WindowModel* model)
{
    return HandBack(PictureCaption(*model));
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_picture_file_name(const WindowModel* model)
{
    return HandBack(PictureFileName(model->CurrentSetting()));
}

// The readings of a run with the current settings as tab-separated text,
// in the page's language and with its decimal separator.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_readings_table(const WindowModel* model, const char* decimalSeparator)
{
    return HandBack(ReadingsTable(model->Readings(), TheCatalogue(), decimalSeparator));
}

// A picture's RGBA bytes (the bands, the map, the legend), in its box's size.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* bahnwender_model_pixels(const WindowModel* model, const char* picture)
{
    return model->Pixels(picture).data();
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_ToggleBands(WindowModel* model)
{
    return Changes(model, model->ToggleBands());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_ShowMap(WindowModel* model)
{
    return Changes(model, model->ShowMap());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_MapCellChosen(WindowModel* model, int column, int row)
{
    return Changes(model, model->MapCellChosen(column, row));
}

// The task mode (window_model.h). A menu's level item passes any 32-bit
// number as the pick; the core chooses the level's task from it.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_OpenTaskOfLevel(WindowModel* model, int level, std::uint32_t pick)
{
    return Changes(model, model->OpenTaskOfLevel(static_cast<tasks::Level>(level), pick));
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button10Click(WindowModel* model)
{
    return Changes(model, model->Button10Click());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button11Click(WindowModel* model)
{
    return Changes(model, model->Button11Click());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_Button12Click(WindowModel* model)
{
    return Changes(model, model->Button12Click());
}

// What a worker is to compute for the bands or the map:
// {"generation", "b1", "b3", "dispersion", "targetTop"}.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_band_job(const WindowModel* model)
{
    return JobJson(model->BandJob());
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_map_job(const WindowModel* model)
{
    return JobJson(model->MapJob());
}

// Room for `size` counts, where the page writes what a worker computed.
EMSCRIPTEN_KEEPALIVE std::uint8_t* bahnwender_hit_counts(int size)
{
    HitCounts().assign(std::size_t(size), 0);
    return HitCounts().data();
}

// The bands the workers counted, b1's `b1Size` counts then b3's `b3Size` in
// the hit counts' room (none for a band the job did not ask for); a result
// for an older generation changes nothing.
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_bands_ready(WindowModel* model, double generation, int b1Size,
                                                              int b3Size)
{
    const std::vector<std::uint8_t>& counts = HitCounts();
    HitBands bands;
    if (b1Size >= 0 && b3Size >= 0 && std::size_t(b1Size) + std::size_t(b3Size) <= counts.size()) {
        bands.b1.assign(counts.begin(), counts.begin() + b1Size);
        bands.b3.assign(counts.begin() + b1Size, counts.begin() + b1Size + b3Size);
    }
    return Changes(model, model->BandsReady(std::uint64_t(generation), bands));
}

EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_map_ready(WindowModel* model, double generation, int columns,
                                                            int rows)
{
    HitMap map;
    map.columns = columns;
    map.rows = rows;
    map.counts.assign(HitCounts().begin(), HitCounts().begin() + std::ptrdiff_t(columns) * rows);
    return Changes(model, model->MapReady(std::uint64_t(generation), map));
}

// The map's cell of the current setting, as {"column", "row"} (row from the bottom).
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_map_cell(const WindowModel* model)
{
    const Pixel cell = model->MapCell();
    return HandBack("{\"column\":" + std::to_string(cell.px) + ",\"row\":" + std::to_string(cell.py) + "}");
}

// What the map's cursor says of a cell (row from the bottom).
EMSCRIPTEN_KEEPALIVE const char* bahnwender_model_map_cell_text(const WindowModel* model, int column, int row)
{
    return HandBack(model->MapCellText(column, row));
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
