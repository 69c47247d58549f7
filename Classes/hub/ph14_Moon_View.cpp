/*
 * Plays a 12.5 second passage from night to morning that needs no input, then hands over to the
 * shop. The pictures must be built before anything moves, because the cloud drift, the moon and
 * sun sequences and the fade all run on nodes that build() stores in the members. These run side
 * by side and never signal each other; only their time constants keep them in step, so a changed
 * duration has to be carried through the others by hand.
 */
#include "hub/ph14_Moon_View.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/SoundAction.h"
#include "shell/kit/TransitionRoundFade.h"
#include "shell/screens/Routes.h"
#include "shell/platform/demoClass.h"

using namespace engine;

namespace {

// The clouds: start, travel height, first leg.
struct CloudRow {
    Vec2 start;
    // The first leg also changes height, from start.y to this value: the first cloud climbs from
    // 600 to 700, the second stays level at 520, the third sinks from 700 to 600.
    float height;
    float firstLeg;
};
const CloudRow kClouds[3] = {{{880, 600}, 700, 10.f}, {{590, 520}, 520, 20.f}, {{145, 700}, 600, 30.f}};
constexpr float kCloudStart = 0.1f;
constexpr float kCloudFarX = 1200.f, kCloudBackX = -100.f;
constexpr float kCloudLap = 40.f, kCloudJump = 0.01f;
// At 40.01 s a lap this far outlasts the scene. In 12.5 s only the first cloud reaches the far
// side, at 0.1 + 10 = 10.1 s; the others are still on their first legs.
constexpr unsigned kCloudLaps = 200000;

// The voice pairs: night clip, morning clip, their hold.
struct VoiceRow {
    const char* night;
    const char* morning;
    // The night hold runs beside kMoonStay in one Spawn, which lasts as long as its longest
    // member, so a hold above 3.0 would delay the moon's setting.
    float hold;
};
const VoiceRow kVoices[2] = {{"GOOD NIGHT .mp3", "GOOD MORNING .mp3", 1.5f},
                             {"IT'S A NCIE COOL NIGHT.mp3", "IT'S A BRIGHT SUNNY MORNING .mp3", 2.25f}};

const Vec2 kBelowHouse{512, 100};
const Vec2 kMoonUp{512, 500}, kSunUp{512, 400};
constexpr float kMoonDelay = 1.0f, kMoonRise = 1.5f, kMoonStay = 3.0f, kMoonYawnAt = 2.0f, kMoonSet = 1.5f;
// kSunDelay equals the moon's whole run, 1.0 + 1.5 + 3.0 + 1.5 = 7.0, so the sun starts up just as
// the moon is down. Nothing computes it from the moon's constants.
constexpr float kSunDelay = 7.0f, kSunRise = 1.5f, kSunSound = 2.3f;
constexpr float kFadeDelay = 5.5f, kFadeSeconds = 3.0f;
constexpr float kStarsStop = 5.0f;

}  // namespace

// The one-shot timers of the night.
const SceneKit::TimedCall kTimeline[] = {
    {kStarsStop, schedule_selector(ph14_Moon_View::stopStarParticle)},
    {ph14_Moon_View::kShowSeconds, schedule_selector(ph14_Moon_View::levelCall)},
};

bool ph14_Moon_View::init() {
    if (!beginScene(kStart)) return false;
    clearTheDay();
    build();
    driftClouds();
    playTheShow();
    finishScene();  // back key on after 1.5 s, touch on now
    SceneKit::armTimeline(this, kTimeline);
    return true;
}

void ph14_Moon_View::clearTheDay() {
    // The order's customer; the counter girl's outfit and the fitting room's invitation.
    resetSharedState(StateGroup::Order);
    resetSharedState(StateGroup::Outfit);
}

// Everything is added at z 0, so the order of these calls is the drawing order: backgrounds,
// particles, moon and sun, then the houses in front of them, then the clouds. Each night picture
// comes after its day twin and covers it until the fade.
void ph14_Moon_View::build() {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    auto picture = [&](const char* file, const Vec2& at) {
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(Vec2(at.x * f.x, at.y * f.y));
        sprite->setScale(f.x, f.y);
        addChild(sprite, 0);
        return sprite;
    };
    dayBackground = picture("ph14_bg_day.png", {512, 384});
    nightBackground = picture("ph14_bg_night.png", {512, 384});
    skyParticles = ParticleSystem::create("SkyParticle.plist");
    skyParticles->setScale(f.x, f.y);
    addChild(skyParticles, 0);
    starParticles = ParticleSystem::create("Sky_star.plist");
    starParticles->setScale(f.x, f.y);
    addChild(starParticles, 0);
    moonSkeleton = SkeletonAnimation::createWithFile("moon.json", "moon.atlas", 1.f);
    moonSkeleton->setAnimation(0, "idel_yawn", true);
    moonSkeleton->setTimeScale(1.0f);
    moonSkeleton->setPosition(Vec2(kBelowHouse.x * f.x, kBelowHouse.y * f.y));
    moonSkeleton->setScale(0.4f * f.x, 0.45f * f.y);
    addChild(moonSkeleton, 0);
    sunSkeleton = SkeletonAnimation::createWithFile("Sun.json", "Sun.atlas", 1.f);
    sunSkeleton->setAnimation(0, "idel_yawn_1", true);
    sunSkeleton->setTimeScale(1.0f);
    sunSkeleton->setPosition(Vec2(kBelowHouse.x * f.x, kBelowHouse.y * f.y));
    sunSkeleton->setScale(1.5f * f.x, 1.55f * f.y);
    addChild(sunSkeleton, 0);
    dayHouse = picture("ph14_house_day.png", {512, 384});
    nightHouse = picture("ph14_house_night.png", {512, 384});
    for (size_t i = 0; i < 3; ++i) dayClouds[i] = picture("ph14_cloud_day.png", kClouds[i].start);
    for (size_t i = 0; i < 3; ++i) nightClouds[i] = picture("ph14_cloud_night.png", kClouds[i].start);
}

void ph14_Moon_View::driftClouds() {
    for (size_t i = 0; i < 3; ++i) {
        const CloudRow& row = kClouds[i];
        // The day and night twins get the same moves with the same times, so they stay on top of
        // each other and the fade shows no second cloud. The actions are created anew for each
        // sprite, since a running action belongs to one node.
        for (Sprite* cloud : {dayClouds[i], nightClouds[i]}) {
            const Vec2 far(kCloudFarX, row.height), back(kCloudBackX, row.height);
            cloud->runAction(Sequence::create(
                DelayTime::create(kCloudStart), MoveTo::create(row.firstLeg, far), MoveTo::create(kCloudJump, back),
                Repeat::create(Sequence::create(MoveTo::create(kCloudLap, far), MoveTo::create(kCloudJump, back), nullptr),
                               kCloudLaps),
                nullptr));
        }
    }
}

void ph14_Moon_View::playTheShow() {
    // A single draw picks the row, so the good-night and good-morning clips always come from the
    // same pair.
    const VoiceRow& voice = kVoices[engine::arc4random() & 1];
    moonSkeleton->runAction(Sequence::create(
        DelayTime::create(kMoonDelay),
        Spawn::create(SoundAction::create("moon out up.mp3", kMoonRise), MoveTo::create(kMoonRise, kMoonUp), nullptr),
        Spawn::create(SoundAction::create(voice.night, voice.hold), DelayTime::create(kMoonStay),
                      SceneKit::delayed(kMoonYawnAt, CallFunc::create(this, callfunc_selector(ph14_Moon_View::moon_animation1))),
                      nullptr),
        Spawn::create(SoundAction::create("moon come down.mp3", kMoonSet), MoveTo::create(kMoonSet, kBelowHouse), nullptr),
        nullptr));
    // The sound outlasts the 1.5 s rise, so this Spawn takes 2.3 s and the morning clip starts at
    // 9.3 s. With the longer hold it ends at 11.55 s, still ahead of the scene change.
    sunSkeleton->runAction(Sequence::create(
        DelayTime::create(kSunDelay),
        Spawn::create(SoundAction::create("sun out up.mp3", kSunSound), MoveTo::create(kSunRise, kSunUp),
                      CallFunc::create(this, callfunc_selector(ph14_Moon_View::sun_animation1)), nullptr),
        SoundAction::create(voice.morning, voice.hold),
        CallFunc::create(this, callfunc_selector(ph14_Moon_View::sun_animation2)), nullptr));
    // Only the night pictures are faded; the day ones beneath are opaque from the start and simply
    // come into view.
    std::vector<Node*> night{nightBackground, nightHouse};
    for (Sprite* cloud : nightClouds) night.push_back(cloud);
    for (Node* node : night)
        node->runAction(SceneKit::delayed(kFadeDelay, FadeTo::create(kFadeSeconds, 0)));
}

// Queued, not cut in: the looping animation finishes its current pass before the new one takes
// over.
void ph14_Moon_View::moon_animation1() { moonSkeleton->addAnimation(0, "idel_yawn2", true, 0.f); }

void ph14_Moon_View::sun_animation1() { sunSkeleton->addAnimation(0, "idel_yawn_2", true, 0.f); }

// Clearing the track drops the running animation and whatever is queued behind it, so this change
// is immediate, unlike the one in sun_animation1.
void ph14_Moon_View::sun_animation2() {
    sunSkeleton->clearTrack(0);
    sunSkeleton->setAnimation(0, "idel_yawn_1", true);
}

// Ends the emission only; stars already in the sky live out their time.
void ph14_Moon_View::stopStarParticle(float) { starParticles->stopSystem(); }

void ph14_Moon_View::levelCall(float) {
    SceneSwitch::replaceScene(TransitionRoundFade::create(kIrisSeconds, Routes::shop()));
}

void ph14_Moon_View::keyBackClicked() {
    demoClass::QivPromotion_ShowMoreButton();
    // The key can come in the middle of a voice or a rising sound, which would otherwise play on
    // into the shop.
    AudioEngine::getInstance()->stopAllEffects();
    SceneSwitch::replaceScene(Routes::shop());
}

void ph14_Moon_View::onTouchesBegan(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void ph14_Moon_View::onTouchesMoved(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void ph14_Moon_View::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}
