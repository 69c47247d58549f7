/*
 * Loads example scripts and plays them, whole or in part, on a game harness. Times are turned into
 * whole frames before they are compared, since inputs act on frames. Both players put the events
 * in frame order, find the presses that bound their part, and refuse a cut that an earlier input
 * would reach across. They report such trouble as a test failure and also through their result.
 */
#include "tests/support/ScriptPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace gametest {

namespace {

using Kind = headless::ScriptEvent::Kind;

// Frames as the host counts them: round(seconds * 60).
int64_t frameOf(double seconds) { return std::llround(seconds * 60.0); }

// The frame of the event's last input.
int64_t lastFrameOf(const headless::ScriptEvent& ev) {
    // A tap lets go one frame after it starts, and a drag takes at least one frame: a drag of 0.5
    // s from 2.0 s ends on frame 120 + 30 = 150.
    switch (ev.kind) {
        case Kind::Tap: return frameOf(ev.time) + 1;
        case Kind::Drag: return frameOf(ev.time) + std::max<int64_t>(1, frameOf(ev.duration));
        default: return frameOf(ev.time);
    }
}

// The reach is a square, 3 units each way on either axis, and a Drag event does not count as a
// press.
bool pressNear(const headless::ScriptEvent& ev, engine::Vec2 at) {
    return (ev.kind == Kind::Tap || ev.kind == Kind::Down) && std::fabs(ev.x1 - at.x) <= 3.f &&
           std::fabs(ev.y1 - at.y) <= 3.f;
}

std::vector<headless::ScriptEvent> inFrameOrder(const std::vector<headless::ScriptEvent>& events) {
    std::vector<headless::ScriptEvent> ordered = events;
    // Compares frames and not seconds: 1.000 and 1.004 both fall on frame 60. The sort must be
    // stable so that inputs sharing a frame, such as a down, its move and its up, keep their
    // script order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return frameOf(a.time) < frameOf(b.time); });
    return ordered;
}

}  // namespace

std::vector<headless::ScriptEvent> exampleScript(const std::string& name) {
    std::ifstream in(sourceFolder() + "scripts/examples/" + name);
    std::vector<headless::ScriptEvent> events;
    headless::ScriptError error;
    if (!in) {
        ADD_FAILURE() << "no scripts/examples/" << name;
    } else if (!headless::parseScript(in, events, error)) {
        ADD_FAILURE() << name << ":" << error.line << ": " << error.message;
        // Drops the events read before the error, so that half a script is not played.
        events.clear();
    }
    return events;
}

double scriptEnd(const std::vector<headless::ScriptEvent>& events) {
    double end = 0.0;
    for (const headless::ScriptEvent& ev : events) end = std::max(end, static_cast<double>(lastFrameOf(ev)) / 60.0);
    return end;
}

Picture playSeeingBeforePress(GameHarness& game, const std::vector<headless::ScriptEvent>& events, engine::Vec2 at,
                              double seconds, const std::function<void()>& atThatFrame) {
    const std::vector<headless::ScriptEvent> ordered = inFrameOrder(events);
    // The size stands for "no press found". The loop runs on after a match, so the last press near
    // the point wins.
    size_t press = ordered.size();
    for (size_t i = 0; i < ordered.size(); ++i)
        if (pressNear(ordered[i], at)) press = i;
    if (press == ordered.size()) {
        ADD_FAILURE() << "the script presses nowhere near " << at.x << ", " << at.y;
        // The whole script is still played, so the game gets as far as it would have with the
        // press found; only the picture is missing.
        game.host().runScript(ordered, seconds);
        return {};
    }
    const int64_t pressFrame = frameOf(ordered[press].time);
    const std::vector<headless::ScriptEvent> before(ordered.begin(), ordered.begin() + static_cast<long>(press));
    const std::vector<headless::ScriptEvent> after(ordered.begin() + static_cast<long>(press), ordered.end());
    // An input cannot be split between the two runs. With the press on frame 100, a tap on frame
    // 99 is refused, as its release falls on frame 100.
    for (const headless::ScriptEvent& ev : before)
        if (lastFrameOf(ev) >= pressFrame) {
            ADD_FAILURE() << "line " << ev.line << " still acts when the press comes";
            game.host().runScript(ordered, seconds);
            return {};
        }
    // Up to the frame before the press, that frame run, the picture, then the rest.
    game.host().runScript(before, static_cast<double>(pressFrame - 1) / 60.0);
    game.frames(1);
    // Taken before the second run sends the press, so the picture shows none of its effect.
    Picture seen = Picture::ofScreen();
    if (atThatFrame) atThatFrame();
    game.host().runScript(after, seconds);
    return seen;
}

bool playPartFromNow(GameHarness& game, const std::vector<headless::ScriptEvent>& events, engine::Vec2 from,
                     engine::Vec2 until) {
    const std::vector<headless::ScriptEvent> ordered = inFrameOrder(events);
    // The search for `until` starts at this press, so earlier presses near that point are not
    // considered.
    const auto first = std::find_if(ordered.begin(), ordered.end(), [&](const auto& ev) { return pressNear(ev, from); });
    auto last = ordered.end();
    for (auto it = first; it != ordered.end(); ++it)
        if (pressNear(*it, until)) last = it;
    // When both points match just one and the same press, there is no part between them to play,
    // and that fails too.
    if (first == ordered.end() || last == ordered.end() || last == first) {
        ADD_FAILURE() << "the script has no press near " << from.x << ", " << from.y << " followed by one near "
                      << until.x << ", " << until.y;
        return false;
    }
    // Script times count from the launch, so the part moves by whole frames: with the game on
    // frame 900 and the first press on frame 600, the shift is 300 and an input on frame 650 plays
    // on frame 950.
    const int64_t shift = static_cast<int64_t>(game.frame()) - frameOf(first->time);
    const int64_t endFrame = frameOf(last->time) + shift;
    std::vector<headless::ScriptEvent> part;
    for (auto it = first; it != last; ++it) {
        if (it->kind == Kind::Snapshot) continue;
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

}  // namespace gametest
