/*
 * Builds the parts of the knitting table and runs the movements of the two hands. The class keeps
 * no state: a scene holds the returned sprites and passes the hands back in for each movement. A
 * tap goes through the table made by halves() and becomes a KnitSide, which picks the striking
 * hand, the direction of the motion and the entry in the per-side arrays. shake() and strike() are
 * built from steps that cancel out when run to the end, while calmHands() clears what is running
 * and sets the timer that leads back to idling.
 */
#include "workshops/knitwear/KnitTable.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using SceneKit::SpriteRow;

namespace {

constexpr Vec2 kMid{0.5f, 0.5f};
constexpr SpriteRow kBackground{"PH12_PANAL3_bg.png", {512.f, 384.f}, 0};
// Rows of equal z are drawn in the order listed, so the bowl's shadow has to stay before the bowl
// that covers it.
constexpr SpriteRow kDecoration[] = {
    {"PH12_PANAL2_2.png", {1022.f, 545.f}, 1},
    {"PH12_PANAL2_3.png", {975.f, 676.f}, 1},
    {"PH12_PANAL3_cuter.png", {828.f, 676.f}, 1},
    {"PH12_PANAL2_8.png", {1016.f, 745.f}, 1, {1.f, 1.f}, 255, kMid, -40.f},
    {"PH12_PANAL2_9.png", {-40.f, 450.f}, 1},
    {"PH12_PANAL2_6.png", {1080.f, 120.f}, 1, {1.f, 1.f}, 255, kMid, -68.f},
    {"PH12_PANAL2_7.png", {972.f, 133.f}, 0, {1.f, 1.f}, 255, kMid, -68.f},
    {"PH12_PANAL3_2.png", {872.f, 454.f}, 1},
    {"PH12_PANAL3_3.png", {847.f, 406.f}, 1},
    {"PH12_PANAL3_1.png", {910.f, 414.f}, 1},
    {"PH12_PANAL3_board.png", {136.f, 527.f}, 1},
    {"PH12_PANAL3_BOWL_shadow.png", {509.f, 585.f}, 1},
    {"PH12_PANAL3_BOWL_full.png", {509.f, 585.f}, 1},
};
// Shares the centre of the full bowl at z 1; whatever has a z between the two appears to lie
// inside the bowl.
constexpr SpriteRow kBowlFront{"PH12_PANAL3_BOWL_part_1.png", {509.f, 585.f}, 3};

constexpr const char* kHandFile = "PH12_PANAL3_HAND_hand.png";
constexpr const char* kFingerFile = "ph12_Handpart_2.png";
constexpr Vec2 kRightHandPoint{750.f, -90.f}, kLeftHandPoint{296.f, -90.f};
constexpr int kLeftHandZ = 11, kHandChildZ = 10;
// Needle and finger points are in the coordinates of the hand that holds them, not of the canvas,
// so they move and turn with it.
constexpr Vec2 kRightNeedlePoint{88.f, 563.f}, kLeftNeedlePoint{439.f, 563.f};
constexpr float kRightNeedleTurn = -30.f, kLeftNeedleTurn = 31.f;
constexpr Vec2 kRightFingerPoint{260.f, 348.f}, kLeftFingerPoint{269.f, 348.f};

// Indexed by KnitSide: x 215 lies in the left half and x 830 in the right one, on either side of
// the middle at 512.
constexpr Vec2 kRingPoint[2] = {{215.f, 276.f}, {830.f, 276.f}};
constexpr int kRingZ = 1000;

}  // namespace

Sprite* KnitTable::placeDecoration(Node* layer) {
    Sprite* background = SceneKit::placeSprite(layer, kBackground);
    for (const SpriteRow& row : kDecoration) SceneKit::placeSprite(layer, row);
    return background;
}

Sprite* KnitTable::placeBowlFront(Node* layer) { return SceneKit::placeSprite(layer, kBowlFront); }

KnitTable::Hands KnitTable::placeHands(Node* layer, const char* rightNeedle, const char* leftNeedle, int rightZ) {
    Hands hands{};
    hands.right = SceneKit::placeSprite(layer, {kHandFile, kRightHandPoint, rightZ});
    hands.left = SceneKit::placeSprite(layer, {kHandFile, kLeftHandPoint, kLeftHandZ});
    // The finger piece below is flipped separately, and the left needle has its own point and turn
    // instead of a flip.
    hands.left->setFlipX(true);
    // Created without a parent so that it can be turned first and then attached to its hand.
    hands.rightNeedle = SceneKit::placeSprite(nullptr, {rightNeedle, kRightNeedlePoint, kHandChildZ});
    hands.rightNeedle->setRotation(kRightNeedleTurn);
    hands.right->addChild(hands.rightNeedle, kHandChildZ);
    hands.leftNeedle = SceneKit::placeSprite(nullptr, {leftNeedle, kLeftNeedlePoint, kHandChildZ});
    hands.leftNeedle->setRotation(kLeftNeedleTurn);
    hands.left->addChild(hands.leftNeedle, kHandChildZ);
    // The finger over each needle, added after it so it is drawn over it.
    SceneKit::placeSprite(hands.right, {kFingerFile, kRightFingerPoint, kHandChildZ});
    SceneKit::placeSprite(hands.left, {kFingerFile, kLeftFingerPoint, kHandChildZ})->setFlipX(true);
    return hands;
}

Sprite* KnitTable::placeRing(Node* layer, KnitSide side) {
    Sprite* ring = SceneKit::placeSprite(layer, {"Indication2.png", kRingPoint[int(side)], kRingZ});
    ring->setVisible(false);
    // The pulse (0.6 s a round) runs while the ring is hidden, so a scene only has to switch the
    // visibility.
    ring->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 0.7f), ScaleTo::create(0.3f, 1.0f))));
    return ring;
}

std::array<ParticleSystem*, 2> KnitTable::placeSparkles(Node* layer, const Vec2 (&points)[2]) {
    std::array<ParticleSystem*, 2> sparkles{};
    for (int side = 0; side < 2; ++side) {
        sparkles[side] = ParticleSystem::create("Seamlark_muffler_praticle.plist");
        // These points are design coordinates and the system is not placed through placeSprite, so
        // they are converted here.
        sparkles[side]->setPosition(SceneKit::designFactors().point(points[side]));
        layer->addChild(sparkles[side], 10000);
        sparkles[side]->stopSystem();
    }
    return sparkles;
}

void KnitTable::calmHands(Node* scene, SelSchedule idle, Sprite* rightHand, Sprite* leftHand, float idleAfter) {
    // Drops a start of the idle rocking that is still pending, so repeated calls push it back
    // instead of letting an earlier one fire in the middle of a stitch.
    scene->unschedule(idle);
    for (Sprite* hand : {rightHand, leftHand}) {
        hand->stopAllActions();
        hand->setRotation(0.f);
    }
    scene->scheduleOnce(idle, idleAfter);
}

void KnitTable::idle(Sprite* rightHand, Sprite* leftHand) {
    // RotateTo aims at absolute angles, so the rocking returns to upright in each round and does
    // not drift.
    rightHand->runAction(RepeatForever::create(Sequence::create(RotateTo::create(0.5f, 3.f), RotateTo::create(0.5f, 0.f))));
    leftHand->runAction(RepeatForever::create(Sequence::create(RotateTo::create(0.5f, -3.f), RotateTo::create(0.5f, 0.f))));
}

void KnitTable::shake(KnitSide side, Sprite* rightHand, Sprite* leftHand) {
    const float dir = side == KnitSide::Left ? -1.f : 1.f;  // the way the striking hand reaches
    Sprite* hand = striker(side, rightHand, leftHand);
    Sprite* other = hand == rightHand ? leftHand : rightHand;
    // The two moves cancel out. For the left half dir is -1: the right hand goes by (-60, 25),
    // then by (60, -25).
    hand->runAction(Sequence::create(MoveBy::create(0.2f, Vec2(60.f * dir, 25.f)), MoveBy::create(0.2f, Vec2(-60.f * dir, -25.f))));
    other->runAction(Sequence::create(RotateTo::create(0.2f, 3.f * dir), RotateTo::create(0.2f, 0.f)));
}

void KnitTable::strike(KnitSide side, Sprite* rightHand, Sprite* leftHand, const StrikeRow& row) {
    const float dir = side == KnitSide::Left ? -1.f : 1.f;
    Sprite* hand = striker(side, rightHand, leftHand);
    Sprite* other = hand == rightHand ? leftHand : rightHand;
    // Relative moves that add up to zero: for a left stitch -60 out, then +30 and -30 for each
    // push, then +60 back. A changed distance needs the same change in its counterpart, or the
    // hand creeps a little with every stitch.
    hand->runAction(Sequence::create(
        MoveBy::create(row.reach, Vec2(60.f * dir, 25.f)), DelayTime::create(row.pause),
        Repeat::create(Sequence::create(MoveBy::create(row.pushOut[int(side)], Vec2(-30.f * dir, 0.f)),
                                        MoveBy::create(row.pushBack, Vec2(30.f * dir, 0.f))),
                       row.pushes),
        MoveBy::create(row.reach, Vec2(-60.f * dir, -25.f))));
    // The turns cancel as well. For a right stitch the hand turns to 12, rocks between 8 and 12,
    // and the last step of no duration takes back the 12 degrees and the 10 points at once.
    other->runAction(Sequence::create(
        DelayTime::create(row.otherWait),
        Spawn::create(MoveBy::create(row.lower, Vec2(0.f, -10.f)), RotateBy::create(row.lower, 12.f * dir)),
        DelayTime::create(row.otherPause),
        Repeat::create(Sequence::create(RotateBy::create(row.rock, -4.f * dir), RotateBy::create(row.rock, 4.f * dir)),
                       row.rocks),
        Spawn::create(RotateBy::create(0.f, -12.f * dir), MoveBy::create(0.f, Vec2(0.f, 10.f)))));
}

void KnitTable::squash(Sprite* sprite, Vec2 narrow, Vec2 flat, Vec2 rest) {
    constexpr float kStep = 0.15f;
    // The scales are absolute, so after 0.75 s the sprite ends at rest whatever scale it started
    // from.
    sprite->runAction(Sequence::create(ScaleTo::create(kStep, narrow.x, narrow.y), ScaleTo::create(kStep, flat.x, flat.y),
                                       ScaleTo::create(kStep, narrow.x, narrow.y), ScaleTo::create(kStep, flat.x, flat.y),
                                       ScaleTo::create(kStep, rest.x, rest.y)));
}

SceneKit::HitTable KnitTable::halves(std::function<void(KnitSide)> tap) {
    // The order matters: the second row accepts any point and relies on the first having taken x
    // up to 512. Each row holds its own copy of the callback, so the table can outlive the
    // argument.
    return SceneKit::HitTable{
        {"left half", [](const Vec2& p) { return KnitRules::sideOfTap(p.x) == KnitSide::Left; },
         [tap] { tap(KnitSide::Left); }},
        {"right half", [](const Vec2&) { return true; }, [tap] { tap(KnitSide::Right); }},
    };
}
