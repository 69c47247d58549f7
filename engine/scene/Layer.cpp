/*
 * Keeps a window-sized node's touch and back-key registrations in step with its time on screen.
 * The setters record a flag or priority and pass it on at once only while the layer is running.
 * onEnter applies whatever was recorded before, and onExit undoes it. The early return on an
 * unchanged value keeps a repeated setTouchEnabled(true) from registering the layer twice.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Create.h"
#include "engine/scene/NodeRuntime.h"

namespace engine {
namespace {
TouchDispatcher& dispatcher() { return NodeRuntime::get().touchDispatcher(); }
}  // namespace

Layer* Layer::create() {
    return engine::create<Layer>();
}

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(NodeRuntime::get().getWinSize());
    return Node::init();
}

Layer::~Layer() { NodeRuntime::get().removeKeypadDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!running_) return;  // onEnter registers
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterFromTouchDispatcher();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    // The dispatcher is given the priority at registration, so a live layer has to leave and join
    // again. A layer that is off screen or has touch off just keeps the number for its next
    // registration.
    if (running_ && touchEnabled_) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    if (enabled)
        NodeRuntime::get().addKeypadDelegate(this);
    else
        NodeRuntime::get().removeKeypadDelegate(this);
}

void Layer::registerWithTouchDispatcher() { dispatcher().addAllTouchesDelegate(this, touchPriority_); }

void Layer::unregisterFromTouchDispatcher() { dispatcher().removeDelegate(static_cast<AllTouchesDelegate*>(this)); }

void Layer::onEnter() {
    // Register before the children do, so a parent layer is asked before the layers inside it.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) NodeRuntime::get().addKeypadDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterFromTouchDispatcher();
    if (keypadEnabled_) NodeRuntime::get().removeKeypadDelegate(this);
    Node::onExit();
}

}  // namespace engine
