// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/HitJobs.h"

#include "core/window/window_layout.h"

#include <optional>

namespace {

using namespace bahnwender;

// The bands the job asks for; the one it does not stays empty.
std::optional<HitBands> CountBands(const HitJob& job, const FieldBitmap& bitmap, const std::atomic<bool>& cancel,
                                   const HitOptions& options)
{
    if (job.b1Band && job.b3Band)
        return ComputeBands(job.settings, bitmap, cancel, options);
    HitBands bands;
    if (job.b1Band || job.b3Band) {
        std::optional<std::vector<std::uint8_t>> band =
            ComputeBand(job.settings, bitmap, job.b1Band ? Slider::B1 : Slider::B3, cancel, options);
        if (!band)
            return std::nullopt;
        (job.b1Band ? bands.b1 : bands.b3) = std::move(*band);
    }
    return bands;
}

// Two threads for each computation: the window's own thread stays free.
const HitOptions options{.threads = 2};

} // namespace

HitJobs::HitJobs(WindowModel& model, QObject* receiver, Show show)
    : model_(model)
    , show_(std::move(show))
    , bands_(receiver)
    , map_(receiver)
{
}

void HitJobs::Start(const WindowChanges& changes)
{
    if (!changes.bandsWanted && !changes.mapWanted)
        return;
    const FieldBitmap& bitmap = model_.HitBitmap(); // made here, on this thread, before any worker reads it
    // A job that throws (out of memory, say) fails alone: the model is told,
    // and the band or the map says it could not be counted.
    if (changes.bandsWanted) {
        const HitJob job = model_.BandJob();
        bands_.Run(
            [this, job, &bitmap](const std::atomic<bool>& cancel) -> HitWorker::Delivery {
                std::optional<HitBands> bands = CountBands(job, bitmap, cancel, options);
                if (!bands)
                    return {};
                return [this, generation = job.generation, bands = std::move(*bands)] {
                    show_(model_.BandsReady(generation, bands));
                };
            },
            [this, generation = job.generation] { show_(model_.BandsFailed(generation)); });
    }
    if (changes.mapWanted) {
        const HitJob job = model_.MapJob();
        const Rect box = layout::Named(layout::mapPicture).box;
        map_.Run(
            [this, job, &bitmap, size = MapSize{box.width, box.height}](const std::atomic<bool>& cancel) -> HitWorker::Delivery {
                std::optional<HitMap> map = ComputeMap(job.settings, bitmap, size, cancel, options);
                if (!map)
                    return {};
                return [this, generation = job.generation, map = std::move(*map)] { show_(model_.MapReady(generation, map)); };
            },
            [this, generation = job.generation] { show_(model_.MapFailed(generation)); });
    }
}
