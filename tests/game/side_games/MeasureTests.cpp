// The measuring booth: the customer's views and the arrows, the dish, the tape laid and
// stretched by drags at design coordinates, the counter, the result rows and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SideGameFixture.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "side_games/Phase15_MeasureVIew.h"
#include "tests/support/Picture.h"
#include "tests/support/ExampleScripts.h"
#include "tests/support/ScriptRecorder.h"

using namespace engine;
using Booth = Phase15_MeasureVIew;

namespace {

struct Marks {
    Vec2 start, end;
};
const Marks kMarks[] = {{{335, 430}, {675, 430}}, {{412, 430}, {620, 430}}, {{412, 430}, {620, 430}},
                        {{380, 625}, {640, 625}}, {{512, 190}, {512, 675}}};

// Every test runs on several seeds: other customers, other measures, other first views.
class MeasureTest : public sidegames::SideGameTest<Booth>, public ::testing::WithParamInterface<uint64_t> {
protected:
    gametest::GameOptions options() const override {
        gametest::GameOptions o = SideGameTest::options();
        o.seed = GetParam();
        return o;
    }
    Vec2 screen(Vec2 layerPoint) const { return scene->convertToWorldSpace(layerPoint); }
    void tapArrow(int tag) {
        const Menu* menu = scene->arrowMenu(tag);
        tapNode(menu->getChildren().front());
    }
    /// Turns the customer (one right arrow a turn) until the view suits the measure, then waits
    /// for the dish.
    void bringTheDish() {
        for (int turns = 0; turns < 4 && !Booth::viewSuits(scene->measureKind, scene->customerView); ++turns) {
            tapArrow(Booth::kRightTag);
            seconds(0.9);
        }
        ASSERT_TRUE(Booth::viewSuits(scene->measureKind, scene->customerView));
        seconds(2.6);
    }
    void move(Vec2 layerPoint) {
        const Vec2 p = screen(layerPoint);
        game->host().move(p.x, p.y);
        frames(1);
    }
    void down(Vec2 layerPoint) {
        const Vec2 p = screen(layerPoint);
        game->host().down(p.x, p.y);
        frames(1);
    }
    void up(Vec2 layerPoint) {
        const Vec2 p = screen(layerPoint);
        game->host().up(p.x, p.y);
        frames(1);
    }
    /// Lays the case on the start mark (the case rides 100 above the finger).
    void layTheCase() {
        const Marks& m = kMarks[scene->measureKind - 1];
        const Rect box = scene->measureCase()->getBoundingBox();
        const Vec2 grip(box.getMidX(), box.getMidY());
        down(grip);
        const Vec2 finger = m.start - Vec2(0, 100);
        for (int i = 1; i <= 10; ++i) move(grip + (finger - grip) * (float(i) / 10.f));
        seconds(0.6);  // the turn over the snap zone
        move(finger);
        up(finger);
        seconds(0.6);
    }
    /// Takes the tape's end just past the case and stretches it towards `to` (a fraction of the
    /// way to the end mark, the tape's tip running 540/510 of the finger's distance).
    void stretch(float fraction) {
        const Marks& m = kMarks[scene->measureKind - 1];
        const Vec2 along = (m.end - m.start) / (m.end - m.start).length();
        const Vec2 grab = m.start + along * 110.f;
        down(grab);
        const Vec2 to = m.start + (m.end - m.start) * (fraction * 510.f / 540.f);
        for (int i = 1; i <= 12; ++i) move(grab + (to - grab) * (float(i) / 12.f));
        move(to + Vec2(0.5f, 0.5f));
    }
    void measureOnce() {
        bringTheDish();
        layTheCase();
        stretch(1.0f);
        const Marks& m = kMarks[scene->measureKind - 1];
        up(m.end);
    }
};

TEST_P(MeasureTest, AVisitDrawsThreeDistinctKindsAndTheCounterRestsAt37) {
    EXPECT_EQ(scene->countValue, 37);
    EXPECT_EQ(Booth::countFor(0.25f), 37);
    EXPECT_EQ(Booth::countFor(0.671f), 100);
    std::set<int> kinds;
    for (int m = 0; m < 3; ++m) {
        kinds.insert(scene->measureKind);
        measureOnce();
        EXPECT_EQ(scene->resultRows, m + 1) << "the measure of kind " << scene->measureKind << " finished";
        seconds(1.6);
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_TRUE(scene->resultPanel()->isVisible());
    EXPECT_EQ(plays("GREAT JOB ALL DONE .mp3"), 1u);
}

TEST_P(MeasureTest, TheDishComesOnlyForAViewThatSuitsTheMeasure) {
    const int kind = scene->measureKind;
    const bool frontSuits = Booth::viewSuits(kind, 1);
    seconds(2.6);
    EXPECT_EQ(scene->dish()->getPositionX() < 1000.f, frontSuits);
    if (frontSuits) {
        EXPECT_FALSE(scene->arrowMenu(Booth::kRightTag)->isTouchEnabled()) << "the arrows wait while the dish is in";
        EXPECT_EQ(scene->arrowMenu(Booth::kRightTag)->getOpacity(), 150);
    }
    for (int view = 1; view <= 4; ++view)
        EXPECT_EQ(Booth::viewSuits(kind, view), kind == 2 ? view == 3 : kind == 5 ? view % 2 == 0 : view == 1);
}

TEST_P(MeasureTest, ATurnTakesTheArrowsOffForHalfASecondBehindTheCurtain) {
    if (Booth::viewSuits(scene->measureKind, 1)) GTEST_SKIP() << "this seed's first measure needs no turn";
    tapArrow(Booth::kRightTag);
    EXPECT_EQ(scene->customerView, 2);
    EXPECT_FALSE(scene->arrowMenu(Booth::kLeftTag)->isEnabled());
    tapArrow(Booth::kRightTag);  // ignored while the curtain moves
    EXPECT_EQ(scene->customerView, 2);
    seconds(0.45);
    EXPECT_FLOAT_EQ(scene->curtain()->getPositionY(), 454.f);
    EXPECT_TRUE(scene->figure(2)->isVisible());
    EXPECT_GT(scene->figure(2)->getScaleX(), 0.f);
    seconds(0.1);
    if (!Booth::viewSuits(scene->measureKind, 2)) {
        EXPECT_TRUE(scene->arrowMenu(Booth::kLeftTag)->isEnabled());
        tapArrow(Booth::kLeftTag);  // back to the front
        seconds(0.6);
        EXPECT_EQ(scene->customerView, 1);
        tapArrow(Booth::kLeftTag);
        seconds(0.6);
        EXPECT_EQ(scene->customerView, 4);
        EXPECT_LT(scene->figure(4)->getScaleX(), 0.f) << "view 4 is view 2 mirrored";
    }
}

TEST_P(MeasureTest, FinishingNeedsTheCaseOnTheStartAndTheTipOnTheEnd) {
    bringTheDish();
    layTheCase();
    stretch(0.8f);  // the tip stops short of the end mark
    EXPECT_EQ(scene->resultRows, 0);
    EXPECT_EQ(scene->countValue, Booth::countFor(scene->tapeStrip()->getScaleY()));
    EXPECT_GT(scene->countValue, 37);
    up(kMarks[scene->measureKind - 1].start);
    seconds(0.4);
    EXPECT_EQ(scene->countValue, 37) << "the tape runs back into its case";
    stretch(1.0f);
    EXPECT_EQ(scene->resultRows, 1);
    const int kind = scene->measureKind;
    EXPECT_TRUE(scene->valueLabel(kind)->isVisible());
    EXPECT_EQ(scene->valueLabel(kind)->getString(), scene->countLabel()->getString());
    EXPECT_EQ(scene->idleAnimOn, 1) << "the measure's end brings the idle animations back, whatever the kind";
    EXPECT_FALSE(scene->arrowMenu(Booth::kRightTag)->isTouchEnabled()) << "the arrows wait for the next measure";
    up(kMarks[kind - 1].end);
    seconds(1.3);
    EXPECT_EQ(scene->measureKind, kind);
    seconds(0.25);
    EXPECT_NE(scene->measureKind, kind) << "the next measure comes 1.5 s after the last";
}

TEST_P(MeasureTest, OkPopsAndReportsTheFittingRoomDone) {
    EXPECT_EQ(sizeComplete, 1);
    Issizeviewopen = true;
    for (int m = 0; m < 3; ++m) {
        measureOnce();
        seconds(1.6);
    }
    ASSERT_TRUE(scene->resultPanel()->isVisible());
    sizeComplete = 0;
    tapNode(scene->okItem());
    frames(1);
    EXPECT_TRUE(popped());
    EXPECT_FALSE(Issizeviewopen);
    EXPECT_EQ(sizeComplete, 1);
    EXPECT_TRUE(issizeviewchecker);
    EXPECT_EQ(check_main_level, 0);
}

TEST_P(MeasureTest, TheBackKeyLeavesTheFittingRoomOpen) {
    Issizeviewopen = true;
    seconds(1.5);
    game->back();
    frames(1);
    EXPECT_TRUE(popped());
    EXPECT_TRUE(Issizeviewopen);
    EXPECT_FALSE(issizeviewchecker);
    EXPECT_EQ(check_main_level, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MeasureTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// --- what lies in front of what ------------------------------------------------------------

/// The screen with `node` shown and with it hidden: where they differ, the node shows.
std::pair<gametest::Picture, gametest::Picture> withAndWithout(Node* node) {
    const gametest::Picture with = gametest::Picture::ofScreen();
    node->setVisible(false);
    const gametest::Picture without = gametest::Picture::ofScreen();
    node->setVisible(true);
    return {with, without};
}

class BoothLayout : public MeasureTest {};

// Nothing covers the turning arrows: wherever an arrow's picture is solid, taking the arrow
// away changes the screen.
TEST_P(BoothLayout, NothingCoversTheTurningArrows) {
    seconds(0.5);
    for (int tag : {Booth::kRightTag, Booth::kLeftTag}) {
        Node* arrow = scene->arrowMenu(tag)->getChildren().front();
        const auto [with, without] = withAndWithout(arrow);
        with.keep("booth_arrows.png");
        RefPtr<Image> picture(Image::createWithFile(tag == Booth::kRightTag ? "ph15_right_button.png" : "ph15_left_button.png"));
        ASSERT_TRUE(picture);
        int solid = 0, hidden = 0;
        for (int y = 4; y < picture->getHeight() - 4; y += 4)
            for (int x = 4; x < picture->getWidth() - 4; x += 4) {
                if ((picture->pixelAt(x, y) >> 24) != 0xff || (picture->pixelAt(x - 3, y - 3) >> 24) != 0xff ||
                    (picture->pixelAt(x + 3, y + 3) >> 24) != 0xff)
                    continue;
                // (A point whose colour is the one behind it, as an outline over an outline, tells nothing.)
                const uint32_t c = picture->pixelAt(x, y);
                const Vec2 at = arrow->convertToWorldSpace(Vec2(float(x), float(picture->getHeight() - 1 - y)));
                if (gametest::near(Color3B(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)), without.at(at), 40)) continue;
                ++solid;
                hidden += gametest::near(with.at(at), without.at(at), 2);
            }
        ASSERT_GT(solid, 100);
        EXPECT_EQ(hidden, 0) << "of " << solid << " solid points of arrow " << tag;
    }
}

// The counter's number stands on the counter's box: wherever the number changes the screen, the
// box's cream lies under it.
TEST_P(BoothLayout, TheCountersNumberStandsOnItsBox) {
    bringTheDish();
    layTheCase();
    stretch(0.9f);
    ASSERT_TRUE(scene->countLabel()->isVisible());
    const auto [with, without] = withAndWithout(scene->countLabel());
    with.keep("booth_counter.png");
    const Color3B cream(255, 246, 227);
    const Rect panel = scene->countLabel()->getParent()->getBoundingBox();
    int glyph = 0, offBox = 0;
    for (float y = panel.getMinY(); y < panel.getMaxY(); ++y)
        for (float x = panel.getMinX(); x < panel.getMaxX(); ++x) {
            if (gametest::near(with.at({x, y}), without.at({x, y}), 8)) continue;
            ++glyph;
            offBox += !gametest::near(without.at({x, y}), cream, 4);
        }
    ASSERT_GT(glyph, 50) << "the number shows";
    EXPECT_EQ(offBox, 0) << "of " << glyph << " points of the number";
    up(kMarks[scene->measureKind - 1].start);
}

INSTANTIATE_TEST_SUITE_P(OneSeed, BoothLayout, ::testing::Values(1u));

// --- a visit from the shop floor, recorded as the example script and played back ------------

constexpr uint64_t kVisitSeed = 5;
const char* const kVisitScript = "measure_from_shop.txt";  // in scripts/examples

/// A press the script keeps as its down and up a frame apart, a frame before the next input.
void press(gametest::ScriptRecorder& finger, Vec2 p) {
    finger.down(p);
    finger.game().frames(1);
    finger.up(p);
    finger.game().frames(1);
}

/// The title's play, the wait until the fitting room opens, its tap, three measures (the
/// customer turned with the right arrow until the view suits, the case laid on the start mark,
/// the tape stretched to the end mark) and the result panel's OK. Answers whether the shop is
/// back with the fitting room done.
bool playBoothVisit(gametest::GameHarness& game, gametest::ScriptRecorder& finger) {
    game.seconds(4.0);
    press(finger, {483, 185});  // the title's play
    levelscreen* shop = nullptr;
    if (!game.runUntil([&] { return (shop = game.content<levelscreen>()) != nullptr; }, 5.0)) return false;
    if (!game.runUntil([&] { return Issizeviewopen && shop->isTouchEnabled(); }, 40.0)) return false;
    const Rect room = shop->fittingRoomRect;
    press(finger, {room.getMidX(), room.getMidY()});
    Booth* booth = nullptr;
    if (!game.runUntil([&] { return (booth = game.find<Booth>()) != nullptr; }, 2.0)) return false;
    game.seconds(1.6);  // the iris
    auto screen = [&](Vec2 p) { return booth->convertToWorldSpace(p); };
    for (int m = 0; m < Booth::kMeasuresPerVisit; ++m) {
        for (int turns = 0; turns < 4 && !Booth::viewSuits(booth->measureKind, booth->customerView); ++turns) {
            press(finger, gametest::middleOnScreen(booth->arrowMenu(Booth::kRightTag)->getChildren().front()));
            game.seconds(0.9);
        }
        game.seconds(2.6);  // the dish
        const Marks& marks = kMarks[booth->measureKind - 1];
        const Rect box = booth->measureCase()->getBoundingBox();
        const Vec2 grip(box.getMidX(), box.getMidY());
        const Vec2 onStart = marks.start - Vec2(0, 100);  // the case rides 100 above the finger
        finger.down(screen(grip));
        for (int i = 1; i <= 10; ++i) {
            game.frames(1);
            finger.move(screen(grip + (onStart - grip) * (float(i) / 10.f)));
        }
        game.seconds(0.6);  // the case turns over the start mark
        finger.move(screen(onStart));
        game.frames(1);
        finger.up(screen(onStart));
        game.seconds(0.6);
        const Vec2 along = (marks.end - marks.start) / (marks.end - marks.start).length();
        const Vec2 grab = marks.start + along * 110.f;
        const Vec2 to = marks.start + (marks.end - marks.start) * (510.f / 540.f);
        finger.down(screen(grab));
        for (int i = 1; i <= 12; ++i) {
            game.frames(1);
            finger.move(screen(grab + (to - grab) * (float(i) / 12.f)));
        }
        game.frames(1);
        finger.move(screen(to + Vec2(0.5f, 0.5f)));
        game.frames(1);
        finger.up(screen(marks.end));
        game.seconds(1.6);
    }
    if (!booth->resultPanel()->isVisible()) return false;
    game.seconds(0.5);
    press(finger, gametest::middleOnScreen(booth->okItem()));
    if (!game.runUntil([&] { return game.content<levelscreen>() && engine::Director::getInstance()->getSceneCount() == 1; }, 3.0))
        return false;
    game.seconds(2.0);  // the fitting room's curtain opens
    return true;
}

// Not a test: records the example script the next test plays.
TEST(BoothVisit, DISABLED_Record) {
    gametest::GameHarness game(gametest::scriptOptions(kVisitSeed));
    game.boot();
    gametest::ScriptRecorder finger(game);
    ASSERT_TRUE(playBoothVisit(game, finger));
    const int seconds = static_cast<int>(game.frame() / 60 + 2);
    ASSERT_TRUE(finger.write(gametest::sourceFolder() + "scripts/examples/" + kVisitScript,
                             {"A visit of the measuring booth from the shop floor: the title's play, the fitting room",
                              "tapped once it opens (seed " + std::to_string(kVisitSeed) +
                                  " opens it after its random wait), three measures (the customer",
                              "turned with the right arrow until the view suits, the case laid on the start mark, the",
                              "tape stretched to the end mark), the result panel's OK and the shop's curtain opening",
                              "(recorded by the booth tests' DISABLED_Record):",
                              "  seamlark-headless --seed " + std::to_string(kVisitSeed) + " --assets build/assets --script scripts/examples/" +
                                  kVisitScript + " --seconds " + std::to_string(seconds)}));
}

// Plays the recorded script: three measures, the OK, and the shop that opens its fitting room's
// curtain for the done visit.
TEST(BoothVisit, TheExampleScriptMeasuresThreeTimesAndTheShopOpensItsCurtain) {
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript(kVisitScript);
    gametest::GameHarness game(gametest::scriptOptions(kVisitSeed));
    game.boot();
    // Up to the OK (the script's last tap): the booth with its three results.
    ASSERT_GE(events.size(), 3u);
    const std::vector<headless::ScriptEvent> beforeOk(events.begin(), events.end() - 2), ok(events.end() - 2, events.end());
    game.host().runScript(beforeOk, ok.front().time - 1.0 / 60.0);
    Booth* booth = game.find<Booth>();
    ASSERT_NE(booth, nullptr) << "the fitting room opened the booth";
    EXPECT_EQ(booth->resultRows, Booth::kMeasuresPerVisit);
    EXPECT_TRUE(booth->resultPanel()->isVisible());
    EXPECT_EQ(game.plays("GREAT JOB ALL DONE .mp3"), 1u);
    game.host().runScript(ok, ok.back().time);
    EXPECT_EQ(game.logCount("okokokok"), 1u);
    game.frames(1);
    auto* shop = game.content<levelscreen>();
    ASSERT_NE(shop, nullptr) << "back on the shop floor";
    bool opened = false;
    for (int f = 0; f < 4 * 60 && !opened; ++f, game.frames(1))
        opened = shop->curtainSkeleton->getCurrentAnimationName() == "Open";
    EXPECT_TRUE(opened) << "the fitting room's curtain opens";
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_FALSE(Issizeviewopen);
    EXPECT_FALSE(issizeviewchecker) << "the shop took the done visit";
    EXPECT_EQ(sizeComplete, 0);
}

}  // namespace
