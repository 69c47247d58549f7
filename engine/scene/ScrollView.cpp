/*
 * Moves a container node behind a fixed window in answer to touches, offset calls and a motion
 * timer. Drags, glides and offset changes all go through placeContainer(), which also tells the
 * delegate. On release the last drag step becomes a velocity that stepMotion() wears down, or a
 * glide brings the content back inside its limits. decelerating_ and gliding_ say which motion is
 * running, and the timer unschedules itself once both are false. touchId_ ties the view to one
 * finger at a time, with -1 for none.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/NodeRuntime.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
// Speed kept per frame: from 10 units a frame it takes 59 frames, about a second, to fall below
// kStopSpeed.
constexpr float kDecelerationPerFrame = 0.95f;  // at 60 frames a second
constexpr float kStopSpeed = 0.5f;              // design units a frame
constexpr float kBounceSeconds = 0.15f;
}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createWith<ScrollView>([&](ScrollView& view) { return view.initWithViewSize(viewSize, container); });
}

ScrollView* ScrollView::create() { return create(Size(200.f, 200.f)); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    Node::init();
    // Placed by its lower-left corner, like a layer.
    ignoreAnchorPointForPosition(true);
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // Calls the base version by name, because this class's setContentSize() resizes the container
    // instead of the view.
    Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    static const Size kNone;
    return container_ ? container_->getContentSize() : kNone;
}

void ScrollView::setContainer(Node* container) {
    // Null is ignored, so once the view is initialised it keeps a container.
    if (!container || container == container_) return;
    if (container_) Node::removeChild(container_, true);
    // Set before the add, because the three-argument addChild() compares against container_ to
    // tell the container from ordinary content.
    container_ = container;
    container_->ignoreAnchorPointForPosition(true);
    container_->setAnchorPoint(Vec2(0.f, 0.f));
    // A new container starts at offset (0, 0); the delegate is not told of this change.
    container_->setPosition(Vec2(0.f, 0.f));
    Node::addChild(container_);
}

void ScrollView::addChild(Node* child) { addChild(child, child ? child->getZOrder() : 0); }

void ScrollView::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->getTag() : -1); }

// The shorter overloads fill in the child's own z-order and tag and end up here, where null is
// dropped.
void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    if (child == container_ || !container_) Node::addChild(child, zOrder, tag);
    else container_->addChild(child, zOrder, tag);
}

// --- offsets

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return {};
    const Size& c = container_->getContentSize();
    // A view 200 wide over content 500 wide gives -300. Content narrower than the view gives 0, so
    // it stays at the lower-left corner. The cap at 0 also keeps the lower limit from exceeding
    // the upper one, which std::clamp requires.
    return Vec2(std::min(0.f, viewSize_.width - c.width * container_->getScaleX()),
                std::min(0.f, viewSize_.height - c.height * container_->getScaleY()));
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0.f, 0.f); }

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return Vec2(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y));
}

bool ScrollView::isOutOfBounds() const { return clampOffset(getContentOffset()) != getContentOffset(); }

Vec2 ScrollView::restrictToDirection(Vec2 delta) const {
    if (direction_ == Direction::Vertical) delta.x = 0.f;
    if (direction_ == Direction::Horizontal) delta.y = 0.f;
    return delta;
}

void ScrollView::placeContainer(Vec2 offset) {
    if (!container_) return;
    container_->setPosition(offset);
    // Called even if the offset equals the old one, so a delegate can be notified without any
    // visible movement.
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationSeconds);
        return;
    }
    // Stops any motion, or the next timer step would move the content away from this offset. The
    // timer itself goes at its next step.
    gliding_ = decelerating_ = false;
    placeContainer(bounceable_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // stepMotion() looks at deceleration first, so leaving it on would hold the glide back.
    decelerating_ = false;
    startGlide(bounceable_ ? offset : clampOffset(offset), seconds);
}

// --- motion after release, stepped by a timer while it lasts

void ScrollView::startGlide(Vec2 to, float seconds) {
    // Placing the content at once also keeps a zero duration out of the division in stepMotion().
    if (seconds <= 0.f) {
        gliding_ = false;
        placeContainer(to);
        return;
    }
    gliding_ = true;
    // Starts from wherever the content is now, so a glide that replaces another carries on without
    // a jump.
    glideFrom_ = getContentOffset();
    glideTo_ = to;
    glideTime_ = 0.f;
    glideDuration_ = seconds;
    ensureMotionTimer();
}

void ScrollView::ensureMotionTimer() {
    // A motion may begin while the timer is still running from the last one, so it is scheduled
    // only if absent.
    if (!isScheduled(schedule_selector(ScrollView::stepMotion))) schedule(schedule_selector(ScrollView::stepMotion));
}

void ScrollView::stepMotion(float dt) {
    if (decelerating_) {
        // Velocity is in units per sixtieth of a second, so the step is scaled by elapsed time. A
        // dt of 1/30 counts as 2 frames: the content moves twice the velocity, which then drops to
        // 0.95 squared, about 0.90 of itself.
        const float frames = dt * 60.f;
        Vec2 next = getContentOffset() + velocity_ * frames;
        velocity_ *= std::pow(kDecelerationPerFrame, frames);
        Vec2 clamped = clampOffset(next);
        if (!bounceable_) next = clamped;
        placeContainer(next);
        // Ends when slow or, with bouncing on, at the first step past an end. Without bouncing
        // next equals clamped, so only the speed ends it.
        if (velocity_.length() < kStopSpeed || next != clamped) {
            decelerating_ = false;
            if (isOutOfBounds()) startGlide(clampOffset(getContentOffset()), kBounceSeconds);
        }
    } else if (gliding_) {
        glideTime_ += dt;
        // Capped at 1 so a long frame cannot carry the content past its target.
        float t = std::min(1.f, glideTime_ / glideDuration_);
        // Halfway through the time, 0.75 of the distance is covered.
        float eased = 1.f - (1.f - t) * (1.f - t);  // slows into place
        placeContainer(glideFrom_ + (glideTo_ - glideFrom_) * eased);
        if (t >= 1.f) gliding_ = false;
    }
    // A spring-back started above has set gliding_, so the timer survives to run it.
    if (!decelerating_ && !gliding_) unschedule(schedule_selector(ScrollView::stepMotion));
}

// --- touch

void ScrollView::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!enabled) {
        dragging_ = false;
        touchId_ = -1;
    }
    // A view that is not running is not registered now; onEnter() does it if touches are enabled
    // by then.
    if (!running_) return;
    if (enabled) registerTouch();
    else unregisterTouch();
}

void ScrollView::registerTouch() { NodeRuntime::get().touchDispatcher().addTargetedDelegate(this, 0, false); }

void ScrollView::unregisterTouch() { NodeRuntime::get().touchDispatcher().removeDelegate(this); }

void ScrollView::onEnter() {
    // Registered before the children enter, so the view sees a touch before menus inside it.
    if (touchEnabled_) registerTouch();
    Node::onEnter();
}

void ScrollView::onExit() {
    unregisterTouch();
    dragging_ = false;
    // The end of a tracked touch may not arrive after unregistering, and an id left here would
    // make onTouchBegan() refuse every later touch.
    touchId_ = -1;
    Node::onExit();
}

bool ScrollView::isVisibleUpTheTree() const {
    // A node's own flag says nothing of its parents, so a view inside a hidden one has to be found
    // by walking up.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // A second finger is turned away while one is tracked.
    if (!touchEnabled_ || touchId_ != -1 || !running_ || !isVisibleUpTheTree()) return false;
    // At scale 0 (its own or a parent's) the view covers no point.
    const AffineTransform toWorld = nodeToWorldTransform();
    if (!toWorld.isInvertible()) return false;
    Vec2 local = toWorld.inverse().apply(touch->getLocation());
    if (!Rect(0.f, 0.f, viewSize_.width, viewSize_.height).containsPoint(local)) return false;
    touchId_ = touch->getID();
    dragging_ = true;
    touchMoved_ = false;
    // Touching moving content catches it where it is. If that is past an end, lifting the finger
    // springs it back.
    decelerating_ = gliding_ = false;
    lastMove_ = Vec2();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch->getID() != touchId_ || !dragging_) return;
    if (!touchMoved_) {
        // Only movement along the scroll direction counts: in a vertical view, 10 units across and
        // 3 up measure 3, under the threshold of 7, so the touch is still a tap. The content then
        // moves from the latest step only and does not jump by the distance already covered.
        if (restrictToDirection(touch->getLocation() - touch->getStartLocation()).length() < kDragThreshold) return;
        touchMoved_ = true;
    }
    // The finger moves in world units; the container moves in the view's own units.
    Vec2 now = convertToNodeSpace(touch->getLocation());
    Vec2 before = convertToNodeSpace(touch->getPreviousLocation());
    Vec2 delta = restrictToDirection(now - before);
    Vec2 next = getContentOffset() + delta;
    placeContainer(bounceable_ ? next : clampOffset(next));
    lastMove_ = delta;
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch->getID() != touchId_) return;
    // touchMoved_ is left as it was until the next touch begins, so isTouchMoved() still answers
    // for the finished one.
    touchId_ = -1;
    dragging_ = false;
    if (touchMoved_ && lastMove_.length() >= kStopSpeed) {
        decelerating_ = true;
        // The last step is taken as the distance per frame. A finger that slowed to under 0.5
        // units before lifting causes no glide.
        velocity_ = lastMove_;
        ensureMotionTimer();
    } else if (isOutOfBounds()) {
        startGlide(clampOffset(getContentOffset()), kBounceSeconds);
    }
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (touch->getID() != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    // Unlike a normal release, a cancelled touch never coasts; it only springs back if needed.
    if (isOutOfBounds()) startGlide(clampOffset(getContentOffset()), kBounceSeconds);
}

// --- drawing

void ScrollView::visit(RenderContext& ctx, const AffineTransform& parentToCanvas) {
    // Both early exits come before the push, so every pushed clip is matched by a pop.
    if (!visible_) return;
    if (!clipping_ || !ctx.list) {
        Node::visit(ctx, parentToCanvas);
        return;
    }
    const AffineTransform toCanvas = parentToCanvas * nodeToParentTransform();
    ctx.list->add(PushClipCommand{toCanvas.applyToRect(Rect(0.f, 0.f, viewSize_.width, viewSize_.height))});
    // Given the parent's transform, since Node::visit() applies this node's own; toCanvas above is
    // only for the clip rectangle.
    Node::visit(ctx, parentToCanvas);
    ctx.list->add(PopClipCommand{});
}

}  // namespace engine
