// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many of the five electrons reach the target, for every position of the
// B1 slider and of the B3 slider with the other settings as they stand (the
// hit bands), and for a grid of B1 and B3 together (the hit map). Every count
// is exactly RunBeams(settings, fieldMap, surface).OnTarget() for its
// setting: the same steps, only nothing drawn.
//
// Made to be called from a worker thread: each computation takes a flag that
// a newer slider change sets to stop it within a millisecond or so. A
// stopped computation returns no result at all (std::nullopt), never a
// partial one.

#include "core/hits/field_bitmap.h"
#include "core/hits/hit_kernel.h"
#include "core/base/run_settings.h"
#include "core/base/sliders.h"
#include "core/hits/trace_table.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bahnwender {

// How many positions each field's slider has (0 to 3600, 0 to 8000): the
// bands' lengths. Position p is b1[p], which needs a range from 0.
inline constexpr int b1Positions = SliderFor(Quantity::FieldB1).Positions();
inline constexpr int b3Positions = SliderFor(Quantity::FieldB3).Positions();
static_assert(SliderFor(Quantity::FieldB1).minimum == 0 && SliderFor(Quantity::FieldB3).minimum == 0);

struct HitOptions {
    int threads = 2;                   // the caller's thread and threads - 1 more
    Kernel kernel = FastestKernel();   // Kernel::Scalar to check the AVX2 one, or where it is missing
};

// The electrons on the target for one setting: RunBeams(...).OnTarget()
// without drawing, in a fraction of its time.
int CountOnTarget(const RunSettings& settings, const FieldBitmap& bitmap);

// b1[p]: the count with the B1 slider at position p (0 to 3600) and the
// other settings as given; b3[p] likewise for B3 (0 to 8000).
struct HitBands {
    std::vector<std::uint8_t> b1;
    std::vector<std::uint8_t> b3;
};
std::optional<HitBands> ComputeBands(const RunSettings& settings, const FieldBitmap& bitmap,
                                     const std::atomic<bool>& cancel, const HitOptions& options = {});
// Positions first to end - 1 of one slider's band, counted on the caller's
// thread alone: a worker without threads counts a band piece by piece, to
// look for newer work between pieces. Throws std::invalid_argument for a
// range outside the slider's positions.
std::vector<std::uint8_t> ComputeBandPart(const RunSettings& settings, const FieldBitmap& bitmap, const TraceTable& table,
                                          Slider slider, int first, int end, Kernel kernel = FastestKernel());
// One of the two bands alone.
std::optional<std::vector<std::uint8_t>> ComputeBand(const RunSettings& settings, const FieldBitmap& bitmap, Slider slider,
                                                     const std::atomic<bool>& cancel, const HitOptions& options = {});
// counts[i]: the count with the slider at positions[i], the other settings
// as given; the band at only some positions, for a search that needs no
// more than every tenth (a task's window of solutions).
std::optional<std::vector<std::uint8_t>> ComputeCountsAt(const RunSettings& settings, const FieldBitmap& bitmap,
                                                         Slider slider, std::span<const int> positions,
                                                         const std::atomic<bool>& cancel, const HitOptions& options = {});

// B1 across, B3 up. Column k of n covers the B1 positions
// [k * 3601 / n, (k + 1) * 3601 / n) and row r of m the B3 positions
// [r * 8001 / m, (r + 1) * 8001 / m) (integer division); a cell's count is
// the exact count at its centre, CellCentre(k, n, 3601) and
// CellCentre(r, m, 8001), with the dispersion and the target as given.
struct MapSize {
    int columns = 360; // B1 cells, 1 to 3601
    int rows = 400;    // B3 cells, 1 to 8001
};
struct HitMap {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> counts; // row after row, row 0 the smallest B3

    int At(int column, int row) const { return counts[std::size_t(row) * columns + column]; }
};
std::optional<HitMap> ComputeMap(const RunSettings& settings, const FieldBitmap& bitmap, MapSize size,
                                 const std::atomic<bool>& cancel, const HitOptions& options = {});

// The middle position of cell k of n over `positions` positions (the lower
// of the two middle ones when the cell has an even number of positions).
int CellCentre(int cell, int cells, int positions);

// The positions where all five electrons reach the target, as ranges of
// consecutive positions (both ends included), in order: for a sentence such
// as "alle 5 im Target für B3 von 5,120 bis 5,480". band[i] is the count at
// position firstPosition + i.
struct PositionRange {
    int first = 0;
    int last = 0;
    friend bool operator==(PositionRange, PositionRange) = default;
};
std::vector<PositionRange> FullHitRanges(const std::vector<std::uint8_t>& band, int firstPosition);

} // namespace bahnwender
