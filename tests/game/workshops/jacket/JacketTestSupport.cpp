/*
 * Plays the jacket workshop by simulated touch and sets up its tests. A finger turns layer points
 * into screen points, hands them to a recorder and runs a frame after each event, so the game
 * reacts before the next one. The making scene's finger steers by that scene's own state: path
 * tables, segment and piece counters, and the cloth's position. The full order chains such fingers
 * from screen to screen on one log, waiting for each scene before touching it. The fixture instead
 * fills the order's globals and pushes a single scene over an empty one.
 */
#include "JacketTestSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/director/TransitionScene.h"
#include "engine/render/Image.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/SceneSwitch.h"
#include "engine/scene/MenuItem.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/kit/Ph18_bookView.h"
#include "workshops/jacket/phase_2_jecket_complated.h"
#include "workshops/jacket/phse_2_jecket_selection.h"
#include "workshops/knitwear/PH12_CAPVIEW.h"
#include "tests/support/StepEntry.h"

using engine::Vec2;

namespace jackettest {

// The harness starts on this scene, so depth() reads 2 while a test's scene lies over it and 1
// once that has gone back.
engine::Scene* shopStandIn() { return engine::Scene::create(); }

// --- the finger

Vec2 Finger::screen(Vec2 p) const {
    const engine::Node* l = layer();
    // Without a layer the point already counts as screen units, which is how ScreenFinger works.
    return l ? l->convertToWorldSpace(p) : p;
}

// at_ keeps the layer point, not the screen point, so a later slide or cut goes on from it in the
// same units.
void Finger::down(Vec2 p) {
    at_ = p;
    log_.down(screen(p));
    game_.frames(1);
}

void Finger::move(Vec2 p) {
    at_ = p;
    log_.move(screen(p));
    game_.frames(1);
}

// at_ stays as the last down or move left it; tap does not touch it either.
void Finger::up(Vec2 p) {
    log_.up(screen(p));
    game_.frames(1);
}

void Finger::tap(Vec2 p) {
    // Converted once, so press and lift land on the same screen spot even if the layer moves in
    // the frame between.
    const Vec2 s = screen(p);
    log_.down(s);
    game_.frames(1);
    log_.up(s);
    game_.frames(1);
}

void Finger::tapNode(const engine::Node* node) {
    // The box is in the parent's units, so its middle goes through the parent to the world and
    // then back into the layer's units, because tap converts to the screen again.
    const engine::Rect box = node->getBoundingBox();
    const Vec2 mid(box.getMidX(), box.getMidY());
    const engine::Node* parent = node->getParent();
    const Vec2 world = parent ? parent->convertToWorldSpace(mid) : mid;
    const engine::Node* l = layer();
    tap(l ? l->convertToNodeSpace(world) : world);
}

void Finger::slide(Vec2 to, float step) {
    // The steps are worked out once from at_, before the first move changes it, so a down or move
    // has to come first.
    for (const Vec2& p : gametest::stepsBetween(at_, to, step)) move(p);
}

// Looked up on every call rather than kept, so each event is converted through the scene found at
// that moment.
phase_2_jecket_making* MakingFinger::scene() const { return game_.find<phase_2_jecket_making>(); }
engine::Node* MakingFinger::layer() const { return scene(); }

void MakingFinger::cutSegment(int k, bool lift) {
    phase_2_jecket_making* s = scene();
    const CutPathKit::PathTable* t = s->pieceTable();
    // A failure here leaves only this function; cutPiece would still go on to its next segment.
    ASSERT_NE(t, nullptr) << "no piece to cut";
    // Bounded so that a scene which stays deaf to touch cannot hang the test.
    for (int i = 0; i < 600 && !s->isTouchEnabled(); ++i) game_.frames(1);
    // a marker pressed within 0.2 s of the previous segment's end is cleared by its off-cut's
    // redraw; a player's next press comes later
    game_.seconds(0.25);
    // countPoint holds running totals: with 40 at index 1 and 75 at index 2, segment 2 covers
    // points 40 to 74. Segment 1 has no total before it and starts at 0.
    const int first = k == 1 ? 0 : t->countPoint[k - 1];
    const int last = t->countPoint[k] - 1;
    // Remembered because finishing a segment may move on the piece as well as the segment number;
    // cutting() stops the drag on either.
    const int piece = s->piece_no;
    down(t->segments[k - 1].markers[0].position);
    // along the points, a move a frame, until the segment is done (the brush reaches the boxes
    // of the points ahead of the finger, so that can come before its last point)
    auto cutting = [&] { return s->cutting->segment_no == k && s->piece_no == piece; };
    for (int i = first; i <= last && cutting(); ++i)
        for (const Vec2& p : gametest::stepsBetween(at_, t->points[i], 2.f)) {
            move(p);
            // Leaves only the inner loop; the outer one ends on the same check.
            if (!cutting()) break;
        }
    // Without the lift the press stays open for a picture in mid-cut, and the caller has to send
    // the up.
    if (lift) up(at_);
}

void MakingFinger::cutPiece() {
    phase_2_jecket_making* s = scene();
    const int piece = s->piece_no;
    for (int k = 1; k <= 4; ++k) cutSegment(k);
    EXPECT_EQ(s->piece_no, piece + 1) << "piece " << piece << " was not finished";
    // the next piece (or the machine) is laid out 3.0 s after the last cut, touch a second later
    for (int i = 0; i < 400 && !(s->isTouchEnabled() && (s->machine_ready == 1 ? true : s->cutting->cut_markers[0]->isVisible())); ++i)
        game_.frames(1);
}

void MakingFinger::steer(Vec2 grab, const std::vector<Vec2>& targets, bool lift) {
    phase_2_jecket_making* s = scene();
    down(grab);
    // Keeps the cloth's distance from the finger, so aiming D means sending D - offset. With the
    // cloth at (0, -600) and the grab at (512, 300) the offset is (-512, -900), and target (0,
    // -520) puts the finger at (512, 380): 80 up for both.
    const Vec2 offset = s->sewing->layer_machine->getPosition() - grab;
    for (const Vec2& D : targets) move(D - offset);
    if (lift) up(at_);
}

void MakingFinger::sew() {
    phase_2_jecket_making* s = scene();
    for (int i = 0; i < 200 && !(s->machine_ready == 1 && s->isTouchEnabled()); ++i) game_.frames(1);
    const Vec2 grab{512.f, 300.f};
    // Read afresh for each step, since the next drag must start from where the scene left the
    // cloth, not from the last target.
    auto from = [s] { return s->sewing->layer_machine->getPosition(); };
    // steps 0 and 1: up past -533, then turn right (D to the right and up of the cloth's corner)
    {
        // Both legs form one list, so steps 0 and 1 happen under a single press; the second starts
        // where the first ends, without a jump.
        std::vector<Vec2> t = gametest::stepsBetween(from(), {0.f, -520.f}, 4.f);
        const std::vector<Vec2> turn = gametest::stepsBetween({0.f, -520.f}, {400.f, -100.f}, 4.f);
        t.insert(t.end(), turn.begin(), turn.end());
        steer(grab, t);
    }
    steer(grab, gametest::stepsBetween(from(), {from().x, -400.f}, 3.f));                  // 2: up past -419
    steer(grab, gametest::stepsBetween(from(), {from().x, -340.f}, 3.f));                  // 3: up past -360
    // This goal is a band, not a line to pass, so the drag stops inside it at 83 and takes steps
    // of one unit.
    steer(grab, gametest::stepsBetween(from(), {83.f, from().y}, 1.f));                    // 4: right into 80-85
    steer(grab, gametest::stepsBetween(from(), {from().x, -180.f}, 3.f));                  // 5: up past -190
    steer(grab, gametest::stepsBetween(from(), {-70.f, from().y}, 3.f));                   // 6: left to -65
    steer(grab, gametest::stepsBetween(from(), {from().x - 400.f, from().y + 300.f}, 4.f));  // 7: turn left past -23
    steer(grab, gametest::stepsBetween(from(), {from().x, -40.f}, 3.f));                   // 8: up past -45
    steer(grab, gametest::stepsBetween(from(), {15.f, 70.f}, 3.f));                        // 9: up past 60
}

// --- a whole order

namespace {

using gametest::running;

// Bound to one node for good, which it does not own; the node must outlive the finger's last
// event, as each is converted through it.
struct LayerFinger : Finger {
    LayerFinger(gametest::GameHarness& g, gametest::ScriptRecorder* log, engine::Node* l) : Finger(g, log), l_(l) {}
    engine::Node* layer() const override { return l_; }
    engine::Node* l_;
};

}  // namespace

// Gives up with false at the first stage that does not arrive in time. The steps depend on each
// other, so their order is fixed.
bool playJacketOrder(gametest::GameHarness& game, gametest::ScriptRecorder* log, BeforeThePhoto* seen) {
    ScreenFinger screen(game, log);
    game.seconds(4.0);
    screen.tap({483.f, 185.f});   // the title's play
    levelscreen* shop = nullptr;
    if (!game.runUntil([&] { return (shop = running<levelscreen>(game)) != nullptr; }, 5.0)) return false;
    // The tap below reckons with a scale of 0.4, so the bubble must have grown that far first.
    if (!game.runUntil([&] { return shop->garmentBubbleUp && shop->garmentBubble->getScaleX() >= 0.4f; }, 45.0)) return false;
    game.seconds(0.5);
    if (!shop->ordered(LaunchTable::Item::Jacket)) return false;
    const Vec2 b = shop->garmentBubble->getPosition();
    // Aims at the middle of a 256 by 240 box at scale 0.4, taking the position as its lower left
    // corner: a bubble at (300, 200) is tapped at (351, 248).
    screen.tap({std::round(b.x + 256 * 0.4f / 2), std::round(b.y + 240 * 0.4f / 2)});
    if (!shop->bookOpen()) return false;
    screen.tap({512.f, 290.f});   // the order book's play

    PH12_CAPVIEW* chooser = nullptr;
    // A running scene is not enough: a tap sent before touch is enabled would be lost.
    if (!game.runUntil([&] { return (chooser = running<PH12_CAPVIEW>(game)) && chooser->isTouchEnabled(); }, 6.0)) return false;
    screen.tapNode(chooser->cards[3]);
    phse_2_jecket_selection* colours = nullptr;
    if (!game.runUntil([&] { return (colours = running<phse_2_jecket_selection>(game)) && colours->isTouchEnabled(); }, 6.0))
        return false;
    // Indexes count from 0: this is the second tint (7, 77, 15), and fabric 4 is the fifth, (180,
    // 115, 16). The order test checks for p 7 and R 180.
    screen.tapNode(colours->collarSwatch[1]);
    screen.tapNode(colours->fabricSwatch[4]);
    // The next button appears only a frame after both colours are chosen.
    game.frames(2);
    JacketTest::snapshotNow("jacket_colours.png");
    screen.tapNode(colours->nextButton);

    phase_2_jecket_making* making = nullptr;
    if (!game.runUntil([&] { return (making = running<phase_2_jecket_making>(game)) != nullptr; }, 6.0)) return false;
    MakingFinger finger(game, log);
    finger.cutSegment(1, false);
    JacketTest::snapshotNow("jacket_cutting.png");
    finger.up(finger.at());
    for (int k = 2; k <= 4; ++k) finger.cutSegment(k);
    // Piece 1 was cut without cutPiece, so the wait for the next layout has to be made here.
    game.seconds(3.5);
    for (int piece = 2; piece <= 4; ++piece) finger.cutPiece();
    if (making->machine_ready != 1) return false;
    game.seconds(1.0);
    JacketTest::snapshotNow("jacket_machine.png");
    finger.sew();
    if (making->guide_step != 10) return false;

    phase_2_jecket_complated* last = nullptr;
    if (!game.runUntil([&] { return (last = running<phase_2_jecket_complated>(game)) != nullptr; }, 6.0)) return false;
    LayerFinger hand(game, log, last);
    // each button to a ring still free (one it passes on the way may take it first)
    for (int k = 1; k <= 6; ++k) {
        // Rings count from 1, so 0 can mean none found. A ring at x 1024 or beyond counts as
        // taken; the search restarts for every button because an earlier one may have caught a
        // different ring.
        int free = 0;
        for (int j = 1; j <= 6 && !free; ++j)
            if (last->rings[j]->getPositionX() < 1024.f) free = j;
        if (!free) return false;
        hand.down(last->trayButtons[k]->getPosition());
        hand.slide(last->rings[free]->getPosition() - Vec2(0.f, phase_2_jecket_complated::kHangAbove), 6.f);
        hand.up(hand.at());
    }
    game.frames(1);
    if (last->stage != 2) return false;
    JacketTest::snapshotNow("jacket_buttons.png");
    hand.tap(last->broochFrames[4]->getPosition());
    game.seconds(2.5);  // the brooch's sparkles are gone: the photo shows what the player sees
    JacketTest::snapshotNow("jacket_brooch.png");
    if (seen) {
        // Taken before next is tapped, since the photo is later compared with this very screen.
        seen->screen = gametest::Picture::ofScreen();
        const engine::Rect box = last->mannequin->getBoundingBox();
        const engine::Node* parent = last->mannequin->getParent();
        const Vec2 a = parent->convertToWorldSpace(box.origin), b = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
        // Holds even if the parent mirrors the box: corners at x 700 and 300 still give origin 300
        // and width 400.
        seen->jacket = engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
    hand.tap(last->nextButton->getPosition());
    game.seconds(2.1);
    if (!book2) return false;
    hand.tap(book2->saveDesignButton->getPosition());   // the book's coordinates are the scene's
    game.seconds(4.2);
    screen.tapNode(book2->okButton());
    // Both must hold: the shop is running and no other scene is left on the stack.
    return game.runUntil([&] { return engine::Director::getInstance()->getSceneCount() == 1 && running<levelscreen>(game); }, 3.0);
}

// --- the fixture

gametest::GameOptions JacketTest::options() const {
    gametest::GameOptions o;
    o.collector = false;
    o.firstScene = &shopStandIn;
    return o;
}

void JacketTest::setOrder(int jacket, engine::Color3B fabric, engine::Color3B collar) {
    // Exactly one of the three garment flags is left on. Colours are stored on the 0 to 255 scale,
    // the fabric in R, G, B and the collar in p, q, m; call this before enter() so that the scene
    // finds them.
    isCapView = isMaflarView = false;
    isjecket = true;
    check_jecket = jacket;
    R = fabric.r, G = fabric.g, B = fabric.b;
    p = collar.r, q = collar.g, m = collar.b;
}

void JacketTest::enter(engine::Scene* (*factory)()) {
    frames(1);
    SceneSwitch::pushScene(gametest::enterStep(factory));
    frames(1);
}

bool JacketTest::inTransition() {
    // During a change the running scene is the transition itself; with no running scene the cast
    // gives null and the answer is false.
    return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

Vec2 JacketTest::onScreen(const engine::Node* node, Vec2 p) { return node->convertToWorldSpace(p); }

void JacketTest::press(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    const Vec2 mid(box.getMidX(), box.getMidY());
    const Vec2 s = parent ? parent->convertToWorldSpace(mid) : mid;
    // Goes straight to the host, past any recorder, and does not ask whether the node is visible,
    // so a test can also tap where a hidden button lies.
    game->host().down(s.x, s.y);
    game->host().up(s.x, s.y);
    frames(1);
}

std::vector<uint8_t> JacketTest::coverPixels(engine::RenderTexture* cover, Vec2 at, int w, int h) {
    // Fractions are cut off, not rounded: 10.9 reads pixel 10.
    return cover->readPixels(static_cast<int>(at.x), static_cast<int>(at.y), w, h);
}

bool JacketTest::sounding(const std::string& clip) const {
    for (const engine::PlayInterval* i : game->audio().effectsOf(clip))
        if (i->end() > game->gameTime()) return true;
    return false;
}

void JacketTest::snapshotNow(const std::string& name) {
    const char* dir = std::getenv("SEAMLARK_SNAPSHOT_DIR");
    // An empty value counts as unset.
    if (!dir || !*dir) return;
    engine::RefPtr<engine::Image> picture = PhotoCapture::take({engine::Director::getInstance()->getRunningScene()});
    if (picture) picture->saveToFile(std::string(dir) + "/" + name);
}

}  // namespace jackettest
