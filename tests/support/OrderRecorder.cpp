/*
 * Plays an order in the running game while writing each input as a timed text line, so that the
 * same run can be replayed as a script. Inputs have to go through the recorder, since one sent
 * straight to the game leaves no line. Waiting writes nothing either; it shows only in the later
 * times of the lines that follow.
 */
#include "tests/support/OrderRecorder.h"

#include <cstdio>

#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"

using engine::Vec2;

namespace gametest {

// A tap at (483, 185) at time 4 becomes "4.0000 tap 483.00 185.00". Callers write the line before
// they act, so it carries the time at which the input is made.
void OrderRecorder::line(const char* verb, Vec2 p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.4f %s %.2f %.2f\n", now(), verb, p.x, p.y);
    out_ << buf;
}

void OrderRecorder::tap(Vec2 p) {
    line("tap", p);
    game_.tap(p);
}

// No frame runs between the three inputs.
void OrderRecorder::drag(Vec2 from, Vec2 to) {
    line("down", from);
    line("move", to);
    line("up", to);
    game_.host().down(from.x, from.y);
    game_.host().move(to.x, to.y);
    game_.host().up(to.x, to.y);
}

void OrderRecorder::stroke(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    line("down", points.front());
    game_.host().down(points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i) {
        game_.frames(1);
        line("move", points[i]);
        game_.host().move(points[i].x, points[i].y);
    }
    game_.frames(1);
    line("up", points.back());
    game_.host().up(points.back().x, points.back().y);
    game_.frames(1);
}

// Only writes the line; nothing is drawn or saved in the run being recorded.
void OrderRecorder::snapshot(const std::string& name) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.4f snapshot %s\n", now(), name.c_str());
    out_ << buf;
}

bool OrderRecorder::until(const std::function<bool()>& done, double limit) {
    for (int i = 0; i < int(limit * 60) && !done(); ++i) game_.frames(1);
    return done();
}

bool openShopOrder(GameHarness& game, OrderRecorder& rec, LaunchTable::Item item) {
    game.seconds(4.0);
    rec.tap(Vec2(483, 185));  // the title's play
    levelscreen* shop = nullptr;
    // The condition also stores the shop it finds, so the pointer is set once this line is passed.
    if (!rec.until([&] { return (shop = runningContent<levelscreen>(game)) != nullptr; }, 5.0)) return false;
    const LaunchTable::OrderKind kind = LaunchTable::rowOf(item).kind;
    // Points at the shop's field rather than copying it, so each poll below reads the field's
    // current value.
    engine::Sprite* const* bubble = kind == LaunchTable::OrderKind::Accessory ? &shop->accessoryBubble
                                    : kind == LaunchTable::OrderKind::Garment ? &shop->garmentBubble
                                                                              : &shop->outfitBubble;
    const bool* up = kind == LaunchTable::OrderKind::Accessory ? &shop->accessoryBubbleUp
                     : kind == LaunchTable::OrderKind::Garment ? &shop->garmentBubbleUp
                                                               : &shop->outfitBubbleUp;
    // The customer's bubble of that kind, grown.
    if (!rec.until([&] { return *up && (*bubble)->getScaleX() >= 0.4f; }, 45.0)) return false;
    rec.wait(0.5);
    // A bubble of the right kind may stand for another item, so the order itself is checked before
    // anything is tapped.
    if (!shop->ordered(item)) return false;
    const Vec2 p = (*bubble)->getPosition();
    // Half of a 256 by 240 box at scale 0.4 is (51.2, 48), so a bubble placed at (300, 400) is
    // tapped at (351.2, 448).
    rec.tap(Vec2(p.x + 256 * 0.4f / 2, p.y + 240 * 0.4f / 2));
    if (!shop->bookOpen()) return false;
    rec.tap(Vec2(512, 290));  // the order book's play
    return true;
}

bool saveDesignAndLeave(GameHarness& game, OrderRecorder& rec, Vec2 save, Vec2 ok) {
    rec.tap(save);
    rec.wait(3.5);  // the book takes touches 4 s after the photo
    rec.tap(ok);
    // Success needs both a single scene on the stack and the shop as its running content, within
    // 180 frames.
    return rec.until(
        [&] { return engine::Director::getInstance()->getSceneCount() == 1 && runningContent<levelscreen>(game); }, 3.0);
}

}  // namespace gametest
