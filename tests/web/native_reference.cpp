// SPDX-License-Identifier: GPL-3.0-or-later
// What the native core says, for the browser tests to hold the web page
// against: the pixels of a run's layer, a checksum of the field map picture,
// and the layout document the page is built from.
//
//   web_native_reference run B1 B3 DISPERSION TARGET_TOP
//       {"onTarget": n, "pixels": {"rrggbbaa": [index, ...], ...}}
//       every pixel of the layer that is not transparent, by colour, as
//       indices row * 990 + column
//   web_native_reference field-map
//       {"width": 990, "height": 420, "rgbChecksum": "xxxxxxxx"}
//   web_native_reference layout
//       the page's layout document (web/bridge/page_data.h), its texts in
//       German
//   web_native_reference setting B1 B3 DISPERSION TARGET_TOP
//       {"text": "b1=...&b3=...&spread=...&target=...", "fileName": "..."}
//       the setting as text, as an address carries it, and its picture's
//       file name
//   web_native_reference bands B1 B3 DISPERSION TARGET_TOP
//       {"b1": "hex", "b3": "hex", "b1Description": "...", "b3Description": "..."}
//       the RGBA pixels of the bands under the B1 and B3 sliders for that
//       setting, as the core draws them, and the bands in words
//   web_native_reference cell-centre CELL CELLS POSITIONS
//       {"position": p}
//   web_native_reference task NUMBER
//       {"givens": {...}, "solution": {...}, "locked": [slider, ...],
//        "description": "..."}
//       the task as the core poses it: its givens and one solution as a
//       run's settings by name (fieldB1, fieldB3, dispersion, targetTop),
//       the sliders it locks, and the task in German words; null for a
//       number that is no task's
//   web_native_reference map-plot B1 B3
//       the map's plot (web/bridge/page_data.h) with the fields at B1 and B3
//   web_native_reference check NUMBER B1 B3 DISPERSION TARGET_TOP
//       {"feedback": "..."}
//       what the window's first "Prüfen" says (Label20) with task NUMBER
//       open and its free sliders at that setting, in German
//   web_native_reference lesson STEP...
//       [{"step": STEP, "lesson": {...} or null, "suspendData": "...", "changed": bool}, ...]
//       a window's model through the steps, each an action by its name
//       (WindowModel::Act), "Name:text" with its text argument, or "solve":
//       the open task's free sliders moved by key to its solution; after
//       each, the lesson's record as the page asks for it (web::LessonJson),
//       its suspend data, and whether the action said the lesson changed
#include "core/physics/beam_tracer.h"
#include "core/physics/field_map.h"
#include "core/window/handout.h"
#include "core/hits/hit_counts.h"
#include "core/hits/hit_pictures.h"
#include "core/texts/translator.h"
#include "core/window/window_layout.h"
#include "core/lessons/setting_text.h"
#include "core/physics/pixel_layer.h"
#include "core/lessons/tasks.h"
#include "core/window/window_model.h"
#include "core/base/run_settings.h"
#include "tests/support/field_map_picture.h"
#include "web/bridge/json.h"
#include "web/bridge/page_data.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace bahnwender;

// FNV-1a over the picture's RGB bytes, row by row; the page computes the
// same over its canvas.
std::uint32_t RgbChecksum(const PictureView& picture)
{
    std::uint32_t hash = 2166136261u;
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px)
            for (int channel = 0; channel < 3; ++channel) {
                hash ^= picture.PixelAt(px, py)[channel];
                hash *= 16777619u;
            }
    return hash;
}

int PrintRun(const RunSettings& settings)
{
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    PixelLayer layer;
    const int onTarget = RunBeams(settings, fieldMap, layer).OnTarget();

    std::map<std::string, std::vector<int>> pixelsByColour;
    const std::uint8_t* rgba = layer.Rgba();
    for (int index = 0; index < PixelLayer::width * PixelLayer::height; ++index, rgba += 4) {
        if ((rgba[0] | rgba[1] | rgba[2] | rgba[3]) == 0)
            continue;
        char colour[9];
        std::snprintf(colour, sizeof colour, "%02x%02x%02x%02x", rgba[0], rgba[1], rgba[2], rgba[3]);
        pixelsByColour[colour].push_back(index);
    }
    std::printf("{\"onTarget\":%d,\"pixels\":{", onTarget);
    const char* colourSeparator = "";
    for (const auto& [colour, indices] : pixelsByColour) {
        std::printf("%s\"%s\":[", colourSeparator, colour.c_str());
        for (std::size_t i = 0; i < indices.size(); ++i)
            std::printf(i ? ",%d" : "%d", indices[i]);
        std::printf("]");
        colourSeparator = ",";
    }
    std::printf("}}\n");
    return 0;
}

std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    std::string hex;
    char pair[3];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

Rect BoxOf(std::string_view name)
{
    for (const layout::Control& control : layout::controls)
        if (name == control.name)
            return control.box;
    return {};
}

// Full runs, one per position, as the page's worker must match exactly.
int PrintBands(const RunSettings& settings)
{
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    const FieldBitmap bitmap(fieldMap);
    const std::atomic<bool> never{false};
    const HitBands bands = *ComputeBands(settings, bitmap, never);
    const Rect box1 = BoxOf("Image3"), box3 = BoxOf("Image4");
    const Catalogue german;
    std::printf("{\"b1\":\"%s\",\"b3\":\"%s\",\"b1Description\":%s,\"b3Description\":%s}\n",
                Hex(hits::BandPixels(bands.b1, box1.width, box1.height)).c_str(),
                Hex(hits::BandPixels(bands.b3, box3.width, box3.height)).c_str(),
                web::JsonString(hits::FullHitsInWords(bands.b1, "B1", german, ",")).c_str(),
                web::JsonString(hits::FullHitsInWords(bands.b3, "B3", german, ",")).c_str());
    return 0;
}

std::string SettingsJson(const SharedSetting& setting)
{
    return "{\"fieldB1\":" + std::to_string(setting.fieldB1Position) + ",\"fieldB3\":" +
           std::to_string(setting.fieldB3Position) + ",\"dispersion\":" + std::to_string(setting.dispersionPosition) +
           ",\"targetTop\":" + std::to_string(setting.targetTop) + "}";
}

int PrintTask(int number)
{
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    const FieldBitmap bitmap(fieldMap);
    const std::optional<tasks::Task> task = tasks::PoseTask(number, bitmap);
    if (!task) {
        std::printf("null\n");
        return 0;
    }
    std::string locked;
    for (std::size_t i = 0; i < std::size(layout::sliderRoles); ++i)
        if (task->locked[i])
            locked += std::string(locked.empty() ? "" : ",") + "\"" + layout::sliderRoles[i].slider + "\"";
    const Catalogue german;
    std::printf("{\"givens\":%s,\"solution\":%s,\"locked\":[%s],\"description\":%s}\n",
                SettingsJson(task->givens).c_str(), SettingsJson(task->solution).c_str(), locked.c_str(),
                web::JsonString(tasks::Describe(*task, german, ",")).c_str());
    return 0;
}

int PrintCheck(int number, const SharedSetting& freeSliders)
{
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    const Catalogue german;
    WindowModel model(fieldMap, german, ",");
    SharedSetting setting = freeSliders;
    setting.task = number;
    model.Open(setting);
    model.Button10Click();
    std::printf("{\"feedback\":%s}\n", web::JsonString(model.Text("Label20")).c_str());
    return 0;
}

// What the map's cursor says of a cell, in German.
int PrintMapCellText(int column, int row)
{
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    const Catalogue german;
    const WindowModel model(fieldMap, german, ",");
    std::printf("{\"text\":%s}\n", web::JsonString(model.MapCellText(column, row)).c_str());
    return 0;
}

int PrintLessonSteps(const std::vector<std::string>& steps)
{
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    const Catalogue german;
    WindowModel model(fieldMap, german, ",");
    std::string out = "[";
    for (const std::string& step : steps) {
        bool changed = false;
        if (step == "solve") {
            const tasks::Task* task = model.CurrentTask();
            if (!task)
                return 1;
            for (const SliderSpec& slider : sliders)
                changed = model.SliderMoved(slider.name, task->solution.PositionOf(slider.quantity)).lesson || changed;
        } else {
            const std::size_t colon = step.find(':');
            ActionArguments arguments;
            if (colon != std::string::npos)
                arguments.text = std::string_view(step).substr(colon + 1);
            const std::optional<WindowChanges> changes = model.Act(step.substr(0, colon), arguments);
            if (!changes)
                return 1;
            changed = changes->lesson;
        }
        out += (out.size() > 1 ? ",{" : "{") + std::string("\"step\":") + web::JsonString(step) +
               ",\"lesson\":" + web::LessonJson(model.CurrentLesson()) +
               ",\"suspendData\":" + web::JsonString(model.LessonSuspendData()) +
               ",\"changed\":" + (changed ? "true" : "false") + "}";
    }
    std::printf("%s]\n", out.c_str());
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: web_native_reference run|setting|bands B1 B3 DISPERSION TARGET_TOP | cell-centre CELL CELLS POSITIONS | map-cell-text COLUMN ROW | map-plot B1 B3 | task NUMBER | check NUMBER B1 B3 DISPERSION TARGET_TOP | lesson STEP... | field-map | layout\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], "run") == 0) {
        RunSettings settings;
        settings.fieldB1Position = std::atoi(argv[2]);
        settings.fieldB3Position = std::atoi(argv[3]);
        settings.dispersionPosition = std::atoi(argv[4]);
        settings.target.top = std::atoi(argv[5]);
        return PrintRun(settings);
    }
    if (argc == 6 && std::strcmp(argv[1], "setting") == 0) {
        SharedSetting setting;
        setting.fieldB1Position = std::atoi(argv[2]);
        setting.fieldB3Position = std::atoi(argv[3]);
        setting.dispersionPosition = std::atoi(argv[4]);
        setting.targetTop = std::atoi(argv[5]);
        std::printf("{\"text\":%s,\"fileName\":%s}\n", web::JsonString(WriteSetting(setting)).c_str(),
                    web::JsonString(PictureFileName(setting)).c_str());
        return 0;
    }
    if (argc == 6 && std::strcmp(argv[1], "bands") == 0) {
        RunSettings settings;
        settings.fieldB1Position = std::atoi(argv[2]);
        settings.fieldB3Position = std::atoi(argv[3]);
        settings.dispersionPosition = std::atoi(argv[4]);
        settings.target = TargetAt(std::atoi(argv[5]));
        return PrintBands(settings);
    }
    if (argc == 5 && std::strcmp(argv[1], "cell-centre") == 0) {
        std::printf("{\"position\":%d}\n", CellCentre(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "map-cell-text") == 0)
        return PrintMapCellText(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc == 7 && std::strcmp(argv[1], "check") == 0) {
        SharedSetting setting;
        setting.fieldB1Position = std::atoi(argv[3]);
        setting.fieldB3Position = std::atoi(argv[4]);
        setting.dispersionPosition = std::atoi(argv[5]);
        setting.targetTop = std::atoi(argv[6]);
        return PrintCheck(std::atoi(argv[2]), setting);
    }
    if (argc >= 3 && std::strcmp(argv[1], "lesson") == 0)
        return PrintLessonSteps(std::vector<std::string>(argv + 2, argv + argc));
    if (argc == 3 && std::strcmp(argv[1], "task") == 0)
        return PrintTask(std::atoi(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "field-map") == 0) {
        const testing::FieldMapPicture picture;
        const PictureView view = picture.view();
        std::printf("{\"width\":%d,\"height\":%d,\"rgbChecksum\":\"%08x\"}\n", view.width, view.height,
                    static_cast<unsigned>(RgbChecksum(view)));
        return 0;
    }
    // The map's plot as the core describes it, in German numbers.
    if (argc == 4 && std::strcmp(argv[1], "map-plot") == 0) {
        const SourceTexts german;
        std::printf("%s\n", web::MapPlotJson(mapPlot::Describe(ValueTexts(german, ","), std::atoi(argv[2]), std::atoi(argv[3]))).c_str());
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "layout") == 0) {
        std::printf("%s\n", web::LayoutJson(SourceTexts(), Language::German).c_str());
        return 0;
    }
    return Usage();
}
