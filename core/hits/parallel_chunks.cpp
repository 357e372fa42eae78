// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hits/parallel_chunks.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace bahnwender {

namespace {

std::atomic<int> runsToFail{0};

// Whether this run is one a test asked to fail; each such run is taken once.
bool TakeRunToFail()
{
    int left = runsToFail.load(std::memory_order_relaxed);
    while (left > 0 && !runsToFail.compare_exchange_weak(left, left - 1, std::memory_order_relaxed))
        ;
    return left > 0;
}

} // namespace

void FailNextChunkRuns(int runs)
{
    runsToFail.store(runs, std::memory_order_relaxed);
}

bool RunChunks(int count, int threads, const std::atomic<bool>& cancel, const std::function<bool(int chunk)>& work)
{
    const bool failing = TakeRunToFail();
    std::atomic<int> nextChunk{0};
    std::atomic<bool> stopped{false};
    std::mutex errorMutex;
    std::exception_ptr error;
    const auto worker = [&] {
        try {
            while (!stopped.load(std::memory_order_relaxed) && !cancel.load(std::memory_order_relaxed)) {
                const int chunk = nextChunk.fetch_add(1, std::memory_order_relaxed);
                if (chunk >= count)
                    return;
                if (failing && chunk == 0)
                    throw std::bad_alloc();
                if (!work(chunk))
                    stopped = true;
            }
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            if (!error)
                error = std::current_exception();
            stopped = true;
        }
    };

    std::vector<std::thread> helpers;
    const int wanted = std::min(threads, count) - 1;
    for (int i = 0; i < wanted; ++i) {
        try {
            helpers.emplace_back(worker);
        } catch (const std::system_error&) {
            break; // no more threads to be had: the others do the work
        }
    }
    worker();
    for (std::thread& helper : helpers)
        helper.join();
    if (error)
        std::rethrow_exception(error);
    // Every chunk ran to its end unless one was cancelled or none was left
    // unstarted when the flag came.
    return !stopped && nextChunk.load() >= count;
}

} // namespace bahnwender
