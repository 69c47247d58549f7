// The kit's step chain, gestures and timeline helpers, on small step scenes written only through
// the kit and played by taps and drags: one hand-over per step however often a step finishes,
// its delay and iris from the chain's row, on the chain that entered the step (none for a step
// made alone), the every-that-holds hit table, the drag table's pick, carry, drop and home, a
// second finger during a drag, and touch switched off for a while.
#include "ShellFixture.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/DragTable.h"
#include "shell/kit/SceneKit.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/TransitionRoundFade.h"

namespace shelltest {
namespace {

// A step of one button: a tap on it finishes the step twice over.
template <int Code>
class ChainStep : public SceneKit::Screen<ChainStep<Code>> {
public:
    // Indexed by Code, so only 0, 1 and 2 compile. The chain rows repeat these strings, and a
    // chain looks its rows up by them, so the two must stay equal.
    static constexpr const char* kNames[] = {"FirstStep", "SecondStep", "LastStep"};
    static constexpr SceneKit::StartConfig kStart{.className = kNames[Code], .sceneCode = 900 + Code,
                                                  .settingsOverlay = false, .squeezePoll = false,
                                                  .touchDelay = 0.f};
    bool init() override {
        // The base class depends on Code, so its members are found only through this->.
        if (!this->beginScene(kStart)) return false;
        button = SceneKit::placeSprite(this, {"setting_next.png", {512.f, 384.f}, 1});
        this->finishScene();
        return true;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        if (!this->keepTouchPoint(touches) || !SceneKit::inBox(button, this->touchPoint)) return;
        // Both calls come from one touch. With the second tap in the hand-over test that makes
        // four finishes, and still one hand-over is expected.
        this->finishStep();
        this->finishStep();
    }
    engine::Sprite* button = nullptr;
};

// A row's hand-over says how its own step is entered, not how it is left. The 0.5 s delay and the
// 1.0 s iris on the second row are therefore spent when FirstStep finishes.
constexpr SceneKit::StepRow kSampleRows[] = {
    {"sample-1", "FirstStep", &ChainStep<0>::scene, SceneKit::hubPush(), nullptr, "first"},
    {"sample-2", "SecondStep", &ChainStep<1>::scene, SceneKit::replaceAfter(0.5f, {1.0f, engine::Color3B(1, 2, 3)}),
     nullptr, "second"},
    {"sample-3", "LastStep", &ChainStep<2>::scene, {SceneKit::HandOver::Kind::Replace, 0.f, std::nullopt}, nullptr,
     "last"},
};
// The chain answers pointers into the row array, not copies, so the array has to live as long as
// the chain.
const SceneKit::StepChain kSampleChain{"sample", kSampleRows};
// A chain that shares the first step and goes straight on to the last.
constexpr SceneKit::StepRow kShortRows[] = {
    {"short-1", "FirstStep", &ChainStep<0>::scene, SceneKit::hubPush(), nullptr, "first"},
    {"short-2", "LastStep", &ChainStep<2>::scene, {SceneKit::HandOver::Kind::Replace, 0.f, std::nullopt}, nullptr,
     "last"},
};
const SceneKit::StepChain kShortChain{"short", kShortRows};

class StepChainTest : public ShellTest {
protected:
    void SetUp() override {
        start();
        // The step is made from its row together with the chain, which is how it learns what
        // follows it. ChainStep<0>::scene() alone would give it no successor.
        SceneSwitch::pushScene(SceneKit::makeStepScene(kSampleRows[0], &kSampleChain));
        game->frames(2);
    }
    // Tells the step by the type of the content and gives the same number as its sceneCode; 0
    // means that none of the three is the content.
    int runningCode() const {
        if (game->content<ChainStep<0>>()) return 900;
        if (game->content<ChainStep<1>>()) return 901;
        if (game->content<ChainStep<2>>()) return 902;
        return 0;
    }
};

TEST_F(StepChainTest, AFinishedStepHandsOverOnceAfterItsRowsDelayThroughItsIris) {
    ASSERT_EQ(runningCode(), 900);
    game->tap(512.f, 384.f);
    game->tap(512.f, 384.f);  // finished already: nothing more
    // 0.45 s is just short of the row's 0.5 s. The next 0.1 s leads to 0.55 s, when the iris is
    // running and can be inspected.
    game->seconds(0.45);
    EXPECT_EQ(runningCode(), 900) << "the next step waits for its row's delay";
    game->seconds(0.1);
    auto* iris = dynamic_cast<TransitionRoundFade*>(running());
    ASSERT_NE(iris, nullptr);
    EXPECT_FLOAT_EQ(iris->getDuration(), 1.0f);
    EXPECT_EQ(iris->getColor(), engine::Color3B(1, 2, 3));
    // Brings the total to 1.65 s, past the 0.5 s delay plus the 1.0 s iris.
    game->seconds(1.1);
    EXPECT_EQ(runningCode(), 901);
    EXPECT_EQ(director()->getSceneCount(), 2u) << "a step replaces the one before it, over the hub's place";

    // No delay and no transition: the last step comes in with the frame's requests.
    game->tap(512.f, 384.f);
    game->frames(2);
    EXPECT_EQ(runningCode(), 902);
    EXPECT_EQ(dynamic_cast<TransitionRoundFade*>(running()), nullptr);
    // The chain's end: nothing comes after it.
    game->tap(512.f, 384.f);
    game->seconds(1.0);
    EXPECT_EQ(runningCode(), 902);
    // The button finishes the step twice here as well, so the single log line shows that the
    // once-only rule also holds for a step with no successor.
    EXPECT_EQ(game->logCount("finishStep: LastStep is the last step of the sample chain"), 1u);
}

TEST_F(StepChainTest, AStepHandsOverOnTheChainThatEnteredItAndOnNoneWhenMadeAlone) {
    // The first step again, entered through the short chain: its end brings that chain's next.
    SceneSwitch::pushScene(SceneKit::makeStepScene(kShortRows[0], &kShortChain));
    game->frames(2);
    game->tap(512.f, 384.f);
    // Two frames are enough because the short chain's second row has no delay. On the sample chain
    // the first step would still be waiting out its 0.5 s here.
    game->frames(2);
    EXPECT_EQ(runningCode(), 902) << "the short chain goes from the first step to the last";

    // Made by its factory alone it belongs to no chain: its end brings nothing, said once.
    SceneSwitch::pushScene(ChainStep<0>::scene());
    game->frames(2);
    ASSERT_EQ(runningCode(), 900);
    game->tap(512.f, 384.f);
    // Longer than the slowest hand-over in either chain, 0.5 s plus 1.0 s, so a hand-over that was
    // merely late would show.
    game->seconds(2.0);
    EXPECT_EQ(runningCode(), 900);
    EXPECT_EQ(game->logCount("finishStep: FirstStep belongs to no chain"), 1u);
}

// Needs no fixture: the chains are plain data and can be searched without a running game.
TEST(StepChain, FindsRowsByClassAndTheRowAfterThem) {
    EXPECT_EQ(kSampleChain.find("SecondStep"), &kSampleRows[1]);
    EXPECT_EQ(kSampleChain.after("FirstStep"), &kSampleRows[1]);
    EXPECT_EQ(kSampleChain.after("LastStep"), nullptr);
    EXPECT_EQ(kSampleChain.find("Elsewhere"), nullptr);
    // A null from after() has two meanings, the last row or an unknown class. A caller who must
    // tell them apart has to ask find() too.
    EXPECT_EQ(kSampleChain.after("Elsewhere"), nullptr);
    EXPECT_EQ(&kSampleChain.head(), &kSampleRows[0]);
}

// A step with two overlapping tiles, a chip to drag onto a tray, and a "wait" button.
class GestureStep : public SceneKit::Screen<GestureStep> {
public:
    static constexpr SceneKit::StartConfig kStart{.className = "GestureStep", .squeezePoll = false,
                                                  .touchDelay = 0.f};
    bool init() override {
        if (!beginScene(kStart)) return false;
        left = SceneKit::placeSprite(this, {"setting_next.png", {400.f, 400.f}, 1});
        // The tiles stand 40 apart and overlap. A tap at x 420 is 20 from both centres and hits
        // both; at x 380 it is 20 from the left one but 60 from the right one, and hits the left
        // alone.
        right = SceneKit::placeSprite(this, {"setting_next.png", {440.f, 400.f}, 1});
        chip = SceneKit::placeSprite(this, {"setting_share.png", {200.f, 200.f}, 2});
        tray = SceneKit::placeSprite(this, {"setting_next.png", {800.f, 600.f}, 1, {2.f, 2.f}});
        wait = SceneKit::placeSprite(this, {"setting_next.png", {800.f, 150.f}, 1});
        // The sprite pointer is copied into the target at this point, so left and right must be
        // placed before the table is built. The drag table's lambdas read chip and tray through
        // this at touch time instead.
        const auto tile = [this](const char* name, engine::Sprite* s, bool ends) {
            return SceneKit::HitTarget{name, [s](const engine::Vec2& p) { return SceneKit::inBox(s, p); },
                                       [this, name] { acted.push_back(name); }, false, ends};
        };
        // The left tile is listed twice so that a target stands after the right one. It shows
        // whether the walk goes on past "right" or ends there.
        tiles = SceneKit::HitTable::everyThatHolds({tile("left", left, false), tile("right", right, endsAtRight),
                                                    tile("left again", left, false)});
        // The chip is carried 60 above the finger, and the tray tests the chip's position, not the
        // finger's. A finger at (800, 540) puts the chip at (800, 600), the middle of the tray.
        drags = SceneKit::DragTable(
            this, {{.name = "chip",
                    .pick = [this](const engine::Vec2& p) -> engine::Node* { return SceneKit::inBox(chip, p) ? chip : nullptr; },
                    .offset = {0.f, 60.f},
                    .targets = {{"tray", [this](engine::Node* c, const engine::Vec2&) { return SceneKit::inBox(tray, c->getPosition()); },
                                 [this](engine::Node*) { ++drops; }}},
                    .dropOnMove = dropOnMove,
                    .home = {.how = SceneKit::HomeRule::How::Move, .seconds = 0.2f, .sound = "NO.mp3"},
                    .onCarry = [this](engine::Node* c) { carriedFrom.push_back(c->getPosition()); }}});
        finishScene();
        return true;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        if (!keepTouchPoint(touches)) return;
        // The drag table is asked first, and a touch it takes goes no further. This also keeps a
        // second finger away from the wait button and the tiles while the chip is held.
        if (drags.began(touches.front(), touchPoint)) return;
        if (SceneKit::inBox(wait, touchPoint)) touchOffFor(1.0f);
        tiles.dispatch(touchPoint);
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        if (!keepTouchPoint(touches)) return;
        // Asked before moved(), because with dropOnMove that call can end the drag, and the finger
        // that made the move would no longer count as dragging.
        movedTheDragger = drags.isDragging(touches.front());
        drags.moved(touches.front(), touchPoint);
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        if (keepTouchPoint(touches)) drags.ended(touches.front(), touchPoint);
    }
    // Static because scene() takes no arguments and init() reads both while the step is being
    // built. They outlive a test, so open() sets both every time.
    static inline bool endsAtRight = false, dropOnMove = false;
    engine::Sprite *left = nullptr, *right = nullptr, *chip = nullptr, *tray = nullptr, *wait = nullptr;
    SceneKit::HitTable tiles;
    SceneKit::DragTable drags;
    std::vector<std::string> acted;
    std::vector<engine::Vec2> carriedFrom;  // where the chip stood at each carry
    int drops = 0;
    bool movedTheDragger = false;  // the last move was the dragging finger's
};

class GestureTest : public ShellTest {
protected:
    void open(bool endsAtRight = false, bool dropOnMove = false) {
        // The flags have to be written before GestureStep::scene() runs, since the tables copy
        // them during init().
        GestureStep::endsAtRight = endsAtRight;
        GestureStep::dropOnMove = dropOnMove;
        start();
        SceneSwitch::pushScene(GestureStep::scene());
        game->frames(2);
        step = game->content<GestureStep>();
        ASSERT_NE(step, nullptr);
    }
    GestureStep* step = nullptr;
};

TEST_F(GestureTest, AnEveryThatHoldsTableRunsEachTargetThatHoldsInOrderUntilOneEndsIt) {
    open();
    game->tap(420.f, 400.f);  // where the two tiles overlap
    EXPECT_EQ(step->acted, (std::vector<std::string>{"left", "right", "left again"}));
    step->acted.clear();
    game->tap(380.f, 400.f);  // the left tile alone
    EXPECT_EQ(step->acted, (std::vector<std::string>{"left", "left again"}));
}

TEST_F(GestureTest, ATargetThatEndsTheHandlingStopsTheLaterOnes) {
    open(/*endsAtRight=*/true);
    game->tap(420.f, 400.f);
    EXPECT_EQ(step->acted, (std::vector<std::string>{"left", "right"}));
}

TEST_F(GestureTest, TheChipRidesAboveTheFingerAndDropsOnTheTrayOnRelease) {
    open();
    game->host().down(200.f, 200.f);
    game->frames(1);
    game->host().move(800.f, 540.f);
    game->frames(1);
    // The finger's y of 540 plus the offset of 60 gives 600.
    EXPECT_EQ(step->chip->getPosition(), engine::Vec2(800.f, 600.f));
    EXPECT_EQ(step->drops, 0) << "tested on the release only";
    game->host().up(800.f, 540.f);
    // No frame runs after the release: the drop is handled inside the touch call itself.
    EXPECT_EQ(step->drops, 1);
    EXPECT_FALSE(step->drags.dragging());
    // NO.mp3 is the sound of going home, so silence means that the release counted as a hit and
    // not as a miss.
    EXPECT_EQ(game->plays("NO.mp3"), 0u);
}

TEST_F(GestureTest, OnCarryRunsBeforeEachMoveOfTheDraggingFingerOnly) {
    open();
    game->host().fingerDown(1, 200.f, 200.f);
    game->host().fingerMove(1, 300.f, 240.f);
    // The second finger goes down and moves while the first one holds the chip; its move must add
    // no entry to carriedFrom.
    game->host().fingerDown(2, 600.f, 600.f);
    game->host().fingerMove(2, 610.f, 600.f);
    game->host().fingerMove(1, 320.f, 240.f);
    // Called before the chip follows: first where it was picked, then where the first move put it.
    EXPECT_EQ(step->carriedFrom, (std::vector<engine::Vec2>{{200.f, 200.f}, {300.f, 300.f}}));
    // Lifting a finger that is not dragging leaves the drag open; only the first finger's release
    // closes it.
    game->host().fingerUp(2, 610.f, 600.f);
    EXPECT_TRUE(step->drags.dragging());
    game->host().fingerUp(1, 320.f, 240.f);
    EXPECT_FALSE(step->drags.dragging());
}

TEST_F(GestureTest, AMissGoesHomeByAShortMoveWithItsSound) {
    open();
    // Let go at (300, 100), the chip stands at (300, 160), far from the tray, so no target holds
    // and the home rule takes over.
    game->drag(200.f, 200.f, 300.f, 100.f, 0.2);
    EXPECT_EQ(step->drops, 0);
    EXPECT_EQ(game->plays("NO.mp3"), 1u);
    EXPECT_NE(step->chip->getPosition(), engine::Vec2(200.f, 200.f)) << "on its way home";
    // Past the 0.2 s of the home move, so the chip must have arrived.
    game->seconds(0.25);
    EXPECT_EQ(step->chip->getPosition(), engine::Vec2(200.f, 200.f));
}

TEST_F(GestureTest, ADropOnMoveTakesTheFirstMoveOverTheTarget) {
    open(false, /*dropOnMove=*/true);
    game->host().down(200.f, 200.f);
    game->frames(1);
    game->host().move(800.f, 540.f);
    // Counted before the release and without a frame, so the drop can only have come from the
    // move.
    EXPECT_EQ(step->drops, 1);
    EXPECT_FALSE(step->drags.dragging());
    game->host().up(800.f, 540.f);
    EXPECT_EQ(step->drops, 1);
    EXPECT_EQ(game->plays("NO.mp3"), 0u) << "the release after the drop is no miss";
}

TEST_F(GestureTest, ASecondFingerNeitherMovesNorDropsTheChip) {
    open();
    game->host().fingerDown(1, 200.f, 200.f);
    game->frames(1);
    game->host().fingerMove(1, 300.f, 300.f);
    EXPECT_TRUE(step->movedTheDragger);
    game->host().fingerDown(2, 800.f, 150.f);  // the wait button, under a drag
    // Were this finger taken for the dragger, the chip would land on the tray at (800, 600), and
    // lifting it there would drop it. The chip staying at (300, 360) rules out both.
    game->host().fingerMove(2, 800.f, 540.f);
    EXPECT_FALSE(step->movedTheDragger) << "the scene tells the other finger's moves apart";
    game->host().fingerUp(2, 800.f, 540.f);
    EXPECT_EQ(step->chip->getPosition(), engine::Vec2(300.f, 360.f));
    EXPECT_TRUE(step->drags.dragging());
    EXPECT_TRUE(step->isTouchEnabled()) << "the second finger's touch-down did not reach the wait button";
    game->host().fingerUp(1, 300.f, 300.f);
    EXPECT_FALSE(step->drags.dragging());
}

TEST_F(GestureTest, TouchOffForTurnsTouchBackOnAfterItsTime) {
    open();
    game->tap(800.f, 150.f);
    EXPECT_FALSE(step->isTouchEnabled());
    // Checked at 0.95 s and again at 1.05 s, on either side of the 1.0 s the wait button asks for.
    game->seconds(0.95);
    EXPECT_FALSE(step->isTouchEnabled());
    game->seconds(0.1);
    EXPECT_TRUE(step->isTouchEnabled());
}

TEST_F(GestureTest, AfterCallsOnceItsDelayIsOverAndNotWhenTheNodesActionsStop) {
    open();
    int calls = 0;
    SceneKit::after(step, 0.5f, [&calls] { ++calls; });
    game->seconds(0.45);
    EXPECT_EQ(calls, 0);
    game->seconds(0.1);
    EXPECT_EQ(calls, 1);
    SceneKit::after(step, 0.5f, [&calls] { ++calls; });
    // The pending call lives among the node's actions, so stopping them cancels it without a
    // trace. Code that stops a node's actions also loses whatever it had scheduled through
    // after().
    step->stopAllActions();
    game->seconds(1.0);
    EXPECT_EQ(calls, 1);
}

// A step with a tab that the finger grabs where it takes it, that only slides up and down within
// a band, with a marker that rides along; and refusals that lock touch for their draw's time.
class TabStep : public SceneKit::Screen<TabStep> {
public:
    static constexpr const char* kNo[] = {"NO.mp3"};
    // Both entries are equal, so the test can time the unlock whichever one is drawn.
    static constexpr float kLocks[] = {0.5f, 0.5f};
    static constexpr SceneKit::StartConfig kStart{.className = "TabStep", .squeezePoll = false, .touchDelay = 0.f,
                                                  .refusal = {kNo, 2, 0.f, kLocks}};
    bool init() override {
        if (!beginScene(kStart)) return false;
        tab = SceneKit::placeSprite(this, {"setting_next.png", {500.f, 300.f}, 1});
        // The grab keeps the distance between finger and tab instead of a fixed offset; then x is
        // held and y is limited to 280 to 340. With How::Stay a release that hits nothing leaves
        // the tab where it is.
        drags = SceneKit::DragTable(
            this, {{.name = "tab",
                    .pick = [this](const engine::Vec2& p) -> engine::Node* { return SceneKit::inBox(tab, p) ? tab : nullptr; },
                    .grab = true,
                    .keepX = true,
                    .clampY = std::make_pair(280.f, 340.f),
                    .home = {.how = SceneKit::HomeRule::How::Stay},
                    .onMove = [this](engine::Node*, const engine::Vec2& finger) { marker = finger; }}});
        finishScene();
        return true;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        if (keepTouchPoint(touches)) drags.began(touches.front(), touchPoint);
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        if (keepTouchPoint(touches)) drags.moved(touches.front(), touchPoint);
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        if (keepTouchPoint(touches)) drags.ended(touches.front(), touchPoint);
    }
    engine::Sprite* tab = nullptr;
    SceneKit::DragTable drags;
    engine::Vec2 marker{};
};

class TabTest : public ShellTest {
protected:
    void SetUp() override {
        start();
        SceneSwitch::pushScene(TabStep::scene());
        game->frames(2);
        step = game->content<TabStep>();
        ASSERT_NE(step, nullptr);
    }
    TabStep* step = nullptr;
};

TEST_F(TabTest, AGrabbedNodeKeepsWhereTheFingerTookItSlidesUpAndDownOnlyAndStaysInItsBand) {
    game->host().down(510.f, 290.f);  // 10 right of and 10 below the tab's middle
    game->frames(1);
    // The tab was taken 10 left of and 10 above the finger, so this move asks for (550, 330).
    // Keeping x turns that into (500, 330), which lies inside the band.
    game->host().move(560.f, 320.f);
    game->frames(1);
    EXPECT_EQ(step->tab->getPosition(), engine::Vec2(500.f, 330.f)) << "held where it was taken, its x kept";
    EXPECT_EQ(step->marker, engine::Vec2(560.f, 320.f)) << "the move's hook sees the finger";
    // Asks for y 510, which the band cuts to 340; the move to 0 below asks for 10 and is raised to
    // 280.
    game->host().move(560.f, 500.f);
    game->frames(1);
    EXPECT_EQ(step->tab->getPosition(), engine::Vec2(500.f, 340.f));
    game->host().move(560.f, 0.f);
    game->frames(1);
    EXPECT_EQ(step->tab->getPosition(), engine::Vec2(500.f, 280.f));
    game->host().up(560.f, 0.f);
    game->frames(1);
    EXPECT_EQ(step->tab->getPosition(), engine::Vec2(500.f, 280.f)) << "it stays where it was let go";
}

TEST_F(TabTest, ARefusalWithTouchLocksTurnsTouchOffForItsDrawsTimeAndHasNoGate) {
    step->wrongAppreciationVocal();
    EXPECT_FALSE(step->isTouchEnabled());
    // 0.45 s and then 0.55 s, on either side of the 0.5 s lock.
    game->seconds(0.45);
    EXPECT_FALSE(step->isTouchEnabled());
    game->seconds(0.1);
    EXPECT_TRUE(step->isTouchEnabled());
    const size_t before = game->plays("NO.mp3");
    // No frame runs between these calls, so a gate would let at most one of them through; two or
    // more new plays prove there is none. The touch lock does not hold them back, as they are made
    // directly and not by a tap.
    for (int i = 0; i < 20; ++i) step->wrongAppreciationVocal();
    EXPECT_GT(game->plays("NO.mp3"), before + 1) << "no gate: draws of the clip play back to back";
}

TEST_F(TabTest, SpeakAfterPlaysItsClipsOneAfterAnotherEachForItsTime) {
    // The first clip is due at 0.5 s and the second at 0.8 s, the delay plus the 0.3 s given for
    // the first. The checks fall at 0.45, 0.55 and 0.85 s.
    SceneKit::speakAfter(step, 0.5f, {{"NO.mp3", 0.3f}, {"TRY AGAIN .mp3", 0.4f}});
    game->seconds(0.45);
    EXPECT_EQ(game->plays("NO.mp3"), 0u);
    game->seconds(0.1);
    EXPECT_EQ(game->plays("NO.mp3"), 1u);
    EXPECT_EQ(game->plays("TRY AGAIN .mp3"), 0u);
    game->seconds(0.3);
    EXPECT_EQ(game->plays("TRY AGAIN .mp3"), 1u) << "the second clip once the first one's time is over";
}

}  // namespace
}  // namespace shelltest
