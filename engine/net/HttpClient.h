// The game's HTTP client: GET requests run one after another on one worker thread (libcurl);
// their completions wait in a queue until the engine thread collects them during the frame
// (dispatchCompleted, called by the director's frame hook), so callbacks never run on the
// worker.
//
// A failed request (refused, unreachable, timed out) completes like any other, with
// succeeded == false and the error text; the client logs it and nothing else happens.
// shutdown() drops what is queued, aborts the request in flight, forgets undelivered
// completions (their callbacks never run) and joins the worker; a later send starts it again.
//
// Limits: a reply body is read up to kMaxBodyBytes, then the transfer is cut (the response
// says so, with its status); at most kMaxQueued requests wait, and a further one drops the
// oldest waiting request (its callback never runs) with a log line.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct HttpResponse;

struct HttpRequest {
    enum class Type { Get };
    using Callback = std::function<void(HttpResponse&)>;

    std::string url;
    std::string tag;
    Type type = Type::Get;
    /// Runs on the engine thread; it holds whatever the caller captured until it has run.
    Callback callback;
};

struct HttpResponse {
    std::shared_ptr<const HttpRequest> request;
    long code = 0;            ///< the HTTP status, 0 when no reply came
    bool succeeded = false;   ///< a reply with a 2xx status
    std::string error;        ///< libcurl's text, or "HTTP <code>", empty on success
    std::string body;         ///< at most HttpClient::kMaxBodyBytes
    bool bodyCut = false;     ///< the reply was longer than kMaxBodyBytes and was cut there
};

class HttpClient {
public:
    /// The longest reply body read (1 MiB: the analytics collector answers a few bytes).
    static constexpr size_t kMaxBodyBytes = size_t{1} << 20;
    /// The most requests waiting for the worker (a collector that never answers holds each for
    /// the total timeout, so hits would otherwise pile up without end).
    static constexpr size_t kMaxQueued = 32;

    static HttpClient* getInstance();

    HttpClient();
    ~HttpClient();  ///< shuts down
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Timeouts in seconds for requests started from now on (defaults 5 s connect, 10 s total).
    void setTimeouts(double connectSeconds, double totalSeconds);

    /// Queues a request; traces "http GET <url>". With kMaxQueued already waiting, the oldest
    /// waiting request is dropped first (logged).
    void send(HttpRequest request);
    void send(std::shared_ptr<const HttpRequest> request);

    /// Runs the callbacks of every finished request on the calling (engine) thread, in the
    /// order they finished; traces "http done <code> <tag>" for each. Answers how many ran.
    int dispatchCompleted();

    /// Requests queued or running, and completions not yet dispatched.
    size_t pendingCount() const;
    /// Completions waiting for dispatchCompleted.
    size_t completedCount() const;

    void shutdown();

private:
    void workerLoop();
    HttpResponse perform(const std::shared_ptr<const HttpRequest>& request, long connectMs, long totalMs);
    static int onProgress(void* self, long long, long long, long long, long long);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<const HttpRequest>> queue_;
    std::deque<HttpResponse> completed_;
    bool running_ = false;  ///< a request is being performed
    bool stopping_ = false;
    long connectMs_ = 5000;
    long totalMs_ = 10000;
    std::thread worker_;
};

}  // namespace engine
