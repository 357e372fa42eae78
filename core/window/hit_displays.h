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

// What a hit band or the map shows against the settings as they stand.
enum class HitState {
    Current,  // counts of the settings as they stand
    Counting, // counts of other settings, or none yet, while those of now are on their way
    Failed,   // the count for now failed; the next change tries again
};

// The hit bands under the field sliders, the map of field settings and the
// bands' legend, as the window shows them: their pixels, the counts behind
// them, and which settings those were counted for. The counting itself is
// done by the view, off its user-interface thread, from the jobs this
// gives; the results come back here. A picture whose counts belong to other
// settings never looks current: it shows greyed until the counts of the
// settings that stand arrive, or as failed.
class HitDisplays {
public:
    HitDisplays();

    // Any slider moved: the bands counted so far may belong to other
    // settings, and a failed count is tried again with the next job.
    void SettingsMoved();
    // The map is to be counted anew for the spread and the target of `now`.
    void MapOutdated(const RunSettings& now);
    // Whether the map's counts are those of the spread and target of `now`.
    bool MapHolds(const RunSettings& now) const;

    HitJob BandJob(const RunSettings& now) const;
    HitJob MapJob(const RunSettings& now) const { return {mapGeneration_, now}; }

    // The bands of a job; a band left empty is one the job did not ask for,
    // and the one shown stays. A band of the wrong length is not taken.
    // False for a stale result.
    bool BandsReady(std::uint64_t generation, const HitBands& bands, const RunSettings& now);
    // A job's count failed: the bands it was to count show so until the
    // next change. False for a stale job.
    bool BandsFailed(std::uint64_t generation, const RunSettings& now);
    // The map's counts, or that they failed; false for a stale job, and for
    // counts that are not one for each of the map's cells.
    bool MapReady(std::uint64_t generation, const HitMap& map);
    bool MapFailed(std::uint64_t generation);

    HitState BandState(std::string_view band, const RunSettings& now) const;
    HitState MapState(const RunSettings& now) const;

    // The pixels of the bands, and of the map marked at the cell of the
    // current setting, brought up to date with the settings that stand:
    // the pictures whose pixels changed.
    std::vector<std::string_view> FollowBands(const RunSettings& now);
    bool FollowMap(const RunSettings& now, Pixel mark);

    // The RGBA pixels of a picture (window_layout.h's modelPictures), in
    // the size of its box in the layout table, as last followed.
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
    // What a picture's pixels were last drawn from: they are drawn again
    // only when this changes.
    struct Drawn {
        HitState state = HitState::Counting;
        std::uint64_t counts = 0; // which counts: 0 none, then one more with each new set
        Pixel mark{-1, -1};       // the map's; none while there are no counts
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    struct Band {
        std::string_view picture;
        Slider slider;
        std::vector<std::uint8_t> counts;
        std::optional<RunSettings> countedWith; // none before the first
        bool failed = false;
        std::uint64_t countsMade = 0;
        std::vector<std::uint8_t> pixels;
        Drawn drawn;
    };
    const Band& BandNamed(std::string_view picture) const;

    std::uint64_t bandGeneration_ = 1; // of the settings the bands belong to
    std::uint64_t mapGeneration_ = 1;  // of the spread and target the map belongs to
    Band bands_[2];
    HitMap map_;
    std::optional<RunSettings> mapCountedWith_, mapWantedWith_;
    bool mapFailed_ = false;
    std::uint64_t mapCountsMade_ = 0;
    Drawn mapDrawn_;
    std::vector<std::uint8_t> mapPixels_, legendPixels_;
};

} // namespace bahnwender
