// The skeleton runtime: loading the file subset, sampling timelines, the track queue rules, the
// setup pose, bones, the bounding box under mirroring, and drawing through the draw list.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimTestSupport.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

using namespace engine;
using anim_test::LogCapture;
using anim_test::TempDir;

namespace {

// A body bone carrying a 40 x 20 box and an arm bone (turned up) carrying a 10 x 10 hand.
// Clips: "move" (body x 0 -> 10 over 1 s, linear), "step" (stepped), "ease" and "easeArray" (the
// bezier (0,1)-(0,1) in the 3.8 and the array form), "turn" (arm 350 -> 10 degrees),
// "blink" (hand hidden from 0.5 s, body colour red -> blue), "half" (0.5 s, arm only).
const char* kFixture = R"({
  "skeleton": { "spine": "3.8.99" },
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 10 },
    { "name": "arm", "parent": "body", "x": 20, "rotation": 90, "length": 10 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "hand", "bone": "arm", "attachment": "hand", "color": "ffffff80" }
  ],
  "skins": [ { "name": "default", "attachments": {
    "body": { "body": { "width": 40, "height": 20 } },
    "hand": { "hand": { "x": 5, "width": 10, "height": 10 } }
  } } ],
  "animations": {
    "move": { "bones": { "body": { "translate": [ { "time": 0, "x": 0 }, { "time": 1, "x": 10 } ] } } },
    "step": { "bones": { "body": { "translate": [ { "time": 0, "x": 0, "curve": "stepped" }, { "time": 1, "x": 10 } ] } } },
    "ease": { "bones": { "body": { "translate": [
        { "time": 0, "x": 0, "curve": 0, "c2": 1, "c3": 0, "c4": 1 }, { "time": 1, "x": 10 } ] } } },
    "easeArray": { "bones": { "body": { "translate": [
        { "time": 0, "x": 0, "curve": [0, 1, 0, 1] }, { "time": 1, "x": 10 } ] } } },
    "turn": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 260 }, { "time": 1, "angle": -80 } ] } } },
    "grow": { "bones": { "body": { "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 3, "y": 2 } ] } } },
    "blink": { "slots": {
        "hand": { "attachment": [ { "time": 0.5, "name": null } ] },
        "body": { "color": [ { "time": 0, "color": "ff0000ff" }, { "time": 1, "color": "0000ffff" } ] } } },
    "half": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 30 } ] } } }
  }
})";

// Uses EXPECT because a gtest ASSERT returns without a value and cannot stand in a function
// returning one. A failed parse therefore still comes back as null, and a caller that dereferences
// the result has to check it.
std::shared_ptr<SkeletonData> fixtureData(float scale = 1.f) {
    auto data = SkeletonData::parse(kFixture, scale);
    EXPECT_TRUE(data);
    return data;
}

// Holds one node built from the fixture at scale 1. The tests step it by calling update directly,
// so neither a scene nor the scheduler takes part.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        node_ = SkeletonAnimation::createWithData(fixtureData(), nullptr);
        ASSERT_TRUE(node_);
    }
    void TearDown() override {
        // The node's own reference goes before the pool is drained, so that nothing the test
        // created lives on into the next one.
        node_.reset();
        AutoreleasePool::instance().drain();
    }
    // The local x, relative to the root. The body has no x of its own in the file, so at scale 1
    // this is exactly what a translate timeline adds.
    float bodyX() { return node_->findBone("body")->x; }
    // Advances by the whole span in a single update, so one call may cross a key or a hand-over
    // between clips.
    void play(float seconds) { node_->update(seconds); }

    RefPtr<SkeletonAnimation> node_;
};

}  // namespace

// --- loading

TEST(SkeletonData, ReadsBonesSlotsSkinAndDurations) {
    auto data = fixtureData(2.f);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones().size(), 3u);
    // Parents are stored as indices into the bone list, which keeps the file's order: 1 is the
    // body.
    EXPECT_EQ(data->bones()[2].parent, 1);
    EXPECT_FLOAT_EQ(data->bones()[2].x, 40.f);  // scaled at loading
    EXPECT_FLOAT_EQ(data->bones()[2].length, 20.f);
    // The last byte of "ffffff80" is the alpha, hex 80, which is 128 of 255.
    EXPECT_FLOAT_EQ(data->slots()[1].color.a, 128.f / 255.f);
    const RegionAttachment* hand = data->findAttachment(1, "hand");
    ASSERT_TRUE(hand);
    EXPECT_FLOAT_EQ(hand->width, 20.f);
    // The fixture gives no path, so the attachment's name takes its place.
    EXPECT_EQ(hand->path, "hand");
    EXPECT_FLOAT_EQ(data->findAnimation("half")->duration, 0.5f);
    // The duration comes from the latest key of all the clip's timelines: the attachment key sits
    // at 0.5 s, but the colour runs to 1 s.
    EXPECT_FLOAT_EQ(data->findAnimation("blink")->duration, 1.f);
}

TEST(SkeletonData, RejectsUnusableFilesWithAReason) {
    // In order: no text, no JSON, a wrong top-level type, no bones, an unknown parent, a slot on
    // an unknown bone, and a name that is not a string.
    const char* cases[] = {
        "", "not json", "[]", R"({"bones": []})",
        R"({"bones": [{"name": "a"}, {"name": "b", "parent": "nobody"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "ghost"}]})",
        R"({"bones": [{"name": 7}]})",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(SkeletonData::parse(text, 1.f, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(SkeletonData, SkipsUnsupportedPartsButLoadsTheRest) {
    // Capturing starts before the parse, since the messages checked below are logged while
    // loading.
    LogCapture logs;
    // Each part that cannot be used stands beside one that can, which shows that skipping the
    // first does not lose the second.
    auto data = SkeletonData::parse(R"({
      "bones": [{"name": "root", "x": "wrong type"}],
      "slots": [{"name": "s", "bone": "root", "attachment": "m"}],
      "skins": {"default": {"s": {"m": {"type": "mesh"}, "r": {"width": 4, "height": 4}}}},
      "animations": {"a": {"events": [], "bones": {"root": {"shear": [{"time": 2}],
                                                            "rotate": [{"time": 1, "angle": 5}]}}}}
    })", 1.f);
    ASSERT_TRUE(data);
    // A value of the wrong type falls back to the default instead of failing the load.
    EXPECT_FLOAT_EQ(data->bones()[0].x, 0.f);
    EXPECT_FALSE(data->findAttachment(0, "m"));
    EXPECT_TRUE(data->findAttachment(0, "r"));  // the older object form of skins
    // The skipped shear key at 2 s does not count; the rotate key at 1 s sets the length.
    EXPECT_FLOAT_EQ(data->findAnimation("a")->duration, 1.f);
    EXPECT_TRUE(logs.contains("mesh"));
    EXPECT_TRUE(logs.contains("shear"));
}

// --- timelines

TEST(SkeletonTimeline, CurvesShapeTheMotionBetweenKeys) {
    struct Case { const char* clip; float time; float bodyX; };
    // A stepped key holds its value right up to the next key and jumps exactly on it, hence the
    // pair at 0.999 and 1. With both control points at (0,1), the curve is x = t^3 and y = 1 - (1
    // - t)^3, so x = 0.125 means t = 0.5 and y = 0.875, which is 8.75 of the 10 units.
    const Case cases[] = {
        {"move", 0.5f, 5.f},       {"move", 2.f, 10.f},  // held at the end when not looping
        {"step", 0.5f, 0.f},       {"step", 0.999f, 0.f}, {"step", 1.f, 10.f},
        {"ease", 0.125f, 8.75f},   // the bezier (0,1)-(0,1): y = 0.875 where x = 0.125
        {"easeArray", 0.125f, 8.75f},
    };
    for (const Case& c : cases) {
        // A new node for each case, so that no pose or track time carries over from the one
        // before.
        RefPtr<SkeletonAnimation> node = SkeletonAnimation::createWithData(fixtureData(), nullptr);
        ASSERT_TRUE(node->setAnimation(0, c.clip, false));
        node->update(c.time);
        EXPECT_NEAR(node->findBone("body")->x, c.bodyX, 1e-3f) << c.clip << " at " << c.time;
    }
    AutoreleasePool::instance().drain();
}

TEST_F(SkeletonTest, RotationTakesTheShorterWayAndScaleMultiplies) {
    node_->setAnimation(0, "turn", false);
    play(0.5f);  // 260 -> -80 is 20 degrees the short way: halfway is 270
    // The keyed angle is added to the setup rotation of 90, giving 360. The remainder compares
    // modulo a full turn, so 0 and 360 both pass.
    EXPECT_NEAR(std::remainder(node_->findBone("arm")->rotation - (90.f + 270.f), 360.f), 0.f, 1e-3f);
    node_->setAnimation(0, "grow", false);
    play(0.5f);
    // Halfway from (1, 1) to (3, 2) is (2, 1.5). The body has no scale of its own in the file, so
    // the keyed values come through unchanged.
    EXPECT_FLOAT_EQ(node_->findBone("body")->scaleX, 2.f);
    EXPECT_FLOAT_EQ(node_->findBone("body")->scaleY, 1.5f);
}

TEST_F(SkeletonTest, SlotTimelinesSwitchAttachmentsAndBlendColours) {
    node_->setAnimation(0, "blink", false);
    play(0.25f);
    // The only attachment key is at 0.5 s; before it the slot keeps the attachment of the setup
    // pose.
    EXPECT_TRUE(node_->findSlot("hand")->attachment);
    // Two quarters add up to exactly 0.5 in floating point, so this lands on the key itself, and a
    // key already holds at its own time.
    play(0.25f);
    EXPECT_FALSE(node_->findSlot("hand")->attachment);
    Color4F c = node_->findSlot("body")->color;
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.b, 0.5f, 1e-4f);
    EXPECT_NEAR(c.a, 1.f, 1e-4f);
}

// --- the track queue

TEST_F(SkeletonTest, SetAnimationReplacesTheCurrentClipAndItsQueue) {
    node_->setAnimation(0, "move", true);
    node_->addAnimation(0, "half", false, 0.f);
    play(0.3f);
    // Called 0.3 s into "move" with "half" waiting: the new clip starts at time 0, taking over
    // neither the old clip's time nor its queue.
    TrackEntry* entry = node_->setAnimation(0, "blink", false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(node_->getCurrentAnimationName(0), "blink");
    EXPECT_EQ(node_->getState().queuedCount(0), 0u);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.f);
    play(0.1f);
    // What the old clip keyed goes back to the setup pose.
    EXPECT_FLOAT_EQ(bodyX(), 0.f);
}

TEST_F(SkeletonTest, AddAnimationWaitsForARunningClipToEnd) {
    node_->setAnimation(0, "move", false);
    // A delay of 0 means the end of the clip before, here 1 s.
    node_->addAnimation(0, "half", false, 0.f);
    play(0.9f);
    EXPECT_EQ(node_->getCurrentAnimationName(), "move");
    // The total is now 1.1 s, so "half" took over at 1 s and has already played the 0.1 s left
    // over.
    play(0.2f);
    // Must be fatal, since the next line reads the current entry.
    ASSERT_EQ(node_->getCurrentAnimationName(), "half");
    EXPECT_NEAR(node_->getCurrent()->getTrackTime(), 0.1f, 1e-5f);  // the time past the hand-over carries
}

TEST_F(SkeletonTest, AddAnimationBehindALoopWaitsForTheLoopPlayingToEnd) {
    node_->setAnimation(0, "move", true);
    play(1.5f);  // in the second loop
    // The loop playing now ends at 2 s, so that is when "half" starts: at 1.9 s "move" still
    // plays, at 2.1 s it has been replaced.
    node_->addAnimation(0, "half", false, 0.f);
    play(0.4f);
    EXPECT_EQ(node_->getCurrentAnimationName(), "move");
    play(0.2f);
    EXPECT_EQ(node_->getCurrentAnimationName(), "half");
}

TEST_F(SkeletonTest, QueuedClipsFollowEachOtherAndAPositiveDelayCountsFromTheStart) {
    // On an empty track the first clip starts at once; then each follows the one before.
    node_->addAnimation(0, "half", false, 0.f);
    node_->addAnimation(0, "move", false, 0.f);
    // "half" ends at 0.5 s and "move" starts there, so this delay puts "blink" at 0.75 s. The
    // checks fall at 0.6 s, where "move" plays, and at 0.8 s, 0.05 s into "blink".
    node_->addAnimation(0, "blink", false, 0.25f);
    EXPECT_EQ(node_->getCurrentAnimationName(), "half");
    play(0.6f);
    EXPECT_EQ(node_->getCurrentAnimationName(), "move");
    play(0.2f);
    EXPECT_EQ(node_->getCurrentAnimationName(), "blink");  // 0.25 s into "move"
    EXPECT_NEAR(node_->getCurrent()->getTrackTime(), 0.05f, 1e-5f);
}

TEST_F(SkeletonTest, ALoopQueuedBehindAnotherLoopStartsAfterItsFirstLoop) {
    node_->setAnimation(0, "half", true);
    // The looping "half" would never end by itself, so one pass of 0.5 s is its turn. "move" then
    // gets one pass, from 0.5 to 1.5 s, and at 1.6 s "blink" is playing.
    node_->addAnimation(0, "move", true, 0.f);
    node_->addAnimation(0, "blink", false, 0.f);
    play(0.6f);
    EXPECT_EQ(node_->getCurrentAnimationName(), "move");
    play(1.f);
    EXPECT_EQ(node_->getCurrentAnimationName(), "blink");
}

TEST_F(SkeletonTest, ClearTrackEmptiesItAndLeavesThePose) {
    node_->setAnimation(0, "move", true);
    node_->addAnimation(0, "half", false, 0.f);
    play(0.5f);
    // Takes the queued "half" away too; otherwise the update below could start it.
    node_->clearTrack(0);
    EXPECT_FALSE(node_->getCurrent(0));
    EXPECT_EQ(node_->getCurrentAnimationName(0), "");
    play(1.f);
    // With no clip left to pose the body, it stays where "move" had it at 0.5 s, until the setup
    // pose is asked for.
    EXPECT_FLOAT_EQ(bodyX(), 5.f);
    node_->setToSetupPose();
    EXPECT_FLOAT_EQ(bodyX(), 0.f);
}

TEST_F(SkeletonTest, UnknownAnimationLogsAndLeavesTheTrack) {
    node_->setAnimation(0, "move", true);
    LogCapture logs;
    // A failed lookup returns null and must come before any change to the track, so "move" goes on
    // and nothing is queued.
    EXPECT_FALSE(node_->setAnimation(0, "no such clip", false));
    EXPECT_FALSE(node_->addAnimation(0, "no such clip", false, 0.f));
    EXPECT_TRUE(logs.contains("no such clip"));
    EXPECT_EQ(node_->getCurrentAnimationName(0), "move");
    EXPECT_EQ(node_->getState().queuedCount(0), 0u);
    EXPECT_FLOAT_EQ(node_->getDuration("no such clip"), 0.f);
}

TEST_F(SkeletonTest, TimeScaleSpeedsEveryTrack) {
    node_->setTimeScale(2.f);
    node_->setAnimation(0, "move", false);
    // 0.25 s at a time scale of 2 is 0.5 s of the clip, half of the way to 10.
    play(0.25f);
    EXPECT_FLOAT_EQ(bodyX(), 5.f);
}

// --- pose and queries

TEST_F(SkeletonTest, SetupPoseRestoresBonesAndSlotsSeparately) {
    node_->setAnimation(0, "blink", false);
    // Track 1 is empty, so the clip starts at once and runs beside "blink"; the two key different
    // things, so both show in the pose.
    node_->addAnimation(1, "move", false, 0.f);
    play(0.75f);
    // Clearing keeps the pose: the hand hidden, the body's colour between red and blue, and the
    // body at x 7.5.
    node_->clearTracks();
    node_->setSlotsToSetupPose();
    EXPECT_TRUE(node_->findSlot("hand")->attachment);
    // Green is 0 all along the blend from red to blue, so a full green can only come from the
    // setup colour.
    EXPECT_FLOAT_EQ(node_->findSlot("body")->color.g, 1.f);
    EXPECT_FLOAT_EQ(bodyX(), 7.5f);  // bones untouched
    node_->setBonesToSetupPose();
    EXPECT_FLOAT_EQ(bodyX(), 0.f);
}

TEST(SkeletonBones, WorldPositionScaleAndRotationFollowTheParents) {
    RefPtr<SkeletonAnimation> node = SkeletonAnimation::createWithData(fixtureData(2.f), nullptr);
    Bone* arm = node->findBone("arm");
    ASSERT_TRUE(arm);
    // Valid before any update. At scale 2 the arm's (20, 0) on the body's (0, 10) becomes (40,
    // 20).
    EXPECT_NEAR(arm->getWorldX(), 40.f, 1e-4f);
    EXPECT_NEAR(arm->getWorldY(), 20.f, 1e-4f);
    EXPECT_NEAR(arm->getWorldRotationX(), 90.f, 1e-4f);
    EXPECT_NEAR(arm->getWorldScaleX(), 1.f, 1e-5f);
    EXPECT_FALSE(node->findBone("tail"));
    node->setAnimation(0, "grow", false);
    node->update(1.f);
    // The body's x scale of 3 stretches the offset of its child.
    EXPECT_NEAR(node->findBone("arm")->getWorldX(), 40.f * 3.f, 1e-3f);
    EXPECT_NEAR(node->findBone("arm")->getWorldScaleX(), 2.f, 1e-4f);  // the arm's x axis is the body's y
    std::vector<std::string> names = node->getAnimationNames();
    EXPECT_EQ(names.size(), 8u);
    // This test does not use the fixture class, so it releases its node and drains the pool
    // itself.
    node.reset();
    AutoreleasePool::instance().drain();
}

TEST_F(SkeletonTest, BoundingBoxCoversTheAttachmentsInParentSpaceAndMirrors) {
    // Skeleton space: body x -20..20, y 0..20; the hand (on the arm at (20, 10), turned up,
    // 5 along it) x 15..25, y 10..20.
    node_->setPosition(100.f, 50.f);
    // Both boxes together span x -20..25 and y 0..20; moved by (100, 50), that is 80..125 and
    // 50..70.
    Rect box = node_->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 80.f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 125.f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 50.f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 70.f, 1e-3f);

    // Mirrored, the right edge at 25 becomes the left one at 100 - 25 = 75, and the left edge at
    // -20 becomes 120. The height of 20 halves, so the top is at 60.
    node_->setScale(-1.f, 0.5f);
    box = node_->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 75.f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 120.f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 60.f, 1e-3f);
    // Mirroring swaps the corners, and the box has to put them back in order rather than report a
    // negative width.
    EXPECT_GT(box.size.width, 0.f);

    // At zero scale the box shrinks to the node's position, with no size.
    node_->setScale(0.f);
    EXPECT_EQ(node_->getBoundingBox(), Rect(100.f, 50.f, 0.f, 0.f));
}

// --- files and drawing

namespace {

// The "body" fills its rectangle, "hand" had its empty border cut off, and "turned" is stored
// rotated. The text begins with an empty line, which the parser has to pass over to reach the page
// name.
const char* kAtlas = R"(
fixture.png
size: 64,32
format: RGBA8888
filter: Nearest,Nearest
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 40, 20
  orig: 40, 20
  offset: 0, 0
  index: -1
hand
  rotate: false
  xy: 40, 0
  size: 6, 8
  orig: 10, 10
  offset: 2, 1
  index: -1
turned
  rotate: true
  xy: 50, 0
  size: 4, 4
  orig: 4, 4
  offset: 0, 0
  index: -1
)";

}  // namespace

TEST(SkeletonAtlas, ParsesPagesAndRegionsAndSkipsRotatedOnes) {
    LogCapture logs;
    Atlas atlas;
    ASSERT_TRUE(atlas.parse(kAtlas));
    ASSERT_EQ(atlas.pages().size(), 1u);
    EXPECT_EQ(atlas.pages()[0].file, "fixture.png");
    EXPECT_TRUE(atlas.pages()[0].nearest);
    const AtlasRegion* hand = atlas.findRegion("hand");
    ASSERT_TRUE(hand);
    // The rect is what the page holds; original and offset tell how large the picture was and
    // where the kept pixels belong in it.
    EXPECT_EQ(hand->rect, Rect(40.f, 0.f, 6.f, 8.f));
    EXPECT_EQ(hand->original, Size(10.f, 10.f));
    EXPECT_EQ(hand->offset, Vec2(2.f, 1.f));
    // A rotated region is left out with a log line, while the regions before it stay usable.
    EXPECT_FALSE(atlas.findRegion("turned"));
    EXPECT_TRUE(logs.contains("rotated"));
    // Text with nothing but white space has no page and counts as a failure.
    EXPECT_FALSE(atlas.parse("   \n\n"));
}

TEST(SkeletonFiles, DrawsEachVisibleAttachmentAsAQuadBehindNothingButANegativeZChild) {
    TempDir dir;
    RefPtr<Image> picture(Image::create(64, 32));
    // The same size as the atlas states, so that the regions lie inside the picture.
    ASSERT_TRUE(picture->saveToFile(dir.path() + "/fixture.png"));
    std::string atlasPath = dir.write("fixture.atlas", kAtlas);
    std::string jsonPath = dir.write("fixture.json", kFixture);

    RefPtr<SkeletonAnimation> node = SkeletonAnimation::createWithFile(jsonPath, atlasPath, 1.f);
    node->setColor(Color3B(255, 0, 255));
    node->setOpacity(128);
    RefPtr<Sprite> behind = Sprite::createWithTexture(TextureCache::getInstance()->addImage(dir.path() + "/fixture.png"));
    // The negative z order puts this child's quad ahead of the skeleton's own in the draw list.
    node->addChild(behind, -1);

    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    node->visit(ctx, AffineTransform::identity());
    // One quad for the child, then one for each visible slot in slot order: body, then hand.
    ASSERT_EQ(list.size(), 3u);
    const auto* sprite = std::get_if<QuadCommand>(&list.commands()[0]);
    const auto* body = std::get_if<QuadCommand>(&list.commands()[1]);
    const auto* hand = std::get_if<QuadCommand>(&list.commands()[2]);
    // get_if gives null for any other kind of command, so all three are checked before they are
    // read.
    ASSERT_TRUE(sprite && body && hand);
    EXPECT_EQ(body->texRect, Rect(0.f, 0.f, 40.f, 20.f));
    // The slot is white, so the node's colour and opacity pass through unchanged.
    EXPECT_EQ(body->color, Color4B(255, 0, 255, 128));
    EXPECT_EQ(body->toCanvas.apply(Vec2()), Vec2(-20.f, 0.f));  // lower-left corner of the box
    // The stripped hand: 6 x 8 pixels placed (2, 1) into its 10 x 10 rectangle.
    EXPECT_EQ(hand->size, Size(6.f, 8.f));
    // 128/255 for the slot times 128/255 for the node is about 0.252, which is 64 of 255.
    EXPECT_EQ(hand->color.a, 64);  // slot alpha 0.5 x opacity 0.5
    // In the arm's space the 10 x 10 rectangle is centred at (5, 0), so its corner is (0, -5), and
    // the offset moves the kept pixels to (2, -4). Turned by 90 degrees that is (4, 2), and with
    // the arm at (20, 10) it gives (24, 12).
    Vec2 corner = hand->toCanvas.apply(Vec2());
    EXPECT_NEAR(corner.x, 25.f - 1.f, 1e-4f);  // turned up: the rectangle's y runs along -x
    EXPECT_NEAR(corner.y, 10.f + 2.f, 1e-4f);
    node.reset();
    behind.reset();
    AutoreleasePool::instance().drain();
}

// Names come from the files as they are: an attachment path holding a line break and a NUL once
// forged a trace line ("999 9.999 host SaveImageAndroidJNI FORGED"), an atlas of random bytes put
// control bytes on the terminal. Every name reaches the log (and so the trace) escaped, on one
// line; a well-formed character outside ASCII stays as it is.
TEST(SkeletonFiles, NamesFromTheFilesReachTheLogEscapedOnOneLine) {
    TempDir dir;
    std::string json = kFixture;
    // The doubled backslashes leave JSON escapes in the text. Only the JSON parser turns them into
    // a real line break, a NUL and an escape byte, so the name holds control bytes once it is
    // loaded.
    const std::string forged = "hand\\n999 9.999 host SaveImageAndroidJNI FORGED\\u0000\\u001b[31m";
    // Searching up to the "x" finds the inner "hand", the attachment's key, and not the slot's key
    // of the same name around it. The 6 characters replaced are the name with its quotes.
    json.replace(json.find("\"hand\": { \"x\""), 6, "\"" + forged + "\"");
    // The slot has to name the same attachment, or it would not find it. No atlas region has this
    // name, which is what brings it into the log.
    json.replace(json.find("\"attachment\": \"hand\""), 20, "\"attachment\": \"" + forged + "\"");
    std::string atlas = kAtlas;
    // The literal is split after \xe9 because a hex escape takes every hex digit that follows, and
    // "d" is one. The bytes ff and e9 are not valid UTF-8 here, while c3 a9 is a well-formed
    // character. The region is still marked rotated, so its name gets logged.
    atlas.replace(atlas.find("turned"), 6, "tu\x1b[2Jrn\xff\xe9" "d caf\xc3\xa9");
    RefPtr<Image> picture(Image::create(64, 32));
    ASSERT_TRUE(picture->saveToFile(dir.path() + "/fixture.png"));
    LogCapture logs;
    RefPtr<SkeletonAnimation> node =
        SkeletonAnimation::createWithFile(dir.write("forged.json", json), dir.write("forged.atlas", atlas), 1.f);
    ASSERT_TRUE(node);
    EXPECT_TRUE(logs.contains("FORGED")) << "the attachment without a region is logged";
    // The doubled backslashes stand for the visible escapes expected in the log; the final two
    // bytes are expected as they are.
    EXPECT_TRUE(logs.contains("\\x1b[2Jrn\\xff\\xe9d caf\xc3\xa9")) << "the rotated region, escaped";
    for (const std::string& line : logs.lines()) {
        if (line.find("FORGED") != std::string::npos) {
            // The line break must appear as a backslash and an n on the same line as the rest of
            // the name.
            EXPECT_NE(line.find("\\n999 9.999 host"), std::string::npos) << line;
        }
        // Read as unsigned, since bytes of 0x80 and above could be negative as plain char and
        // would fail the lower limit. 0x7f is the delete character.
        for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "a control byte in: " << line;
    }
    node.reset();
    AutoreleasePool::instance().drain();
}

TEST(SkeletonFiles, MissingOrBrokenFilesGiveAnEmptyNodeAndALogLine) {
    TempDir dir;
    LogCapture logs;
    // The JSON breaks off inside the bones array, and the atlas named below is never written, so
    // both loads fail.
    std::string broken = dir.write("broken.json", "{\"bones\": [");
    RefPtr<SkeletonAnimation> node = SkeletonAnimation::createWithFile(broken, dir.path() + "/none.atlas", 1.f);
    // A node comes back even so, and the calls below show that it can be used like any other: it
    // finds no clip, updates, and draws nothing.
    ASSERT_TRUE(node);
    EXPECT_TRUE(logs.contains("broken.json"));
    EXPECT_TRUE(logs.contains("none.atlas"));
    EXPECT_FALSE(node->setAnimation(0, "walk", true));
    node->update(0.1f);
    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    node->visit(ctx, AffineTransform::identity());
    EXPECT_TRUE(list.empty());
    node.reset();
    AutoreleasePool::instance().drain();
}

// An atlas's page names its picture inside the atlas's folder. A folder named there (the page
// line ".") used to throw out of the file reader on every start; a path reaching outside was
// read. Both are now one log line and the placeholder.
TEST(SkeletonAtlas, PageNamesReachingOutsideTheFolderAreRefused) {
    TempDir dir;
    // The last path goes down into a folder before climbing out, so looking only at how a name
    // begins would not catch it.
    for (const char* page : {".", "/etc/passwd", "../../../../dev/zero", "sub/../../outside.png"}) {
        SCOPED_TRACE(page);
        // Made anew in each pass, so the count of refusals below belongs to this page alone.
        LogCapture logs;
        std::string text = kAtlas;
        text.replace(text.find("fixture.png"), std::string("fixture.png").size(), page);
        Atlas atlas;
        // A refused page name does not fail the load: the page stays in the list and only its
        // texture is replaced.
        ASSERT_TRUE(atlas.loadFile(dir.write("page.atlas", text)));
        ASSERT_EQ(atlas.pages().size(), 1u);
        ASSERT_TRUE(atlas.pages()[0].texture);
        EXPECT_TRUE(atlas.pages()[0].texture->isPlaceholder());
        EXPECT_EQ(logs.count("refused"), 1);
    }
}

// Bones and slots are found by name through a map: 40,000 chained bones (each naming the one
// before as its parent) load at once instead of in quadratic time.
TEST(SkeletonData, ManyChainedBonesLoadInLinearTime) {
    constexpr int kBones = 40000;
    std::string json = "{\"bones\":[{\"name\":\"b0\"}";
    // Each parent is written before its child, so a name is already known when the next bone
    // refers to it.
    for (int i = 1; i < kBones; ++i)
        json += ",{\"name\":\"b" + std::to_string(i) + "\",\"parent\":\"b" + std::to_string(i - 1) + "\"}";
    json += "],\"slots\":[";
    // One slot for each bone, with matching numbers, so a slot's bone index must equal its own
    // index.
    for (int i = 0; i < kBones; ++i) json += std::string(i ? "," : "") + "{\"name\":\"s" + std::to_string(i) + "\",\"bone\":\"b" + std::to_string(i) + "\"}";
    json += "]}";
    std::string error;
    auto data = SkeletonData::parse(json, 1.f, &error);
    ASSERT_TRUE(data) << error;
    ASSERT_EQ(data->bones().size(), size_t(kBones));
    // The last bone is number 39999 and its parent 39998, two less than the count.
    EXPECT_EQ(data->bones().back().parent, kBones - 2);
    EXPECT_EQ(data->findBone("b39999"), kBones - 1);
    EXPECT_EQ(data->findSlot("s123"), 123);
    EXPECT_EQ(data->slots()[777].bone, 777);
    // A name that is not there gives -1, which no real index can be.
    EXPECT_EQ(data->findBone("absent"), -1);
}
