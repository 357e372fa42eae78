// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/hit_displays.h"

#include "core/hits/hit_pictures.h"
#include "core/physics/beam_tracer.h"
#include "core/window/window_layout.h"

#include <stdexcept>
#include <string>

namespace bahnwender {

namespace {

// Holds the hit pictures of the two slider bands, the map and the legend, and tracks whether each
// band and the map are current, being counted or failed. A change of settings raises a generation
// number through SettingsMoved or MapOutdated; results that come back with an older number are
// dropped. Accepted counts are stored with the settings they belong to, and comparing those with
// the present ones gives the state. FollowBands and FollowMap then redraw only what differs from
// the last drawing, and Pixels hands the result out. MapOutdated has to come before the map's
// count, because MapReady takes the settings from it.
Rect BoxOf(std::string_view name)
{
    if (const layout::Control* control = layout::ControlNamed(name))
        return control->box;
    throw std::invalid_argument("no control " + std::string(name));
}

// The map has one cell for each pixel of this box, so width and height are also its numbers of
// columns and rows.
const Rect mapBox = layout::Named(layout::mapPicture).box;

// The legend's scale: a swatch for each count, 0 to 5, with a gap between.
std::vector<std::uint8_t> LegendPixels()
{
    const Rect box = BoxOf(layout::legendScale);
    std::vector<std::uint8_t> rgba(std::size_t(4) * box.width * box.height, 0);
    const int swatches = particlesPerRun + 1, gap = 2;
    // With six swatches a box 103 pixels wide gives (103 - 5 * 2) / 6 = 15. Swatches then start
    // every 17 pixels, the last ends at 100, and the 3 left over stay transparent like the gaps.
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
    // Initialised once, at the first call, and kept until the program ends, so the reference stays
    // valid.
    static const std::vector<std::uint8_t> none = Transparent(layout::mapPicture);
    return none;
}

// The cell of `cells` over `positions` positions that holds the position:
// cell k covers [k * positions / cells, (k + 1) * positions / cells).
int CellOf(int position, int cells, int positions)
{
    // Inverts the cell bounds, which are rounded down. With 4 cells over 10 positions cell 1
    // starts at 2: (3 * 4 - 1) / 10 = 1, where the plain 2 * 4 / 10 would give 0. The last
    // position gives cells - 1. The product is taken in 64 bits so that it cannot overflow an int.
    return int((std::int64_t(position + 1) * cells - 1) / positions);
}

// Whether a band counted with `counted` holds for `now`: every setting but
// the band's own slider the same.
bool BandHolds(const std::optional<RunSettings>& counted, const RunSettings& now, Slider slider)
{
    if (!counted)
        return false;
    // A band covers all positions of its own slider, so moving B1 leaves the B1 band valid but
    // outdates the B3 band, and the other way round.
    const bool ownSliderAside = slider == Slider::B1 ? counted->fieldB3Position == now.fieldB3Position
                                                     : counted->fieldB1Position == now.fieldB1Position;
    return ownSliderAside && counted->dispersionPosition == now.dispersionPosition && counted->target == now.target;
}

// The map does not depend on the fields, which it is drawn over.
bool MapHoldsFor(const std::optional<RunSettings>& counted, const RunSettings& now)
{
    return counted && counted->dispersionPosition == now.dispersionPosition && counted->target == now.target;
}

HitState StateOf(bool holds, bool failed)
{
    // Counts that hold win over a failure: a failed later count does not hide a picture that fits
    // the present settings.
    return holds ? HitState::Current : failed ? HitState::Failed : HitState::Counting;
}

} // namespace

// The B1 band comes first and B3 second, an order BandJob relies on. Both start with transparent
// pixels of full size, so Pixels has something to return before anything is counted.
HitDisplays::HitDisplays()
    : bands_{{layout::sliderBands[0].band, Slider::B1, {}, std::nullopt, false, 0, Transparent(layout::sliderBands[0].band), {}},
             {layout::sliderBands[1].band, Slider::B3, {}, std::nullopt, false, 0, Transparent(layout::sliderBands[1].band), {}}}
    , legendPixels_(LegendPixels())
{
}

void HitDisplays::SettingsMoved()
{
    // Outdates every band job under way. The old counts stay, to be shown greyed or to hold again
    // if the settings return to them.
    ++bandGeneration_;
    for (Band& band : bands_)
        band.failed = false;
}

void HitDisplays::MapOutdated(const RunSettings& now)
{
    ++mapGeneration_;
    // MapReady is told only a generation, so the settings its counts belong to are remembered
    // here.
    mapWantedWith_ = now;
    mapFailed_ = false;
}

bool HitDisplays::MapHolds(const RunSettings& now) const
{
    return MapHoldsFor(mapCountedWith_, now);
}

HitJob HitDisplays::BandJob(const RunSettings& now) const
{
    HitJob job{bandGeneration_, now};
    // Only bands that no longer hold are asked for; if both hold, the job asks for neither.
    job.b1Band = !BandHolds(bands_[0].countedWith, now, Slider::B1);
    job.b3Band = !BandHolds(bands_[1].countedWith, now, Slider::B3);
    return job;
}

bool HitDisplays::BandsReady(std::uint64_t generation, const HitBands& counted, const RunSettings& now)
{
    if (generation != bandGeneration_)
        return false; // stale: the settings moved on
    for (Band& band : bands_) {
        const std::vector<std::uint8_t>& counts = band.slider == Slider::B1 ? counted.b1 : counted.b3;
        // Counts of the wrong length, an empty vector for instance, leave this band as it was. The
        // function still returns true, which says that the generation matched, not that a band
        // changed.
        if (counts.size() != std::size_t(band.slider == Slider::B1 ? b1Positions : b3Positions))
            continue;
        // Equal counts do not raise countsMade, which spares a redraw if the state is unchanged
        // too; the settings below are recorded in either case.
        if (counts != band.counts) {
            band.counts = counts;
            ++band.countsMade; // drawn anew
        }
        band.countedWith = now;
        band.failed = false;
    }
    return true;
}

// The job counted every band that did not hold.
bool HitDisplays::BandsFailed(std::uint64_t generation, const RunSettings& now)
{
    if (generation != bandGeneration_)
        return false;
    // A band that still holds was not part of the job and is not marked.
    for (Band& band : bands_)
        if (!BandHolds(band.countedWith, now, band.slider))
            band.failed = true;
    return true;
}

bool HitDisplays::MapReady(std::uint64_t generation, const HitMap& map)
{
    if (generation != mapGeneration_)
        return false;
    if (map.columns != mapBox.width || map.rows != mapBox.height || map.counts.size() != std::size_t(map.columns) * map.rows)
        return false; // not a map of the box's cells: not shown
    map_ = map;
    // Correct only because the generation matched: no later MapOutdated has replaced the wanted
    // settings.
    mapCountedWith_ = mapWantedWith_;
    mapFailed_ = false;
    ++mapCountsMade_;
    return true;
}

bool HitDisplays::MapFailed(std::uint64_t generation)
{
    if (generation != mapGeneration_)
        return false;
    // The earlier map and its settings are kept, so FollowMap can go on showing it greyed.
    mapFailed_ = true;
    return true;
}

HitState HitDisplays::BandState(std::string_view picture, const RunSettings& now) const
{
    const Band& band = BandNamed(picture);
    return StateOf(BandHolds(band.countedWith, now, band.slider), band.failed);
}

HitState HitDisplays::MapState(const RunSettings& now) const
{
    return StateOf(MapHolds(now), mapFailed_);
}

std::vector<std::string_view> HitDisplays::FollowBands(const RunSettings& now)
{
    std::vector<std::string_view> changed;
    for (Band& band : bands_) {
        // Everything the picture depends on: state, version of the counts and mark. Bands have no
        // mark, hence the fixed {-1, -1}.
        const Drawn wanted{BandState(band.picture, now), band.countsMade, {-1, -1}};
        if (wanted == band.drawn)
            continue;
        const Rect box = BoxOf(band.picture);
        switch (wanted.state) {
        // Current implies counts of full length, since BandsReady sets countedWith only after
        // checking their size.
        case HitState::Current: band.pixels = hits::BandPixels(band.counts, box.width, box.height); break;
        case HitState::Counting:
            // While counting, the previous band stays visible in grey; before the first count
            // there is nothing to grey.
            band.pixels = band.counts.empty() ? Transparent(band.picture)
                                              : hits::Greyed(hits::BandPixels(band.counts, box.width, box.height));
            break;
        case HitState::Failed: band.pixels = hits::FailedBandPixels(box.width, box.height); break;
        }
        band.drawn = wanted;
        changed.push_back(band.picture);
    }
    return changed;
}

bool HitDisplays::FollowMap(const RunSettings& now, Pixel mark)
{
    const bool counted = !map_.counts.empty();
    // The mark is part of the comparison, so moving a field redraws the map from the stored
    // counts. Without counts it is fixed, so that slider moves make no difference.
    const Drawn wanted{MapState(now), mapCountsMade_, counted ? mark : Pixel{-1, -1}};
    if (wanted == mapDrawn_)
        return false;
    mapDrawn_ = wanted;
    if (!counted)
        return false; // transparent, as before

    mapPixels_ = hits::MapPixels(map_.counts, map_.columns, map_.rows, mark);
    // Grey covers both Counting and Failed; MapState tells them apart.
    if (wanted.state != HitState::Current)
        mapPixels_ = hits::Greyed(std::move(mapPixels_));
    return true;
}

const HitDisplays::Band& HitDisplays::BandNamed(std::string_view picture) const
{
    for (const Band& band : bands_)
        if (band.picture == picture)
            return band;
    throw std::invalid_argument("not a band: " + std::string(picture));
}

const std::vector<std::uint8_t>& HitDisplays::Pixels(std::string_view picture) const
{
    for (const Band& band : bands_)
        if (band.picture == picture)
            return band.pixels;
    // Before the first drawing this refers to the shared transparent picture, so Pixels has to be
    // called again once FollowMap has returned true.
    if (picture == layout::mapPicture)
        return mapPixels_.empty() ? NoMapYet() : mapPixels_;
    if (picture == layout::legendScale)
        return legendPixels_;
    throw std::invalid_argument("not a picture the model draws: " + std::string(picture));
}

const std::vector<std::uint8_t>& HitDisplays::BandCounts(std::string_view picture) const
{
    // These may belong to earlier settings, and are empty before the first count; BandState tells
    // whether they are current.
    return BandNamed(picture).counts;
}

Pixel HitDisplays::MapCellOf(int b1Position, int b3Position)
{
    // B1 runs along the columns and B3 along the rows, with position 0 in column 0 and row 0.
    return {CellOf(b1Position, mapBox.width, b1Positions), CellOf(b3Position, mapBox.height, b3Positions)};
}

int HitDisplays::B1AtColumn(int column)
{
    // The way back from a cell to a slider position. Where several positions share a cell, going
    // there and back need not return the one it began with.
    return CellCentre(column, mapBox.width, b1Positions);
}

int HitDisplays::B3AtRow(int row)
{
    return CellCentre(row, mapBox.height, b3Positions);
}

bool HitDisplays::IsMapCell(int column, int row)
{
    // The upper bounds are exclusive: a column equal to the width is already outside.
    return column >= 0 && row >= 0 && column < mapBox.width && row < mapBox.height;
}

} // namespace bahnwender
