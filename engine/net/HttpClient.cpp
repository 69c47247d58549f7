/*
 * Requests travel from send through queue_ to a worker that performs one libcurl transfer at a
 * time, and the responses come back through completed_ to the caller of dispatchCompleted. One
 * mutex guards both queues, the flags, the timeouts and the thread handle. It is released around
 * transfers and callbacks, because the progress hook takes it and a callback may call send. The
 * worker is created by the first send and joined by shutdown, which leaves the client ready to be
 * started again.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {

// Each client's constructor comes through here, but libcurl's global setup must run once per
// process, before the first easy handle is made.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct BodySink {
    std::string* body;
    bool cut = false;
};

// Keeps at most kMaxBodyBytes; past that the short answer makes libcurl end the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* sinkPtr) {
    auto* sink = static_cast<BodySink*>(sinkPtr);
    const size_t n = size * count;
    // The min keeps the unsigned subtraction from wrapping. With 1,048,000 bytes held, room is
    // 576: a 1,000-byte piece adds 576 and sets cut, while one of exactly 576 fits and is not a
    // cut.
    const size_t room = HttpClient::kMaxBodyBytes - std::min(HttpClient::kMaxBodyBytes, sink->body->size());
    if (n > room) {
        sink->body->append(data, room);
        sink->cut = true;
        return 0;
    }
    sink->body->append(data, n);
    return n;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    static HttpClient client;
    return &client;
}

HttpClient::HttpClient() { initCurlOnce(); }

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::setTimeouts(double connectSeconds, double totalSeconds) {
    std::lock_guard lock(mutex_);
    // Rounding could give 0, which libcurl reads as "no limit" for the total and as its own long
    // default for the connect, so 1 ms is the least: 0.0004 s becomes 1.
    connectMs_ = std::max(1L, std::lround(connectSeconds * 1000.0));
    totalMs_ = std::max(1L, std::lround(totalSeconds * 1000.0));
}

void HttpClient::send(HttpRequest request) { send(std::make_shared<const HttpRequest>(std::move(request))); }

void HttpClient::send(std::shared_ptr<const HttpRequest> request) {
    if (!request) return;
    trace("http", "GET " + request->url);
    std::shared_ptr<const HttpRequest> dropped;  // released outside the lock: its captures may call in
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        if (queue_.size() >= kMaxQueued) {
            dropped = std::move(queue_.front());
            queue_.pop_front();
        }
        queue_.push_back(std::move(request));
        // Not joinable means never started, or moved out by shutdown. A new worker blocks on the
        // mutex until this scope ends, then finds the request queued.
        if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
        wake_.notify_one();
    }
    if (dropped)
        log("http: %zu requests are waiting already; dropped the oldest, GET %s", kMaxQueued, dropped->url.c_str());
}

void HttpClient::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The predicate covers spurious wakeups and a notify that came before the wait began.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto request = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        // Copied under the lock, so setTimeouts never alters a transfer already running.
        long connectMs = connectMs_, totalMs = totalMs_;
        lock.unlock();
        HttpResponse response = perform(request, connectMs, totalMs);
        lock.lock();
        running_ = false;
        // Clearing running_ and queueing the response under one lock keeps pendingCount from
        // missing a request between the two states.
        if (!stopping_) completed_.push_back(std::move(response));
    }
}

// Called by libcurl while a transfer runs; a non-zero answer aborts it (shutdown).
int HttpClient::onProgress(void* self, long long, long long, long long, long long) {
    auto* client = static_cast<HttpClient*>(self);
    std::lock_guard lock(client->mutex_);
    // Locks the mutex that workerLoop released before perform; holding it across the transfer
    // would deadlock here.
    return client->stopping_ ? 1 : 0;
}

HttpResponse HttpClient::perform(const std::shared_ptr<const HttpRequest>& request, long connectMs, long totalMs) {
    HttpResponse response;
    response.request = request;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without SIGALRM: we are threaded
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMs);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    BodySink sink{&response.body};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Progress calls are off by default; without this line onProgress would not run and shutdown
    // would have to wait for the transfer to finish or time out.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

    CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.code);
    curl_easy_cleanup(curl);

    response.bodyCut = sink.cut;
    if (result == CURLE_WRITE_ERROR && sink.cut) result = CURLE_OK;  // cut by us at the cap
    if (result != CURLE_OK) {
        // libcurl may leave the buffer empty for some errors, hence the generic text. A partial
        // body is cleared, though code may still hold a status received before the failure.
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
        response.body.clear();
    } else if (response.code < 200 || response.code > 299) {
        response.error = "HTTP " + std::to_string(response.code);
    } else {
        response.succeeded = true;
    }
    return response;
}

int HttpClient::dispatchCompleted() {
    std::deque<HttpResponse> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch lets callbacks run unlocked; whatever finishes meanwhile waits
        // for the next call.
        ready.swap(completed_);
    }
    for (HttpResponse& response : ready) {
        const HttpRequest& request = *response.request;
        trace("http", "done " + std::to_string(response.code) + " " + request.tag);
        if (!response.succeeded)
            log("http: GET %s failed: %s", request.url.c_str(), response.error.c_str());
        if (response.bodyCut)
            log("http: the reply to GET %s (HTTP %ld) was longer than %zu bytes and was cut there", request.url.c_str(),
                response.code, kMaxBodyBytes);
        if (request.callback) request.callback(response);
    }
    return static_cast<int>(ready.size());
}

size_t HttpClient::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + completed_.size() + (running_ ? 1 : 0);
}

size_t HttpClient::completedCount() const {
    std::lock_guard lock(mutex_);
    return completed_.size();
}

void HttpClient::shutdown() {
    // Dropped requests are destroyed outside the lock: their callbacks' captures may call back in.
    std::thread worker;
    std::deque<std::shared_ptr<const HttpRequest>> dropped;
    std::deque<HttpResponse> undelivered;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
        // Moving the handle out lets join run without the mutex, which the worker needs in order
        // to see stopping_ and leave.
        worker = std::move(worker_);
    }
    wake_.notify_all();
    if (worker.joinable()) worker.join();
    std::lock_guard lock(mutex_);
    undelivered.swap(completed_);
    // Reset only after the join, or the worker could miss the stop. Until then send discards new
    // requests. The lock is released before the swapped-out queues are destroyed, being declared
    // after them.
    stopping_ = false;
}

}  // namespace engine
