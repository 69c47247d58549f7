/*
 * Plays the skirt scene the way a finger on the canvas would: fabric card, waist circle, straight
 * cut, scale, cutter, then laces. The stages run in that order because each starts from the state
 * the one before it left, and the waits between them give the scene time to move on. cutOut chains
 * the four cutting stages, and playToReady chains everything.
 */
#include "SkirtPlay.h"

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "workshops/skirt_top/SkirtCutGeometry.h"

using namespace engine;

namespace skirttop {

void SkirtTest::SetUp() {
    WorkshopTest::SetUp();
    open(&Ph3_frockView::scene);
    ASSERT_NE(skirt(), nullptr);
}

void SkirtTest::chooseFabric(int n) {
    seconds(1.2);
    tapNode(skirt()->fabricCard[n]);
    seconds(4.2);
}

void SkirtTest::cutWaist(int turns) {
    // After the press at a fixed point the finger circles clockwise from the pin's right. One turn
    // is 370 degrees in 185 steps, 2 degrees a move, and the extra 10 carry it past its starting
    // angle.
    std::vector<Vec2> points{{530.f, 450.f}};
    for (const Vec2& p : arc(SkirtCutGeometry::kPin, 120.f, 90.f, 360.f * static_cast<float>(turns) + 10.f, 185 * turns))
        points.push_back(p);
    stroke(points);
}

void SkirtTest::cutStraight(int n) {
    // Indexed by n - 1, so n must be 1 to 3; cut 1 is pressed at y = 430 + 162 + 2 = 594.
    const float hem[] = {162.f, 178.f, 195.f};
    std::vector<Vec2> points{{512.f, 430.f + hem[n - 1] + 2.f}};
    for (const Vec2& p : arc(SkirtCutGeometry::kPin, 260.f, 0.f, 370.f, 185)) points.push_back(p);
    stroke(points);
}

bool SkirtTest::alignScale(bool release) {
    // The right arm hangs down-left at rest; the finger takes it from there round to the left.
    const Vec2 pin = SkirtCutGeometry::kPin;
    std::vector<Vec2> path = arc(pin, 110.f, 220.f, 80.f, 80);
    down(path.front());
    frames(1);
    bool aligned = false;
    Vec2 last = path.front();
    // Stops at the first frame that reports alignment, so the finger does not sweep on past it and
    // the release happens right there.
    for (size_t i = 1; i < path.size() && !aligned; ++i) {
        move(path[i]);
        frames(1);
        last = path[i];
        aligned = skirt()->rulerAligned == 1;
    }
    if (release) {
        up(last);
        frames(1);
    }
    return aligned;
}

void SkirtTest::runCutter() {
    seconds(0.4);
    const Vec2 start = skirt()->cutterSprite->getPosition();
    std::vector<Vec2> points;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.f;
        points.push_back({start.x + (700.f - start.x) * t, start.y + (294.f - start.y) * t});
    }
    stroke(points);
}

void SkirtTest::tapButton(Node* button) {
    const Vec2 p = onScreen(button);
    game->tap(p);
    frames(1);
}

void SkirtTest::layLaces(int waist, int hem) {
    seconds(3.5 + 2.6);
    pressBarButton(skirt()->leftBar, waist);
    pressBarButton(skirt()->rightBar, hem);
}

bool SkirtTest::cutOut(int n) {
    cutWaist();
    seconds(1.6);
    cutStraight(n);
    seconds(1.2);
    const bool aligned = alignScale();
    runCutter();
    return aligned;
}

void SkirtTest::playToReady() {
    chooseFabric(1);
    cutOut(1);
    layLaces();
}

}  // namespace skirttop
