// The bone-following sprite: what it takes from its bone, a bone that does not exist, and the
// animations it hides in.
#include <gtest/gtest.h>

#include <memory>

#include "KitTestSupport.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "shell/kit/KitHelpers.h"
#include "shell/kit/SkeletonSprite.h"

using namespace engine;

namespace {

// An arm bone at (20, 10) on the root, turned 30 degrees and stretched; clips "wave" and "idle".
const char* kSkeleton = R"({
  "skeleton": { "spine": "3.8.99" },
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 20, "y": 10, "rotation": 30, "scaleX": 2, "scaleY": 0.5 }
  ],
  "slots": [],
  "animations": {
    "wave": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 20 } ] } } },
    "idle": { "bones": { "arm": { "translate": [ { "time": 0, "x": 0 }, { "time": 1, "x": 0 } ] } } }
  }
})";

// Holds a skeleton and a sprite made for it, with a picture written to a temporary folder. A fatal
// failure in SetUp keeps the test body from running, so the tests can use both pointers without
// checking them again.
class BoneFollowing : public ::testing::Test {
protected:
    void SetUp() override {
        auto data = SkeletonData::parse(kSkeleton, 1.f);
        ASSERT_TRUE(data);
        skeleton = SkeletonAnimation::createWithData(data, nullptr);
        skeleton->update(0.f);
        sprite = SkeletonSprite::create(dir.writePicture("hat.png", 16, 8), skeleton.get());
        ASSERT_TRUE(sprite);
    }

    // The skeleton goes first so that the sprite reads the pose of this frame; the other way round
    // it would follow the bone one frame late.
    void frame() {
        skeleton->update(1.f / 60.f);
        sprite->update(1.f / 60.f);
    }

    kit_test::TempDir dir;
    RefPtr<SkeletonAnimation> skeleton;
    RefPtr<SkeletonSprite> sprite;
};

TEST_F(BoneFollowing, TakesTheBonesPlaceWorldScaleAndOwnRotation) {
    EXPECT_EQ(sprite->getParent(), skeleton.get());
    // The offset is added to the bone's place: (20, 10) plus (5, -3) gives the (25, 7) expected
    // below.
    sprite->AttachBone("arm", 5.f, -3.f);
    frame();
    const Bone* arm = sprite->GetBone();
    ASSERT_NE(arm, nullptr);
    EXPECT_NEAR(sprite->getPositionX(), 25.f, 1e-4f);
    EXPECT_NEAR(sprite->getPositionY(), 7.f, 1e-4f);
    EXPECT_NEAR(sprite->getScaleX(), 2.f, 1e-4f);
    EXPECT_NEAR(sprite->getScaleY(), 0.5f, 1e-4f);
    // The rotation is the bone's own value with its sign kept, unlike the physics nodes, whose
    // turn is negated.
    EXPECT_FLOAT_EQ(sprite->getRotation(), arm->getRotation());
    // The query by name gives the bone's world place without the sprite's offset.
    EXPECT_EQ(sprite->GetBonePosition("arm"), Vec2(arm->getWorldX(), arm->getWorldY()));

    // With the flags off the sprite keeps what it has.
    sprite->CanUpdatePosition(false);
    sprite->CanUpdateScaling(false);
    // Place and scale are set to values the bone does not have, so a frame that still followed it
    // would show as a change.
    sprite->setPosition(1.f, 1.f);
    sprite->setScale(1.f);
    frame();
    EXPECT_EQ(sprite->getPosition(), Vec2(1.f, 1.f));
    EXPECT_EQ(sprite->getScaleX(), 1.f);
}

TEST_F(BoneFollowing, ABoneThatDoesNotExistIsLoggedAndChangesNothing) {
    kit_test::LogCapture log;
    sprite->setPosition(3.f, 4.f);
    sprite->AttachBone("tail", 1.f, 1.f);
    EXPECT_TRUE(log.contains("Can not find Bone"));
    EXPECT_EQ(sprite->GetBone(), nullptr);
    frame();  // no bone to follow: the sprite stays put
    EXPECT_EQ(sprite->getPosition(), Vec2(3.f, 4.f));

    sprite->AttachBone("arm");
    // A failed attach must leave the earlier one whole: the bone, its name and its offset. The
    // attach to the arm gave no offset, so x stays at the bone's own 20, and the (1, 1) from the
    // first failed call has left no trace.
    sprite->AttachBone("tail");
    frame();  // still on the arm
    EXPECT_EQ(sprite->GetBoneName(), "arm");
    EXPECT_NEAR(sprite->getPositionX(), 20.f, 1e-4f);
    EXPECT_EQ(sprite->GetOffsetX(), 0.f);
    // For an unknown bone the query answers with the zero vector, which a caller cannot tell from
    // a bone standing at the origin.
    EXPECT_EQ(sprite->GetBonePosition("tail"), Vec2());
}

TEST_F(BoneFollowing, HidesDuringExcludedAnimationsUnlessItsVisibilityIsForced) {
    kit_test::LogCapture log;
    sprite->ExcludedAnimationInList("wave");
    // The skeleton has no clip called "jump". The name is logged as invalid but still kept, which
    // is why the list holds two entries.
    sprite->ExcludedAnimationInList("jump");
    EXPECT_TRUE(log.contains("Invalid Animation Name"));
    EXPECT_EQ(sprite->getExcludedAnimations().size(), 2u);

    skeleton->setAnimation(0, "wave", true);
    // Visibility is settled in the sprite's update, so a change of clip shows only after a frame
    // has run.
    frame();
    EXPECT_FALSE(sprite->isVisible());
    // Replacing the clip on the same track ends "wave", and the sprite must come back by itself
    // without a call to setVisible.
    skeleton->setAnimation(0, "idle", true);
    frame();
    EXPECT_TRUE(sprite->isVisible());

    sprite->SetForcedVisibility(true);
    // With the force on, updates leave the visible flag alone in both directions: a hidden sprite
    // stays hidden during "idle", and further down a shown one stays shown during the excluded
    // "wave".
    sprite->setVisible(false);
    frame();  // "idle" plays, yet the sprite stays as it was set
    EXPECT_FALSE(sprite->isVisible());
    skeleton->setAnimation(0, "wave", true);
    sprite->setVisible(true);
    frame();
    EXPECT_TRUE(sprite->isVisible());
}

TEST(SkeletonSpriteMaking, APictureThatCannotBeLoadedMakesNoSprite) {
    kit_test::LogCapture log;
    // An empty name and a name with no file behind it both end in a null result, so callers must
    // check what they get; the empty name has its own log message.
    EXPECT_EQ(SkeletonSprite::create("", nullptr), nullptr);
    EXPECT_TRUE(log.contains("Invalid filename for sprite"));
    EXPECT_EQ(SkeletonSprite::create("/nonexistent/kit-hat.png", nullptr), nullptr);
}

TEST(SkeletonQueries, RunningAnimationAndDurations) {
    RefPtr<SkeletonAnimation> skeleton(SkeletonAnimation::createWithData(SkeletonData::parse(kSkeleton, 1.f), nullptr));
    // With no clip set yet, the comparison answers false instead of failing.
    EXPECT_FALSE(CompareRunningAnimation(skeleton.get(), "wave"));
    skeleton->setAnimation(0, "wave", false);
    // No update has run since setAnimation, so the comparison must see a clip as soon as it is
    // set.
    EXPECT_TRUE(CompareRunningAnimation(skeleton.get(), "wave"));
    EXPECT_FALSE(CompareRunningAnimation(skeleton.get(), "idle"));
    // The last key of "wave" stands at time 1, which makes the clip one second long. An unknown
    // clip gives 0, not an error.
    EXPECT_FLOAT_EQ(GetAnimationDuration(skeleton.get(), "wave"), 1.f);
    EXPECT_EQ(GetAnimationDuration(skeleton.get(), "jump"), 0.f);
}

}  // namespace
