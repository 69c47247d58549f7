#include <gtest/gtest.h>

#include <httplib.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/net/HttpClient.h"
#include "tests/support/TestKit.h"

namespace engine {
namespace {

// A local server on an ephemeral port: /ok answers 200 with a body, /endless answers 200 with a
// body that never ends, /hang never answers until the test ends, anything else is 404.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello seamlark", "text/plain"); });
        // A body that never ends: chunks until the client goes away.
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                static const std::string chunk(16384, 'z');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LocalServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// A port that refuses connections: bound (so nobody else takes it) but never listening.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Waits (without any timing assertion) until the worker has finished `n` requests.
void waitForCompletions(const HttpClient& client, size_t n) {
    while (client.completedCount() < n) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

struct Outcome {
    bool ran = false;
    std::thread::id thread;
    long code = -1;
    bool succeeded = true;
    std::string error, body, tag;
};

HttpRequest requestTo(const std::string& url, Outcome& out) {
    HttpRequest request;
    request.url = url;
    request.tag = "POST test1";
    request.callback = [&out](HttpResponse& r) {
        out.ran = true;
        out.thread = std::this_thread::get_id();
        out.code = r.code;
        out.succeeded = r.succeeded;
        out.error = r.error;
        out.body = r.body;
        out.tag = r.request->tag;
    };
    return request;
}

TEST(HttpClient, CompletionsArriveOnlyThroughDispatchOnTheCallingThread) {
    LocalServer server;
    RefusingPort refusing;
    struct Case {
        const char* what;
        std::string url;
        long code;
        bool succeeded;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"200", server.url("/ok"), 200, true, "hello seamlark"},
        {"404", server.url("/missing"), 404, false, ""},
        {"refused", refusing.url(), 0, false, ""},
        {"never answers", server.url("/hang"), 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpClient client;
        client.setTimeouts(5.0, 0.3);
        testkit::LogCapture log;
        Outcome out;
        client.send(requestTo(c.url, out));
        waitForCompletions(client, 1);
        EXPECT_FALSE(out.ran) << "a callback ran on the worker";

        EXPECT_EQ(client.dispatchCompleted(), 1);
        ASSERT_TRUE(out.ran);
        EXPECT_EQ(out.thread, std::this_thread::get_id());
        EXPECT_EQ(out.code, c.code);
        EXPECT_EQ(out.succeeded, c.succeeded);
        EXPECT_EQ(out.body, c.body);
        EXPECT_EQ(out.tag, "POST test1");
        EXPECT_EQ(out.error.empty(), c.succeeded);
        // A failure is logged, and nothing more happens.
        EXPECT_EQ(log.lines().size(), c.succeeded ? 0u : 1u);
        EXPECT_EQ(client.dispatchCompleted(), 0);
        EXPECT_EQ(client.pendingCount(), 0u);
    }
}

TEST(HttpClient, TracesTheRequestAndItsCompletion) {
    LocalServer server;
    std::vector<std::string> events;
    setTraceSink([&](const char* kind, const std::string& detail) { events.push_back(std::string(kind) + " " + detail); });
    HttpClient client;
    Outcome out;
    client.send(requestTo(server.url("/ok"), out));
    waitForCompletions(client, 1);
    client.dispatchCompleted();
    setTraceSink(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"http GET " + server.url("/ok"), "http done 200 POST test1"}));
}

TEST(HttpClient, RequestsCompleteInOrderOnOneWorker) {
    LocalServer server;
    HttpClient client;
    std::vector<std::string> order;
    for (const char* path : {"/ok", "/missing", "/ok"}) {
        HttpRequest r;
        r.url = server.url(path);
        r.tag = path;
        r.callback = [&order](HttpResponse& resp) { order.push_back(resp.request->tag + " " + std::to_string(resp.code)); };
        client.send(std::move(r));
    }
    waitForCompletions(client, 3);
    EXPECT_EQ(client.dispatchCompleted(), 3);
    EXPECT_EQ(order, (std::vector<std::string>{"/ok 200", "/missing 404", "/ok 200"}));
}

// Shutting down with one request hanging in flight and more queued returns promptly, runs no
// callback and releases what the requests held; the client can be used again afterwards.
TEST(HttpClient, ShutdownCancelsPendingRequests) {
    LocalServer server;
    HttpClient client;
    client.setTimeouts(5.0, 60.0);
    auto held = std::make_shared<int>(0);
    std::atomic<int> ran{0};
    for (int i = 0; i < 3; ++i) {
        HttpRequest r;
        r.url = server.url("/hang");
        r.callback = [held, &ran](HttpResponse&) { ++ran; };
        client.send(std::move(r));
    }
    while (client.pendingCount() < 3) std::this_thread::yield();
    client.shutdown();
    EXPECT_EQ(client.pendingCount(), 0u);
    EXPECT_EQ(client.dispatchCompleted(), 0);
    EXPECT_EQ(ran.load(), 0);
    EXPECT_EQ(held.use_count(), 1);

    Outcome out;
    client.send(requestTo(server.url("/ok"), out));
    waitForCompletions(client, 1);
    client.dispatchCompleted();
    EXPECT_EQ(out.code, 200);
}

// An endless reply (it reached 4.1 GB before) is read up to the cap, then cut; the response
// keeps its status and says it was cut, and one line is logged.
TEST(HttpClient, AnEndlessReplyBodyIsCutAtTheCap) {
    LocalServer server;
    HttpClient client;
    testkit::LogCapture log;
    bool cut = false;
    Outcome out;
    HttpRequest request = requestTo(server.url("/endless"), out);
    auto record = request.callback;
    request.callback = [record, &cut](HttpResponse& r) {
        cut = r.bodyCut;
        record(r);
    };
    client.send(std::move(request));
    waitForCompletions(client, 1);
    client.dispatchCompleted();
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(out.code, 200);
    EXPECT_TRUE(out.succeeded);
    EXPECT_TRUE(cut);
    EXPECT_EQ(out.body.size(), HttpClient::kMaxBodyBytes);
    EXPECT_EQ(log.count("was cut there"), 1);
}

// Requests to a collector that never answers wait at most kMaxQueued deep: each further one
// drops the oldest waiting (its callback never runs, what it held is released), logged.
TEST(HttpClient, TheQueueToAnUnansweringHostIsCapped) {
    LocalServer server;
    HttpClient client;
    client.setTimeouts(5.0, 60.0);
    testkit::LogCapture log;
    auto held = std::make_shared<int>(0);
    std::atomic<int> ran{0};
    constexpr size_t kExtra = 10;
    // One in flight (it hangs), then the waiting ones.
    for (size_t i = 0; i < 1 + HttpClient::kMaxQueued + kExtra; ++i) {
        HttpRequest r;
        r.url = server.url("/hang?n=" + std::to_string(i));
        r.callback = [held, &ran](HttpResponse&) { ++ran; };
        client.send(std::move(r));
        if (i == 0)
            while (client.pendingCount() < 1) std::this_thread::yield();
    }
    EXPECT_LE(client.pendingCount(), HttpClient::kMaxQueued + 1);
    EXPECT_GE(log.count("dropped the oldest"), int(kExtra) - 1);
    EXPECT_LE(held.use_count(), long(HttpClient::kMaxQueued + 2));
    client.shutdown();
    EXPECT_EQ(ran.load(), 0);
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace engine
