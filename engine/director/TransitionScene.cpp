#include "engine/director/TransitionScene.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace engine {
namespace {
bool isOnStack(const Scene* scene) {
    const auto& stack = Director::getInstance()->getSceneStack();
    return std::find(stack.begin(), stack.end(), scene) != stack.end();
}
}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    return createWith<TransitionScene>([&](TransitionScene& t) { return t.initWithDuration(duration, incoming); });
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
    if (finished_) {
        inScene_->onEnterTransitionDidFinish();
    } else if (inScene_->isRunning() && !isOnStack(inScene_)) {
        // Abandoned: the incoming scene leaves with the outgoing one.
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // A replaced outgoing scene goes with the transition; a pushed-over one stays on the stack.
    if (!isOnStack(outScene_)) outScene_->cleanup();
    // So does the incoming scene of a transition that never finished.
    if (!finished_ && !isOnStack(inScene_)) inScene_->cleanup();
}

}  // namespace engine
