// Skeletons and particle systems advance through the scheduler's update, so they stand still
// until they enter a running scene and while their scene is covered (paused).
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

// One linear clip moves the root from x 0 to 10 over 10 s, so the 2 s of updates below cannot run
// it to its end, where its time could stop growing.
const char* kOneClip = R"({
  "bones": [ { "name": "root" } ],
  "animations": { "slide": { "bones": { "root": { "translate": [ { "time": 0 }, { "time": 10, "x": 10 } ] } } } }
})";

// Pairs a way to build a node with a way to read how far it has come, so that one sequence of
// checks serves both node types.
struct Subject {
    const char* name;
    std::function<Node*()> make;
    std::function<float(Node*)> progress;  // grows while the node advances
};

}  // namespace

TEST(AnimScheduling, NodesAdvanceOnlyWhileRunningAndUnpaused) {
    const Subject subjects[] = {
        {"skeleton",
         [] {
             auto* s = SkeletonAnimation::createWithData(SkeletonData::parse(kOneClip, 1.f), nullptr);
             s->setAnimation(0, "slide", false);
             return static_cast<Node*>(s);
         },
         [](Node* n) { return static_cast<SkeletonAnimation*>(n)->getCurrent()->getTrackTime(); }},
        {"particles",
         [] {
             ParticleConfig c;
             c.maxParticles = 1000;
             // No particle can die within the updates below, so the count never falls and works as
             // a measure of progress.
             c.lifespan = 100.f;
             return static_cast<Node*>(ParticleSystem::createWithConfig(c, nullptr));
         },
         [](Node* n) { return float(static_cast<ParticleSystem*>(n)->getParticleCount()); }},
    };
    Scheduler& scheduler = *Director::getInstance()->getScheduler();
    for (const Subject& s : subjects) {
        RefPtr<Node> node = s.make();
        scheduler.update(0.5f);
        EXPECT_EQ(s.progress(node), 0.f) << s.name << " advanced before entering a scene";
        // Called directly, with no scene or parent involved; the RefPtr above keeps the node alive
        // meanwhile.
        node->onEnter();
        scheduler.update(0.5f);
        float entered = s.progress(node);
        EXPECT_GT(entered, 0.f) << s.name;
        node->pauseSchedulerAndActions();  // what covering its scene does
        scheduler.update(0.5f);
        EXPECT_EQ(s.progress(node), entered) << s.name << " advanced while paused";
        node->resumeSchedulerAndActions();
        scheduler.update(0.5f);
        EXPECT_GT(s.progress(node), entered) << s.name;
        node->onExit();
        node->cleanup();
    }
    // The Director is shared by the whole process, so it is reset once the last use of its
    // scheduler is over.
    Director::reset();
}
