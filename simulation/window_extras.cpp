// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's menu: the readings page, the hit bands and the map.
#include "simulation/window_model.h"

#include "simulation/hit_pictures.h"
#include "simulation/translatable.h"

#include <stdexcept>

namespace bahnwender {

namespace {

constexpr std::string_view readingsPanel = "Panel4";
constexpr std::string_view mapPanel = "Panel5";
constexpr std::string_view menuButton = "Button6";

constexpr const char* mapCursorText = QT_TRANSLATE_NOOP("Window", "Rahmen bei %1 und %2");

Rect BoxOf(std::string_view name)
{
    for (const layout::Control& control : layout::controls)
        if (name == control.name)
            return control.box;
    throw std::invalid_argument("no control " + std::string(name));
}

// The legend's scale: a swatch for each count, 0 to 5, with a gap between.
std::vector<std::uint8_t> LegendPixels()
{
    const Rect box = BoxOf("Image6");
    std::vector<std::uint8_t> rgba(std::size_t(4) * box.width * box.height, 0);
    const int swatches = particlesPerRun + 1, gap = 2;
    const int swatch = (box.width - (swatches - 1) * gap) / swatches;
    for (int count = 0; count < swatches; ++count) {
        const Rgb colour = hits::CountColour(count);
        for (int row = 0; row < box.height; ++row)
            for (int column = count * (swatch + gap); column < count * (swatch + gap) + swatch; ++column) {
                std::uint8_t* pixel = &rgba[4 * (std::size_t(row) * box.width + column)];
                pixel[0] = colour.red, pixel[1] = colour.green, pixel[2] = colour.blue, pixel[3] = 0xFF;
            }
    }
    return rgba;
}

std::vector<std::uint8_t> Transparent(std::string_view picture)
{
    const Rect box = BoxOf(picture);
    return std::vector<std::uint8_t>(std::size_t(4) * box.width * box.height, 0);
}

// The map's picture before its first counts: transparent, one for all
// windows, made when first asked for. A new window's model touches no
// memory it does not need yet: in the web page, where a starting page pays
// for each fresh megabyte, the map's half megabyte waits for the map.
const std::vector<std::uint8_t>& NoMapYet()
{
    static const std::vector<std::uint8_t> none = Transparent("Image5");
    return none;
}

// The cell of `cells` over `positions` positions that holds the position:
// cell k covers [k * positions / cells, (k + 1) * positions / cells).
int CellOf(int position, int cells, int positions)
{
    return int((std::int64_t(position + 1) * cells - 1) / positions);
}

} // namespace

void WindowModel::InitialisePictures()
{
    legendPixels_ = LegendPixels();
    band1Pixels_ = Transparent("Image3");
    band3Pixels_ = Transparent("Image4");
}

WindowChanges WindowModel::ShowReadings()
{
    ShowPage(readingsPanel, "Button8");
    return Take();
}

WindowChanges WindowModel::Button7Click()
{
    return Take(); // the view puts ReadingsTable on the clipboard; the window stays as it is
}

WindowChanges WindowModel::Button8Click()
{
    HidePage(menuButton);
    return Take();
}

// Neither the bands nor the map while a task is open: they would show its solution.
WindowChanges WindowModel::ToggleBands()
{
    if (task_)
        return Take();
    const bool shown = !BandsShown();
    for (const char* control : layout::bandControls)
        Show(control, shown);
    if (shown) {
        ++generation_; // what was computed before may belong to other settings
        changes_.bandsWanted = true;
    }
    return Take();
}

WindowChanges WindowModel::ShowMap()
{
    if (task_)
        return Take();
    ShowPage(mapPanel, "Image5");
    ++mapGeneration_;
    changes_.mapWanted = true;
    return Take();
}

WindowChanges WindowModel::Button9Click()
{
    HidePage(menuButton);
    return Take();
}

WindowChanges WindowModel::MapCellChosen(int column, int row)
{
    const Rect box = BoxOf("Image5");
    if (task_ || column < 0 || row < 0 || column >= box.width || row >= box.height)
        return Take();
    HidePage(menuButton);
    SetPosition(layout::SliderSetting(layout::Setting::FieldB1), CellCentre(column, box.width, b1Positions));
    SetPosition(layout::SliderSetting(layout::Setting::FieldB3), CellCentre(row, box.height, b3Positions));
    Start();
    return TakeAnnouncingResult();
}

WindowChanges WindowModel::Escape()
{
    for (const layout::Page& page : layout::pages) {
        if (!IsShown(page.panel))
            continue;
        if (std::string_view(page.panel) == "Panel3")
            return Button5Click();
        return page.panel == readingsPanel ? Button8Click() : Button9Click();
    }
    if (task_)
        return Button12Click();
    return Take();
}

// Any slider's move changes both bands (each is swept with the other
// settings as they stand); the map changes with the spread and the target,
// and only its mark moves with the fields.
void WindowModel::SettingsChanged(std::string_view slider)
{
    ++generation_;
    if (BandsShown())
        changes_.bandsWanted = true;
    if (!IsShown(mapPanel))
        return;
    const layout::Setting setting = layout::RoleOf(slider)->setting;
    if (setting == layout::Setting::Dispersion || setting == layout::Setting::TargetTop) {
        ++mapGeneration_;
        changes_.mapWanted = true;
    } else {
        MarkMap();
    }
}

namespace {

// Whether a band counted with `counted` holds for `now`: every setting but
// the band's own slider the same.
bool BandHolds(const std::optional<RunSettings>& counted, const RunSettings& now, Slider slider)
{
    if (!counted)
        return false;
    const bool ownSliderAside = slider == Slider::B1 ? counted->fieldB3Position == now.fieldB3Position
                                                     : counted->fieldB1Position == now.fieldB1Position;
    return ownSliderAside && counted->dispersionPosition == now.dispersionPosition && counted->target == now.target;
}

} // namespace

WindowModel::HitJob WindowModel::BandJob() const
{
    HitJob job{generation_, ReadRunSettings()};
    job.b1Band = !BandHolds(band1For_, job.settings, Slider::B1);
    job.b3Band = !BandHolds(band3For_, job.settings, Slider::B3);
    return job;
}

WindowChanges WindowModel::BandsReady(std::uint64_t generation, const HitBands& bands)
{
    if (generation != generation_ || !BandsShown())
        return Take(); // stale: the settings moved on
    const RunSettings now = ReadRunSettings();
    const auto take = [&](const std::vector<std::uint8_t>& counts, std::size_t positions, std::string_view picture,
                          std::vector<std::uint8_t>& shownCounts, std::vector<std::uint8_t>& pixels,
                          std::optional<RunSettings>& countedWith) {
        if (counts.size() != positions)
            return;
        const Rect box = BoxOf(picture);
        pixels = hits::BandPixels(counts, box.width, box.height);
        shownCounts = counts;
        countedWith = now;
        WindowChanges::Add(changes_.pictures, picture);
        Described(picture);
    };
    take(bands.b1, b1Positions, "Image3", bandCounts1_, band1Pixels_, band1For_);
    take(bands.b3, b3Positions, "Image4", bandCounts3_, band3Pixels_, band3For_);
    return Take();
}

WindowChanges WindowModel::MapReady(std::uint64_t generation, const HitMap& map)
{
    if (generation != mapGeneration_ || !IsShown(mapPanel))
        return Take();
    map_ = map;
    MarkMap();
    return Take();
}

void WindowModel::MarkMap()
{
    if (map_.counts.empty())
        return;
    mapPixels_ = hits::MapPixels(map_.counts, map_.columns, map_.rows, MapCell());
    WindowChanges::Add(changes_.pictures, "Image5");
}

Pixel WindowModel::MapCell() const
{
    const Rect box = BoxOf("Image5");
    return {CellOf(Position(layout::SliderSetting(layout::Setting::FieldB1)), box.width, b1Positions),
            CellOf(Position(layout::SliderSetting(layout::Setting::FieldB3)), box.height, b3Positions)};
}

std::string WindowModel::MapCellText(int column, int row) const
{
    const Rect box = BoxOf("Image5");
    return Arg(valueTexts_.Tr("Window", mapCursorText),
               {valueTexts_.FieldB1Readout(CellCentre(column, box.width, b1Positions)),
                valueTexts_.FieldB3Readout(CellCentre(row, box.height, b3Positions))});
}

const FieldBitmap& WindowModel::HitBitmap() const
{
    if (!bitmap_)
        bitmap_ = std::make_unique<FieldBitmap>(fieldMap_);
    return *bitmap_;
}

const std::vector<std::uint8_t>& WindowModel::Pixels(std::string_view picture) const
{
    if (picture == "Image3")
        return band1Pixels_;
    if (picture == "Image4")
        return band3Pixels_;
    if (picture == "Image5")
        return mapPixels_.empty() ? NoMapYet() : mapPixels_;
    if (picture == "Image6")
        return legendPixels_;
    throw std::invalid_argument("not a picture the model draws: " + std::string(picture));
}

} // namespace bahnwender
