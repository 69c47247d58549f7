/*
 * Plays the shirt steps by simulated touches and by letting frames pass. openStep puts a step's
 * scene on the stack, and the lookups by scene class then decide whose threading or board the
 * other helpers work on, so it has to come first. Touch points are given in the layer's
 * coordinates and pass through onScreen on their way to the host. The waits belong to the
 * sequence: the dish must be in place before the needle is carried, and the board shown before a
 * stroke. Each stroke starts at the hole where the board says the needle is.
 */
#include "ShirtTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SceneSwitch.h"
#include "workshops/shirt_shoes/Needle_Threading_Step.h"
#include "workshops/shirt_shoes/Phase05_ShirtView.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern_Right.h"
#include "workshops/shirt_shoes/Phase05_StachuView.h"
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"
#include "workshops/shirt_shoes/ShirtChain.h"
#include "workshops/shirt_shoes/ShirtState.h"
#include "workshops/shirt_shoes/ShirtStitchTable.h"

using namespace engine;

namespace shirttest {

namespace {
// Distance between two moves of a stroke; one move goes out per frame, so this also sets the
// finger's speed.
constexpr float kStrokeStep = 8.f;
constexpr Vec2 kNeedleLift{0.f, 100.f};
constexpr Vec2 kMarks[3] = {{528, 359}, {318, 382}, {762, 380}};
}  // namespace

// The preset runs before the scene is built, and a row may have none. A failed assertion leaves
// only this method, so a caller goes on after an unknown name.
void ShirtTest::openStep(const char* row, bool preset) {
    const SceneKit::StepRow* step = nullptr;
    for (const SceneKit::StepRow& r : kShirtChain.rows())
        if (std::strcmp(r.name, row) == 0) step = &r;
    ASSERT_NE(step, nullptr) << row;
    frames(1);
    if (preset && step->preset) step->preset();
    SceneSwitch::pushScene(SceneKit::makeStepScene(*step, &kShirtChain));
    frames(1);
}

Phase05_ShirtView* ShirtTest::parts() const { return content<Phase05_ShirtView>(); }
Phase05_ShirtView_DrawPattern* ShirtTest::firstSleeve() const { return content<Phase05_ShirtView_DrawPattern>(); }
Phase05_ShirtView_DrawPattern_Right* ShirtTest::secondSleeve() const {
    return content<Phase05_ShirtView_DrawPattern_Right>();
}
Phase05_StachuView* ShirtTest::mannequin() const { return content<Phase05_StachuView>(); }
GameScreen* ShirtTest::screen() const { return content<GameScreen>(); }

Phase05_StitchBoard* ShirtTest::board() const {
    if (auto* s = firstSleeve()) return s->board();
    if (auto* s = secondSleeve()) return s->board();
    return nullptr;
}

// With no content node the point is passed on unchanged.
Vec2 ShirtTest::onScreen(const Vec2& layerPoint) const {
    const Node* layer = game->host().contentNode();
    return layer ? layer->convertToWorldSpace(layerPoint) : layerPoint;
}

void ShirtTest::down(const Vec2& p) {
    const Vec2 s = onScreen(p);
    game->host().down(s.x, s.y);
}
void ShirtTest::move(const Vec2& p) {
    const Vec2 s = onScreen(p);
    game->host().move(s.x, s.y);
}
void ShirtTest::up(const Vec2& p) {
    const Vec2 s = onScreen(p);
    game->host().up(s.x, s.y);
}

// The points are all converted before the finger goes down, so the path is fixed even if the layer
// moves during the stroke.
void ShirtTest::stroke(const std::vector<Vec2>& points) {
    std::vector<Vec2> onTheScreen;
    for (const Vec2& p : points) onTheScreen.push_back(onScreen(p));
    game->stroke(onTheScreen);
}

void ShirtTest::tapPart(int part) {
    tapAt(kMarks[part]);
    seconds(0.6);
}

// With two rounds the taps go 1, 2, 0, 1, 2, 0 and then to the next button.
void ShirtTest::chooseAndGoOn(int times) {
    for (int i = 0; i < times; ++i)
        for (int part : {1, 2, 0}) tapPart(part);
    tapAt(parts()->nextButton->getPosition());
}

Needle_Threading_Step* ShirtTest::threading() const {
    if (auto* s = parts()) return s->threading;
    if (auto* s = secondSleeve()) return s->threading;
    return nullptr;
}

// The limit is counted at 60 frames a second, so 4.0 gives 240 frames. The look after the loop
// catches a thread that arrives on the last one.
bool ShirtTest::untilThreadInEye(double limit) {
    for (int i = 0; i < int(limit * 60); ++i) {
        if (threading() && threading()->threadInEye) return true;
        frames(1);
    }
    return threading() && threading()->threadInEye;
}

// A scene without a threading never counts as out of the eye: the limit runs out and the answer is
// false.
bool ShirtTest::untilThreadOutOfEye(double limit) {
    for (int i = 0; i < int(limit * 60); ++i) {
        if (threading() && !threading()->threadInEye) return true;
        frames(1);
    }
    return false;
}

void ShirtTest::threadTheNeedle() {
    ASSERT_TRUE(untilThreadInEye());
    tapAt({512, 384});
}

// For the finger point (675, 401) the path is (943, 333), (943, 700), (675, 700), (675, 401), in
// steps of 20.
void ShirtTest::carryNeedleTo(const Vec2& finger) {
    // Up from the dish above the marks, across, and down onto the point, so the needle passes
    // over no mark on the way.
    const Vec2 dish{943, 333}, high{943, 700}, over{finger.x, 700};
    std::vector<Vec2> points{dish};
    for (auto [from, to] : {std::pair{dish, high}, std::pair{high, over}, std::pair{over, finger}})
        for (const Vec2& p : gametest::stepsBetween(from, to, 20.f)) points.push_back(p);
    stroke(points);
}

void ShirtTest::dropNeedleOn(bool rightOfScreen) {
    const Vec2 hint = rightOfScreen ? Vec2(675, 501) : Vec2(400, 501);
    // The finger aims below the mark because the needle rides above it: for (675, 501) it lets go
    // at (675, 401).
    carryNeedleTo(hint - kNeedleLift);
}

void ShirtTest::strokeToPoint(const Vec2& at) {
    const Vec2 from = ShirtStitch::holePoints[size_t(board()->lines().needleHole())].point;
    std::vector<Vec2> points{from};
    for (const Vec2& p : gametest::stepsBetween(from, at, kStrokeStep)) points.push_back(p);
    stroke(points);
}

void ShirtTest::strokeTo(int to) { strokeToPoint(ShirtStitch::holePoints[size_t(to)].point); }

// The needle's hole is read anew for each stroke, so a line the board refuses also changes where
// the following strokes start.
void ShirtTest::stitch(const std::vector<int>& holes) {
    for (int hole : holes) strokeTo(hole);
}

// Pattern 1 reads 0 to 6, 6 to 2, 2 to 8 and so on to 1 to 5: nine lines. Any number other than 1
// and 2 gets the last chain.
std::vector<int> chainOf(int patternNo) {
    switch (patternNo) {
        case 1: return {6, 2, 8, 4, 9, 3, 7, 1, 5};
        case 2: return {6, 7, 3, 9, 4, 8, 2, 1, 5};
        default: return {5, 1, 6, 2, 7, 3, 8, 4, 9};
    }
}

// The pattern is drawn when the scene opens, hence the reopening, at most 40 times. After a last
// miss the scene has been popped too, so the check for a board reports it.
void ShirtTest::openBoard(int sleeve, int patternNo) {
    const char* row = sleeve == 1 ? "shirt-sleeve-1" : "shirt-sleeve-2";
    for (int tries = 0; tries < 40; ++tries) {
        openStep(row);
        if (patternNo == 0 || board()->patternNo() == patternNo) break;
        SceneSwitch::popScene();
        frames(2);
    }
    ASSERT_NE(board(), nullptr);
    if (patternNo) {
        ASSERT_EQ(board()->patternNo(), patternNo);
    }
    if (sleeve == 1) {
        seconds(1.1);
        dropNeedleOn(true);
    } else {
        seconds(1.0);
        threadTheNeedle();
        seconds(3.7);
        // Is_Sleev_R set means that the sleeve on the right of the screen is the one still
        // offered.
        dropNeedleOn(Is_Sleev_R);
    }
    seconds(0.8);
    ASSERT_TRUE(board()->stitchingOn());
}

Vec2 ShirtTest::holeAt(int hole) { return ShirtStitch::holePoints[size_t(hole)].point; }

// Pairs without a row in the table are passed over, and the search starts at 1, so hole 0 is never
// the answer. Patterns count from 1, verdicts from 0.
int ShirtTest::wrongNeighbour(int from) const {
    for (int to = 1; to < ShirtStitch::kHoleCount; ++to)
        if (const ShirtStitch::LineRow* row = ShirtStitch::drawnLine(from, to))
            if (row->verdict[size_t(board()->patternNo() - 1)] == ShirtStitch::Verdict::Wrong) return to;
    return -1;
}

void ShirtTest::tapUndo() {
    tapAt(board()->undoButton->getPosition());
    frames(1);
}

void ShirtTest::tapReset() {
    tapAt(board()->resetButton->getPosition());
    frames(1);
}

void ShirtTest::finishFirstSleeve(bool rightOfScreen) {
    seconds(1.1);  // the dish in place
    dropNeedleOn(rightOfScreen);
    seconds(0.8);  // the board shown, the needle on hole 0
    stitch(chainOf(board()->patternNo()));
    seconds(0.3);
    ASSERT_TRUE(board()->boardDone());
    seconds(3.2);  // 1.5 s to the iris, 1.5 s of iris
    ASSERT_NE(secondSleeve(), nullptr);
}

// Expects the second sleeve's scene at its very start, as finishFirstSleeve leaves it.
void ShirtTest::finishSecondSleeve() {
    seconds(1.0);
    threadTheNeedle();
    seconds(3.7);
    dropNeedleOn(Is_Sleev_R);
    seconds(0.8);
    stitch(chainOf(board()->patternNo()));
    seconds(0.3);
    ASSERT_TRUE(board()->boardDone());
    seconds(3.2);
    ASSERT_NE(mannequin(), nullptr);
}

bool ShirtTest::leaveTheBook() {
    seconds(4.0);
    if (!book5) return false;
    tapAt(book5->okButton()->getPosition());
    seconds(0.5);
    return onShop();
}

void ShirtTest::look(const std::string& name) { game->look(name); }

// Compares textures by identity, relying on the cache to hand back the same object for a file
// already loaded.
bool ShirtTest::shows(const Sprite* sprite, const std::string& file) {
    return sprite && sprite->getTexture() == TextureCache::getInstance()->addImage(file);
}

Rgba screenPixel(const Vec2& p) {
    RenderTexture* rt = RenderTexture::create(1024, 768);
    rt->begin();
    Director::getInstance()->getRunningScene()->visit();
    rt->end();
    const std::vector<uint8_t> px = rt->readPixels(int(p.x), int(p.y), 1, 1);
    const uint8_t a = px[3];
    // Undoes the premultiplied alpha: a stored 64 at alpha 128 gives 64 * 255 / 128 = 127. Alpha 0
    // gives 0 instead of a division by zero, and the result is capped at 255.
    auto straight = [a](uint8_t c) { return a ? uint8_t(std::min(255, c * 255 / a)) : uint8_t(0); };
    return {straight(px[0]), straight(px[1]), straight(px[2]), a};
}

}  // namespace shirttest
