#pragma once

#include <future>
#include <utility>

namespace engine {

// Starts work meant for a thread of its own. With threads (the platform's fact, see
// buildHasThreads(), which a test may overrule), it runs on one at once; without, it runs on
// the caller's thread when its result is first waited for.
template <typename Work> auto startInBackground(bool threads, Work work) {
    return std::async(threads ? std::launch::async : std::launch::deferred, std::move(work));
}

} // namespace engine
