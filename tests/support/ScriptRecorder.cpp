#include "tests/support/ScriptRecorder.h"

#include <cstdio>

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "tests/support/GameHarness.h"

namespace gametest {

double ScriptRecorder::now() const { return double(game_.frame()) / 60.0; }

engine::Vec2 ScriptRecorder::line(const char* verb, engine::Vec2 p) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.4f %s %.*f %.*f\n", now(), verb, decimals_, double(p.x), decimals_, double(p.y));
    out_ << buf;
    float x = 0.f, y = 0.f;
    std::sscanf(buf, "%*f %*s %f %f", &x, &y);  // the touch the script will replay
    return {x, y};
}

void ScriptRecorder::tap(engine::Vec2 p) { game_.tap(line("tap", p)); }

void ScriptRecorder::drag(engine::Vec2 from, engine::Vec2 to) {
    from = line("down", from);
    to = line("move", to);
    line("up", to);
    game_.host().down(from.x, from.y);
    game_.host().move(to.x, to.y);
    game_.host().up(to.x, to.y);
}

void ScriptRecorder::stroke(const std::vector<engine::Vec2>& points) {
    if (points.empty()) return;
    const engine::Vec2 first = line("down", points.front());
    game_.host().down(first.x, first.y);
    engine::Vec2 last = first;
    for (size_t i = 1; i < points.size(); ++i) {
        game_.frames(1);
        last = line("move", points[i]);
        game_.host().move(last.x, last.y);
    }
    game_.frames(1);
    last = line("up", points.size() > 1 ? points.back() : points.front());
    game_.host().up(last.x, last.y);
}

bool ScriptRecorder::until(const std::function<bool()>& done, double limit) {
    for (int i = 0; i < int(limit * 60) && !done(); ++i) game_.frames(1);
    return done();
}

void ScriptRecorder::wait(double seconds) { game_.seconds(seconds); }

void ScriptRecorder::note(const std::string& text) { out_ << "# " << text << "\n"; }

engine::Node* runningContent(GameHarness& game) {
    if (dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene())) return nullptr;
    return game.host().contentNode();
}

bool openAccessoryOrder(GameHarness& game, ScriptRecorder& rec, LaunchTable::Item item) {
    game.seconds(4.0);
    rec.tap({483.f, 185.f});  // the title's play
    levelscreen* shop = nullptr;
    if (!rec.until([&] { return (shop = running<levelscreen>(game)) != nullptr; }, 5.0)) return false;
    // The accessory customer's bubble, grown, ordering the wanted item.
    if (!rec.until([&] { return shop->accessoryBubbleUp && shop->accessoryBubble->getScaleX() >= 0.4f; }, 45.0))
        return false;
    rec.wait(0.5);
    if (!shop->ordered(item)) return false;
    const engine::Vec2 p = shop->accessoryBubble->getPosition();
    rec.tap({p.x + 256.f * 0.4f / 2.f, p.y + 240.f * 0.4f / 2.f});
    if (!shop->bookOpen()) return false;
    rec.tap({512.f, 290.f});  // the order book's play
    return true;
}

bool closeBookToShop(GameHarness& game, ScriptRecorder& rec) {
    rec.tap({352.f, 186.f});  // OK: back to the shop
    return rec.until(
        [&] { return engine::Director::getInstance()->getSceneCount() == 1 && running<levelscreen>(game); }, 3.0);
}

}  // namespace gametest
