// Random play over the bare harness (no game): the same seed plays the same run, touches find
// the visible interactive nodes, and a run fails on an engine error, on a stuck game and, with
// its seed and last events printed, on a crash. Also the dispatcher's count of accepted touches
// that the stuck test rests on.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "hosts/headless/CrashReport.h"
#include "hosts/headless/Harness.h"
#include "hosts/headless/RandomPlay.h"

using namespace engine;
using headless::RandomPlay;
using headless::RandomPlayOptions;
using headless::RandomPlayResult;

namespace {

/// A layer that counts the touches it is handed and runs `onBegan` for each.
class TouchyLayer : public Layer {
public:
    static TouchyLayer* create() {
        auto* l = new TouchyLayer();
        l->init();
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    void onTouchesBegan(const std::vector<Touch*>&) override {
        ++began;
        if (onBegan) onBegan(began);
    }
    int began = 0;
    std::function<void(int)> onBegan;
};

/// A plain item of the given size at a place, counting its activations.
MenuItem* item(Vec2 at, float size, int* activations) {
    MenuItem* it = MenuItem::create([activations](Ref*) { ++*activations; });
    it->setContentSize(Size(size, size));
    it->setPosition(at);
    return it;
}

class RandomPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.boot();
        harness.advanceFrames(1);
        headless::crash::clear();
    }
    Layer* content() { return static_cast<Layer*>(harness.contentNode()); }
    RandomPlayResult play(uint64_t seed, double seconds, double stuck = 60.0) {
        RandomPlayOptions o;
        o.seed = seed;
        o.seconds = seconds;
        o.stuckSeconds = stuck;
        return RandomPlay(harness, o).run();
    }
    /// Two small items, one hidden item, one at scale 0 and one in a transparent menu.
    void addMenus() {
        Menu* menu = Menu::create(std::vector<MenuItem*>{item({100, 100}, 40, &hits[0]), item({900, 600}, 30, &hits[1]),
                                                         item({500, 400}, 60, &hits[2]), item({300, 600}, 60, &hits[3])});
        menu->setPosition(Vec2(0, 0));
        menu->getChildren()[2]->setVisible(false);
        menu->getChildren()[3]->setScale(0.f);
        content()->addChild(menu);
        Menu* faded = Menu::create(std::vector<MenuItem*>{item({700, 200}, 60, &hits[4])});
        faded->setPosition(Vec2(0, 0));
        faded->setOpacity(0);
        content()->addChild(faded);
    }

    headless::Harness harness;
    int hits[5] = {};
};

TEST_F(RandomPlayTest, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    addMenus();
    const RandomPlayResult first = play(5, 40);
    ASSERT_TRUE(first.ok()) << first.reason;
    const int firstHits = hits[0] + hits[1];

    harness.boot();
    harness.advanceFrames(1);
    headless::crash::clear();
    std::fill(std::begin(hits), std::end(hits), 0);
    addMenus();
    const RandomPlayResult again = play(5, 40);
    EXPECT_EQ(again.lastEvents, first.lastEvents);
    EXPECT_EQ(again.inputs, first.inputs);
    EXPECT_EQ(again.accepted, first.accepted);
    EXPECT_EQ(hits[0] + hits[1], firstHits);

    harness.boot();
    harness.advanceFrames(1);
    headless::crash::clear();
    addMenus();
    EXPECT_NE(play(6, 40).lastEvents, first.lastEvents);
}

TEST_F(RandomPlayTest, AimsAtTheVisibleInteractiveNodesAndOnlyAtThem) {
    addMenus();
    RandomPlay driver(harness, {});
    std::vector<Vec2> aimedAt;
    for (const RandomPlay::Target& t : driver.targets()) aimedAt.push_back(t.box.origin);
    EXPECT_EQ(aimedAt, (std::vector<Vec2>{Vec2(80, 80), Vec2(885, 585)}))
        << "the hidden item, the item at scale 0 and the transparent menu's item are left out";

    // Two small items (under 0.3 % of the canvas) are found by chance alone about one touch in
    // 180; aimed at, they take a good share of a minute's touches.
    const RandomPlayResult result = play(11, 60);
    ASSERT_TRUE(result.ok()) << result.reason;
    EXPECT_GT(result.aimed, result.inputs / 3);
    EXPECT_GE(hits[0], 5);
    EXPECT_GE(hits[1], 5);
    EXPECT_EQ(hits[2] + hits[3] + hits[4], 0);
}

TEST_F(RandomPlayTest, AnEngineErrorFailsTheRunNamingTheLine) {
    TouchyLayer* layer = TouchyLayer::create();
    layer->onBegan = [](int n) {
        if (n == 3) engine::logError("test: the third touch broke something");
    };
    content()->addChild(layer);
    const RandomPlayResult result = play(3, 600);
    EXPECT_EQ(result.outcome, RandomPlayResult::Outcome::EngineError);
    EXPECT_EQ(result.reason, "engine error: test: the third touch broke something");
    EXPECT_LT(result.seconds, 600.0) << "the run stops at the error";
    ASSERT_FALSE(result.lastEvents.empty());
    EXPECT_NE(result.lastEvents.back().find("failed: engine error"), std::string::npos);
    // Plain log lines are no errors.
    harness.boot();
    engine::log("test: just information");
    EXPECT_TRUE(play(4, 10).ok());

    // An error of the launch, before the play starts, is an error of the run.
    harness.boot();
    engine::logError("test: the first scene's picture is missing");
    const RandomPlayResult launch = play(4, 10);
    EXPECT_EQ(launch.reason, "engine error: test: the first scene's picture is missing");
    EXPECT_EQ(launch.inputs, 0u);
}

TEST_F(RandomPlayTest, AGameThatTakesNoTouchAndNeverChangesSceneIsStuck) {
    const RandomPlayResult result = play(8, 600, 60.0);
    EXPECT_EQ(result.outcome, RandomPlayResult::Outcome::Stuck);
    EXPECT_EQ(result.reason, "stuck: no scene change and no touch accepted for 60 s (on Layer)");
    // 60 s, and the driver's own pauses on top (they are no stuck time).
    EXPECT_GE(result.seconds, 60.0);
    EXPECT_LT(result.seconds, 100.0);
    EXPECT_EQ(result.accepted, 0u);
}

TEST_F(RandomPlayTest, AnEmptySceneStackIsStuckAtOnce) {
    TouchyLayer* layer = TouchyLayer::create();
    layer->onBegan = [](int n) {
        if (n == 5) Director::getInstance()->popScene();  // the only scene
    };
    content()->addChild(layer);
    const RandomPlayResult result = play(8, 600, 60.0);
    EXPECT_EQ(result.outcome, RandomPlayResult::Outcome::Stuck);
    EXPECT_EQ(result.reason, "stuck: the scene stack is empty, nothing is on screen");
    EXPECT_LT(result.seconds, 60.0);
}

TEST_F(RandomPlayTest, AGameThatTakesTouchesOrChangesScenesIsNotStuck) {
    TouchyLayer* layer = TouchyLayer::create();
    content()->addChild(layer);
    RandomPlayResult result = play(8, 300, 30.0);
    EXPECT_TRUE(result.ok()) << result.reason;
    EXPECT_EQ(result.accepted, uint64_t(layer->began));

    // No touches taken, but a new scene every 20 s.
    layer->setTouchEnabled(false);
    int changes = 0;
    Director::getInstance()->addFrameHook([&changes] {
        if (Director::getInstance()->getTotalFrames() % 1200 == 0) {
            ++changes;
            Scene* next = Scene::create();
            next->addChild(Layer::create());
            Director::getInstance()->replaceScene(next);
        }
    });
    result = play(9, 300, 30.0);
    EXPECT_TRUE(result.ok()) << result.reason;
    EXPECT_GE(result.sceneChanges, 14u);
    EXPECT_EQ(result.accepted, 0u);
}

/// A layer with nothing but a back key, which leaves for a new scene like itself.
class BackOnlyLayer : public Layer {
public:
    static BackOnlyLayer* create() {
        auto* l = new BackOnlyLayer();
        l->init();
        l->setKeypadEnabled(true);
        l->autorelease();
        return l;
    }
    void keyBackClicked() override {
        Scene* next = Scene::create();
        next->addChild(BackOnlyLayer::create());
        Director::getInstance()->replaceScene(next);
    }
};

/// A scene with nothing but a back key on screen.
void showBackOnlyScene(headless::Harness& harness) {
    Scene* scene = Scene::create();
    scene->addChild(BackOnlyLayer::create());
    Director::getInstance()->replaceScene(scene);
    harness.advanceFrames(1);
}

TEST_F(RandomPlayTest, AGameWhoseOnlyWayOnIsTheBackKeyIsNotStuck) {
    showBackOnlyScene(harness);
    const RandomPlayResult result = play(8, 600, 60.0);
    EXPECT_TRUE(result.ok()) << result.reason;
    EXPECT_EQ(result.accepted, 0u);
    EXPECT_GE(result.sceneChanges, 10u) << "at the latest half-way through a stretch, the driver tries the back key";
}

// A shown hint draws touches: half the taps and holds go to a tap hint, half the drags follow a
// drag hint from its start to its end. A way out (an exit area) is touched only the share of the
// times asked, so the two small items there and outside it are hit as differently as that says.
TEST_F(RandomPlayTest, TouchesFollowTheScenesHintsAndKeepMostlyClearOfItsWaysOut) {
    addMenus();  // items at (100, 100) and (900, 600)
    TouchyLayer* layer = TouchyLayer::create();
    content()->addChild(layer);
    RandomPlayOptions o;
    o.seed = 21;
    o.seconds = 600;
    o.hints = [] {
        return std::vector<headless::PlayHint>{{false, Rect(500, 300, 20, 20), {}, "ring"},
                                               {true, Rect(200, 200, 10, 10), Vec2(700, 500), "hand"}};
    };
    o.hintBias = 0.5;
    o.exits = [] { return std::vector<Rect>{Rect(80, 80, 40, 40)}; };
    o.exitShare = 0.0;
    const RandomPlayResult result = RandomPlay(harness, o).run();
    ASSERT_TRUE(result.ok()) << result.reason;
    EXPECT_GT(result.hinted, result.inputs / 4);
    EXPECT_EQ(hits[0], 0) << "the item in the exit area is never touched";
    EXPECT_GE(hits[1], 5) << "the other still is";
    size_t ringTaps = 0, handDrags = 0;
    for (const std::string& line : headless::crash::recent()) {
        ringTaps += line.find(" tap 5") != std::string::npos && line.find(" hint ring") != std::string::npos;
        handDrags += line.find(" drag 20") != std::string::npos && line.find(" hint hand") != std::string::npos;
    }
    EXPECT_GT(ringTaps, 0u) << "taps in the ring's area";
    EXPECT_GT(handDrags, 0u) << "drags from the hand's start";
}

// A stretch without progress shorter than a frame once had the driver press the back key inside
// its own check until the stack overflowed; it is taken as the shortest stretch there is.
TEST_F(RandomPlayTest, AStuckStretchBelowTheShortestIsTakenAsTheShortest) {
    showBackOnlyScene(harness);
    const RandomPlayResult result = play(8, 30, 0.0);
    EXPECT_TRUE(result.ok()) << result.reason;
    EXPECT_GE(result.sceneChanges, 10u);
}

// The program streams its trace: without keeping it, every event still reaches the listener as
// it happens and nothing piles up in memory.
TEST(Harness, WithoutKeepingTheTraceEveryEventStillReachesTheListener) {
    headless::HarnessOptions options;
    options.keepTrace = false;
    headless::Harness streaming(options);
    size_t heard = 0;
    streaming.setTraceListener([&heard](const headless::TraceEvent&) { ++heard; });
    streaming.boot();
    for (int i = 0; i < 1000; ++i) engine::log("line %d", i);
    streaming.advanceFrames(10);
    EXPECT_GE(heard, 1000u);
    EXPECT_TRUE(streaming.traceEvents().empty());
    EXPECT_TRUE(streaming.logLines().empty());
    streaming.setTraceListener(nullptr);
}

using RandomPlayDeathTest = RandomPlayTest;

TEST_F(RandomPlayDeathTest, ACrashPrintsTheSeedAndTheLastEvents) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            headless::crash::install("random play seed 9 on the test layer");
            TouchyLayer* layer = TouchyLayer::create();
            layer->onBegan = [](int n) {
                if (n == 4) std::abort();
            };
            content()->addChild(layer);
            play(9, 600);
        },
        "crashed \\(signal 6\\) in random play seed 9 on the test layer\nlast events \\(oldest first\\):\n"
        "(  [0-9]+ [0-9.]+ [^\n]*\n)+");
}

#if defined(__SANITIZE_ADDRESS__)
TEST_F(RandomPlayDeathTest, ASanitizerReportIsFollowedByTheSeedAndTheLastEvents) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            headless::crash::install("random play seed 12 on the test layer");
            TouchyLayer* layer = TouchyLayer::create();
            layer->onBegan = [](int n) {
                if (n < 2) return;
                int* volatile gone = new int(n);
                delete gone;
                std::printf("%d\n", *gone);  // a use after free
            };
            content()->addChild(layer);
            play(12, 600);
        },
        "heap-use-after-free(.|\n)*stopped by a sanitizer \\(report above\\) in random play seed 12 on the test "
        "layer\nlast events \\(oldest first\\):\n(  [0-9]+ [0-9.]+ [^\n]*\n)+");
}
#endif

TEST(TouchDispatcherCount, CountsEachTouchAHandlerTookOnce) {
    Director::reset();
    struct Claimer : TouchDelegate {
        bool claim;
        explicit Claimer(bool c) : claim(c) {}
        bool onTouchBegan(Touch*) override { return claim; }
    };
    TouchDispatcher dispatcher;
    Claimer no(false), yes(true), yesToo(true);
    auto touch = [](int id) {
        Touch* t = new Touch();
        t->setTouchInfo(id, Vec2(0, 0), Vec2(0, 0));
        return t;
    };
    Touch* a = touch(1);
    dispatcher.dispatch(TouchDispatcher::Phase::Began, {a});
    EXPECT_EQ(dispatcher.acceptedTouches(), 0u) << "nobody there";
    dispatcher.addTargetedDelegate(&no, 0, true);
    dispatcher.dispatch(TouchDispatcher::Phase::Began, {a});
    EXPECT_EQ(dispatcher.acceptedTouches(), 0u) << "asked but not claimed";
    dispatcher.addTargetedDelegate(&yes, 1, false);
    dispatcher.addTargetedDelegate(&yesToo, 2, true);
    dispatcher.dispatch(TouchDispatcher::Phase::Began, {a});
    EXPECT_EQ(dispatcher.acceptedTouches(), 1u) << "claimed twice, counted once";
    dispatcher.dispatch(TouchDispatcher::Phase::Moved, {a});
    dispatcher.dispatch(TouchDispatcher::Phase::Ended, {a});
    EXPECT_EQ(dispatcher.acceptedTouches(), 1u) << "only a touch's start counts";
    dispatcher.removeAllDelegates();

    struct AllTaker : AllTouchesDelegate {} layer;
    dispatcher.addAllTouchesDelegate(&layer, 0);
    Touch* b = touch(2);
    dispatcher.dispatch(TouchDispatcher::Phase::Began, {a, b});
    EXPECT_EQ(dispatcher.acceptedTouches(), 3u) << "a layer takes every touch handed to it";
    dispatcher.removeAllDelegates();
    a->release();
    b->release();
}

}  // namespace
