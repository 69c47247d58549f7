// The director: scene hand-over, covered and popped scenes, transitions, pause, window, hooks.
#include "CoreTestSupport.h"
#include "engine/render/FrameSink.h"
#include "engine/director/TransitionScene.h"
#include "tests/support/TestKit.h"

using namespace engine;
using coretest::CoreTest;
using coretest::ProbeAction;
using coretest::ProbeNode;
using Journal = std::vector<std::string>;

namespace {

/// A layer that counts touches and back keys and tells when it is destroyed.
class ProbeLayer : public Layer {
public:
    static ProbeLayer* create(bool* destroyed = nullptr) {
        auto* l = new ProbeLayer();
        l->init();
        l->destroyed_ = destroyed;
        l->autorelease();
        return l;
    }
    ~ProbeLayer() override {
        if (destroyed_) *destroyed_ = true;
    }
    void onTouchesBegan(const std::vector<Touch*>&) override { ++touches; }
    void keyBackClicked() override { ++backs; }
    int touches = 0, backs = 0;

private:
    bool* destroyed_ = nullptr;
};

struct SceneParts {
    Scene* scene;
    ProbeLayer* layer;
    ProbeNode* probe;
};

class DirectorTest : public CoreTest {
protected:
    /// A scene whose layer takes touches and the back key, with a probe node ticking every frame.
    SceneParts makeScene(bool* destroyed = nullptr) {
        auto* scene = Scene::create();
        auto* layer = ProbeLayer::create(destroyed);
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        scene->addChild(layer);
        auto* probe = ProbeNode::create();
        layer->addChild(probe);
        probe->schedule(schedule_selector(ProbeNode::tickA));
        return {scene, layer, probe};
    }
    void tap(Vec2 p = {100, 100}) {
        director().touchDesign(TouchDispatcher::Phase::Began, 1, p);
        director().touchDesign(TouchDispatcher::Phase::Ended, 1, p);
    }
};

TEST_F(DirectorTest, SceneRequestsTakeEffectAtTheStartOfTheNextFrame) {
    SceneParts a = makeScene();
    director().runWithScene(a.scene);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getNextScene(), a.scene);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), a.scene);
    EXPECT_EQ(a.probe->framesOf("A"), std::vector<uint64_t>{1});  // armed before, counts from frame 1

    bool bGone = false;
    SceneParts b = makeScene(&bGone);
    director().replaceScene(b.scene);
    EXPECT_EQ(director().getRunningScene(), a.scene);
    a.scene->retain();
    frames(1);
    EXPECT_EQ(director().getRunningScene(), b.scene);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_FALSE(a.scene->isRunning());
    frames(3);
    EXPECT_EQ(a.probe->framesOf("A"), std::vector<uint64_t>{1});  // replaced: its timers are gone
    EXPECT_EQ(director().getScheduler()->isScheduled(a.probe, schedule_selector(ProbeNode::tickA)), false);
    a.scene->release();
}

TEST_F(DirectorTest, ACoveredSceneStandsStillAndResumesWhenUncovered) {
    SceneParts hub = makeScene();
    director().runWithScene(hub.scene);
    frames(1);
    Journal j;
    hub.probe->runAction(ProbeAction::create(10.f, "walk", &j));
    frames(1);  // frame 2

    bool topGone = false;
    SceneParts top = makeScene(&topGone);
    director().pushScene(top.scene);
    frames(5);  // frames 3-7: the hub is covered from frame 3
    EXPECT_EQ(hub.probe->framesOf("A"), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(j.back(), "walk:update@2");
    EXPECT_EQ(director().getSceneCount(), 2u);
    tap();
    director().keyBack();
    EXPECT_EQ(hub.layer->touches, 0);
    EXPECT_EQ(hub.layer->backs, 0);
    EXPECT_EQ(top.layer->touches, 1);
    EXPECT_EQ(top.layer->backs, 1);

    director().popScene();
    frames(1);  // frame 8: the hub is back, the top scene is cleaned up and gone
    EXPECT_EQ(director().getRunningScene(), hub.scene);
    EXPECT_EQ(hub.probe->framesOf("A").back(), 8u);
    EXPECT_EQ(j.back(), "walk:update@8");
    EXPECT_TRUE(topGone);
    tap();
    EXPECT_EQ(hub.layer->touches, 1);
}

/// A transition that swaps halfway and finishes after its duration, driven by its own timers.
class TestTransition : public TransitionScene {
public:
    static TestTransition* create(float duration, Scene* incoming) {
        auto* t = new TestTransition();
        t->initWithDuration(duration, incoming);
        t->autorelease();
        return t;
    }
    void onEnter() override {
        TransitionScene::onEnter();
        inScene_->setVisible(false);
        scheduleOnce(schedule_selector(TestTransition::swap), duration_ / 2);
        scheduleOnce(schedule_selector(TestTransition::done), duration_);
    }
    void swap(float) { hideOutShowIn(); }
    void done(float) { finish(); }
};

TEST_F(DirectorTest, ATransitionRunsBothScenesLetsNothingThroughAndHandsOverOnTheNextFrame) {
    SceneParts hub = makeScene();
    director().runWithScene(hub.scene);
    frames(1);
    SceneParts next = makeScene();
    int hookCalls = 0;
    director().setReplaceHook([&](Scene* s) {
        ++hookCalls;
        director().replaceScene(s);
    });
    director().pushScene(TestTransition::create(0.5f, next.scene));
    frames(1);  // frame 2: the transition and its incoming scene enter
    EXPECT_TRUE(next.scene->isRunning());
    EXPECT_EQ(next.probe->framesOf("A"), std::vector<uint64_t>{2});
    EXPECT_EQ(hub.probe->framesOf("A").back(), 2u);  // both scenes keep running

    tap();
    director().keyBack();
    EXPECT_EQ(hub.layer->touches + next.layer->touches, 0);
    EXPECT_EQ(hub.layer->backs + next.layer->backs, 0);
    EXPECT_FALSE(next.scene->isVisible());
    // Armed in the transition's onEnter at the hand-over of frame 2, its one-shots count from
    // frame 2: the swap (0.25 s) fires in frame 16, the finish (0.5 s) in frame 31.
    frames(13);
    EXPECT_FALSE(next.scene->isVisible());
    frames(1);
    EXPECT_TRUE(next.scene->isVisible());
    EXPECT_FALSE(hub.scene->isVisible());

    frames(15);  // frame 31: finish asks for the replace
    EXPECT_EQ(hookCalls, 1);
    EXPECT_NE(director().getRunningScene(), next.scene);
    frames(1);  // frame 32: the incoming scene is installed, the hub stays below it
    EXPECT_EQ(director().getRunningScene(), next.scene);
    EXPECT_EQ(director().getSceneStack(), (std::vector<Scene*>{hub.scene, next.scene}));
    EXPECT_FALSE(hub.scene->isRunning());
    EXPECT_TRUE(hub.scene->isVisible());
    const size_t hubFirings = hub.probe->framesOf("A").size();
    tap();
    EXPECT_EQ(next.layer->touches, 1);
    EXPECT_EQ(hub.layer->touches, 0);

    // The pushed-over hub was not cleaned up: popping brings its timers back.
    director().popScene();
    frames(2);
    EXPECT_EQ(hub.probe->framesOf("A").size(), hubFirings + 2);
}

TEST_F(DirectorTest, AReplacingTransitionCleansUpTheOutgoingScene) {
    bool oldGone = false;
    SceneParts old = makeScene(&oldGone);
    director().runWithScene(old.scene);
    frames(1);
    SceneParts next = makeScene();
    director().replaceScene(TestTransition::create(0.1f, next.scene));
    frames(6);  // enters in frame 2, finishes in frame 7
    EXPECT_NE(director().getRunningScene(), next.scene);
    frames(1);  // installed in frame 8
    EXPECT_EQ(director().getRunningScene(), next.scene);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_TRUE(oldGone);
}

TEST_F(DirectorTest, APopDuringATransitionTakesItsIncomingSceneDownWithTheOutgoingOne) {
    // The hub, a scene on top of it, and that scene's replace through a transition: a pop that
    // comes due while the transition runs leaves the hub alone on the stack, and the incoming
    // scene stops (no timers, no touches, no later replace of the hub) and is destroyed.
    SceneParts hub = makeScene();
    director().runWithScene(hub.scene);
    frames(1);
    bool topGone = false, nextGone = false;
    SceneParts top = makeScene(&topGone);
    director().pushScene(top.scene);
    frames(1);
    SceneParts next = makeScene(&nextGone);
    auto* nextLater = ProbeNode::create();  // a chain timer of the incoming scene
    next.scene->addChild(nextLater);
    int chainReplaces = 0;
    nextLater->onA = [&] { ++chainReplaces; director().replaceScene(Scene::create()); };
    nextLater->scheduleOnce(schedule_selector(ProbeNode::tickA), 1.f);
    director().replaceScene(TestTransition::create(0.5f, next.scene));
    frames(5);  // frames 3-7: the transition runs, its incoming scene with it
    ASSERT_TRUE(next.scene->isRunning());
    next.probe->retain();  // kept to read its record after its scene is gone
    const size_t nextFirings = next.probe->framesOf("A").size();

    director().popScene();
    frames(1);
    EXPECT_EQ(director().getSceneStack(), std::vector<Scene*>{hub.scene});
    EXPECT_EQ(director().getRunningScene(), hub.scene);
    EXPECT_TRUE(hub.scene->isRunning());
    EXPECT_TRUE(topGone);
    EXPECT_TRUE(nextGone);
    EXPECT_TRUE(director().getTouchDispatcher()->isDispatchEnabled());
    frames(90);
    EXPECT_EQ(chainReplaces, 0);
    EXPECT_EQ(director().getRunningScene(), hub.scene);
    EXPECT_EQ(next.probe->framesOf("A").size(), nextFirings);
    EXPECT_EQ(director().getScheduler()->timerCount(), 1u);  // the hub's probe only
    EXPECT_FALSE(next.probe->isRunning());
    next.probe->release();
    tap();
    EXPECT_EQ(hub.layer->touches, 1);
}

TEST_F(DirectorTest, OneFramesRequestsSettleInOneOrderWhateverTheOrderAsked) {
    // Requests asked in one frame all concern the scene on top: the pop comes first and pops once,
    // a replace of the popped scene is dropped with a log line, and a push lands on the scene
    // below.
    enum Ask { Pop, ReplaceThroughTransition, ReplacePlain, Push, FinishTransition };
    struct Case {
        const char* name;
        std::vector<Ask> asks;
    };
    const Case cases[] = {
        {"pop, then a replace through a transition", {Pop, ReplaceThroughTransition}},
        {"a replace through a transition, then pop", {ReplaceThroughTransition, Pop}},
        {"pop, then a plain replace", {Pop, ReplacePlain}},
        {"a push, then pop: the pushed scene lands on the hub", {Push, Pop}},
        {"pop twice", {Pop, Pop}},
        {"a transition finishes as the pop comes due", {FinishTransition, Pop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::LogCapture log;
        SceneParts hub = makeScene();
        director().runWithScene(hub.scene);
        frames(1);
        bool topGone = false;
        SceneParts top = makeScene(&topGone);
        director().pushScene(top.scene);
        frames(1);
        bool transitionSceneGone = false;
        const auto transition = [&](float duration) {
            return TestTransition::create(duration, makeScene(&transitionSceneGone).scene);
        };
        if (c.asks.front() == FinishTransition) {
            director().replaceScene(transition(0.1f));
            frames(5);  // frames 3-7: the transition enters in frame 3; it finishes in frame 8
            ASSERT_TRUE(director().getRunningScene()->isRunning());
        }
        for (size_t i = 0; i < c.asks.size(); ++i) {
            switch (c.asks[i]) {
                case Pop: director().popScene(); break;
                case ReplaceThroughTransition: director().replaceScene(transition(0.5f)); break;
                case ReplacePlain: director().replaceScene(makeScene(&transitionSceneGone).scene); break;
                case Push: director().pushScene(makeScene(&transitionSceneGone).scene); break;
                case FinishTransition: frames(1); break;  // frame 8: finish() asks for the replace
            }
        }
        frames(1);
        const bool pushes = c.asks.front() == Push;
        const auto& stack = director().getSceneStack();
        ASSERT_EQ(stack.size(), pushes ? 2u : 1u);
        EXPECT_EQ(stack.front(), hub.scene);
        EXPECT_EQ(hub.scene->isRunning(), !pushes);
        EXPECT_TRUE(topGone);
        const bool madeScenes = std::any_of(c.asks.begin(), c.asks.end(), [](Ask a) { return a != Pop; });
        EXPECT_EQ(transitionSceneGone, madeScenes && !pushes);
        frames(60);
        EXPECT_EQ(director().getSceneStack().size(), pushes ? 2u : 1u);
        EXPECT_EQ(director().getScheduler()->timerCount(), pushes ? 2u : 1u);
        const bool dropsOne = c.asks.size() == 2 && c.asks[0] != c.asks[1] && !pushes;
        EXPECT_EQ(log.count("dropped: a pop asked in the same frame wins"), dropsOne ? 1 : 0);
        Director::reset();  // while the flags the scenes write to still exist
    }
}

TEST_F(DirectorTest, WithoutAPopTheFirstReplaceWinsAndPushesCoverIt) {
    SceneParts hub = makeScene();
    director().runWithScene(hub.scene);
    frames(1);
    SceneParts pushed = makeScene();
    SceneParts first = makeScene();
    bool secondGone = false;
    SceneParts second = makeScene(&secondGone);
    director().pushScene(pushed.scene);  // asked first, settled after the replace
    director().replaceScene(first.scene);
    director().replaceScene(second.scene);
    frames(1);
    EXPECT_EQ(director().getSceneStack(), (std::vector<Scene*>{first.scene, pushed.scene}));
    EXPECT_TRUE(secondGone);
    EXPECT_TRUE(pushed.scene->isRunning());
    EXPECT_FALSE(first.scene->isRunning());  // entered, then covered by the push
}

TEST_F(DirectorTest, ResetTearsDownEverythingEvenInTheMiddleOfATransition) {
    bool hubGone = false, nextGone = false;
    SceneParts hub = makeScene(&hubGone);
    director().runWithScene(hub.scene);
    frames(1);
    SceneParts next = makeScene(&nextGone);
    director().pushScene(TestTransition::create(1.f, next.scene));
    frames(3);
    director().touchDesign(TouchDispatcher::Phase::Began, 1, {5, 5});  // a finger still down
    Director::reset();
    EXPECT_TRUE(hubGone);
    EXPECT_TRUE(nextGone);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getTotalFrames(), 0u);
    EXPECT_TRUE(director().getTouchDispatcher()->isDispatchEnabled());
    EXPECT_EQ(director().getScheduler()->timerCount(), 0u);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST_F(DirectorTest, APausedDirectorFreezesTheClockButStillDraws) {
    struct CountingSink : FrameSink {
        int frames = 0;
        Size size;
        void drawFrame(const DrawList&, Size designSize) override {
            ++frames;
            size = designSize;
        }
    } sink;
    SceneParts a = makeScene();
    director().runWithScene(a.scene);
    director().setFrameSink(&sink);
    Journal j;
    a.probe->runAction(ProbeAction::create(1.f, "p", &j));
    frames(2);
    director().pause();
    frames(10);
    EXPECT_EQ(a.probe->framesOf("A").size(), 2u);
    EXPECT_EQ(j.size(), 3u);  // start and two steps
    EXPECT_NEAR(director().getGameTime(), 2.0 / 60, 1e-9);
    EXPECT_EQ(sink.frames, 12);
    EXPECT_EQ(sink.size, Size(1024, 768));
    director().resume();
    frames(1);
    EXPECT_EQ(a.probe->framesOf("A").back(), 13u);
}

TEST_F(DirectorTest, FrameHooksRunAfterTheTimersInOrderAdded) {
    SceneParts a = makeScene();
    director().runWithScene(a.scene);
    std::vector<std::string> order;
    a.probe->onA = [&] { order.push_back("timer"); };
    director().addFrameHook([&] { order.push_back("first"); });
    int second = director().addFrameHook([&] { order.push_back("second"); });
    frames(1);
    director().removeFrameHook(second);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "first", "second", "timer", "first"}));
}

TEST_F(DirectorTest, ViewPointsMapToTheDesignCanvasByExactFit) {
    struct Case {
        Size frame;
        Vec2 view, design;
    };
    const Case cases[] = {
        {{1024, 768}, {0, 0}, {0, 768}},
        {{2048, 1536}, {2048, 1536}, {1024, 0}},
        {{1280, 720}, {640, 360}, {512, 384}},
        {{1280, 720}, {128, 90}, {102.4f, 672}},
    };
    for (const Case& c : cases) {
        director().setFrameSize(c.frame.width, c.frame.height);
        const Vec2 p = director().convertToGL(c.view);
        EXPECT_NEAR(p.x, c.design.x, 1e-3) << c.frame.width;
        EXPECT_NEAR(p.y, c.design.y, 1e-3) << c.frame.width;
        EXPECT_EQ(director().getWinSize(), Size(1024, 768));
    }
}

TEST_F(DirectorTest, BackKeyReachesEveryLayerOfTheRunningSceneWhoseKeyIsOn) {
    SceneParts a = makeScene();
    auto* second = ProbeLayer::create();
    second->setKeypadEnabled(true);
    auto* off = ProbeLayer::create();
    a.scene->addChild(second);
    a.scene->addChild(off);
    director().runWithScene(a.scene);
    frames(1);
    director().keyBack();
    EXPECT_EQ(a.layer->backs, 1);
    EXPECT_EQ(second->backs, 1);
    EXPECT_EQ(off->backs, 0);
    second->setKeypadEnabled(false);
    director().keyBack();
    EXPECT_EQ(a.layer->backs, 2);
    EXPECT_EQ(second->backs, 1);
}

}  // namespace
