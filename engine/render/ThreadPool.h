// A persistent pool of worker threads that runs one job per band of a frame. Threads are made
// once (spawning them every frame would cost more than drawing many frames' sprites).
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ThreadPool {
public:
    /// `workers` extra threads; the calling thread always takes part too.
    explicit ThreadPool(int workers);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    /// Runs job(i) for i in [0, count) across the workers and the caller; returns when all ran.
    /// Callers on several threads take turns; a job that itself calls run() runs inline.
    void run(int count, const std::function<void(int)>& job);
    int workerCount() const { return int(threads_.size()); }

    /// The pool shared by the renderers: one worker fewer than the machine has cores (max 7).
    static ThreadPool& shared();

private:
    void workerLoop();
    bool takeJob(int& index);

    std::vector<std::thread> threads_;
    std::mutex runMutex_;  // one run at a time
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int next_ = 0, count_ = 0, finished_ = 0;
    uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
