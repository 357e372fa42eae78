// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window/window_model.h"
#include "desktop/HitWorker.h"

#include <functional>

class QObject;

// The hit bands and the map, counted off the window's thread: each has a
// worker of its own, so a new map never stops the bands' count, nor the
// other way round. A job is what the model asks for (WindowModel::BandJob,
// MapJob); its result goes back to the model on the window's thread, and
// what the model then says changed goes to `show`.
class HitJobs final {
public:
    using Show = std::function<void(const bahnwender::WindowChanges&)>;

    // The model and the receiver outlive the jobs.
    HitJobs(bahnwender::WindowModel& model, QObject* receiver, Show show);

    // Starts what the changes ask for; never waits for a job running.
    void Start(const bahnwender::WindowChanges& changes);
    // Whether a count is waiting or running: for tests that wait for quiet.
    bool Busy() const { return bands_.Busy() || map_.Busy(); }

private:
    bahnwender::WindowModel& model_;
    Show show_;
    // Last: stopped and waited for first, while the model is still there.
    HitWorker bands_;
    HitWorker map_;
};
