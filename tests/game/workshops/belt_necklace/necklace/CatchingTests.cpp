// The pendant catching scene over the shop: when touch comes on, where a swipe cuts a rope by its
// distance from the rail, the bowl's sweep, a catch and a miss with their sounds and voices, the
// nine catches that fill the slots and hand over to the chain, the pages, and the back key.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "NecklaceFixture.h"
#include "engine/director/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "workshops/belt_necklace/NecklaceState.h"

using engine::Sprite;
using engine::Vec2;

namespace necklace {
namespace {

constexpr const char* kCut = "thread cut.mp3";
constexpr const char* kInBowl = "jewelry put in bowl.mp3";
const std::vector<std::string> kPraise{"AMAZING .mp3", "AWESOME .mp3", "FANTASTIC .mp3", "LOVLY .mp3", "TERRIFIC .mp3"};

class CatchingTest : public NecklaceTest {
protected:
    void SetUp() override {
        NecklaceTest::SetUp();
        scene = openCatching();
        ASSERT_NE(scene, nullptr);
        start = frame() - 1;  // the scene's timers count from the frame it entered
    }
    /// Runs up to `t` seconds of the scene's own time.
    void until(double t) {
        const uint64_t f = start + uint64_t(std::llround(t * 60.0));
        if (frame() < f) frames(int(f - frame()));
    }
    double sceneTime() const { return double(frame() - start) / 60.0; }
    size_t playsOf(const std::vector<std::string>& clips) const {
        size_t n = 0;
        for (const std::string& clip : clips) n += plays(clip);
        return n;
    }

    Catching* scene = nullptr;
    uint64_t start = 0;
};

TEST_F(CatchingTest, TouchComesOnAtSevenFifteenNotAtFour) {
    until(4.2);
    swipeRope(2, 560.f);
    until(7.1);
    EXPECT_FALSE(scene->nextButton->isEnabled());
    swipeRope(2, 560.f);  // its move comes at 7.12 s
    EXPECT_EQ(plays(kCut), 0u) << "touch is off before 7.15 s, although a 4.0 s re-enable was asked for";
    until(7.2);
    EXPECT_TRUE(scene->nextButton->isEnabled());
    swipeRope(2, 560.f);
    EXPECT_EQ(plays(kCut), 1u);
}

struct CutCase {
    int distance;             // from the rope's top (y 674) to the finger
    float upper, lower;       // the pieces' vertical scales after the cut
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << "d " << c.distance; }

class CutTable : public CatchingTest, public ::testing::WithParamInterface<CutCase> {};

// The distance picks the row; 30, 60, 90 and 120 fall in the gaps and keep both lengths, but the
// pendant falls all the same.
TEST_P(CutTable, TheDistanceFromTheRailSetsThePieces) {
    const CutCase& c = GetParam();
    until(7.2);
    swipeRope(0, 674.f - float(c.distance));
    ASSERT_EQ(plays(kCut), 1u);
    EXPECT_FLOAT_EQ(scene->upperRope[0]->getScaleY(), c.upper);
    EXPECT_FLOAT_EQ(scene->lowerRope[0]->getScaleY(), c.lower);
    const float hung = scene->pendant[0]->getPositionY();
    frames(10);
    EXPECT_LT(scene->pendant[0]->getPositionY(), hung - 50.f) << "the pendant falls";
    EXPECT_FLOAT_EQ(scene->pendant[0]->getRotation(), -25.f);
}

INSTANTIATE_TEST_SUITE_P(Distances, CutTable,
                         ::testing::Values(CutCase{10, 0.1f, 0.9f}, CutCase{29, 0.1f, 0.9f}, CutCase{30, 1.f, 1.f},
                                           CutCase{31, 0.3f, 0.7f}, CutCase{60, 1.f, 1.f}, CutCase{75, 0.5f, 0.5f},
                                           CutCase{90, 1.f, 1.f}, CutCase{100, 0.7f, 0.3f}, CutCase{120, 1.f, 1.f},
                                           CutCase{121, 0.9f, 0.1f}, CutCase{190, 0.9f, 0.1f}));

// A rope growing back is cut only in the rows it already reaches; in the others its pendant still
// falls and the rope goes on growing.
TEST_F(CatchingTest, ARopeGrowingBackCutsOnlyWhereItReaches) {
    until(7.2);
    swipeRope(0, 674.f - 150.f);
    const double cut = sceneTime() - 2.0 / 60.0;  // the swipe's move cut it
    until(cut + 1.5 + 0.25);                      // half grown back
    const float grown = scene->upperRope[0]->getScaleY();
    ASSERT_GT(grown, 0.4f);
    ASSERT_LT(grown, 0.8f);
    swipeRope(0, 674.f - 100.f);  // needs 0.8: the pieces stay, the pendant falls
    EXPECT_EQ(plays(kCut), 2u);
    const double second = sceneTime() - 2.0 / 60.0;
    frames(3);
    EXPECT_GT(scene->upperRope[0]->getScaleY(), grown) << "it keeps growing";
    until(second + 1.5 + 0.25);
    ASSERT_GT(scene->upperRope[0]->getScaleY(), 0.4f);
    swipeRope(0, 674.f - 45.f);  // needs 0.4: cut (the upper piece goes on growing back)
    EXPECT_EQ(plays(kCut), 3u);
    EXPECT_FLOAT_EQ(scene->lowerRope[0]->getScaleY(), 0.7f) << "the falling piece is cut to its row";
}

struct BowlCase {
    double at;
    float x;
};

TEST_F(CatchingTest, TheBowlRestsInTheMiddleThenSweepsForGood) {
    const BowlCase cases[] = {{0.2, 512.f}, {7.2, 512.f}, {9.75, 120.f}, {12.25, 900.f}, {14.75, 120.f}, {17.25, 900.f}};
    for (const BowlCase& c : cases) {
        until(c.at);
        SCOPED_TRACE(c.at);
        for (Sprite* part : {scene->bowl, scene->bowlShadow, scene->bowlFront, scene->catchZone}) {
            EXPECT_NEAR(part->getPositionX(), c.x, 6.f);
            EXPECT_FLOAT_EQ(part->getPositionY(), 194.f);
        }
    }
}

TEST_F(CatchingTest, APendantFallingIntoTheBowlIsCaught) {
    until(7.2);
    swipeRope(2, 560.f);  // the bowl is just leaving the middle
    const double cut = sceneTime();
    until(cut + 0.7);
    EXPECT_EQ(scene->catchCount, 2);
    EXPECT_EQ(collected_diamonds[1], 3);
    EXPECT_TRUE(scene->achievementGem[0]->isVisible());
    EXPECT_FALSE(scene->achievementGem[1]->isVisible());
    EXPECT_FALSE(scene->pendant[2]->isVisible()) << "it vanished into the bowl";
    EXPECT_EQ(playsOf(kPraise), 1u);
    EXPECT_EQ(plays("particle 1.mp3"), 1u);
    until(cut + 1.05);
    EXPECT_EQ(plays(kInBowl), 1u);
    until(cut + 2.0);
    EXPECT_EQ(playsOf(kRefusal), 0u);
    EXPECT_TRUE(scene->pendant[2]->isVisible()) << "back on its rope";
}

TEST_F(CatchingTest, AMissedPendantGetsTheBowlSoundThenOneRefusal) {
    until(7.2);
    swipeRope(5, 560.f);  // x 900, far from the bowl
    const double cut = sceneTime();
    until(cut + 0.95);
    EXPECT_EQ(plays(kInBowl), 0u);
    until(cut + 1.05);
    EXPECT_EQ(plays(kInBowl), 1u);
    EXPECT_EQ(playsOf(kRefusal), 0u);
    until(cut + 1.55);
    EXPECT_EQ(playsOf(kRefusal), 1u);
    EXPECT_EQ(scene->catchCount, 1);
    EXPECT_FALSE(scene->achievementGem[0]->isVisible());
}

TEST_F(CatchingTest, ASecondCatchWithinThreeSecondsIsSilent) {
    until(7.2);
    swipeRope(2, 560.f);
    until(sceneTime() + 1.6);
    ASSERT_TRUE(catchOne(1.5)) << "the bowl comes past rope 1";
    EXPECT_EQ(scene->catchCount, 3);
    EXPECT_EQ(playsOf(kPraise), 1u) << "the gate is shut for 3 s";
}

TEST_F(CatchingTest, AMissWithinThreeSecondsOfAPraiseStillRefuses) {
    until(7.2);
    swipeRope(2, 560.f);
    until(sceneTime() + 1.6);
    swipeRope(5, 560.f);
    until(sceneTime() + 1.55);
    EXPECT_EQ(playsOf(kPraise), 1u);
    EXPECT_EQ(playsOf(kRefusal), 1u);
}

TEST_F(CatchingTest, NineCatchesFillSlotsOneToNineAndHandOverToTheChain) {
    collected_diamonds[0] = 77;
    until(7.2);
    std::vector<int> caught;
    for (int k = 0; k < Catching::kCatches; ++k) {
        const int before = scene->catchCount;
        ASSERT_TRUE(catchOne()) << "catch " << k + 1;
        // The rope cut last is the one whose pendant is missing from its rope.
        caught.push_back(scene->cutRopeTag - 200);
        ASSERT_EQ(scene->catchCount, before + 1);
    }
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(collected_diamonds[size_t(k)], caught[size_t(k - 1)]) << k;
    for (Sprite* gem : scene->achievementGem) EXPECT_TRUE(gem->isVisible());
    EXPECT_EQ(logCount("check_diamond==10"), 1u);
    EXPECT_FALSE(scene->isTouchEnabled());
    // Swiping on every rope for as long as the scene runs cuts and catches nothing more.
    const size_t cuts = plays(kCut);
    for (int f = 0; f < 60 && content<Catching>() == scene; ++f)
        for (int i = 0; i < 6 && content<Catching>() == scene; ++i) swipeRope(i, 560.f);
    EXPECT_EQ(plays(kCut), cuts);
    EXPECT_EQ(logCount("check_diamond==11"), 0u);
    EXPECT_EQ(collected_diamonds[0], 77) << "slot 0 is not used";
    seconds(2.0);
    Chain* next = chain();
    ASSERT_NE(next, nullptr) << "the chain took over";
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u) << "the shop stays underneath";
    EXPECT_EQ(which_level, 8);
}

TEST_F(CatchingTest, TheFirstNextPressAloneSaysItsLineAndPageTwoHangsItsOwnRopes) {
    until(7.2);
    game->tap(1000.f, 518.f);
    EXPECT_EQ(plays("tap button.mp3"), 1u);
    EXPECT_EQ(plays("COLLECT HE PRECIOUS STONE IN THE BOWL.mp3"), 1u);
    EXPECT_FALSE(scene->pendant[0]->isVisible());
    until(sceneTime() + 4.05);
    EXPECT_TRUE(scene->pendant[6]->isVisible());
    EXPECT_FLOAT_EQ(scene->pendant[6]->getPositionX(), 150.f);
    EXPECT_FLOAT_EQ(scene->lowerRope[6]->getPositionY(), 514.f);
    EXPECT_FLOAT_EQ(scene->pendant[0]->getPositionX(), 150.f - 1124.f);
    for (Sprite* picture : scene->slideRope) EXPECT_FALSE(picture->isVisible());
    swipeRope(6, 560.f);  // page 2's first rope drops its own pendant, 7
    EXPECT_EQ(scene->cutRopeTag, 207);
    until(sceneTime() + 1.7);
    game->tap(41.f, 527.f);  // previous
    until(sceneTime() + 4.05);
    game->tap(988.f, 527.f);  // next again
    EXPECT_EQ(plays("tap button.mp3"), 3u);
    EXPECT_EQ(plays("COLLECT HE PRECIOUS STONE IN THE BOWL.mp3"), 1u);
}

TEST_F(CatchingTest, TheBackKeyReturnsToTheShop) {
    until(1.6);
    game->back();
    frames(2);
    EXPECT_NE(content<levelscreen>(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_EQ(check_main_level, 2) << "the scene stored 1 and the shop took it";
}

}  // namespace
}  // namespace necklace
