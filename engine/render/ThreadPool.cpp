/*
 * Runs the indices 0 to count - 1 of a job on the workers and the calling thread together. run
 * publishes the job under mutex_ and wakes the workers; everyone then draws indices through
 * takeJob, which needs that lock held, and releases it while the job itself runs. run returns once
 * all indices are finished, so the job may refer to the caller's locals.
 */
#include "engine/render/ThreadPool.h"

#include <algorithm>

namespace engine {

namespace {
thread_local bool tlInsideJob = false;

void runInline(int count, const std::function<void(int)>& job) {
    for (int i = 0; i < count; ++i) job(i);
}
}  // namespace

ThreadPool::ThreadPool(int workers) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { workerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

ThreadPool& ThreadPool::shared() {
    // The caller works too, so 8 hardware threads give 7 workers; with one, or an unknown count,
    // jobs run inline.
    static ThreadPool pool(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 7));
    return pool;
}

bool ThreadPool::takeJob(int& index) {
    if (!job_ || next_ >= count_) return false;
    index = next_++;
    return true;
}

void ThreadPool::run(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    // A nested run must stay inline: waiting for runMutex_ inside a job would deadlock.
    if (threads_.empty() || count == 1 || tlInsideJob) {
        runInline(count, job);
        return;
    }
    std::lock_guard turn(runMutex_);
    tlInsideJob = true;
    std::unique_lock lock(mutex_);
    job_ = &job;
    next_ = 0;
    count_ = count;
    finished_ = 0;
    ++generation_;
    wake_.notify_all();
    int index;
    while (takeJob(index)) {
        lock.unlock();
        job(index);
        lock.lock();
        ++finished_;
    }
    done_.wait(lock, [&] { return finished_ == count_; });
    job_ = nullptr;
    tlInsideJob = false;
}

void ThreadPool::workerLoop() {
    tlInsideJob = true;
    std::unique_lock lock(mutex_);
    uint64_t seen = 0;
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && job_ && next_ < count_); });
        if (stopping_) return;
        seen = generation_;
        int index;
        while (takeJob(index)) {
            const auto* job = job_;
            lock.unlock();
            (*job)(index);
            lock.lock();
            if (++finished_ == count_) done_.notify_all();
        }
    }
}

}  // namespace engine
