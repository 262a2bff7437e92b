#pragma once

#include <future>
#include <type_traits>

namespace engine {

// Whether this build can run work on threads of its own. A browser page without shared
// memory has one thread: work that goes aside elsewhere runs at once there.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

// Starts work on a thread of its own where there are threads; without, does it now. Either
// way the future holds the result.
template <class Work> std::future<std::invoke_result_t<Work>> startAside(Work work) {
    if constexpr (kWorkerThreads) {
        return std::async(std::launch::async, std::move(work));
    } else {
        std::promise<std::invoke_result_t<Work>> done;
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            work();
            done.set_value();
        } else {
            done.set_value(work());
        }
        return done.get_future();
    }
}

} // namespace engine
