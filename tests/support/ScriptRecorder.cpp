/*
 * Records a script while the game is being played: each touch is written as a line first, and the
 * point read back from that line is what the game receives. Time moves on only when frames run, so
 * inputs made without a frame between them share one time stamp. The shop helpers at the end use
 * the recorder to go from the title to an order and back, polling the scenes to learn when to
 * touch.
 */
#include "tests/support/ScriptRecorder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"

namespace gametest {

engine::Vec2 ScriptRecorder::line(const char* verb, engine::Vec2 p) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.4f %s %.*f %.*f\n", now(), verb, decimals_, double(p.x), decimals_, double(p.y));
    out_ << buf;
    float x = 0.f, y = 0.f;
    // Reads the rounded point back, skipping the time and the verb: with two decimals, 10.126 is
    // written as 10.13 and touched at 10.13.
    std::sscanf(buf, "%*f %*s %f %f", &x, &y);  // the touch the script will replay
    return {x, y};
}

// The line is written before the tap runs, so it carries the frame on which the touch goes down.
void ScriptRecorder::tap(engine::Vec2 p) { game_.tap(line("tap", p)); }

void ScriptRecorder::down(engine::Vec2 p) {
    p = line("down", p);
    game_.host().down(p.x, p.y);
}

void ScriptRecorder::move(engine::Vec2 p) {
    p = line("move", p);
    game_.host().move(p.x, p.y);
}

void ScriptRecorder::up(engine::Vec2 p) {
    p = line("up", p);
    game_.host().up(p.x, p.y);
}

void ScriptRecorder::drag(engine::Vec2 from, engine::Vec2 to) {
    from = line("down", from);
    to = line("move", to);
    // `to` already holds the point as written, so the move and the up name the same spot. All
    // three lines are written before the touches are sent, and no frame runs in between.
    line("up", to);
    game_.host().down(from.x, from.y);
    game_.host().move(to.x, to.y);
    game_.host().up(to.x, to.y);
}

void ScriptRecorder::slide(engine::Vec2 from, engine::Vec2 to, int steps) {
    // At least one step, which keeps the division below from a zero and makes sure a move reaches
    // `to`. From x = 100 to 200 in 4 steps, the moves go to 125, 150, 175 and 200.
    steps = std::max(1, steps);
    down(from);
    for (int i = 1; i <= steps; ++i) {
        game_.frames(1);
        const float t = float(i) / float(steps);
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    up(to);
}

void ScriptRecorder::stroke(const std::vector<engine::Vec2>& points) {
    // front() and back() need a point, so an empty stroke records nothing. A single point gives a
    // down and, a frame later, an up.
    if (points.empty()) return;
    down(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        game_.frames(1);
        move(points[i]);
    }
    game_.frames(1);
    up(points.back());
}

void ScriptRecorder::snapshot(const std::string& name) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.4f snapshot %s\n", now(), name.c_str());
    out_ << buf;
}

bool ScriptRecorder::write(const std::string& path, const std::vector<std::string>& header) const {
    std::ofstream out(path);
    for (const std::string& line : header) out << "# " << line << "\n";
    out << text();
    return static_cast<bool>(out);
}

void ScriptRecorder::note(const std::string& text) { out_ << "# " << text << "\n"; }

bool openShopOrder(ScriptRecorder& rec, LaunchTable::Item item) {
    GameHarness& game = rec.game();
    rec.wait(4.0);
    rec.tap({483.f, 185.f});  // the title's play
    levelscreen* shop = nullptr;
    // The condition also stores the shop it finds, so `shop` is set once the wait succeeds.
    if (!rec.until([&] { return (shop = running<levelscreen>(game)) != nullptr; }, 5.0)) return false;
    const LaunchTable::OrderKind kind = LaunchTable::rowOf(item).kind;
    // Points at the shop's member and not at the sprite itself, so each poll below reads the
    // member's current value. The flag `up` is followed in the same way.
    engine::Sprite* const* bubble = kind == LaunchTable::OrderKind::Accessory ? &shop->accessoryBubble
                                    : kind == LaunchTable::OrderKind::Garment ? &shop->garmentBubble
                                                                              : &shop->outfitBubble;
    const bool* up = kind == LaunchTable::OrderKind::Accessory ? &shop->accessoryBubbleUp
                     : kind == LaunchTable::OrderKind::Garment ? &shop->garmentBubbleUp
                                                               : &shop->outfitBubbleUp;
    // The customer's bubble of that kind, grown.
    if (!rec.until([&] { return *up && (*bubble)->getScaleX() >= 0.4f; }, 45.0)) return false;
    rec.wait(0.5);
    // Asked before the bubble is tapped, so a customer who wants something else leaves the book
    // unopened.
    if (!shop->ordered(item)) return false;
    const engine::Vec2 p = (*bubble)->getPosition();
    // The offset comes to 51.2 and 48 points: a bubble at (300, 400) is tapped at (351.2, 448).
    rec.tap({p.x + 256.f * 0.4f / 2.f, p.y + 240.f * 0.4f / 2.f});
    if (!shop->bookOpen()) return false;
    rec.tap({512.f, 290.f});  // the order book's play
    return true;
}

bool closeBookToShop(ScriptRecorder& rec, engine::Vec2 ok) {
    rec.tap(ok);
    // Both conditions are needed: the shop must be the running scene and no other scene may remain
    // on the director's stack.
    return rec.until(
        [&] { return engine::Director::getInstance()->getSceneCount() == 1 && running<levelscreen>(rec.game()); }, 3.0);
}

bool saveDesignAndLeave(ScriptRecorder& rec, engine::Vec2 save, engine::Vec2 ok) {
    rec.tap(save);
    rec.wait(3.5);  // the book takes touches 4 s after the photo
    return closeBookToShop(rec, ok);
}

}  // namespace gametest
