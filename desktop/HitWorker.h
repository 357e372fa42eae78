// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

// A thread of its own that computes the latest of the jobs it was given: a
// new job stops the one running (its cancel flag) and replaces any not yet
// begun, so that a dragged thumb never queues up work for positions already
// passed. A job hands back what to do with its result, which then runs on
// the receiver's thread; a stopped job hands back nothing. A job that
// throws (out of memory, say) ends alone: what was given with it for a
// failure runs on the receiver's thread instead, and the thread waits for
// the next job.
class HitWorker final {
public:
    using Delivery = std::function<void()>;
    using Job = std::function<Delivery(const std::atomic<bool>& cancel)>;

    explicit HitWorker(QObject* receiver);
    // Stops the job running and waits for the thread: nothing is left
    // running, and nothing more reaches the receiver.
    ~HitWorker();
    HitWorker(const HitWorker&) = delete;
    HitWorker& operator=(const HitWorker&) = delete;

    // Never waits for the job running.
    void Run(Job job, Delivery failed);
    // Whether a job is waiting or running: for tests that wait for quiet.
    bool Busy() const;

private:
    void Loop();

    QObject* receiver_; // outlives the worker
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    Job pending_;
    Delivery pendingFailed_;
    bool running_ = false;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_; // last: started once the rest is ready
};
