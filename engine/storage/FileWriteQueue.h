// Files written off the engine thread. A job makes its bytes (the photo finale encodes a picture
// as PNG) and writes them as writeFileAtomically does (a temporary of its own, fsync, rename), on
// one worker thread, one job after another in the order they were queued. Its completion runs
// on the engine thread during the frame (dispatchCompleted, called by the director's frame hook,
// FileWriteFrameHook.h), never on the worker, in the order the jobs were queued.
//
// A job either replaces the file at `path`, or (with `newName`) makes a new file under the first
// free name newName(1), newName(2), ...: the name is taken by a rename that never replaces a file
// (RENAME_NOREPLACE), so two processes writing into one folder at once each get a name of their
// own and nothing is overwritten.
//
// The closures of a job are made and destroyed on the engine thread; the worker only calls
// `bytes`, `newName` and `afterWrite`, so what they hold (a picture) needs no locking as long as
// the engine thread does not change it while the job waits.
//
// waitUntilWritten() blocks until every job queued so far is on disk (the headless host calls it
// around each frame, so a run writes the same way on every machine). shutdown() writes what is
// queued, forgets the completions not yet dispatched (their callbacks never run) and joins the
// worker; the instance's destructor does the same, so no thread outlives the program's exit and
// no queued photo is lost to it. A later push starts the worker again.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FileWriteQueue {
public:
    struct Result {
        bool ok = false;
        /// The file written (for a new file, the name it took); empty when nothing was written.
        std::string path;
        /// Why it failed ("" on success).
        std::string why;
    };
    struct Job {
        /// Makes the bytes, on the worker. An empty answer is a failure ("nothing to write").
        std::function<std::vector<uint8_t>()> bytes;
        /// The file to write (replacing it), when `newName` is empty.
        std::string path;
        /// The candidate names of a new file (absolute paths), tried from 1 up until one is free;
        /// an empty answer ends the search ("every name is taken"). Runs on the worker.
        std::function<std::string(int n)> newName;
        /// After a successful write, on the worker (say, reading the file back).
        std::function<void(const Result&)> afterWrite;
        /// The completion, on the engine thread.
        std::function<void(const Result&)> done;
    };

    static FileWriteQueue* getInstance();

    FileWriteQueue() = default;
    ~FileWriteQueue();  ///< shuts down
    FileWriteQueue(const FileWriteQueue&) = delete;
    FileWriteQueue& operator=(const FileWriteQueue&) = delete;

    void push(Job job);
    /// Runs the completions of the jobs written so far, on the calling (engine) thread, in the
    /// order queued. Answers how many ran.
    int dispatchCompleted();
    /// Blocks until every job queued so far has been written (or has failed).
    void waitUntilWritten();
    /// Jobs queued or being written.
    size_t pendingCount() const;
    /// Writes what is queued, forgets undelivered completions, joins the worker.
    void shutdown();

    /// Whether the worker may run the next job (tests hold it to play a slow disk; true by
    /// default). While held, waitUntilWritten waits for the hold to end.
    void setRunning(bool running);

private:
    void workerLoop();
    static Result write(Job& job);

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::deque<std::pair<std::shared_ptr<Job>, Result>> completed_;
    bool busy_ = false;  ///< a job is being written
    bool stopping_ = false;
    bool running_ = true;
    std::thread worker_;
};

}  // namespace engine
