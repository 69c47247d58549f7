// The scene-graph node: transform, children, running state, actions and timers.
//
// Coordinates are design units, origin at the lower left, y up; rotation in degrees, clockwise
// positive. Children are placed from the parent's lower-left content corner. Children with z < 0
// draw before their parent, equal z in order of adding; re-ordering a child (even to its own z)
// puts it last in its z group.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/scene/NodeRuntime.h"

namespace engine {

class Action;
class Node;
class Touch;

// (SelSchedule, the timer callback, comes with NodeRuntime.h.)
using SelCallFunc = void (Ref::*)();
using SelCallFuncN = void (Ref::*)(Node*);
using SelMenuHandler = void (Ref::*)(Ref*);

#define schedule_selector(SEL) static_cast<::engine::SelSchedule>(&SEL)
#define callfunc_selector(SEL) static_cast<::engine::SelCallFunc>(&SEL)
#define callfuncN_selector(SEL) static_cast<::engine::SelCallFuncN>(&SEL)
#define menu_selector(SEL) static_cast<::engine::SelMenuHandler>(&SEL)

/// What a node's visit draws into: the frame's draw list and the transform from design space to
/// the canvas being drawn (identity for the screen; a render texture sets its own).
struct RenderContext {
    DrawList* list = nullptr;
    AffineTransform designToCanvas;
};

class Node : public Ref {
public:
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- hierarchy
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    /// Removes the child; with cleanup its actions and timers (and its children's) are dropped.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    /// Sets the child's z and puts it last among the children of that z.
    virtual void reorderChild(Node* child, int zOrder);

    // --- transform and geometry
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float s);
    virtual void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    /// The x scale (the uniform scale when both agree).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    /// Layers and scenes place their lower-left corner at the position (they still scale and
    /// rotate about the anchor).
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    /// Own space to the parent's space (virtual: a node driven by something else, such as a
    /// physics body, answers its own).
    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    /// A point of the world in this node's space. Under a transform that collapses the plane (the
    /// node or a parent at scale 0) no world point lies in the node: the answer is kNowhere.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    /// Where a world point lands in a collapsed node's space: far outside any box the game makes.
    static constexpr Vec2 kNowhere{-1.0e7f, -1.0e7f};
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    /// The axis-aligned box of the transformed content rectangle in the parent's space; visibility
    /// and opacity do not matter, and a node at scale 0 has an empty box at its position.
    virtual Rect getBoundingBox() const;

    // --- appearance
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// 0-255, read back exactly as set; it does not cascade to children.
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    /// A tint that multiplies the node's own colours.
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    // --- identity
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    /// Changes z; inside a parent this re-orders the node among its siblings.
    void setZOrder(int z);
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    // --- life cycle
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Drops the node's actions and timers and those of its children.
    virtual void cleanup();

    // --- actions (run by the director's action manager)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // --- timers (run by the director's scheduler)
    /// `update(dt)` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Every frame.
    void schedule(SelSchedule selector);
    /// Every `interval` seconds (0 = every frame).
    void schedule(SelSchedule selector, float interval);
    /// `repeat` extra firings after the first (a repeat of N fires N + 1 times); kRepeatForever
    /// for no end; the first firing after `delay`.
    void schedule(SelSchedule selector, float interval, unsigned int repeat, float delay);
    /// Once after `delay` seconds (0 = the next frame).
    void scheduleOnce(SelSchedule selector, float delay);
    void unschedule(SelSchedule selector);
    void unscheduleAllSelectors();
    bool isScheduled(SelSchedule selector) const;
    /// Stops this node's timers and actions from advancing (and resumes them).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- drawing
    /// Draws this node and its children (children with z < 0 first) into the context.
    virtual void visit(RenderContext& ctx, const AffineTransform& parentToCanvas);
    /// Draws this node into the innermost begun render texture, with its own transform relative
    /// to its parent (its ancestors are not applied); nothing when no render texture is begun.
    /// (Subclasses overriding the visit above add `using Node::visit;`.)
    void visit();
    /// Draws the node's own content; `toCanvas` maps its own space to the canvas.
    virtual void draw(RenderContext& ctx, const AffineTransform& toCanvas);

    /// A short name of the node's class for traces and test failures.
    virtual std::string describe() const;

    static constexpr unsigned int kRepeatForever = 0xFFFFFFFEu;

protected:
    Node();
    friend struct Construct;
    void sortChildrenIfNeeded();

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    float rotation_ = 0.f;
    float skewX_ = 0.f, skewY_ = 0.f;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    int zOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    void* userData_ = nullptr;
    bool running_ = false;
    bool childrenNeedSort_ = false;
};

}  // namespace engine
