/*
 * Runs the scene change as one sequence of actions on a single sprite: shrink, swap, grow, finish.
 * Creation stores the duration, the incoming scene and the colour; onEnter builds the sprite and
 * starts the sequence, and onExit takes the sprite off by its tag.
 */
#include "shell/kit/TransitionRoundFade.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

TransitionRoundFade* TransitionRoundFade::create(float duration, engine::Scene* scene, const engine::Color3B& color) {
    auto* transition = new TransitionRoundFade();
    transition->initWithDuration(duration, scene, color);
    transition->autorelease();
    return transition;
}

TransitionRoundFade* TransitionRoundFade::create(float duration, engine::Scene* scene) {
    return create(duration, scene, engine::Color3B::black());
}

TransitionRoundFade::~TransitionRoundFade() = default;

bool TransitionRoundFade::initWithDuration(float duration, engine::Scene* scene) {
    return initWithDuration(duration, scene, engine::Color3B::black());
}

bool TransitionRoundFade::initWithDuration(float duration, engine::Scene* scene, const engine::Color3B& color) {
    if (TransitionScene::initWithDuration(duration, scene)) color_ = color;
    return true;
}

void TransitionRoundFade::onEnter() {
    TransitionScene::onEnter();
    // With no incoming scene there is nothing to reveal, so neither the sprite nor the sequence is
    // made.
    if (!inScene_) return;

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* iris = engine::Sprite::create(kIrisPicture);
    iris->setPosition(win.width / 2.f, win.height / 2.f);
    iris->setScale(kIrisOpenScale);
    // The incoming scene stays hidden while the iris closes; hideOutShowIn() in the sequence ends
    // this at the halfway point.
    inScene_->setVisible(false);
    addChild(iris, kIrisZ, kIrisTag);

    // A duration of 1.5 gives two halves of 0.75 s: the swap comes at 0.75 s and finish() at 1.5
    // s.
    const float half = duration_ / 2.f;
    iris->runAction(engine::Sequence::create(
        engine::ScaleTo::create(half, 1.0f),
        engine::CallFunc::create([this] { hideOutShowIn(); }),
        engine::ScaleTo::create(half, kIrisOpenScale),
        engine::CallFunc::create([this] { finish(); })));
}

void TransitionRoundFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kIrisTag, false);
}
