#include "latest_job_thread.h"

namespace engine {

LatestJobThread::LatestJobThread()
    : shared_(std::make_shared<Shared>()), thread_([shared = shared_] { run(shared); }) {}

LatestJobThread::~LatestJobThread() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->changed.notify_all();
    if (waitIdle(stopPatience_))
        thread_.join();
    else
        thread_.detach();
}

void LatestJobThread::post(Job job) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->pending = std::move(job);
    }
    shared_->changed.notify_all();
}

bool LatestJobThread::waitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, limit,
                                     [this] { return !shared_->pending && !shared_->busy; });
}

void LatestJobThread::run(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    while (true) {
        shared->changed.wait(lock, [&] { return shared->pending || shared->stopping; });
        if (!shared->pending) return;
        Job job = std::move(shared->pending);
        shared->pending = nullptr;
        shared->busy = true;
        lock.unlock();
        job();
        lock.lock();
        shared->busy = false;
        shared->changed.notify_all();
    }
}

} // namespace engine
