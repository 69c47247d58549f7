/*
 * Runs an HTTP server on its own thread and keeps each GET of /collect as a hit. The handler
 * splits the query, appends the hit under the mutex and wakes waiters; hits() and waitForHits()
 * read under the same mutex from the test's thread.
 */
#include "tests/support/Collector.h"

#include <httplib.h>

#include <chrono>

namespace gametest {
namespace {

// Empty parts are dropped and the first '=' splits: "a=1&&b&c=x=y" gives (a, 1), (b, "") and (c,
// x=y).
std::vector<std::pair<std::string, std::string>> splitQuery(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string part = query.substr(start, end - start);
        if (!part.empty()) {
            const size_t eq = part.find('=');
            fields.emplace_back(part.substr(0, eq), eq == std::string::npos ? "" : part.substr(eq + 1));
        }
        start = end + 1;
    }
    return fields;
}

}  // namespace

std::string CollectedHit::field(const std::string& key) const {
    // With a repeated key the first one sent wins.
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

Collector::Collector() : server_(std::make_unique<httplib::Server>()) {
    server_->Get("/collect", [this](const httplib::Request& req, httplib::Response& res) {
        CollectedHit hit;
        hit.path = req.path;
        // Cut from the raw target, because httplib's parsed parameters are already decoded.
        const size_t mark = req.target.find('?');
        hit.query = mark == std::string::npos ? "" : req.target.substr(mark + 1);
        hit.fields = splitQuery(hit.query);
        {
            std::lock_guard lock(mutex_);
            hits_.push_back(std::move(hit));
        }
        arrived_.notify_all();
        res.set_content("collected", "text/plain");
    });
    // Bound before the thread starts, so port_ is set before endpoint() can be called.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only ends a loop that has begun: wait for it, so a short-lived collector can stop.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Collector::~Collector() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string Collector::endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<CollectedHit> Collector::hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
}

bool Collector::waitForHits(size_t count, double seconds) const {
    std::unique_lock lock(mutex_);
    // The count is tested before sleeping too, so hits that came earlier satisfy it; false means
    // time ran out.
    return arrived_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return hits_.size() >= count; });
}

}  // namespace gametest
