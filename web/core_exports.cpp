// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the web page calls it: plain C functions over the WebAssembly
// memory. This is the one file that knows it is compiled by emscripten; the
// page reads the layer's pixels and the JSON texts straight out of memory.
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "simulation/pixel_layer.h"
#include "simulation/run_settings.h"
#include "simulation/info_diagram.h"
#include "web/page_data.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace bahnwender;

// The field map picture, 24-bit RGB. The page lets the browser decode the
// PNG it carries and copies the pixels in here before the first run: the
// browser's decoder is already there, a PNG decoder compiled in would not be.
std::vector<std::uint8_t>& FieldMapPicture()
{
    static std::vector<std::uint8_t> rgb(std::size_t(3) * paintArea::width * paintArea::height, 0xFF);
    return rgb;
}

const FieldMap& TheFieldMap()
{
    static const FieldMap fieldMap(
        PictureView{paintArea::width, paintArea::height, 3 * paintArea::width, FieldMapPicture().data()});
    return fieldMap;
}

PixelLayer& Layer()
{
    static PixelLayer layer;
    return layer;
}

} // namespace

extern "C" {

// Where the page writes the field map's RGB bytes, row 0 first.
EMSCRIPTEN_KEEPALIVE std::uint8_t* bahnwender_field_map_pixels()
{
    return FieldMapPicture().data();
}

// One beam run onto the layer, with the sliders' positions and the
// target's bounds as the page's controls hold them. Returns how many
// electrons ended in the target.
EMSCRIPTEN_KEEPALIVE int bahnwender_run(int fieldB1Position, int fieldB3Position, int dispersionPosition,
                                        int targetLeft, int targetTop, int targetWidth, int targetHeight)
{
    const RunSettings settings{fieldB1Position, fieldB3Position, dispersionPosition,
                               {targetLeft, targetTop, targetWidth, targetHeight}};
    return RunBeams(settings, TheFieldMap(), Layer()).OnTarget();
}

// The layer's RGBA bytes, ready to be a canvas's image data.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* bahnwender_layer_pixels()
{
    return Layer().Rgba();
}

// Left, top, width, height of what the last run changed on the layer; the
// page puts just that on its canvas.
EMSCRIPTEN_KEEPALIVE const int* bahnwender_take_changed_area()
{
    static int area[4];
    const Rect changed = Layer().TakeChangedArea();
    area[0] = changed.left;
    area[1] = changed.top;
    area[2] = changed.width;
    area[3] = changed.height;
    return area;
}

// The status label's number: the speed step in percent of the base speed.
EMSCRIPTEN_KEEPALIVE double bahnwender_dispersion_percent(int dispersionPosition)
{
    return DispersionPercent(dispersionPosition);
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
    static std::string json;
    json = web::TracesJson(DiagramTraces(TheFieldMap()));
    return json.c_str();
}

} // extern "C"
