// The shirt chain as the shop starts it and the scene directory lists it: the order book's push,
// the four steps with their hand-overs and presets, the back key of every step, the analytics
// hits, and one whole shirt from the parts to the design book and back to the shop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SceneDirectory.h"
#include "ShirtTestSupport.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "hub/LaunchTable.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/TransitionRoundFade.h"
#include "shell/platform/Globals.h"
#include "workshops/shirt_shoes/Phase05_ShirtView.h"
#include "workshops/shirt_shoes/Phase05_StachuView.h"
#include "workshops/shirt_shoes/ShirtChain.h"
#include "workshops/shirt_shoes/ShirtState.h"

using engine::Vec2;

namespace shirttest {
namespace {

// The tests reach the chain in three ways: through the launch table as the order book does,
// through the directory's rows without running a scene, and by opening a step directly and driving
// it with taps and waits. The waits are picked to end just past a delay or a transition, so a
// shorter one can leave the next check looking at the scene before.
class Chain : public ShirtTest {};

TEST_F(Chain, TheShopsShirtOrderPushesTheFirstStepThroughTheRoundIris) {
    frames(1);
    SceneSwitch::pushScene(LaunchTable::launch(LaunchTable::rowOf(LaunchTable::Item::Shirt)));
    frames(1);
    // One frame after the push the running scene is still the transition, not the step, so its
    // type and duration can be read here. The 1.6 s wait below outlasts its 1.5 s, after which the
    // parts step itself is running.
    auto* iris = dynamic_cast<TransitionRoundFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(iris, nullptr);
    EXPECT_FLOAT_EQ(iris->getDuration(), 1.5f);
    seconds(1.6);
    EXPECT_NE(parts(), nullptr);
    EXPECT_EQ(which_level, 50);
}

TEST_F(Chain, TheDirectoryListsEveryStepWithAPresetThatNamesItsParts) {
    const char* names[] = {"shirt", "shirt-sleeve-1", "shirt-sleeve-2", "shirt-mannequin"};
    for (const char* name : names) {
        const SceneEntry* entry = SceneDirectory::find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->pushesOver());
        EXPECT_EQ(entry->chain, &kShirtChain);
    }
    for (const SceneKit::StepRow& row : kShirtChain.rows()) {
        if (!row.preset) continue;
        // The globals outlive a row, so without this reset a preset that sets nothing would pass
        // on the values of the row before it.
        resetSharedGlobals();
        row.preset();
        for (int v : {Shirt_Middle_Val, Shirt_Right_Val, Shirt_Left_Val}) EXPECT_TRUE(v >= 1 && v <= 4) << row.name;
        if (std::strcmp(row.name, "shirt-sleeve-2") == 0) {
            EXPECT_NE(Is_Sleev_L, Is_Sleev_R) << "exactly one sleeve stitched";
        }
    }
    resetSharedGlobals();
    // Starts at 1 because the first step is pushed over the shop and replaces no earlier step.
    for (size_t i = 1; i < kShirtChain.rows().size(); ++i) {
        const SceneKit::HandOver& in = kShirtChain.rows()[i].in;
        EXPECT_EQ(in.kind, SceneKit::HandOver::Kind::Replace);
        EXPECT_FLOAT_EQ(in.delay, 1.5f);
        // Stops the test here, since the next line reads through both pointers.
        ASSERT_TRUE(in.iris && in.iris->colour);
        EXPECT_EQ(*in.iris->colour, engine::Color3B(100, 100, 100));
    }
}

// Runs each test below once for every step name listed in the instantiation, with the fixture of
// Chain.
class EveryStep : public Chain, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryStep, ItsBackKeyPopsToTheShopAfterOneAndAHalfSeconds) {
    openStep(GetParam());
    seconds(1.6);
    // Counted after the step has opened, so that the check below measures what the back key alone
    // adds.
    const size_t more = hostCalls("showMore");
    game->back();
    frames(2);
    EXPECT_TRUE(onShop());
    EXPECT_GE(check_main_level, 1);
    EXPECT_EQ(hostCalls("showMore"), more + 1);
}

TEST_P(EveryStep, OnlyTheFirstStepAndTheMannequinSendAScreenHit) {
    openStep(GetParam());
    const SceneKit::StepRow* row = kShirtChain.find(screen()->startConfig().className);
    ASSERT_NE(row, nullptr);
    size_t hits = 0;
    // The closing "&" keeps a class name from matching a longer one that begins with it:
    // Phase05_ShirtView must not count a hit of Phase05_ShirtView_DrawPattern.
    for (const std::string& line : game->log())
        hits += line.find(std::string("cd=ZQ_") + row->className + "&") != std::string::npos;
    const bool stitching = std::strstr(row->className, "DrawPattern") != nullptr;
    EXPECT_EQ(hits, stitching ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryStep, ::testing::Values("shirt", "shirt-sleeve-1", "shirt-sleeve-2", "shirt-mannequin"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may hold letters, digits and underscores but no dashes,
                             // so shirt-sleeve-1 becomes shirt_sleeve_1.
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

TEST_F(Chain, AWholeShirtFromThePartsToTheBookAndBackToTheShop) {
    // Goes with the char2book check near the end, which expects this character's order to be
    // marked.
    book_char = 2;
    openStep("shirt");
    for (int i = 0; i < 2; ++i) tapPart(1);  // the left-of-screen sleeve: variant 2
    for (int i = 0; i < 3; ++i) tapPart(2);  // the right-of-screen sleeve: variant 3
    tapPart(0);                              // the body: variant 1
    tapAt(parts()->nextButton->getPosition());
    // The needle can be threaded only once the hands have come and touch is on again.
    seconds(1.6);
    threadTheNeedle();
    seconds(3.1);
    ASSERT_NE(firstSleeve(), nullptr);
    finishFirstSleeve(false);  // the sleeve on the left of the screen first
    EXPECT_TRUE(Is_Sleev_R);
    finishSecondSleeve();
    Phase05_StachuView* m = mannequin();
    EXPECT_TRUE(shows(m->parts[0], "Shirt_Middel_1.png"));
    EXPECT_TRUE(shows(m->parts[1], "Shirt_Left_hand_2.png"));
    EXPECT_TRUE(shows(m->parts[2], "Shirt_Right_3.png"));
    tapAt(m->tieBowButtons[0]->getPosition());
    frames(1);
    tapAt(m->pocketButtons[1]->getPosition());
    seconds(0.3);
    tapAt(m->nextButton->getPosition());
    // The photo is taken about 2 s after the next button and the book needs a little over 1 s more
    // before it is used, so 3.5 s covers both.
    seconds(3.5);
    ASSERT_NE(book5, nullptr);
    EXPECT_TRUE(char2book) << "the design book marks the order done";
    EXPECT_TRUE(leaveTheBook());
}

}  // namespace
}  // namespace shirttest
