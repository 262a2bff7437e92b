#pragma once

#include "background_work.h"

#include <functional>
#include <future>
#include <vector>

namespace engine {

// A few workers sharing one job, each told its number: on threads of their own where the
// build has threads, one after the other at once where it has none.
class WorkerGroup {
public:
    WorkerGroup() = default;
    ~WorkerGroup() { wait(); }
    WorkerGroup(const WorkerGroup&) = delete;
    WorkerGroup& operator=(const WorkerGroup&) = delete;

    void start(int count, const std::function<void(int worker)>& work) {
        for (int worker = 0; worker < count; ++worker)
            running_.push_back(startAside([work, worker] { work(worker); }));
    }
    void wait() {
        for (auto& done : running_)
            done.wait();
        running_.clear();
    }

private:
    std::vector<std::future<void>> running_;
};

} // namespace engine
