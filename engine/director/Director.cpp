#include "engine/director/Director.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/FrameSink.h"
#include "engine/render/TextureCache.h"
#include "engine/input/Touch.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool isTransition(const Scene* s) { return dynamic_cast<const TransitionScene*>(s) != nullptr; }

bool isInside(const Node* node, const Node* root) {
    for (const Node* n = node; n; n = n->getParent())
        if (n == root) return true;
    return false;
}

NodeRuntime* directorRuntime() { return Director::getInstance(); }
// The nodes find the director through NodeRuntime once this file is part of the program.
[[maybe_unused]] const bool g_runtimeNamed = (NodeRuntime::setProvider(&directorRuntime), true);

}  // namespace

// engine_director's link options name this, so every program that links the director gets this
// file (and the provider above) even when it never calls the director itself.
extern "C" void seamlark_director_anchor() {}

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction may still ask for it.
    static Director* director = new Director();
    return director;
}

Director::Director() = default;

Director::~Director() { teardown(); }

void Director::reset() { getInstance()->teardown(); }

void Director::teardown() {
    for (SceneRequest& r : requests_) {
        if (!r.scene) continue;
        if (!r.scene->isRunning()) r.scene->cleanup();
        r.scene->release();
    }
    requests_.clear();

    if (running_) {
        auto* transition = dynamic_cast<TransitionScene*>(running_);
        if (running_->isRunning()) exitScene(running_, true);
        if (transition) {
            Scene* in = transition->getInScene();
            if (in->isRunning()) exitScene(in, false);
            in->cleanup();
            transition->getOutScene()->cleanup();
        }
    }
    for (Scene* s : stack_) {
        if (s->isRunning()) exitScene(s, false);
        s->cleanup();
    }
    std::vector<Scene*> stack;
    stack.swap(stack_);
    running_ = nullptr;
    for (Scene* s : stack) s->release();

    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    touchDispatcher_.removeAllDelegates();
    while (!touchDispatcher_.isDispatchEnabled()) touchDispatcher_.resume();
    for (auto& [id, touch] : touches_) touch->release();
    touches_.clear();
    keypadLayers_.clear();

    frameHooks_.clear();
    replaceHook_ = nullptr;
    sceneListener_ = nullptr;
    sink_ = nullptr;
    displayStats_ = false;
    paused_ = false;
    interval_ = 1.0 / 60.0;
    totalFrames_ = 0;
    gameTime_ = 0.0;
    frameSize_ = {1024.f, 768.f};
    designSize_ = {1024.f, 768.f};

    // Releasing one object can hand others to the pool; a few rounds empty it.
    for (int round = 0; round < 16 && AutoreleasePool::instance().size() > 0; ++round)
        AutoreleasePool::instance().drain();
}

// --- the scene stack

Scene* Director::getNextScene() const {
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
        if (it->scene) return it->scene;
    return nullptr;
}

void Director::runWithScene(Scene* scene) { pushScene(scene); }

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    requests_.push_back({Request::Push, scene});
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    requests_.push_back({Request::Replace, scene});
}

void Director::popScene() { requests_.push_back({Request::Pop, nullptr}); }

void Director::replaceThroughHook(Scene* scene) {
    if (replaceHook_)
        replaceHook_(scene);
    else
        replaceScene(scene);
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) scene->cleanup();
}

void Director::applySceneRequests() {
    if (requests_.empty()) return;
    Scene* before = running_;
    std::vector<SceneRequest> requests;
    requests.swap(requests_);
    if (stack_.empty()) {
        // The first scene: nothing to settle against, so the requests apply in the order asked.
        for (const SceneRequest& r : requests) apply(r);
    } else {
        // The frame's requests were all asked against the scene on top; they settle in one
        // order (FrameRule.md): the pop (once), then the first replace unless its scene was
        // popped, then the pushes.
        const auto isPop = [](const SceneRequest& r) { return r.kind == Request::Pop; };
        const bool popped = std::any_of(requests.begin(), requests.end(), isPop);
        if (popped) apply({Request::Pop, nullptr});
        bool replaced = false;
        for (const SceneRequest& r : requests) {
            if (r.kind != Request::Replace) continue;
            if (popped)
                drop(r, "a pop asked in the same frame wins");
            else if (replaced)
                drop(r, "the frame's first replace wins");
            else
                apply(r);
            replaced = true;
        }
        for (const SceneRequest& r : requests)
            if (r.kind == Request::Push) apply(r);
    }
    if (running_ != before && sceneListener_) sceneListener_(running_);
}

void Director::drop(const SceneRequest& r, const char* why) {
    log("Director: %s of %s dropped: %s", r.kind == Request::Push ? "push" : "replace",
        r.scene->describe().c_str(), why);
    // A scene that already runs (the incoming scene of a finished transition) leaves; one that
    // never entered drops the timers and actions it armed. A transition takes its incoming
    // scene with it.
    if (std::find(stack_.begin(), stack_.end(), r.scene) == stack_.end()) exitScene(r.scene, true);
    r.scene->release();
}

void Director::apply(const SceneRequest& r) {
    switch (r.kind) {
        case Request::Push:
            // A covered scene leaves (its timers and actions stand still) but stays on the stack.
            // A transition takes the covered scene out itself, when it is done.
            if (running_ && !isTransition(r.scene)) exitScene(running_, false);
            stack_.push_back(r.scene);  // the request's reference moves to the stack
            break;
        case Request::Replace:
            if (stack_.empty()) {
                stack_.push_back(r.scene);
                break;
            }
            if (!isTransition(r.scene)) exitScene(stack_.back(), true);
            stack_.back()->release();
            stack_.back() = r.scene;
            break;
        case Request::Pop:
            if (stack_.empty()) return;
            exitScene(stack_.back(), true);
            stack_.back()->release();
            stack_.pop_back();
            break;
    }
    running_ = stack_.empty() ? nullptr : stack_.back();
    // The incoming scene of a finished transition is already running.
    if (running_ && !running_->isRunning()) enterScene(running_);
}

// --- the frame loop

void Director::mainLoop() {
    ++totalFrames_;
    applySceneRequests();
    scheduler_.beginFrame();
    if (!paused_) {
        const auto dt = static_cast<float>(interval_);
        gameTime_ += interval_;
        actionManager_.update(dt);
        scheduler_.update(dt);
    }
    if (!frameHooks_.empty()) {
        auto hooks = frameHooks_;
        for (auto& [handle, hook] : hooks)
            if (frameHooks_.count(handle)) hook();
    }
    if (sink_) drawFrame();
    AutoreleasePool::instance().drain();
    // What the frame's scenes let go of leaves the texture cache now if it is over its budget, so
    // that a workshop left and the next one come in do not hold their pictures at once.
    TextureCache::getInstance()->endFrame();
}

void Director::drawFrame() {
    drawList_.clear();
    if (running_) {
        RenderContext ctx{&drawList_, AffineTransform::identity()};
        running_->visit(ctx, AffineTransform::identity());
    }
    sink_->drawFrame(drawList_, designSize_);
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0.0) interval_ = seconds;
}

int Director::addFrameHook(std::function<void()> hook) {
    const int handle = nextHookHandle_++;
    frameHooks_.emplace(handle, std::move(hook));
    return handle;
}

void Director::removeFrameHook(int handle) { frameHooks_.erase(handle); }

// --- the window

void Director::setFrameSize(float widthPixels, float heightPixels) {
    if (widthPixels > 0.f && heightPixels > 0.f) frameSize_ = {widthPixels, heightPixels};
}

void Director::setDesignResolutionSize(float width, float height) {
    if (width > 0.f && height > 0.f) designSize_ = {width, height};
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    return {viewPoint.x / getScaleX(), (frameSize_.height - viewPoint.y) / getScaleY()};
}

Vec2 Director::convertToUI(Vec2 designPoint) const {
    return {designPoint.x * getScaleX(), frameSize_.height - designPoint.y * getScaleY()};
}

// --- input

void Director::deliverTouches(TouchDispatcher::Phase phase, const std::vector<int>& ids,
                              const std::vector<Vec2>& designPoints) {
    using Phase = TouchDispatcher::Phase;
    std::vector<Touch*> set;
    const size_t n = std::min(ids.size(), designPoints.size());
    for (size_t i = 0; i < n; ++i) {
        auto it = touches_.find(ids[i]);
        if (phase == Phase::Began) {
            if (it != touches_.end()) {  // a finger that never came up: start afresh
                it->second->release();
                touches_.erase(it);
            }
            auto* touch = new Touch();
            touch->setTouchInfo(ids[i], designPoints[i], convertToUI(designPoints[i]));
            touches_.emplace(ids[i], touch);
            set.push_back(touch);
        } else if (it != touches_.end()) {
            it->second->setTouchInfo(ids[i], designPoints[i], convertToUI(designPoints[i]));
            set.push_back(it->second);
        }
    }
    if (set.empty()) return;
    for (Touch* t : set) t->retain();
    touchDispatcher_.dispatch(phase, set);
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        for (Touch* t : set) {
            auto it = touches_.find(t->getID());
            if (it != touches_.end() && it->second == t) {
                t->release();
                touches_.erase(it);
            }
        }
    }
    for (Touch* t : set) t->release();
}

namespace {
std::vector<Vec2> toDesign(const Director& d, const std::vector<Vec2>& viewPoints) {
    std::vector<Vec2> out;
    out.reserve(viewPoints.size());
    for (Vec2 p : viewPoints) out.push_back(d.convertToGL(p));
    return out;
}
}  // namespace

void Director::touchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints) {
    deliverTouches(TouchDispatcher::Phase::Began, ids, toDesign(*this, viewPoints));
}

void Director::touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints) {
    deliverTouches(TouchDispatcher::Phase::Moved, ids, toDesign(*this, viewPoints));
}

void Director::touchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints) {
    deliverTouches(TouchDispatcher::Phase::Ended, ids, toDesign(*this, viewPoints));
}

void Director::touchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints) {
    deliverTouches(TouchDispatcher::Phase::Cancelled, ids, toDesign(*this, viewPoints));
}

void Director::touchDesign(TouchDispatcher::Phase phase, int id, Vec2 designPoint) {
    deliverTouches(phase, {id}, {designPoint});
}

void Director::addKeypadDelegate(Layer* layer) {
    if (layer && std::find(keypadLayers_.begin(), keypadLayers_.end(), layer) == keypadLayers_.end())
        keypadLayers_.push_back(layer);
}

void Director::removeKeypadDelegate(Layer* layer) { std::erase(keypadLayers_, layer); }

void Director::keyBack() {
    // During a transition the key reaches nobody: neither scene is in charge yet.
    if (!running_ || isTransition(running_) || !touchDispatcher_.isDispatchEnabled()) return;
    std::vector<Layer*> layers = keypadLayers_;
    for (Layer* l : layers) l->retain();
    for (Layer* l : layers) {
        const bool stillOn = std::find(keypadLayers_.begin(), keypadLayers_.end(), l) != keypadLayers_.end();
        if (stillOn && isInside(l, running_)) l->keyBackClicked();
    }
    for (Layer* l : layers) l->release();
}

}  // namespace engine
