// Touch dispatch: targeted delegates before the layers, priorities, claiming, swallowing and
// changes made inside handlers.
#include "CoreTestSupport.h"
#include "engine/input/Touch.h"

using namespace engine;
using coretest::CoreTest;

namespace {

using Log = std::vector<std::string>;
using Phase = TouchDispatcher::Phase;

// Appends "name:phase" to a log shared with the other recorders, so the order of entries is the
// order of calls across delegates and layers. The log is held by a plain pointer and has to
// outlive the delegate.
class RecordingDelegate : public TouchDelegate {
public:
    RecordingDelegate(std::string name, Log* log, bool claims) : claim(claims), name_(std::move(name)), log_(log) {}
    // claim is read after the hook and afresh for each touch, so a test can change the answer
    // between touches or from inside the hook.
    bool onTouchBegan(Touch*) override {
        note("began");
        if (onBegan) onBegan();
        return claim;
    }
    void onTouchMoved(Touch*) override { note("moved"); }
    void onTouchEnded(Touch*) override { note("ended"); }
    void onTouchCancelled(Touch*) override { note("cancelled"); }
    std::function<void()> onBegan;
    bool claim;

private:
    void note(const char* what) { log_->push_back(name_ + ":" + what); }
    std::string name_;
    Log* log_;
};

class RecordingLayer : public Layer {
public:
    static RecordingLayer* create(std::string name, Log* log) {
        auto* l = new RecordingLayer();
        l->init();
        l->name_ = std::move(name);
        l->log_ = log;
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); if (onBegan) onBegan(); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    std::function<void()> onBegan;
    Vec2 lastPrevious, lastLocation, lastView;

private:
    // The last* fields describe the first touch of the latest event noted, whatever its phase, so
    // a test has to read them before it sends the next one.
    void note(const char* what, const std::vector<Touch*>& t) {
        log_->push_back(name_ + ":" + what);
        lastPrevious = t.front()->getPreviousLocation();
        lastLocation = t.front()->getLocation();
        lastView = t.front()->getLocationInView();
    }
    std::string name_;
    Log* log_ = nullptr;
};

class TouchTest : public CoreTest {
protected:
    TouchDispatcher& dispatcher() { return *director().getTouchDispatcher(); }
    // touchDesign takes points already in design units; the host's view points go through
    // touchesBegan and its companions instead.
    void touch(Phase phase, Vec2 p = {10, 10}, int id = 1) { director().touchDesign(phase, id, p); }
    void tap() {
        touch(Phase::Began);
        touch(Phase::Ended);
    }
};

// Lower priority numbers are asked first, so passer (-200) comes before the pair at -128 and
// watcher at 0. passer declines and gets no later phase. later claims and swallows, which keeps
// the touch from menu, watcher and the layer until it ends.
TEST_F(TouchTest, TargetedDelegatesGoByPriorityTheLatestFirstAndASwallowedTouchGoesNoFurther) {
    Log log;
    startScene(RecordingLayer::create("layer", &log));
    RecordingDelegate menu("menu", &log, true), later("later", &log, true), watcher("watcher", &log, true),
        passer("passer", &log, false);
    dispatcher().addTargetedDelegate(&watcher, 0, false);
    dispatcher().addTargetedDelegate(&passer, -200, false);
    dispatcher().addTargetedDelegate(&menu, -128, true);
    dispatcher().addTargetedDelegate(&later, -128, true);  // same priority, registered later: on top
    touch(Phase::Began);
    touch(Phase::Moved, {12, 12});
    touch(Phase::Ended, {12, 12});
    EXPECT_EQ(log, (Log{"passer:began", "later:began", "later:moved", "later:ended"}));
    // Registering again (a new priority and back) puts a delegate on top of its group.
    dispatcher().addTargetedDelegate(&menu, -127, true);
    dispatcher().addTargetedDelegate(&menu, -128, true);
    log.clear();
    touch(Phase::Began);
    touch(Phase::Ended);
    EXPECT_EQ(log, (Log{"passer:began", "menu:began", "menu:ended"}));

    // Without the swallowing menu, a claim that does not swallow still lets the layer see it.
    dispatcher().removeDelegate(&menu);
    dispatcher().removeDelegate(&later);
    log.clear();
    touch(Phase::Began);
    touch(Phase::Moved, {12, 12});
    touch(Phase::Ended, {12, 12});
    EXPECT_EQ(log, (Log{"passer:began", "watcher:began", "layer:began", "watcher:moved", "layer:moved",
                        "watcher:ended", "layer:ended"}));
}

// A scene covered and uncovered takes its menus off and registers them again, in whatever order
// its nodes enter: equal priorities keep the order they had.
TEST_F(TouchTest, EqualPrioritiesKeepTheirOrderWhenTakenOffAndRegisteredAgain) {
    Log log;
    startScene(RecordingLayer::create("layer", &log));
    RecordingDelegate lower("lower", &log, true), upper("upper", &log, true);
    dispatcher().addTargetedDelegate(&lower, -128, true);
    dispatcher().addTargetedDelegate(&upper, -128, true);
    for (int round = 0; round < 2; ++round) {
        // upper is on top because it was registered last. Below, lower is added back last and
        // would be on top if only the latest registration counted, but a delegate taken off and
        // returned at the same priority gets its old place again. In the test above, menu went to
        // another priority and back, and did move to the top.
        dispatcher().removeDelegate(&lower);
        dispatcher().removeDelegate(&upper);
        dispatcher().addTargetedDelegate(&upper, -128, true);  // back in the other order
        dispatcher().addTargetedDelegate(&lower, -128, true);
        log.clear();
        tap();
        EXPECT_EQ(log, (Log{"upper:began", "upper:ended"})) << round;
    }
}

TEST_F(TouchTest, LayersAreAskedByPriorityThenRegistrationAndSeeThePreviousLocation) {
    Log log;
    auto* first = RecordingLayer::create("first", &log);
    auto* second = RecordingLayer::create("second", &log);
    auto* urgent = RecordingLayer::create("urgent", &log);
    urgent->setTouchPriority(-10);
    auto* scene = Scene::create();
    scene->addChild(first);
    scene->addChild(second);
    scene->addChild(urgent);
    director().runWithScene(scene);
    frames(1);
    touch(Phase::Began, {10, 10});
    touch(Phase::Moved, {15, 30});
    // Layers of equal priority are asked in registration order, first before second, the opposite
    // of targeted delegates. urgent was added last, but its -10 puts it ahead.
    EXPECT_EQ(log, (Log{"urgent:began", "first:began", "second:began", "urgent:moved", "first:moved",
                        "second:moved"}));
    EXPECT_EQ(second->lastPrevious, Vec2(10, 10));
    EXPECT_EQ(second->lastLocation, Vec2(15, 30));
}

TEST_F(TouchTest, HostTouchesArriveInDesignUnitsAndKeepTheirViewPoints) {
    Log log;
    auto* layer = RecordingLayer::create("layer", &log);
    startScene(layer);
    director().setFrameSize(2048, 1536);
    // View points count y down from the top, and this frame has two view units to a design unit.
    // So (200, 1536) becomes (200 / 2, (1536 - 1536) / 2) = (100, 0), and (400, 0) becomes (200,
    // 1536 / 2) = (200, 768).
    director().touchesBegan({7}, {{200, 1536}});
    EXPECT_EQ(layer->lastLocation, Vec2(100, 0));
    director().touchesMoved({7}, {{400, 0}});
    EXPECT_EQ(layer->lastPrevious, Vec2(100, 0));
    EXPECT_EQ(layer->lastLocation, Vec2(200, 768));
    EXPECT_EQ(layer->lastView, Vec2(400, 0));
    EXPECT_EQ(director().convertToGL(layer->lastView), layer->lastLocation);
    director().touchesEnded({7}, {{400, 0}});
    EXPECT_EQ(director().getLiveTouchCount(), 0u);
    EXPECT_EQ(log, (Log{"layer:began", "layer:moved", "layer:ended"}));
}

// The layers to be asked are settled when an event starts. b, turned on by a's handler, misses
// Began, and c, turned off there, still gets it. At Ended b hears the end of a touch whose
// beginning it never saw, since layers make no claims.
TEST_F(TouchTest, TurningTouchOnOrOffInsideAHandlerTakesEffectFromTheNextEvent) {
    Log log;
    auto* a = RecordingLayer::create("a", &log);
    auto* b = RecordingLayer::create("b", &log);
    auto* c = RecordingLayer::create("c", &log);
    b->setTouchEnabled(false);
    auto* scene = Scene::create();
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    director().runWithScene(scene);
    frames(1);
    a->onBegan = [&] {
        b->setTouchEnabled(true);   // not for this touch
        c->setTouchEnabled(false);  // still gets this one
    };
    touch(Phase::Began);
    touch(Phase::Ended);
    EXPECT_EQ(log, (Log{"a:began", "c:began", "a:ended", "b:ended"}));

    // Off and on again inside one handler leaves the layer registered once.
    a->onBegan = [&] {
        b->setTouchEnabled(false);
        b->setTouchEnabled(true);
    };
    log.clear();
    // The second touch is the one that would show a double registration: b would appear in it
    // twice.
    touch(Phase::Began);
    touch(Phase::Began, {10, 10}, 2);
    EXPECT_EQ(log, (Log{"a:began", "b:began", "a:began", "b:began"}));

    // So does a new priority.
    a->onBegan = [&] { b->setTouchPriority(-5); };
    log.clear();
    // The new priority waits for the next event too: touch 3 still goes to a and then b, touch 4
    // to b and then a.
    touch(Phase::Began, {10, 10}, 3);
    touch(Phase::Began, {10, 10}, 4);
    EXPECT_EQ(log, (Log{"a:began", "b:began", "b:began", "a:began"}));
}

TEST_F(TouchTest, ATouchThatEndedWhileDispatchWasSuspendedLeavesNoClaimBehind) {
    Log log;
    startScene(RecordingLayer::create("layer", &log));
    RecordingDelegate menu("menu", &log, true);
    dispatcher().addTargetedDelegate(&menu, -128, true);
    touch(Phase::Began);
    dispatcher().suspend();  // a transition runs while the finger goes up
    // menu claimed finger 1 and never hears that it went up. If the claim outlived the touch, the
    // next touch with id 1 would still send its end to menu and be swallowed there, although menu
    // declined it.
    touch(Phase::Ended);
    dispatcher().resume();
    menu.claim = false;  // the same finger id again, and this time the menu lets it pass
    log.clear();
    touch(Phase::Began);
    touch(Phase::Ended);
    EXPECT_EQ(log, (Log{"menu:began", "layer:began", "layer:ended"}));
}

// killer (-1) is asked before doomed (0), so doomed is destroyed while its turn in the same event
// is still to come. Nothing here calls removeDelegate: destruction alone has to take it off the
// list, and dispatch has to go on to the layer.
TEST_F(TouchTest, ADelegateDestroyedDuringAnEventIsNotCalledAgain) {
    Log log;
    startScene(RecordingLayer::create("layer", &log));
    auto* doomed = new RecordingDelegate("doomed", &log, true);
    RecordingDelegate killer("killer", &log, false);
    killer.onBegan = [&] { delete doomed; };
    dispatcher().addTargetedDelegate(&killer, -1, false);
    dispatcher().addTargetedDelegate(doomed, 0, false);
    touch(Phase::Began);
    EXPECT_EQ(log, (Log{"killer:began", "layer:began"}));
    EXPECT_FALSE(dispatcher().isRegistered(doomed));
}

TEST_F(TouchTest, LayersTakeTouchesOnlyWhileTheyAreInTheScene) {
    Log log;
    auto* layer = RecordingLayer::create("layer", &log);
    // The scene's reference goes with removeChild. This one keeps the layer alive until it is
    // added again, and the release at the end gives it back.
    layer->retain();
    Scene* scene = startScene(layer);
    EXPECT_TRUE(dispatcher().isRegistered(static_cast<AllTouchesDelegate*>(layer)));
    // Leaving and entering the scene is what takes the layer off the dispatcher and puts it back;
    // setTouchEnabled is not called again in between.
    scene->removeChild(layer, false);
    tap();
    EXPECT_TRUE(log.empty());
    scene->addChild(layer);
    tap();
    EXPECT_EQ(log, (Log{"layer:began", "layer:ended"}));
    layer->release();
}

}  // namespace
