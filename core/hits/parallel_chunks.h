// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>

namespace bahnwender {

// Runs work(0) to work(count - 1), each once, on up to `threads` threads: the
// caller's and threads - 1 started for the purpose (where none can be
// started, as in a browser without threads, on fewer). The threads take the
// chunks in order, each the next one not yet taken, so a thread that finishes
// early takes over what would have waited.
//
// Returns true when every chunk's work returned true. A chunk's work returns
// false when it was cancelled; then, and as soon as `cancel` is set, no
// further chunk starts and the result is false. An exception in a chunk
// stops the others too and is rethrown here.
bool RunChunks(int count, int threads, const std::atomic<bool>& cancel, const std::function<bool(int chunk)>& work);

// For tests: the next `runs` calls of RunChunks fail as a count that runs
// out of memory fails, with std::bad_alloc from the work of their first
// chunk (on whichever thread takes it), so that what a failed count does to
// its caller is tested without filling the memory. Costs a release build one
// atomic load per count.
void FailNextChunkRuns(int runs);

} // namespace bahnwender
