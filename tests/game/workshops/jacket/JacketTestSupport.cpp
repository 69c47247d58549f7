#include "JacketTestSupport.h"

#include <cmath>
#include <cstdlib>

#include "engine/director/TransitionScene.h"
#include "engine/render/Image.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/Globals.h"
#include "shell/PhotoCapture.h"
#include "shell/SceneSwitch.h"

using engine::Vec2;

namespace jackettest {

engine::Scene* shopStandIn() { return engine::Scene::create(); }

// --- the finger

Vec2 Finger::screen(Vec2 p) const {
    const engine::Node* l = layer();
    const Vec2 w = l ? l->convertToWorldSpace(p) : p;
    return {std::round(w.x * 100.f) / 100.f, std::round(w.y * 100.f) / 100.f};
}

void Finger::down(Vec2 p) {
    at_ = p;
    const Vec2 s = screen(p);
    game_.host().down(s.x, s.y);
    game_.frames(1);
}

void Finger::move(Vec2 p) {
    at_ = p;
    const Vec2 s = screen(p);
    game_.host().move(s.x, s.y);
    game_.frames(1);
}

void Finger::up(Vec2 p) {
    const Vec2 s = screen(p);
    game_.host().up(s.x, s.y);
    game_.frames(1);
}

void Finger::tap(Vec2 p) {
    const Vec2 s = screen(p);
    game_.host().down(s.x, s.y);
    game_.host().up(s.x, s.y);
    game_.frames(1);
}

void Finger::slide(Vec2 to, float step) {
    const Vec2 from = at_;
    const Vec2 d = to - from;
    const float length = std::hypot(d.x, d.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int i = 1; i <= steps; ++i) move(from + d * (static_cast<float>(i) / steps));
}

phase_2_jecket_making* MakingFinger::scene() const { return game_.find<phase_2_jecket_making>(); }
engine::Node* MakingFinger::layer() const { return scene(); }

void MakingFinger::cutSegment(int k, bool lift) {
    phase_2_jecket_making* s = scene();
    const CutPathKit::PathTable* t = s->pieceTable();
    ASSERT_NE(t, nullptr) << "no piece to cut";
    for (int i = 0; i < 600 && !s->isTouchEnabled(); ++i) game_.frames(1);
    // a marker pressed within 0.2 s of the previous segment's end is cleared by its off-cut's
    // redraw; a player's next press comes later
    game_.seconds(0.25);
    const int first = k == 1 ? 0 : t->countPoint[k - 1];
    const int last = t->countPoint[k] - 1;
    const int piece = s->piece_no;
    down(t->segments[k - 1].markers[0].position);
    for (int i = first; i <= last && s->segment_no == k && s->piece_no == piece; ++i) slide(t->points[i], 2.f);
    if (lift) up(at_);
}

void MakingFinger::cutPiece() {
    phase_2_jecket_making* s = scene();
    const int piece = s->piece_no;
    for (int k = 1; k <= 4; ++k) cutSegment(k);
    EXPECT_EQ(s->piece_no, piece + 1) << "piece " << piece << " was not finished";
    // the next piece (or the machine) is laid out 3.0 s after the last cut, touch a second later
    for (int i = 0; i < 400 && !(s->isTouchEnabled() && (s->machine_ready == 1 ? true : s->cut_markers[0]->isVisible())); ++i)
        game_.frames(1);
}

void MakingFinger::steer(Vec2 grab, const std::vector<Vec2>& targets, bool lift) {
    phase_2_jecket_making* s = scene();
    down(grab);
    const Vec2 offset = s->layer_machine->getPosition() - grab;
    for (const Vec2& D : targets) move(D - offset);
    if (lift) up(at_);
}

void MakingFinger::sew() {
    phase_2_jecket_making* s = scene();
    for (int i = 0; i < 200 && !(s->machine_ready == 1 && s->isTouchEnabled()); ++i) game_.frames(1);
    auto ramp = [](Vec2 from, Vec2 to, float step) {
        std::vector<Vec2> out;
        const Vec2 d = to - from;
        const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(d.x, d.y) / step)));
        for (int i = 1; i <= n; ++i) out.push_back(from + d * (static_cast<float>(i) / n));
        return out;
    };
    const Vec2 grab{512.f, 300.f};
    auto from = [s] { return s->layer_machine->getPosition(); };
    // steps 0 and 1: up past -533, then turn right (D to the right and up of the cloth's corner)
    {
        std::vector<Vec2> t = ramp(from(), {0.f, -520.f}, 4.f);
        const std::vector<Vec2> turn = ramp({0.f, -520.f}, {400.f, -100.f}, 4.f);
        t.insert(t.end(), turn.begin(), turn.end());
        steer(grab, t);
    }
    steer(grab, ramp(from(), {from().x, -400.f}, 3.f));                  // 2: up past -419
    steer(grab, ramp(from(), {from().x, -340.f}, 3.f));                  // 3: up past -360
    steer(grab, ramp(from(), {83.f, from().y}, 1.f));                    // 4: right into 80-85
    steer(grab, ramp(from(), {from().x, -180.f}, 3.f));                  // 5: up past -190
    steer(grab, ramp(from(), {-70.f, from().y}, 3.f));                   // 6: left to -65
    steer(grab, ramp(from(), {from().x - 400.f, from().y + 300.f}, 4.f));  // 7: turn left past -23
    steer(grab, ramp(from(), {from().x, -40.f}, 3.f));                   // 8: up past -45
    steer(grab, ramp(from(), {15.f, 70.f}, 3.f));                        // 9: up past 60
}

// --- the fixture

gametest::GameOptions JacketTest::options() const {
    gametest::GameOptions o;
    o.collector = false;
    o.firstScene = &shopStandIn;
    return o;
}

void JacketTest::setOrder(int jacket, engine::Color3B fabric, engine::Color3B collar) {
    isCapView = isMaflarView = false;
    isjecket = true;
    check_jecket = jacket;
    R = fabric.r, G = fabric.g, B = fabric.b;
    p = collar.r, q = collar.g, m = collar.b;
}

void JacketTest::enter(engine::Scene* (*factory)()) {
    frames(1);
    SceneSwitch::pushScene(factory());
    frames(1);
}

bool JacketTest::inTransition() {
    return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

Vec2 JacketTest::onScreen(const engine::Node* node, Vec2 p) { return node->convertToWorldSpace(p); }

void JacketTest::press(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    const Vec2 mid(box.getMidX(), box.getMidY());
    const Vec2 s = parent ? parent->convertToWorldSpace(mid) : mid;
    game->host().down(s.x, s.y);
    game->host().up(s.x, s.y);
    frames(1);
}

std::vector<uint8_t> JacketTest::coverPixels(engine::RenderTexture* cover, Vec2 at, int w, int h) {
    return cover->readPixels(static_cast<int>(at.x), static_cast<int>(at.y), w, h);
}

bool JacketTest::sounding(const std::string& clip) const {
    for (const engine::PlayInterval* i : game->audio().effectsOf(clip))
        if (i->end() > game->gameTime()) return true;
    return false;
}

void JacketTest::snapshotNow(const std::string& name) {
    const char* dir = std::getenv("SEAMLARK_SNAPSHOT_DIR");
    if (!dir || !*dir) return;
    engine::RefPtr<engine::Image> picture = PhotoCapture::take({engine::Director::getInstance()->getRunningScene()});
    if (picture) picture->saveToFile(std::string(dir) + "/" + name);
}

}  // namespace jackettest
