// The headless host's script language and the harness that runs it.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/base/StringUtils.h"
#include "engine/base/Trace.h"
#include "hosts/headless/Harness.h"
#include "hosts/headless/Script.h"

using headless::ScriptError;
using headless::ScriptEvent;

namespace {

// The text in mentions has to occur in the error message, so each row pins down which complaint a
// bad line gets, not merely that it is refused.
TEST(Script, RefusesMalformedLinesNamingTheLine) {
    struct Case {
        const char* line;
        const char* mentions;
    };
    const Case cases[] = {
        {"tap 1 2", "time"},
        {"-1 back", "time"},
        {"1.0", "missing"},
        {"1.0 poke 3 4", "unknown"},
        {"1.0 tap 3", "2 numbers"},
        {"1.0 tap 3 4 5", "too many"},
        {"1.0 tap 3 x", "'x'"},
        {"1.0 drag 1 2 3 4", "5 numbers"},
        {"1.0 drag 1 2 3 4 -1", "duration"},
        {"1.0 squeeze", "text"},
        {"1.0 snapshot shot.jpg", ".png"},
        {"1.0 snapshot ../up.png", ".png"},
        {"nan back", "time"},
    };
    for (const Case& c : cases) {
        std::istringstream in(std::string("0 back\n# a comment\n\n") + c.line + "\n2 back\n");
        std::vector<ScriptEvent> events;
        ScriptError error;
        EXPECT_FALSE(headless::parseScript(in, events, error)) << c.line;
        EXPECT_EQ(error.line, 4) << c.line;
        EXPECT_NE(error.message.find(c.mentions), std::string::npos) << c.line << " -> " << error.message;
    }
}

// Whatever a log line or a trace event holds, it reaches the sinks as one printable line.
TEST(Harness, LogAndTraceLinesAreAlwaysOnePrintableLine) {
    struct Case {
        std::string text, shown;
    };
    // The explicit length 9 (3 letters, the NUL, 5 letters) keeps the NUL inside the string. In
    // the last two rows well-formed printable characters pass unchanged, while malformed bytes and
    // the C1 control come out as one escape per byte.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"a\n999 9.999 host SaveImageAndroidJNI FORGED", "a\\n999 9.999 host SaveImageAndroidJNI FORGED"},
        {std::string("nul\0after", 9), "nul\\x00after"},
        {"\x1b[31mred\x07\r\t", "\\x1b[31mred\\x07\\r\\t"},
        {"caf\xc3\xa9 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xf0\x9f\x98\x80"},                  // well-formed
        {"\xff\xc0\x80 \xc2\x9b \xed\xa0\x80", "\\xff\\xc0\\x80 \\xc2\\x9b \\xed\\xa0\\x80"},  // malformed, C1, surrogate
    };
    headless::Harness harness;
    harness.boot();
    for (const Case& c : cases) {
        // Emptying the trace here makes the counts below those of this case alone: two log lines,
        // and three trace events because each log line is traced as well.
        harness.clearTrace();
        engine::log("%s", c.text.c_str());
        engine::logOnce("once " + c.text);
        engine::trace("host", c.text);
        const std::vector<std::string> logs = harness.logLines();
        const std::vector<headless::TraceEvent> trace = harness.traceEvents();
        const std::string cut = c.text.substr(0, c.text.find('\0'));  // %s stops at a NUL
        ASSERT_EQ(logs.size(), 2u) << c.shown;
        // Compared with printableLine(cut) and not with shown, because in the NUL row the
        // formatted line ends at "nul" while shown goes on to "after".
        EXPECT_EQ(logs[0], engine::printableLine(cut));
        EXPECT_EQ(logs[1], "once " + c.shown);
        ASSERT_EQ(trace.size(), 3u) << c.shown;
        EXPECT_EQ(trace[2].detail, c.shown);
    }
}

// Events come out sorted by time, and those with equal times keep the order of their lines:
// squeeze before snapshot at 1 s, pause before back at 3 s. The drag on the first line, at 2.5 s,
// therefore becomes event 3, and each event still carries its own script line number.
TEST(Script, ReadsEveryEventKindInTimeOrder) {
    std::istringstream in(
        "2.5 drag 10 20 30 40 0.5  # comment after an event\n"
        "0.5 tap 100 200\n"
        "1 squeeze  -48 banner  \n"
        "1 snapshot title.png\n"
        "3 pause\n3 resume\n3 back\n"
        "4 down 1 2\n4 move 3 4\n4 up 5 6\n");
    std::vector<ScriptEvent> events;
    ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, events, error)) << error.message;
    ASSERT_EQ(events.size(), 10u);
    using K = ScriptEvent::Kind;
    EXPECT_EQ(events[0].kind, K::Tap);
    EXPECT_EQ(events[0].line, 2);
    EXPECT_EQ(events[1].text, "-48 banner");
    EXPECT_EQ(events[2].text, "title.png");
    EXPECT_EQ(events[3].kind, K::Drag);
    EXPECT_FLOAT_EQ(events[3].y2, 40);
    EXPECT_DOUBLE_EQ(events[3].duration, 0.5);
    EXPECT_EQ(events[4].kind, K::Pause);
    EXPECT_EQ(events[6].kind, K::Back);
    EXPECT_EQ(events[9].kind, K::Up);
}

/// Logs each touch phase with the frame it arrived after.
class TouchLogger : public engine::Layer {
public:
    static TouchLogger* create() {
        auto* l = new TouchLogger();
        l->init();
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& t) override { note("began", t); }
    void onTouchesMoved(const std::vector<engine::Touch*>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<engine::Touch*>& t) override { note("ended", t); }

private:
    // Logs just the first touch, so the list must not be empty. %.0f rounds to whole units, which
    // is why a move of 1/60 unit shows as 0.
    void note(const char* phase, const std::vector<engine::Touch*>& t) {
        engine::log("%s %.0f %.0f", phase, t.front()->getLocation().x, t.front()->getLocation().y);
    }
};

TEST(Harness, RunsAScriptAndTracesScenesLogsAndTouches) {
    headless::Harness harness;
    harness.boot();
    harness.advanceFrames(1);
    EXPECT_EQ(harness.traceLines(), std::vector<std::string>{"1 0.017 scene Layer"});
    harness.runningScene()->addChild(TouchLogger::create());

    std::istringstream in("0.05 tap 10 20\n0.1 drag 0 0 30 60 0.05\n");
    std::vector<ScriptEvent> events;
    ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, events, error));
    harness.clearTrace();
    // The 0.5 s is a point on the host clock, not a length added to it: one frame has already run,
    // and the run still ends at frame 30.
    harness.runScript(events, 0.5);
    EXPECT_EQ(harness.frame(), 30u);
    // At 60 frames a second the tap at 0.05 s falls in frame 3 and lifts one frame later. The drag
    // starts at 0.1 s, frame 6, and its 0.05 s give three moves of a third of the way each; the
    // finger lifts in the same frame as the last move.
    EXPECT_EQ(harness.traceLines(), (std::vector<std::string>{
                                        "3 0.050 log began 10 20", "4 0.067 log ended 10 20",
                                        "6 0.100 log began 0 0", "7 0.117 log moved 10 20",
                                        "8 0.133 log moved 20 40", "9 0.150 log moved 30 60",
                                        "9 0.150 log ended 30 60"}));
    EXPECT_EQ(harness.logLines().size(), 7u);
    EXPECT_NE(harness.findByClass("TouchLogger"), nullptr);
}

TEST(Harness, HostPauseFreezesTheGameClockButNotTheHostClock) {
    headless::Harness harness;
    harness.boot();
    std::istringstream in("0.1 pause\n0.2 resume\n");
    std::vector<ScriptEvent> events;
    ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, events, error));
    harness.runScript(events, 0.5);
    EXPECT_EQ(harness.frame(), 30u);
    // 30 host frames less the 6 between the pause at 0.1 s and the resume at 0.2 s leave 24 of
    // game time.
    EXPECT_NEAR(engine::Director::getInstance()->getGameTime(), 24.0 / 60, 1e-9);

    // The game's own life-cycle handlers take the host's pause when they are installed.
    int pauses = 0;
    // The handlers belong to the class, not to this harness, and the lambda refers to the local
    // pauses. They must be taken out before the test returns, or a later pause would write to a
    // variable that is gone.
    headless::Harness::setLifecycleHandlers([&] { ++pauses; }, [] {});
    harness.pause();
    headless::Harness::setLifecycleHandlers(nullptr, nullptr);
    EXPECT_EQ(pauses, 1);
    // The handler left the director alone and it still runs, so an installed handler is called in
    // place of the harness's own pause.
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

}  // namespace

namespace {

TEST(Script, TimesAndDurationsUpToTheLimitAreTakenAndBeyondItRefused) {
    struct Case {
        std::string line;
        bool taken;
    };
    // Going through int gives "86400" rather than "86400.000000". The message checked below and
    // the 86400.5 row spell the number out, so they have to change along with the constant.
    const std::string limit = std::to_string(int(headless::kMaxScriptSeconds));
    const Case cases[] = {
        {limit + " back", true},
        {"86400.5 back", false},
        {"1e300 tap 1 1", false},
        {"0 drag 0 0 10 10 " + limit, true},
        {"0 drag 0 0 10 10 1e9", false},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.line + "\n");
        std::vector<ScriptEvent> events;
        ScriptError error;
        EXPECT_EQ(headless::parseScript(in, events, error), c.taken) << c.line;
        if (!c.taken) {
            EXPECT_NE(error.message.find("beyond the limit of 86400 s"), std::string::npos) << error.message;
        }
    }
}

// Laid out in advance this drag would be 86400 * 60 = 5,184,000 moves; the run to 0.1 s needs
// three of them.
TEST(Harness, ADayLongDragIsMadeAsItPlays) {
    headless::Harness harness;
    harness.boot();
    harness.advanceFrames(1);
    harness.runningScene()->addChild(TouchLogger::create());
    std::istringstream in("0.05 drag 0 0 86400 0 86400\n");
    std::vector<ScriptEvent> events;
    ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, events, error)) << error.message;
    harness.clearTrace();
    harness.runScript(events, 0.1);
    // One move a frame, a 60th of a unit each; the finger is still down when the run ends.
    EXPECT_EQ(harness.traceLines(), (std::vector<std::string>{"3 0.050 log began 0 0", "4 0.067 log moved 0 0",
                                                              "5 0.083 log moved 0 0", "6 0.100 log moved 0 0"}));
    EXPECT_EQ(engine::Director::getInstance()->getLiveTouchCount(), 1u);
}

}  // namespace
