// The analytics hit through a real local collector: its fields in order, the reply's log, a
// failed request, and no endpoint at all.
#include "ShellFixture.h"

#include <httplib.h>

#include <algorithm>
#include <thread>

#include "engine/base/Settings.h"
#include "engine/net/HttpClient.h"
#include "shell/platform/GameSettings.h"
#include "shell/platform/GoogleAnalytics.h"

namespace shelltest {
namespace {

// Sends screen hits from a booted game and checks what a local collector receives and what the
// reply leaves in the log and on stdout. A test that expects a request to go out waits for the
// hit, or for the request to finish, before it reads any result. Endpoint and ids are overridden
// through the shared Settings::instance(), so the tests that change the two ids read the old
// values first and put them back. The log comes from game->log(), while the reply's dump goes to
// stdout and has to be captured.
TEST_F(ShellTest, TheHitCarriesEveryFieldInOrder) {
    start();
    engine::Settings& settings = engine::Settings::instance();
    // Read before the overrides below, because afterwards GameSettings would answer with the
    // test's own ids and there would be nothing to restore.
    const std::string oldProperty = GameSettings().analyticsPropertyId(), oldApp = GameSettings().appId();
    settings.set("analytics_property_id", "UA-12345678-9");
    settings.set("app_id", "com.example.tailor");
    sendScreenHit("ph14_Moon_View");
    ASSERT_TRUE(game->awaitHits(1));
    settings.set("analytics_property_id", oldProperty);
    settings.set("app_id", oldApp);

    // Only reached once awaitHits(1) has held; at(0) would throw on an empty list.
    const gametest::CollectedHit hit = game->collector()->hits().at(0);
    EXPECT_EQ(hit.path, "/collect");
    // A vector of pairs, not a map, so the comparison also fails on a swapped or repeated field.
    // Two values are composed: "cid" is the app name followed by the property id, and "cd" is the
    // screen name behind "ZQ_".
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"v", "1"},          {"ul", "en-us"},         {"t", "appview"},
        {"sr", "1024x768"},  {"an", "Seamlark"},      {"a", "448166238"},
        {"tid", "UA-12345678-9"}, {"aid", "com.example.tailor"}, {"cid", "SeamlarkUA-12345678-9"},
        {"_u", ".sB"},       {"av", "1.0.2"},         {"_v", "ma1b3"},
        {"cd", "ZQ_ph14_Moon_View"}, {"qt", "2500"},  {"z", "185"}};
    EXPECT_EQ(hit.fields, expected);
    EXPECT_TRUE(hit.query.ends_with("&qt=2500&z=185"));
}

TEST_F(ShellTest, TheReplyIsLoggedInOrder) {
    start();
    // The capture has to be running before the hit is sent, or the dump of the reply could slip
    // past it.
    testing::internal::CaptureStdout();
    sendScreenHit("Ph3_frockView");
    ASSERT_TRUE(game->awaitHits(1));
    const std::string out = testing::internal::GetCapturedStdout();

    // The log also holds lines from the start of the game, so only the reply's lines are picked
    // out; their relative order is kept and compared below.
    std::vector<std::string> lines;
    for (const std::string& line : game->log())
        if (line.find("completed") != std::string::npos || line.starts_with("response") || line.starts_with("Success"))
            lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"POST test1 completed", "response code: 200",
                                               "response code: HTTP Status Code: 200, tag = POST test1",
                                               "Success. Thank You"}));
    EXPECT_EQ(out, "Http Test, dump data: collected\n");
}

TEST_F(ShellTest, AFailedRequestLogsTheErrorAndWritesNothingOut) {
    start(withoutCollector());
    // A port that nobody listens on: the collector's, after it has gone.
    std::string deadEndpoint;
    {
        // Only the endpoint's text outlives this scope. The collector is destroyed at its end, so
        // the request finds its port closed.
        gametest::Collector gone;
        deadEndpoint = gone.endpoint();
    }
    engine::Settings::instance().set("analytics_endpoint", deadEndpoint);
    testing::internal::CaptureStdout();
    sendScreenHit("ph10_Gift_View");
    // The result is kept and asserted only after the capture has ended. A failing ASSERT returns
    // at once, and a capture left open would break the next CaptureStdout() in the process.
    const bool finished = game->awaitRequests();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(finished);
    EXPECT_EQ(game->logCount("response failed"), 1u);
    const auto log = game->log();
    const auto failed = std::find(log.begin(), log.end(), "response failed");
    ASSERT_NE(failed, log.end());
    // Guards failed[1] below: "response failed" might be the last line of the log.
    ASSERT_NE(failed + 1, log.end());
    EXPECT_TRUE(failed[1].starts_with("error buffer: ")) << failed[1];
    // Longer than the bare prefix, so some error text must follow it.
    EXPECT_GT(failed[1].size(), std::string("error buffer: ").size());
    EXPECT_EQ(out, "");
}

TEST_F(ShellTest, WithoutAnEndpointTheHitIsLoggedNotSent) {
    start(withoutCollector());
    sendScreenHit("PH12_CAPSET");
    const auto log = game->log();
    const auto line = std::find_if(log.begin(), log.end(),
                                   [](const std::string& l) { return l.find("/collect?v=1&ul=en-us") != std::string::npos; });
    ASSERT_NE(line, log.end());
    EXPECT_NE(line->find("cd=ZQ_PH12_CAPSET&qt=2500&z=185"), std::string::npos);
    // An empty queue alone could also mean a request already done; the host trace without any
    // "http" event rules that out.
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
    for (const auto& ev : game->host().traceEvents()) EXPECT_NE(ev.kind, "http");
}

// Settings holding '&', '=', CR and LF stay inside their own fields: nothing is added to the hit,
// and no line break reaches the log.
TEST_F(ShellTest, EveryParameterOfTheHitIsEscaped) {
    start();
    engine::Settings& settings = engine::Settings::instance();
    const std::string oldProperty = GameSettings().analyticsPropertyId(), oldApp = GameSettings().appId();
    settings.set("analytics_property_id", "UA-1&cd=INJECTED&x=\r\nforged line");
    settings.set("app_id", "com.example&tid=2");
    sendScreenHit("Odd&View");
    ASSERT_TRUE(game->awaitHits(1));
    // Built while the hostile settings are still in force, so the line-break check below sees the
    // same ids as the hit that was sent.
    const std::string url = GoogleAnalytics::buildHitUrl("Odd&View", 1024, 768);
    settings.set("analytics_property_id", oldProperty);
    settings.set("app_id", oldApp);

    const gametest::CollectedHit hit = game->collector()->hits().at(0);
    std::vector<std::string> keys;
    for (const auto& field : hit.fields) keys.push_back(field.first);
    // An unescaped "&cd=INJECTED" would show up here as a second "cd" and an extra "x" before the
    // real "cd".
    EXPECT_EQ(keys, (std::vector<std::string>{"v", "ul", "t", "sr", "an", "a", "tid", "aid", "cid", "_u", "av", "_v",
                                              "cd", "qt", "z"}));
    // The collector hands out values still percent-encoded, so the escapes themselves can be
    // compared: '&' is %26, '=' is %3D, CR LF is %0D%0A.
    EXPECT_EQ(hit.field("tid"), "UA-1%26cd%3DINJECTED%26x%3D%0D%0Aforged%20line");
    EXPECT_EQ(hit.field("aid"), "com.example%26tid%3D2");
    EXPECT_EQ(hit.field("cd"), "ZQ_Odd%26View");
    EXPECT_EQ(url.find_first_of("\r\n"), std::string::npos);
    for (const std::string& line : game->log()) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
}

// A collector whose reply never ends: the body is cut at the client's cap, and the dump is a
// short escaped excerpt with the size, not megabytes of raw bytes on the engine thread.
TEST_F(ShellTest, AnEndlessReplyIsDumpedAsAShortEscapedExcerpt) {
    httplib::Server server;
    server.Get("/collect", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
            // Built once and sent again on each call of the provider. It runs through all 256 byte
            // values 32 times, so the excerpt meets zero bytes, control characters and line feeds.
            static const std::string chunk = [] {
                std::string c;
                for (int i = 0; i < 8192; ++i) c += char(i % 256);
                return c;
            }();
            // The provider never marks the body as done; the stream ends only when write() fails
            // because the client has hung up or the server stops.
            return sink.write(chunk.data(), chunk.size());
        });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    start(withoutCollector());
    engine::Settings::instance().set("analytics_endpoint", "http://127.0.0.1:" + std::to_string(port));
    testing::internal::CaptureStdout();
    sendScreenHit("Ph3_frockView");
    const bool finished = game->awaitRequests();
    const std::string out = testing::internal::GetCapturedStdout();
    // Stopped and joined before the first ASSERT, because leaving the test with a joinable
    // std::thread would terminate the process.
    server.stop();
    serving.join();
    ASSERT_TRUE(finished);

    // A body cut at the cap still counts as a successful reply.
    EXPECT_EQ(game->logCount("Success. Thank You"), 1u);
    ASSERT_TRUE(out.starts_with("Http Test, dump data: \\x00\\x01\\x02")) << out.substr(0, 80);
    EXPECT_TRUE(out.ends_with(" ... (" + std::to_string(engine::HttpClient::kMaxBodyBytes) + "+ bytes, cut)\n")) << out;
    EXPECT_LT(out.size(), 2000u);
    // The one line feed is the dump's own ending; byte 10 of the body must have been escaped.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

}  // namespace
}  // namespace shelltest
