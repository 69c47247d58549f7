/*
 * Keeps a tree of reference-counted nodes and carries entering, leaving, transforms and drawing
 * down through it. Adding a child takes one reference, inserts it in draw order and, under a
 * running parent, enters it at once; removal exits a running child and gives the reference back.
 * Transforms are rebuilt from the stored fields on each request, so the setters have nothing to
 * mark stale. Timers and actions live outside the node, are reached through NodeRuntime, and are
 * registered paused while the node is not running.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/RenderTexture.h"

namespace engine {
namespace {

// Ties between children of equal z go to the one added (or re-ordered) first.
uint64_t g_nextArrival = 1;

// The arrival numbers come in as arguments because Node has no public getter for them; the member
// functions that sort can read them.
bool drawsBefore(const Node* a, const Node* b, uint64_t arrivalA, uint64_t arrivalB) {
    if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
    return arrivalA < arrivalB;
}

NodeTimers& scheduler() { return NodeRuntime::get().nodeTimers(); }
NodeActions& actions() { return NodeRuntime::get().nodeActions(); }

// Calls `visit` on a copy of the children, each held for its call: a child's life-cycle call may
// add, remove or release children of the parent.
template <class Visit>
void forEachChildHeld(const std::vector<Node*>& children, Visit&& visit) {
    std::vector<Node*> snapshot = children;
    // All children are retained before the first call, since a call for one child may drop the
    // last other reference to a later one in the snapshot.
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) {
        visit(child);
        child->release();
    }
}

}  // namespace

Node::Node() = default;

Node* Node::create() {
    return engine::create<Node>();
}

bool Node::init() { return true; }

// Children get no exit or cleanup calls here. Their parent pointer is cleared because a child that
// someone else still holds outlives this node and would otherwise point at freed memory.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// --- hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) return;
    if (child->parent_) {
        // A node has one parent; moving it needs an explicit removal first.
        return fail("addChild: %s already has a parent (%s); not added", child->describe().c_str(),
                    child->parent_->describe().c_str());
    }
    // This is the parent's own reference; removal or the parent's destructor gives it back.
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    // The highest number so far puts the child behind its equals: among z values -1, 0, 0, 2 a new
    // child of z 0 lands at index 3.
    child->orderOfArrival_ = g_nextArrival++;
    // Children stay sorted by (z, arrival): a newcomer goes last in its z group.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](Node* a, Node* b) {
        return drawsBefore(a, b, a->orderOfArrival_, b->orderOfArrival_);
    });
    children_.insert(pos, child);
    // The child is already in the list with its parent set, so its enter handlers can look up the
    // parent and siblings.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Looks at direct children only and answers the first match in draw order. Untagged nodes share
// the tag -1, so asking for -1 finds the first of those.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // A null pointer or a node that is not a direct child is ignored.
    if (it == children_.end()) return;
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, timers and actions stay registered but paused by onExit, and go on when the
    // node enters a running parent again.
    if (cleanup) child->cleanup();
    // The exit handlers may have changed the list.
    it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    // The parent is cleared before the release, which may destroy the child.
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is emptied before any handler runs. A handler that removes its own node then finds
    // nothing to remove, so the reference is released once, and children added by a handler go
    // into the new list and stay.
    std::vector<Node*> old;
    old.swap(children_);
    for (Node* child : old) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

// The parent's reference may be the last one, so a caller must hold its own to use the node
// afterwards.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The child leaves the list before its z changes, because the binary search below needs the
    // remaining list to be in order. The parent's reference simply carries over, so there is no
    // retain or release.
    children_.erase(it);
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = g_nextArrival++;
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](Node* a, Node* b) {
        return drawsBefore(a, b, a->orderOfArrival_, b->orderOfArrival_);
    });
    children_.insert(pos, child);
}

// Without a parent the value is only stored; addChild(child) uses it later.
void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        zOrder_ = z;
}

void Node::sortChildrenIfNeeded() {
    if (!childrenNeedSort_) return;
    std::stable_sort(children_.begin(), children_.end(), [](Node* a, Node* b) {
        return drawsBefore(a, b, a->orderOfArrival_, b->orderOfArrival_);
    });
    childrenNeedSort_ = false;
}

// --- transform and geometry

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
// The anchor is a fraction of the content size: (0.5, 0.5) of 100 x 40 gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
void Node::setScaleX(float sx) { scaleX_ = sx; }
void Node::setScaleY(float sy) { scaleY_ = sy; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setSkewX(float degrees) { skewX_ = degrees; }
void Node::setSkewY(float degrees) { skewY_ = degrees; }
void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }

AffineTransform Node::nodeToParentTransform() const {
    // parent = origin + R * S * K * (p - anchor), with R a clockwise rotation, S the per-axis
    // scale and K the skew; a node that ignores its anchor for position has its lower-left
    // corner at the position, so its anchor sits at position + anchor.
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = position_;
    if (ignoreAnchorForPosition_) origin += anchor;

    float cosR = 1.f, sinR = 0.f;
    if (rotation_ != 0.f) {
        // The sign of sinR makes positive angles clockwise: at 90 degrees the x axis (1, 0) maps
        // to (0, -1), pointing down.
        const float r = degreesToRadians(rotation_);
        cosR = std::cos(r);
        sinR = std::sin(r);
    }
    // R * S: columns are the images of the x and y axes.
    AffineTransform m{cosR * scaleX_, -sinR * scaleX_, sinR * scaleY_, cosR * scaleY_, 0.f, 0.f};
    if (skewX_ != 0.f || skewY_ != 0.f) {
        const AffineTransform skew{1.f, std::tan(degreesToRadians(skewY_)),
                                   std::tan(degreesToRadians(skewX_)), 1.f, 0.f, 0.f};
        // Multiplied on the right, the skew acts on a point before scale and rotation do.
        m = m * skew;
    }
    // The translation is still zero here, so this is the anchor after rotation, scale and skew
    // alone. With size 100 x 50, anchor (0.5, 0.5), position (10, 20) and no rotation, it is (50,
    // 25) and the translation becomes (-40, -5); ignoring the anchor for position makes it (10,
    // 20).
    const Vec2 shifted = m.apply(anchor);
    m.tx = origin.x - shifted.x;
    m.ty = origin.y - shifted.y;
    return m;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform is applied first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    const AffineTransform toWorld = nodeToWorldTransform();
    if (!toWorld.isInvertible()) return kNowhere;
    return toWorld.inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// A null touch gives a default Vec2, not kNowhere.
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0.f, 0.f, contentSize_.width, contentSize_.height));
}

// --- life cycle

void Node::onEnter() {
    // Set before the children are entered, so that a child added by a handler enters through
    // addChild. The checks below then skip it if already running, and skip a child that has been
    // taken away meanwhile.
    running_ = true;
    // Timers and actions registered before the node entered wait (paused) until now.
    resumeSchedulerAndActions();
    forEachChildHeld(children_, [this](Node* child) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChildHeld(children_, [this](Node* child) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChildHeld(children_, [this](Node* child) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by one of their handlers is not entered
    // into a node that is leaving.
    running_ = false;
    forEachChildHeld(children_, [this](Node* child) {
        if (child->parent_ == this && child->running_) child->onExit();
    });
}

// Works whether or not the node is running, and reaches the whole subtree through each child's own
// cleanup.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    unscheduleUpdate();
    forEachChildHeld(children_, [](Node* child) { child->cleanup(); });
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node that is not running starts paused; onEnter resumes it.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::numberOfRunningActions() const { return actions().numberOfRunningActionsInTarget(this); }

// --- timers

void Node::scheduleUpdate() { scheduler().scheduleUpdate(this, 0, !running_); }
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }
void Node::update(float) {}

void Node::schedule(SelSchedule selector) { schedule(selector, 0.f, kRepeatForever, 0.f); }

void Node::schedule(SelSchedule selector, float interval) {
    schedule(selector, interval, kRepeatForever, 0.f);
}

void Node::schedule(SelSchedule selector, float interval, unsigned int repeat, float delay) {
    scheduler().schedule(this, selector, interval, repeat, delay, !running_);
}

// A repeat of 0 means no firing after the first, so only the delay matters.
void Node::scheduleOnce(SelSchedule selector, float delay) { schedule(selector, 0.f, 0, delay); }

void Node::unschedule(SelSchedule selector) { scheduler().unschedule(this, selector); }
void Node::unscheduleAllSelectors() { scheduler().unscheduleAllSelectorsForTarget(this); }
bool Node::isScheduled(SelSchedule selector) const { return scheduler().isScheduled(this, selector); }

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- drawing

void Node::visit(RenderContext& ctx, const AffineTransform& parentToCanvas) {
    if (!visible_) return;
    sortChildrenIfNeeded();
    const AffineTransform toCanvas = parentToCanvas * nodeToParentTransform();
    size_t i = 0;
    // Sorting puts negative z values at the front, so this loop stops at the first child of z 0 or
    // more. The index carries on below, after the node's own content; both loops read the size
    // anew each time because drawing may change the list.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(ctx, toCanvas);
    draw(ctx, toCanvas);
    for (; i < children_.size(); ++i) children_[i]->visit(ctx, toCanvas);
}

// Into the innermost begun render texture.
void Node::visit() {
    if (RenderTexture* target = RenderTexture::current()) target->visitNode(this);
}

void Node::draw(RenderContext&, const AffineTransform&) {}

std::string Node::describe() const {
    // The dynamic class name without its namespace, so game classes name themselves.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a string and then
    // freed. On failure the mangled name is used instead.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // For engine::Node the last colons are at index 6, so the name starts at 8 and reads Node.
    if (auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return name;
}

}  // namespace engine
