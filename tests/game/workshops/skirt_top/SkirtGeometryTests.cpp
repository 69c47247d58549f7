// The cutting table's pictures against its numbers: the arms' tips run over every checkpoint,
// the scale's arms can cover a pair of marks, the hints pick the cuts in their order and the
// cutter can reach its goal. The sprites are built as the skirt builds them, on the real assets.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"
#include "workshops/skirt_top/SkirtCutGeometry.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

class SkirtGeometry : public ::testing::Test {
protected:
    void SetUp() override { game.boot(); }

    static Sprite* sprite(const char* file, Vec2 at, float sx, float sy) {
        Sprite* s = Sprite::create(file);
        s->setPosition(at);
        s->setScaleX(sx);
        s->setScaleY(sy);
        return s;
    }

    gametest::GameHarness game;
};

struct ArmCase {
    const char* picture;
    float scaleX;
    float tipX;
    std::vector<Vec2> checkpoints;
};

std::vector<ArmCase> armCases() {
    std::vector<ArmCase> cases;
    const auto& w = SkirtCutGeometry::kWaistCheckpoints;
    cases.push_back({"p3_pnl2_ruler_1.png", SkirtCutGeometry::kScalX, 80.f, {w.begin(), w.end()}});
    const char* straight[] = {"p3_pnl2_ruler_3.png", "p3_pnl2_ruler_4.png", "p3_pnl2_ruler_5.png"};
    const float tips[] = {170.f, 190.f, 210.f};
    for (int n = 0; n < 3; ++n) {
        const auto& c = SkirtCutGeometry::kStraightCheckpoints[n];
        cases.push_back({straight[n], 1.f, tips[n], {c.begin(), c.end()}});
    }
    return cases;
}

// A finger turning once round the pin: the arm follows, the brush stamped at the tip (with its
// random turn) meets every checkpoint's box on the way.
TEST_F(SkirtGeometry, EveryArmsTipPassesAllItsCheckpointsInOneTurn) {
    for (const ArmCase& c : armCases()) {
        SCOPED_TRACE(c.picture);
        Sprite* arm = sprite(c.picture, SkirtCutGeometry::kPin, c.scaleX, 1.f);
        arm->setAnchorPoint({0.1f, 0.1f});
        Sprite* brush = sprite("hint-indication.png", {0, 0}, 0.4f, 0.4f);
        std::vector<Rect> marks;
        for (const Vec2& p : c.checkpoints) marks.push_back(sprite("hint-indication.png", p, 0.1f, 0.1f)->getBoundingBox());
        std::vector<bool> passed(marks.size(), false);
        float nearest = 1e9f, farthest = 0.f;
        for (int step = 0; step < 720; ++step) {
            const float a = static_cast<float>(step) * 0.5f * 3.14159265f / 180.f;
            const Vec2 finger{SkirtCutGeometry::kPin.x + 300.f * std::sin(a), SkirtCutGeometry::kPin.y + 300.f * std::cos(a)};
            arm->setRotation(SkirtCutGeometry::armRotation(arm->getPosition(), finger));
            const Vec2 tip = arm->nodeToParentTransform().apply(Vec2{c.tipX, 0.f});
            const float r = std::hypot(tip.x - SkirtCutGeometry::kPin.x, tip.y - SkirtCutGeometry::kPin.y);
            nearest = std::min(nearest, r);
            farthest = std::max(farthest, r);
            brush->setPosition(tip);
            brush->setRotation(static_cast<float>((step * 37) % 360));
            for (size_t k = 0; k < marks.size(); ++k)
                if (brush->getBoundingBox().intersectsRect(marks[k])) passed[k] = true;
        }
        EXPECT_NEAR(nearest, farthest, 0.5f) << "the tip keeps its distance from the pin";
        for (size_t k = 0; k < marks.size(); ++k) EXPECT_TRUE(passed[k]) << "checkpoint " << k + 1;
    }
}

// The scale: opened by a finger, one arm at the cut's length covers both marks of the left pair
// for some finger place and of the right pair for another; at rest it covers neither.
TEST_F(SkirtGeometry, TheScaleCanCoverEachPairOfMarksButNotAtRest) {
    const auto& marksOf = SkirtCutGeometry::kLineEndMarks;
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n + 1);
        const float f = SkirtCutGeometry::kScaleArmFactor[n];
        Sprite* arms[2];
        for (int i = 0; i < 2; ++i) {
            arms[i] = sprite("p3_scale12.png", SkirtCutGeometry::kPin, 1.f, f);
            arms[i]->setAnchorPoint({0.5f, 0.9f});
            arms[i]->setRotation(i == 0 ? -40.f : 40.f);
        }
        Rect mark[4];
        for (int m = 0; m < 4; ++m) mark[m] = sprite("hint-indication.png", marksOf[n][m], 0.01f, 0.01f)->getBoundingBox();
        auto covers = [&](int a, int first, int second) {
            const Rect box = arms[a]->getBoundingBox();
            return box.intersectsRect(mark[first]) && box.intersectsRect(mark[second]);
        };
        auto aligned = [&](bool left) {
            for (int a = 0; a < 2; ++a)
                if (left ? covers(a, 2, 0) : covers(a, 3, 1)) return true;
            return false;
        };
        EXPECT_FALSE(aligned(true) || aligned(false)) << "at rest";
        bool left = false, right = false;
        for (int step = 0; step < 360 && !(left && right); ++step) {
            const float a = static_cast<float>(step) * 3.14159265f / 180.f;
            const Vec2 finger{SkirtCutGeometry::kPin.x + 150.f * std::sin(a), SkirtCutGeometry::kPin.y + 150.f * std::cos(a)};
            const auto turn = SkirtCutGeometry::scaleArmRotations(SkirtCutGeometry::kPin, finger);
            arms[0]->setRotation(turn[0]);
            arms[1]->setRotation(turn[1]);
            left = left || aligned(true);
            right = right || aligned(false);
        }
        EXPECT_TRUE(left);
        EXPECT_TRUE(right);
    }
}

// A touch on the top of hem line n (at the scissors) picks straight cut n, the hints tested in
// the order 1, 2, 3; the waist hint's box holds the compass arm's reach.
TEST_F(SkirtGeometry, TheHintsPickTheCutWhoseHemIsTouched) {
    const Vec2 at{512.f, 430.f};
    std::vector<Rect> hints;
    for (const char* file : {"p3_pnl2_cut2_hint.png", "p3_pnl2_cut3_hint.png", "p3_pnl2_cut4_hint.png"})
        hints.push_back(sprite(file, at, SkirtCutGeometry::kScalX, 1.f)->getBoundingBox());
    const float hem[] = {162.f, 178.f, 195.f};
    for (int n = 0; n < 3; ++n) {
        const Vec2 touch{at.x, at.y + hem[n] + 2.f};
        int picked = -1;
        for (int h = 0; h < 3 && picked < 0; ++h)
            if (hints[h].containsPoint(touch)) picked = h;
        EXPECT_EQ(picked, n) << "hem " << n + 1;
    }
    EXPECT_FALSE(hints[2].containsPoint({at.x, at.y + 240.f}));
}

// The cutter, held 80 units above the finger, touches its goal for a finger near (700, 294).
TEST_F(SkirtGeometry, TheCutterReachesItsGoalFromAFingerBelowIt) {
    Sprite* cutter = sprite("p3_cutter.png", {700.f, 294.f + 80.f}, 1.f, 1.f);
    const Rect goal{SkirtCutGeometry::kCutterGoal.x, SkirtCutGeometry::kCutterGoal.y, 1.f, 1.f};
    EXPECT_TRUE(cutter->getBoundingBox().intersectsRect(goal));
    cutter->setPosition({863.f, 186.f});
    EXPECT_FALSE(cutter->getBoundingBox().intersectsRect(goal)) << "not from where it waits";
}

}  // namespace
