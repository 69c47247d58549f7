// A real analytics collector for the tests: a cpp-httplib server on 127.0.0.1 (a free port of
// its own) that answers every GET of /collect with 200 and remembers what it was sent.
#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace gametest {

struct CollectedHit {
    std::string path;    ///< "/collect"
    std::string query;   ///< the raw query, in the order sent
    /// The query's key=value pairs in the order sent (values as sent, not decoded).
    std::vector<std::pair<std::string, std::string>> fields;
    /// The value of `key`, or "" when absent.
    std::string field(const std::string& key) const;
};

class Collector {
public:
    Collector();
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    /// "http://127.0.0.1:<port>": the analytics endpoint setting.
    std::string endpoint() const;
    std::vector<CollectedHit> hits() const;
    /// Waits (up to `seconds` of wall time, as a safety net only) until `count` hits came.
    bool waitForHits(size_t count, double seconds = 20.0) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<CollectedHit> hits_;
};

}  // namespace gametest
