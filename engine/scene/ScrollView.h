// A scroll view: a window of `viewSize` onto a larger container node that a finger drags.
//
// The view's position is its lower-left corner. The container's position is the content offset:
// (0, 0) shows the container's lower-left corner (the bottom of a vertical list), and the offset
// runs from (view - content) up to (0, 0). Dragging past an end is allowed when bouncing (the
// view springs back on release), else the offset is clamped. After a drag the content glides on
// and slows down. The view takes single touches as a targeted delegate (priority 0, not
// swallowing) that begin inside it; its children draw clipped to the view unless clipping is off.
#pragma once
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// After every change of the content offset.
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

class ScrollView : public Node, public TouchDelegate {
public:
    enum class Direction { Horizontal, Vertical, Both };

    /// A view of `viewSize` over `container` (a new empty node when null).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    static ScrollView* create();
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    /// The container's size (the scrolled area), not the view's.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }

    /// Moves the container; without bouncing the offset is clamped. Animated offsets glide there
    /// over a short time (or `seconds`).
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    /// The offsets the content may rest at: (view - content scaled) ... (0, 0) on each axis.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounce) { bounceable_ = bounce; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clip) { clipping_ = clip; }
    bool isClippingToBounds() const { return clipping_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }

    /// Children go into the container, except the container itself.
    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    using Node::visit;
    void visit(RenderContext& ctx, const AffineTransform& parentToCanvas) override;

    /// Seconds an animated setContentOffset takes.
    static constexpr float kAnimationSeconds = 0.15f;
    /// How far a finger must move before the touch becomes a drag (taps stay taps).
    static constexpr float kDragThreshold = 7.f;

protected:
    ScrollView() = default;
    friend struct Construct;

private:
    void placeContainer(Vec2 offset);
    Vec2 clampOffset(Vec2 offset) const;
    Vec2 restrictToDirection(Vec2 delta) const;
    bool isOutOfBounds() const;
    void startGlide(Vec2 to, float seconds);
    void stepMotion(float dt);
    void ensureMotionTimer();
    bool isVisibleUpTheTree() const;
    void registerTouch();
    void unregisterTouch();

    Node* container_ = nullptr;  // a child
    Size viewSize_;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool touchEnabled_ = true;
    ScrollViewDelegate* delegate_ = nullptr;

    // the touch being tracked
    int touchId_ = -1;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 lastMove_;  // the last drag step, for the glide after release

    // motion after release: deceleration, then (or instead) a glide to a target offset
    bool decelerating_ = false;
    Vec2 velocity_;
    bool gliding_ = false;
    Vec2 glideFrom_, glideTo_;
    float glideTime_ = 0.f, glideDuration_ = 0.f;
};

}  // namespace engine
