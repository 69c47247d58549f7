// Writing the example scripts that play an order from the launch: a recorder that hands each
// touch to the game and keeps it as a script line at its frame, and the way from the launch to the
// order book's play of an item (the title's play, the shop, the bubble of the item's order kind
// once it has grown, its tap, the book's play). The workshops' script recorders are built on it.
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "hub/LaunchTable.h"
#include "tests/support/GameHarness.h"

namespace gametest {

class OrderRecorder {
public:
    explicit OrderRecorder(GameHarness& game) : game_(game) {}

    /// Touches at screen points (design units), each played and recorded.
    void tap(engine::Vec2 p);
    /// Down, one move to `to` and up there, between two frames.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Down at the first point, a move a frame through the others, up at the last.
    void stroke(const std::vector<engine::Vec2>& points);
    /// A `snapshot NAME` line at this frame.
    void snapshot(const std::string& name);
    /// Runs frames until `done` holds (at most `limit` seconds); false when it never did.
    bool until(const std::function<bool()>& done, double limit);
    void wait(double seconds) { game_.seconds(seconds); }
    double now() const { return double(game_.frame()) / 60.0; }
    std::string text() const { return out_.str(); }

private:
    void line(const char* verb, engine::Vec2 p);
    GameHarness& game_;
    std::ostringstream out_;
};

/// The running scene's content as T, and none while a transition runs.
template <class T>
T* runningContent(GameHarness& game) {
    if (dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene())) return nullptr;
    return game.content<T>();
}

/// From the launch (the game booted, nothing played yet) to the order book's play of `item`;
/// false when the first day's customer of the item's order kind orders something else.
bool openShopOrder(GameHarness& game, OrderRecorder& rec, LaunchTable::Item item);

/// In the design book: the save-design tap at `save` (the numbered copy and the share sheet) and,
/// once the book takes touches, OK at `ok` (screen points); true once the shop is alone on screen.
bool saveDesignAndLeave(GameHarness& game, OrderRecorder& rec, engine::Vec2 save, engine::Vec2 ok);

}  // namespace gametest
