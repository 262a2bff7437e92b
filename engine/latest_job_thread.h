#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// Runs jobs on a thread of its own, so that the game's frames never wait for the disk. Each job
// stands for all before it: one posted while another waits replaces it.
class LatestJobThread {
public:
    using Job = std::function<void()>;

    LatestJobThread();
    // Runs the job still waiting, then stops: waits at most `patience` (given to stop()), then
    // lets the thread finish on its own, so that a disk that hangs never keeps the game open.
    ~LatestJobThread();
    LatestJobThread(const LatestJobThread&) = delete;
    LatestJobThread& operator=(const LatestJobThread&) = delete;

    void post(Job job);
    // True once no job waits or runs; false when `limit` passed first.
    bool waitIdle(std::chrono::milliseconds limit);
    void setStopPatience(std::chrono::milliseconds patience) { stopPatience_ = patience; }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        Job pending;
        bool busy = false;
        bool stopping = false;
    };
    static void run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::chrono::milliseconds stopPatience_{5000};
    std::thread thread_;
};

} // namespace engine
