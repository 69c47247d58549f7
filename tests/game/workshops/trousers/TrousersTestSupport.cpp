/*
 * Turns points of the making scene's layer into recorded screen touches, one input a frame, and
 * builds the whole play from them: ironing, cutting, stitching and the photo. The gestures read
 * the scene's live state to decide when to start, steer and stop, so they belong in the game's own
 * order, after openMaking has pushed the scene. The finger's last pressed or moved point is kept
 * between calls, which lets one slide start where the previous one ended.
 */
#include "TrousersTestSupport.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/PointArray.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneSwitch.h"
#include "workshops/trousers/paths/TrousersCutPaths.h"

using engine::Vec2;

namespace trouserstest {

phase_1_paint_making* TrousersFinger::scene() const { return game_.find<phase_1_paint_making>(); }

// Converted afresh for each input, so the touch follows the layer if it moves. Without a making
// scene the point passes through as a screen point.
Vec2 TrousersFinger::screen(Vec2 p) const {
    phase_1_paint_making* s = scene();
    return s ? s->convertToWorldSpace(p) : p;
}

void TrousersFinger::tapScreen(Vec2 s) {
    log_.down(s);
    frame();
    log_.up(s);
    frame();
}

void TrousersFinger::frame() { game_.frames(1); }

void TrousersFinger::down(Vec2 p) {
    at_ = p;
    const Vec2 s = screen(p);
    log_.down(s);
    frame();
}

void TrousersFinger::move(Vec2 p) {
    at_ = p;
    const Vec2 s = screen(p);
    log_.move(s);
    frame();
}

// Leaves at_ unchanged: it keeps the last point pressed or moved to.
void TrousersFinger::up(Vec2 p) {
    const Vec2 s = screen(p);
    log_.up(s);
    frame();
}

void TrousersFinger::slide(Vec2 from, Vec2 to, float step) {
    for (const Vec2& p : gametest::stepsBetween(from, to, step)) move(p);
}

void TrousersFinger::iron() {
    phase_1_paint_making* s = scene();
    while (!s->isTouchEnabled()) frame();
    down(s->iron->getPosition());
    static constexpr Vec2 kCorners[10] = {{363, 598}, {519, 597}, {698, 582}, {347, 414}, {528, 423},
                                          {702, 402}, {348, 642}, {345, 274}, {517, 661}, {710, 256}};
    // The finger aims 25 units right of and above each point, so {363, 598} becomes {388, 623}.
    // The pass ends early once cut_stage reaches 2.
    for (const Vec2& c : kCorners) {
        slide(at_, c + Vec2(25.f, 25.f), 20.f);
        if (s->cut_stage == 2) break;
    }
    up(at_);
}

void TrousersFinger::cutSegment(int k, double settle) {
    phase_1_paint_making* s = scene();
    const CutPathKit::PathTable* t = s->styleTable();
    // A fatal assertion returns from this method only; cutAll would still go on to the next
    // segment.
    ASSERT_NE(t, nullptr) << "no path to cut";
    while (!s->isTouchEnabled()) frame();
    // countPoint holds running totals: with countPoint[1] = 40 and countPoint[2] = 90, segment 2
    // covers points 40 to 89. Segment 1 starts at 0.
    const int first = k == 1 ? 0 : t->countPoint[k - 1];
    const int last = t->countPoint[k] - 1;
    down(t->segments[k - 1].markers[0].position);
    // Stops as soon as the scene moves on to another segment, so the rest of this path is not
    // dragged into the next one.
    for (int i = first; i <= last && s->cutting->segment_no == k; ++i) slide(at_, t->points[i], 2.f);
    // The finger stays down meanwhile; 0.3 s is 18 frames.
    game_.frames(static_cast<int>(settle * 60));
    up(at_);
}

void TrousersFinger::cutAll() {
    for (int k = 1; k <= 4; ++k) cutSegment(k);
    phase_1_paint_making* s = scene();
    while (!(s->machine_ready == 1 && s->isTouchEnabled())) frame();
}

bool TrousersFinger::stitch(double maxSeconds) {
    phase_1_paint_making* s = scene();
    while (!(s->machine_ready == 1 && s->isTouchEnabled())) frame();
    // Counted from when the machine is ready, not from the call; 60 s allows 3600 frames.
    const uint64_t end = game_.frame() + static_cast<uint64_t>(maxSeconds * 60);
    Vec2 finger{512.f, 300.f};
    down(finger);
    while (s->next_button->getOpacity() != 254 && game_.frame() < end) {
        int target = 0;
        for (int i = 1; i <= phase_1_paint_making::kStitchDots && !target; ++i)
            if (s->sewing->stitch_marks[i]->getOpacity() == 255) target = i;
        // Goes through world space to bring the needle into the turning cloth layer's coordinates,
        // where it can be compared with the dots.
        const Vec2 needle = s->sewing->layer_machine->convertToNodeSpace(s->convertToWorldSpace(s->sewing->needle_marker->getPosition()));
        // The lowest-numbered mark still at opacity 255 is next; when none is left, the last dot
        // serves as the aim.
        const Vec2 dot = s->sewing->stitch_marks[target ? target : phase_1_paint_making::kStitchDots]->getPosition();
        const float err = dot.x - (needle.x + 10.f);
        // Close enough, or tilted past 9 degrees: hold still for a frame. With the needle at x
        // 400, a dot at 407 to 413 counts as lined up.
        if (std::fabs(err) <= 3.f || std::fabs(s->sewing->layer_machine->getRotation()) > 9.f) {
            frame();
            continue;
        }
        const float pivotY = s->sewing->layer_machine->getAnchorPoint().y * s->sewing->layer_machine->getContentSize().height;
        const bool above = needle.y > pivotY;
        // Turning clockwise (a move right) moves the needle to the left on the cloth when the
        // needle lies above the pivot.
        const bool right = (err > 0) != above;
        // For a dot to the right of the aim and a needle above the pivot, right is false and x
        // goes from 512 to 509.
        finger.x += right ? 3.f : -3.f;
        // Near the screen's edge the finger lifts and grabs again in the middle, which gives it
        // room to keep steering the same way.
        if (finger.x < 150.f || finger.x > 870.f) {
            up(finger);
            finger.x = 512.f;
            down(finger);
            continue;
        }
        move(finger);
    }
    up(finger);
    return s->next_button->getOpacity() == 254;
}

void TrousersFinger::photo() {
    phase_1_paint_making* s = scene();
    while (!s->isTouchEnabled()) frame();
    down(s->next_button->getPosition());
    up(s->next_button->getPosition());
    game_.seconds(3.5);
}

void TrousersTest::openMaking(int style, int fabric) {
    frames(1);
    // The globals are set before the scene is created, so it starts with this style and colour.
    check_paint = style;
    check_cloth_main_paint = style;
    engine::Color3B c;
    fabricColour(fabric, c);
    R = c.r, G = c.g, B = c.b;
    SceneSwitch::pushScene(phase_1_paint_making::scene());
    frames(1);
    ASSERT_NE(making(), nullptr);
}

phase_1_paint_making* TrousersTest::making() const { return find<phase_1_paint_making>(); }

engine::Rect TrousersTest::onScreenBox(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace(Vec2(0, 0)), b = node->convertToWorldSpace(Vec2(s.width, s.height));
    // min and fabs keep the box's origin and size valid when a parent's scale flips the node.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

std::vector<uint8_t> TrousersTest::coverPixels(engine::RenderTexture* cover, Vec2 at, int w, int h) {
    return cover->readPixels(static_cast<int>(at.x), static_cast<int>(at.y), w, h);
}

}  // namespace trouserstest
