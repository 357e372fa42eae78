// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/paint_area.h"
#include "core/base/run_settings.h"
#include "core/hits/hit_counts.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace bahnwender {

// What a computation of the hit counts is given, and which state of the
// settings it belongs to: a result for an older generation is stale and
// never shown.
struct HitJob {
    std::uint64_t generation = 0;
    RunSettings settings;
    // Which bands a job must count. A band does not depend on its own
    // slider, so while only B1 moves the B1 band stays as it is and only
    // the B3 band is counted again, and the other way round.
    bool b1Band = true;
    bool b3Band = true;
};

// The hit bands under the field sliders, the map of field settings and the
// bands' legend, as the window shows them: their pixels, the counts behind
// them, and which settings those were counted for. The counting itself is
// done by the view, off its user-interface thread, from the jobs this
// gives; the results come back here.
class HitDisplays {
public:
    HitDisplays();

    // Any slider moved: the bands counted so far belong to other settings.
    void SettingsMoved() { ++bandGeneration_; }
    // The spread or the target moved, or the map is shown anew: its cells
    // must be counted again.
    void MapOutdated() { ++mapGeneration_; }

    HitJob BandJob(const RunSettings& now) const;
    HitJob MapJob(const RunSettings& now) const { return {mapGeneration_, now}; }

    // The bands of a job; a band left empty is one the job did not ask for,
    // and the one shown stays. A band of the wrong length is not shown.
    // Returns the pictures with new pixels: none for a stale result.
    std::vector<std::string_view> BandsReady(std::uint64_t generation, const HitBands& bands, const RunSettings& now);
    // The map's counts, marked at the cell of the current setting; false
    // for a stale result.
    bool MapReady(std::uint64_t generation, const HitMap& map, Pixel mark);
    // The map's mark moved with the fields; false while there are no counts
    // to mark.
    bool MarkMap(Pixel mark);

    // The RGBA pixels of a picture (window_layout.h's modelPictures), in
    // the size of its box in the layout table.
    const std::vector<std::uint8_t>& Pixels(std::string_view picture) const;
    // The counts a band shows, one per position of its slider; empty
    // before the first.
    const std::vector<std::uint8_t>& BandCounts(std::string_view band) const;

    // The map's cell that holds a setting of the two field sliders, and the
    // positions at a cell's centre (column from the left, row from the
    // bottom).
    static Pixel MapCellOf(int b1Position, int b3Position);
    static int B1AtColumn(int column);
    static int B3AtRow(int row);
    // Whether (column, row) is one of the map's cells.
    static bool IsMapCell(int column, int row);

private:
    struct Band {
        std::string_view picture;
        Slider slider;
        std::vector<std::uint8_t> counts;
        std::vector<std::uint8_t> pixels;
        std::optional<RunSettings> countedWith; // none before the first
    };

    std::uint64_t bandGeneration_ = 1; // of the settings the bands belong to
    std::uint64_t mapGeneration_ = 1;  // of the spread and target the map belongs to
    Band bands_[2];
    HitMap map_;
    std::vector<std::uint8_t> mapPixels_, legendPixels_;
};

} // namespace bahnwender
