/*
 * Finds the example input scripts, parses them and plays them into a game, whole, split around one
 * frame, shifted to the present or frame by frame. Script times are turned into frame numbers
 * before they are compared, so two events belong together when they round to the same frame.
 * Reading or splitting problems are reported as test failures here, and callers get an empty or
 * false result. The expectations at the end check the state such a run leaves in the game and its
 * globals.
 */
#include "tests/support/ExampleScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/director/Director.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"

namespace gametest {

namespace {

using Kind = headless::ScriptEvent::Kind;

// Frames as the host counts them: round(seconds * 60).
int64_t frameOf(double seconds) { return std::llround(seconds * 60.0); }

// The frame of the event's last input.
int64_t lastFrameOf(const headless::ScriptEvent& ev) {
    // A tap lifts one frame after its press and a drag takes at least one frame: at 2.0 s a tap
    // ends on frame 121, a drag of 0.5 s on frame 150.
    switch (ev.kind) {
        case Kind::Tap: return frameOf(ev.time) + 1;
        case Kind::Drag: return frameOf(ev.time) + std::max<int64_t>(1, frameOf(ev.duration));
        default: return frameOf(ev.time);
    }
}

// The events in the order of their frames (those of one frame as the script lists them).
std::vector<headless::ScriptEvent> byFrame(std::vector<headless::ScriptEvent> events) {
    // The sort must be stable, or a press and a release on one frame could change places.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return frameOf(a.time) < frameOf(b.time); });
    return events;
}

// Near means at most 3 units off on each axis. Only taps and downs count; the start of a drag does
// not.
bool pressNear(const headless::ScriptEvent& ev, engine::Vec2 at) {
    return (ev.kind == Kind::Tap || ev.kind == Kind::Down) && std::fabs(ev.x1 - at.x) <= 3.f &&
           std::fabs(ev.y1 - at.y) <= 3.f;
}

}  // namespace

// Lists the .txt files whose stem starts with `prefix` and ends in "_seed" and digits:
// "a_seed12.txt" gives the name "a_seed12" and seed 12. Other files are passed over silently. A
// folder that cannot be opened gives an empty list and no failure, so a caller that needs scripts
// has to check for that.
std::vector<ExampleScript> exampleScripts(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::vector<ExampleScript> list;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(sourceFolder()) / "scripts/examples", ec)) {
        const std::string stem = entry.path().stem().string();
        const size_t at = stem.rfind("_seed");
        if (entry.path().extension() != ".txt" || stem.rfind(prefix, 0) != 0 || at == std::string::npos) continue;
        // The 5 is the length of "_seed"; what follows has to be digits to the end, which keeps
        // std::stoull from meeting other text.
        const std::string digits = stem.substr(at + 5);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        list.push_back({stem, entry.path().string(), std::stoull(digits)});
    }
    // Directory order is unspecified; sorting makes the order the same on each machine.
    std::sort(list.begin(), list.end(), [](const ExampleScript& a, const ExampleScript& b) { return a.name < b.name; });
    return list;
}

namespace {

// A script file's events; none, the test failed with the reason, when it cannot be read or
// parsed or holds no event.
std::vector<headless::ScriptEvent> readScript(const std::string& path) {
    std::ifstream in(path);
    std::vector<headless::ScriptEvent> events;
    headless::ScriptError error;
    if (!in) {
        ADD_FAILURE() << path << ": cannot be read";
    } else if (!headless::parseScript(in, events, error)) {
        ADD_FAILURE() << path << ":" << error.line << ": " << error.message;
        // Events read ahead of the bad line are dropped, so an empty list is the one sign of
        // failure for callers.
        events.clear();
    } else if (events.empty()) {
        ADD_FAILURE() << path << ": no event";
    }
    return events;
}

}  // namespace

std::vector<headless::ScriptEvent> exampleScript(const std::string& name) {
    // `name` includes the extension, unlike ExampleScript::name. The strings are joined as they
    // are, so the folder has to bring its own trailing slash.
    return readScript(sourceFolder() + "scripts/examples/" + name);
}

std::vector<headless::ScriptEvent> exampleScript(const ExampleScript& script) { return readScript(script.path); }

// The time of the last frame on which an input still acts, which can be later than the last
// event's start: a lone tap at 3.0 s gives 181 / 60, about 3.02 s. No events give 0.
double scriptEnd(const std::vector<headless::ScriptEvent>& events) {
    double end = 0.0;
    for (const headless::ScriptEvent& ev : events) end = std::max(end, static_cast<double>(lastFrameOf(ev)) / 60.0);
    return end;
}

double lastPressNear(const std::vector<headless::ScriptEvent>& events, engine::Vec2 at, float within) {
    // Negative means no such press, since 0 is a valid time for one.
    double last = -1.0;
    for (const headless::ScriptEvent& ev : events)
        if ((ev.kind == Kind::Tap || ev.kind == Kind::Down) && std::fabs(ev.x1 - at.x) <= within &&
            std::fabs(ev.y1 - at.y) <= within)
            last = std::max(last, ev.time);
    return last;
}

std::unique_ptr<GameHarness> playExampleScript(const ExampleScript& script, double extra,
                                               const std::function<void(GameHarness&)>& beforeBoot) {
    const std::vector<headless::ScriptEvent> events = exampleScript(script);
    // The failure is already recorded by the reader; callers must still test for null.
    if (events.empty()) return nullptr;
    auto game = std::make_unique<GameHarness>(scriptOptions(script.seed));
    // Runs on the constructed game before it boots, the place for a setup that the launch itself
    // has to see.
    if (beforeBoot) beforeBoot(*game);
    game->boot();
    game->host().runScript(events, scriptEnd(events) + extra);
    return game;
}

// Plays the script and takes a picture on the frame of `moment`, before that frame's own events
// are given. For 2.0 s the earlier events run to frame 119, one frame is stepped, the picture is
// taken, and the events from frame 120 on follow. The game must not yet be past that frame.
Picture playSeeingAt(GameHarness& game, const std::vector<headless::ScriptEvent>& events, double moment,
                     double seconds, const std::function<void()>& atThatFrame) {
    const std::vector<headless::ScriptEvent> ordered = byFrame(events);
    const int64_t frame = frameOf(moment);
    const auto split = std::find_if(ordered.begin(), ordered.end(), [&](const auto& ev) { return frameOf(ev.time) >= frame; });
    const std::vector<headless::ScriptEvent> before(ordered.begin(), split), after(split, ordered.end());
    for (const headless::ScriptEvent& ev : before)
        if (lastFrameOf(ev) >= frame) {
            // A tap or drag reaching over the split would be cut in two. The script is then played
            // unsplit, so the game still gets its input, but the picture returned is empty.
            ADD_FAILURE() << "line " << ev.line << " still acts at " << moment << " s";
            game.host().runScript(ordered, seconds);
            return {};
        }
    // Up to the frame before, that frame run, the picture, then the rest.
    game.host().runScript(before, static_cast<double>(frame - 1) / 60.0);
    game.frames(1);
    Picture seen = Picture::ofScreen();
    if (atThatFrame) atThatFrame();
    game.host().runScript(after, seconds);
    return seen;
}

Picture playSeeingBeforePress(GameHarness& game, const std::vector<headless::ScriptEvent>& events, engine::Vec2 at,
                              double seconds, const std::function<void()>& atThatFrame) {
    const double press = lastPressNear(events, at);
    if (press < 0.0) {
        ADD_FAILURE() << "the script presses nowhere near " << at.x << ", " << at.y;
        game.host().runScript(byFrame(events), seconds);
        return {};
    }
    // The press lies on the split frame, so it goes to the second half and the picture shows the
    // screen just before it.
    return playSeeingAt(game, events, press, seconds, atThatFrame);
}

// Plays the stretch from the first press near `from` up to, but without, the last press near
// `until`, moved so that it starts on the game's current frame. The game is left at the moment of
// that last press, which the caller can then make itself.
bool playPartFromNow(GameHarness& game, const std::vector<headless::ScriptEvent>& events, engine::Vec2 from,
                     engine::Vec2 until) {
    const std::vector<headless::ScriptEvent> ordered = byFrame(events);
    const auto first = std::find_if(ordered.begin(), ordered.end(), [&](const auto& ev) { return pressNear(ev, from); });
    auto last = ordered.end();
    for (auto it = first; it != ordered.end(); ++it)
        if (pressNear(*it, until)) last = it;
    // When both places match only the same press, there is no stretch to play, so that fails as
    // well.
    if (first == ordered.end() || last == ordered.end() || last == first) {
        ADD_FAILURE() << "the script has no press near " << from.x << ", " << from.y << " followed by one near "
                      << until.x << ", " << until.y;
        return false;
    }
    // The same shift applies to each event, which keeps their spacing. With the game on frame 900
    // and presses at 10 s and 12 s (frames 600 and 720), the shift is 300 and the stretch ends on
    // frame 1020, 17 s.
    const int64_t shift = static_cast<int64_t>(game.frame()) - frameOf(first->time);
    const int64_t endFrame = frameOf(last->time) + shift;
    std::vector<headless::ScriptEvent> part;
    for (auto it = first; it != last; ++it) {
        if (it->kind == Kind::Snapshot) continue;
        // Each input has to be over before the closing press's frame; even one on that same frame
        // fails. Nothing has been played yet at this point, so the game is untouched.
        if (lastFrameOf(*it) >= frameOf(last->time)) {
            ADD_FAILURE() << "line " << it->line << " still acts when the press near " << until.x << ", " << until.y
                          << " comes";
            return false;
        }
        headless::ScriptEvent moved = *it;
        moved.time = static_cast<double>(frameOf(it->time) + shift) / 60.0;
        part.push_back(moved);
    }
    game.host().runScript(part, static_cast<double>(endFrame) / 60.0);
    return true;
}

// Plays up to `seconds` of game time, calling `eachFrame` once before each step. A tap covers two
// frames, so it is split into a down and an up that can be handed over on their own frames.
void playFrameByFrame(GameHarness& game, const std::vector<headless::ScriptEvent>& events, double seconds,
                      const std::function<void()>& eachFrame) {
    std::vector<headless::ScriptEvent> inputs;
    for (const headless::ScriptEvent& ev : events) {
        if (ev.kind != Kind::Tap) {
            inputs.push_back(ev);
            continue;
        }
        headless::ScriptEvent down = ev, up = ev;
        down.kind = Kind::Down;
        up.kind = Kind::Up;
        up.time = ev.time + 1.0 / 60.0;
        inputs.push_back(down);
        inputs.push_back(up);
    }
    // Sorted after the split, because an up now falls a frame later and may belong behind events
    // listed after its tap.
    inputs = byFrame(std::move(inputs));
    size_t next = 0;
    while (game.gameTime() < seconds) {
        std::vector<headless::ScriptEvent> now;
        while (next < inputs.size() && frameOf(inputs[next].time) <= int64_t(game.frame())) now.push_back(inputs[next++]);
        // The end given is the current frame, so the stepping is left to frames(1) below, after
        // `eachFrame` has looked.
        if (!now.empty()) game.host().runScript(now, double(game.frame()) / 60.0);
        eachFrame();
        game.frames(1);
    }
}

void expectPhotoSavedAndShared(const GameHarness& game, const std::string& copy) {
    EXPECT_TRUE(game.hasFile("Image_Save.png"));
    EXPECT_TRUE(game.hasFile(copy));
    EXPECT_EQ(game.hostCalls("SaveImageAndroidJNI"), 1u);
}

// Saves twice on one screen: the second tap must neither write a file under the `next` name nor
// call the host again. The count is of the whole run, so no save may come before this.
void expectOneCopyForTwoSaves(GameHarness& game, const engine::Node* save, const std::string& copy,
                              const std::string& next) {
    game.tapNode(save);
    EXPECT_TRUE(game.hasFile(copy));
    EXPECT_EQ(game.hostCalls("SaveImageAndroidJNI"), 1u);
    game.tapNode(save);
    EXPECT_FALSE(game.hasFile(next));
    EXPECT_EQ(game.hostCalls("SaveImageAndroidJNI"), 1u);
}

void expectBackInShopWithOrderDone(const GameHarness& game) {
    EXPECT_NE(game.content<levelscreen>(), nullptr) << "back in the shop";
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    // The range is asserted because book_char counts from 1 and indexes the array below: 3 reads
    // char3book. A failed assertion leaves only this function; the caller goes on.
    ASSERT_GE(book_char, 1);
    ASSERT_LE(book_char, 4);
    const bool done[] = {char1book, char2book, char3book, char4book};
    EXPECT_TRUE(done[book_char - 1]) << "the customer's order is done";
}

void expectServedCustomerMovesOn(GameHarness& game) {
    levelscreen* shop = game.content<levelscreen>();
    ASSERT_NE(shop, nullptr) << "in the shop";
    // Copied before time runs on, because the game may change book_char during the second that
    // follows.
    const int customer = book_char;
    ASSERT_GE(customer, 1);
    ASSERT_LE(customer, levelscreen::kCustomers);
    game.seconds(1.0);
    EXPECT_TRUE(shop->customerGone[size_t(customer - 1)] || shop->giftState == customer)
        << "the served customer leaves or waits at the gift table";
}

}  // namespace gametest
