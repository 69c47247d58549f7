#include "engine/director/TransitionScene.h"

#include <algorithm>

#include "engine/director/Director.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    auto* t = new TransitionScene();
    if (!t->initWithDuration(duration, incoming)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    duration_ = duration;
    inScene_ = incoming;
    inScene_->retain();
    // The outgoing scene is whatever is on screen now (an empty one before the first scene).
    outScene_ = Director::getInstance()->getRunningScene();
    if (!outScene_) outScene_ = Scene::create();
    outScene_->retain();
    return inScene_ != outScene_;
}

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

void TransitionScene::hideOutShowIn() {
    inScene_->setVisible(true);
    outScene_->setVisible(false);
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    for (Scene* s : {inScene_, outScene_}) {
        s->setVisible(true);
        s->setPosition(Vec2{});
        s->setScale(1.f);
        s->setRotation(0.f);
    }
    // Like every replace, this takes effect at the start of the next frame.
    Director::getInstance()->replaceThroughHook(inScene_);
}

void TransitionScene::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    Scene* first = incomingOnTop() ? outScene_ : inScene_;
    Scene* second = incomingOnTop() ? inScene_ : outScene_;
    first->visit(ctx, toCanvas);
    second->visit(ctx, toCanvas);
}

void TransitionScene::onEnter() {
    Director::getInstance()->getTouchDispatcher()->suspend();
    Scene::onEnter();
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->resume();
    if (outScene_->isRunning()) outScene_->onExit();
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // A replaced outgoing scene goes with the transition; a pushed-over one stays on the stack.
    const auto& stack = Director::getInstance()->getSceneStack();
    if (std::find(stack.begin(), stack.end(), outScene_) == stack.end()) outScene_->cleanup();
}

}  // namespace engine
