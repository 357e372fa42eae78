// SPDX-License-Identifier: GPL-3.0-or-later
// The sweeps: which traces the bands and the map need, in chunks for the
// threads, and the kernels to finish them.
#include "core/hits/hit_counts.h"

#include "core/physics/beam_tracer.h"
#include "core/hits/parallel_chunks.h"
#include "core/hits/trace_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace bahnwender {

namespace {

// One slider moving over its positions with everything else fixed. Each
// particle's trace is the same for all positions until its first step in a
// field the slider sets; from there each position continues on its own.
struct Sweep {
    Slider slider = Slider::B1;
    RunSettings settings;
    std::array<TraceStart, particlesPerRun> starts{}; // where the shared parts end
    int going = 0;                                    // traces that go on: starts[0, going)
    std::uint8_t ended = 0;                           // traces that ended on the target before

    Sweep(const RunSettings& fixed, const FieldBitmap& bitmap, Slider moving) : slider(moving), settings(fixed)
    {
        for (int i = 1; i <= particlesPerRun; ++i) {
            const SharedPart part = TraceUntilSliderMatters(i, settings, bitmap, slider);
            if (part.ended)
                ended += part.hit;
            else
                starts[going++] = part.at;
        }
    }

    // Jobs for `positions` (slot s for positions[s]), the traces of one
    // particle after another.
    void AddJobs(std::span<const int> positions, std::vector<TraceJob>& jobs) const
    {
        for (int k = 0; k < going; ++k)
            for (std::size_t s = 0; s < positions.size(); ++s) {
                RunSettings at = settings;
                (slider == Slider::B1 ? at.fieldB1Position : at.fieldB3Position) = positions[s];
                jobs.push_back({&starts[k], at.B1(), at.B3(), int(s)});
            }
    }

    // counts[s] for positions[s]; false when cancelled.
    bool Count(std::span<const int> positions, const TraceTable& table, Kernel kernel, const std::atomic<bool>& cancel,
               std::span<std::uint8_t> counts) const
    {
        std::vector<TraceJob> jobs;
        jobs.reserve(positions.size() * going);
        AddJobs(positions, jobs);
        std::fill(counts.begin(), counts.end(), ended);
        return RunJobs(kernel, table, jobs, counts, cancel);
    }
};

// The positions from first up to, not including, end.
std::vector<int> PositionsFrom(int first, int end)
{
    std::vector<int> positions(std::size_t(std::max(0, end - first)));
    for (std::size_t s = 0; s < positions.size(); ++s)
        positions[s] = first + int(s);
    return positions;
}

// Chunks of this many positions: a few hundred thousand steps, well under a
// millisecond each, so the two threads share the work evenly. (The kernels
// themselves look at the cancel flag far more often.)
constexpr int b1Chunk = 64;  // a B1 position takes all five traces from near the launch
constexpr int b3Chunk = 256; // a B3 position only their ends

int Chunks(int positions, int chunk)
{
    return (positions + chunk - 1) / chunk;
}

} // namespace

int CountOnTarget(const RunSettings& settings, const FieldBitmap& bitmap)
{
    std::array<TraceStart, particlesPerRun> starts;
    std::array<TraceJob, particlesPerRun> jobs;
    for (int i = 1; i <= particlesPerRun; ++i) {
        starts[i - 1].motion = beam_step::Launch(i, settings.DispersionStep());
        jobs[i - 1] = {&starts[i - 1], settings.B1(), settings.B3(), 0};
    }
    // Five traces at once in the scalar kernel: with so few, each step waits
    // for the one before, and the scalar step is the shortest wait.
    std::uint8_t count = 0;
    const std::atomic<bool> never{false};
    detail::RunJobsScalar(bitmap.Origin(), settings.target, jobs, {&count, 1}, never);
    return count;
}

namespace {

// Positions 0 to positions - 1 of one slider's band, in chunks.
struct BandWork {
    const Sweep* sweep;
    std::vector<std::uint8_t>* band;
    int chunk; // positions per chunk
    int chunks;
};

// Every band's chunks, the first band's first, on the threads.
bool CountBands(std::span<const BandWork> work, const TraceTable& table, const std::atomic<bool>& cancel,
                const HitOptions& options)
{
    int chunks = 0;
    for (const BandWork& w : work)
        chunks += w.chunks;
    return RunChunks(chunks, options.threads, cancel, [&](int chunk) {
        std::size_t b = 0;
        while (chunk >= work[b].chunks)
            chunk -= work[b++].chunks;
        const BandWork& w = work[b];
        const int first = chunk * w.chunk;
        const int end = std::min(first + w.chunk, int(w.band->size()));
        const std::vector<int> positions = PositionsFrom(first, end);
        return w.sweep->Count(positions, table, options.kernel, cancel,
                              std::span(*w.band).subspan(std::size_t(first), positions.size()));
    });
}

int PositionsOf(Slider slider)
{
    return slider == Slider::B1 ? b1Positions : b3Positions;
}

int ChunkOf(Slider slider)
{
    return slider == Slider::B1 ? b1Chunk : b3Chunk;
}

} // namespace

std::vector<std::uint8_t> ComputeBandPart(const RunSettings& settings, const FieldBitmap& bitmap, const TraceTable& table,
                                          Slider slider, int first, int end, Kernel kernel)
{
    if (first < 0 || end > PositionsOf(slider) || first > end)
        throw std::invalid_argument("ComputeBandPart: positions outside the slider's range");
    if (table.Target() != settings.target)
        throw std::invalid_argument("ComputeBandPart: a trace table for another target");
    const Sweep sweep(settings, bitmap, slider);
    const std::vector<int> positions = PositionsFrom(first, end);
    std::vector<std::uint8_t> counts(positions.size());
    const std::atomic<bool> never{false};
    sweep.Count(positions, table, kernel, never, counts);
    return counts;
}

std::optional<std::vector<std::uint8_t>> ComputeBand(const RunSettings& settings, const FieldBitmap& bitmap, Slider slider,
                                                     const std::atomic<bool>& cancel, const HitOptions& options)
{
    const TraceTable table(bitmap, settings.target);
    const Sweep sweep(settings, bitmap, slider);
    std::vector<std::uint8_t> band(std::size_t(PositionsOf(slider)));
    const BandWork work{&sweep, &band, ChunkOf(slider), Chunks(PositionsOf(slider), ChunkOf(slider))};
    if (!CountBands({&work, 1}, table, cancel, options))
        return std::nullopt;
    return band;
}

std::optional<std::vector<std::uint8_t>> ComputeCountsAt(const RunSettings& settings, const FieldBitmap& bitmap,
                                                         Slider slider, std::span<const int> positions,
                                                         const std::atomic<bool>& cancel, const HitOptions& options)
{
    const TraceTable table(bitmap, settings.target);
    const Sweep sweep(settings, bitmap, slider);
    std::vector<std::uint8_t> counts(positions.size());
    const int chunk = ChunkOf(slider);
    const bool done = RunChunks(Chunks(int(positions.size()), chunk), options.threads, cancel, [&](int c) {
        const std::size_t first = std::size_t(c) * std::size_t(chunk);
        const std::size_t size = std::min(std::size_t(chunk), positions.size() - first);
        return sweep.Count(positions.subspan(first, size), table, options.kernel, cancel,
                           std::span(counts).subspan(first, size));
    });
    if (!done)
        return std::nullopt;
    return counts;
}

std::optional<HitBands> ComputeBands(const RunSettings& settings, const FieldBitmap& bitmap,
                                     const std::atomic<bool>& cancel, const HitOptions& options)
{
    const TraceTable table(bitmap, settings.target);
    const Sweep b1Sweep(settings, bitmap, Slider::B1);
    const Sweep b3Sweep(settings, bitmap, Slider::B3);
    HitBands bands{std::vector<std::uint8_t>(b1Positions), std::vector<std::uint8_t>(b3Positions)};
    // The B1 chunks first: they take longer, and the short B3 ones even out the end.
    const BandWork work[] = {{&b1Sweep, &bands.b1, b1Chunk, Chunks(b1Positions, b1Chunk)},
                             {&b3Sweep, &bands.b3, b3Chunk, Chunks(b3Positions, b3Chunk)}};
    if (!CountBands(work, table, cancel, options))
        return std::nullopt;
    return bands;
}

std::optional<HitMap> ComputeMap(const RunSettings& settings, const FieldBitmap& bitmap, MapSize size,
                                 const std::atomic<bool>& cancel, const HitOptions& options)
{
    if (size.columns < 1 || size.columns > b1Positions || size.rows < 1 || size.rows > b3Positions)
        throw std::invalid_argument("ComputeMap: 1 to 3601 columns and 1 to 8001 rows");
    const TraceTable table(bitmap, settings.target);
    std::vector<int> rowPositions(std::size_t(size.rows));
    for (int r = 0; r < size.rows; ++r)
        rowPositions[std::size_t(r)] = CellCentre(r, size.rows, b3Positions);
    HitMap map{size.columns, size.rows, std::vector<std::uint8_t>(std::size_t(size.columns) * size.rows)};
    // A chunk is a column: its B1, and B3 sweeping over the rows' centres.
    const bool done = RunChunks(size.columns, options.threads, cancel, [&](int column) {
        RunSettings atColumn = settings;
        atColumn.fieldB1Position = CellCentre(column, size.columns, b1Positions);
        const Sweep sweep(atColumn, bitmap, Slider::B3);
        std::vector<std::uint8_t> counts(rowPositions.size());
        if (!sweep.Count(rowPositions, table, options.kernel, cancel, counts))
            return false;
        for (int r = 0; r < size.rows; ++r)
            map.counts[std::size_t(r) * size.columns + column] = counts[std::size_t(r)];
        return true;
    });
    if (!done)
        return std::nullopt;
    return map;
}

} // namespace bahnwender
