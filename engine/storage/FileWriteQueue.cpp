/*
 * Runs queued file writes on one background thread and gives their results back to the thread that
 * calls dispatchCompleted. push starts the thread when none is running; workerLoop takes a job,
 * runs write with mutex_ released, then stores job and result in completed_. mutex_ guards both
 * queues and the flags, wake_ signals the worker, and idle_ signals those waiting for the writing
 * to end.
 */
#include "engine/storage/FileWriteQueue.h"

#include <utility>

#include "engine/base/FileUtils.h"

namespace engine {

FileWriteQueue* FileWriteQueue::getInstance() {
    static FileWriteQueue queue;
    return &queue;
}

FileWriteQueue::~FileWriteQueue() { shutdown(); }

void FileWriteQueue::push(Job job) {
    auto shared = std::make_shared<Job>(std::move(job));
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(shared));
    if (!worker_.joinable()) {
        stopping_ = false;
        worker_ = std::thread([this] { workerLoop(); });
    }
    wake_.notify_one();
}

FileWriteQueue::Result FileWriteQueue::write(Job& job) {
    Result result;
    // A job without a bytes closure is treated like one that made no bytes: it fails.
    const std::vector<uint8_t> bytes = job.bytes ? job.bytes() : std::vector<uint8_t>();
    if (bytes.empty()) {
        result.why = "nothing to write";
        return result;
    }
    if (job.newName) {
        result.path = writeNewFileAtomically(job.newName, bytes.data(), bytes.size(), &result.why);
        result.ok = !result.path.empty();
    } else {
        result.ok = writeFileAtomically(job.path, bytes.data(), bytes.size(), &result.why);
        if (result.ok) result.path = job.path;
    }
    if (result.ok && job.afterWrite) job.afterWrite(result);
    return result;
}

void FileWriteQueue::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (running_ && !queue_.empty()); });
        if (queue_.empty() || (!running_ && !stopping_)) {
            if (stopping_) return;
            continue;
        }
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so waitUntilWritten cannot see an empty queue while
        // this job is still unwritten.
        busy_ = true;
        lock.unlock();
        Result result = write(*job);
        lock.lock();
        // The job goes back under the lock, so its closures are destroyed on the engine thread.
        completed_.emplace_back(std::move(job), std::move(result));
        busy_ = false;
        idle_.notify_all();
    }
}

int FileWriteQueue::dispatchCompleted() {
    std::deque<std::pair<std::shared_ptr<Job>, Result>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets the callbacks run without mutex_, so done may push another
        // job; what completes meanwhile waits for the next call.
        ready.swap(completed_);
    }
    for (auto& [job, result] : ready)
        if (job->done) job->done(result);
    return int(ready.size());
}

void FileWriteQueue::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

size_t FileWriteQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (busy_ ? 1 : 0);
}

void FileWriteQueue::setRunning(bool running) {
    std::lock_guard lock(mutex_);
    running_ = running;
    wake_.notify_all();
}

void FileWriteQueue::shutdown() {
    std::thread worker;
    {
        std::unique_lock lock(mutex_);
        running_ = true;  // what is queued is written, never dropped
        wake_.notify_all();
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
        stopping_ = true;
        wake_.notify_all();
        // Moving the thread out leaves worker_ not joinable, so a later push starts a new one. The
        // join waits until the lock is released, because the worker needs mutex_ to wake and
        // return.
        worker = std::move(worker_);
    }
    if (worker.joinable()) worker.join();
    std::deque<std::pair<std::shared_ptr<Job>, Result>> forgotten;
    {
        std::lock_guard lock(mutex_);
        forgotten.swap(completed_);
        stopping_ = false;
    }
}

}  // namespace engine
