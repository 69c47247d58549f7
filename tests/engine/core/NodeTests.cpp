// Node geometry, ordering, drawing order and life cycle.
#include <cmath>
#include <map>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::ProbeNode;

namespace {

// One row of the bounding box table. The test loop applies the fields to a fresh node without a
// parent, so expected is stated in the same space as position. ignoreAnchor makes position place
// the unscaled lower-left corner instead of the anchor.
struct BoxCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation, skewX;
    bool ignoreAnchor;
    Rect expected;
};

// Compares with a tolerance because turned and skewed boxes come out of float trigonometry. The
// row name is added to each failure, since all rows share the same assertion lines.
void expectRectNear(const Rect& actual, const Rect& expected, const char* name) {
    constexpr float eps = 1e-3f;
    EXPECT_NEAR(actual.origin.x, expected.origin.x, eps) << name;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, eps) << name;
    EXPECT_NEAR(actual.size.width, expected.size.width, eps) << name;
    EXPECT_NEAR(actual.size.height, expected.size.height, eps) << name;
}

class NodeTest : public CoreTest {};

TEST_F(NodeTest, BoundingBoxFollowsTheTransform) {
    // Scaling keeps the anchor fixed: a 20x10 box at scale 2 is 40x20, and half of that back from
    // (100, 50) gives (80, 40). With ignoreAnchor the corner is placed first and scaling still
    // works about the anchor: a 100x50 layer at (10, 20) has its anchor at (60, 45), so at scale 2
    // its corner moves to (60 - 100, 45 - 50) = (-40, -5). Skew x by 45 degrees shifts the top
    // edge by the height, 10, so the width grows from 10 to 20.
    const BoxCase cases[] = {
        {"centred", {100, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 0, 0, false, {90, 45, 20, 10}},
        {"scaled about the anchor", {100, 50}, {0.5f, 0.5f}, {20, 10}, 2, 2, 0, 0, false, {80, 40, 40, 20}},
        {"per-axis scale", {100, 50}, {0, 0}, {20, 10}, 3, 0.5f, 0, 0, false, {100, 50, 60, 5}},
        {"scale 0 is a point at the position", {100, 50}, {0.5f, 0.5f}, {20, 10}, 0, 0, 0, 0, false, {100, 50, 0, 0}},
        {"x scale 0 only", {100, 50}, {0.5f, 0.5f}, {20, 10}, 0, 1, 0, 0, false, {100, 45, 0, 10}},
        {"mirrored", {100, 50}, {0.5f, 0.5f}, {20, 10}, -1, 1, 0, 0, false, {90, 45, 20, 10}},
        {"mirrored off-centre anchor", {100, 50}, {0, 0}, {20, 10}, -1, 1, 0, 0, false, {80, 50, 20, 10}},
        {"quarter turn about the centre", {100, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 90, 0, false, {95, 40, 10, 20}},
        {"quarter turn clockwise about a corner", {100, 50}, {0, 0}, {20, 10}, 1, 1, 90, 0, false, {100, 30, 10, 20}},
        {"eighth turn", {0, 0}, {0.5f, 0.5f}, {10, 10}, 1, 1, 45, 0, false,
         {-7.0710678f, -7.0710678f, 14.142136f, 14.142136f}},
        {"skew x", {5, 5}, {0, 0}, {10, 10}, 1, 1, 0, 45, false, {5, 5, 20, 10}},
        {"layer: lower-left at the position", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, 0, true, {10, 20, 100, 50}},
        {"layer scales about its anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, 0, true, {-40, -5, 200, 100}},
        {"layer squeezed from the top edge", {0, 0}, {0.5f, 1.f}, {1024, 768}, 1, 0.5f, 0, 0, true, {0, 384, 1024, 384}},
    };
    for (const BoxCase& c : cases) {
        auto* n = Node::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        n->setSkewX(c.skewX);
        n->ignoreAnchorPointForPosition(c.ignoreAnchor);
        expectRectNear(n->getBoundingBox(), c.expected, c.name);
    }
}

TEST_F(NodeTest, BoxEdgesCountAsInside) {
    auto* n = Node::create();
    n->setContentSize({20, 10});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition({100, 50});
    // The box spans x 90 to 110 and y 45 to 55; the points below sit on its corners or just past
    // an edge.
    const Rect box = n->getBoundingBox();
    EXPECT_TRUE(box.containsPoint({110, 55}));
    EXPECT_TRUE(box.containsPoint({90, 45}));
    EXPECT_FALSE(box.containsPoint({110.01f, 55}));
    // The two rectangles share only the corner (110, 55), and that already counts as meeting.
    EXPECT_TRUE(box.intersectsRect(Rect(110, 55, 5, 5)));

    n->setScale(0);  // parked: the empty box at its position, which contains no point at all
    EXPECT_EQ(n->getBoundingBox(), Rect(100, 50, 0, 0));
    // With inclusive edges a plain range check would accept this point, as 100 lies between 100
    // and 100, so an empty box has to be turned down separately.
    EXPECT_FALSE(n->getBoundingBox().containsPoint({100, 50}));
    EXPECT_FALSE(n->getBoundingBox().containsPoint({100.5f, 50}));
    EXPECT_FALSE(n->getBoundingBox().containsPoint({0, 0}));
    // ... and meets no rectangle, not even one around its position (nor is met by one).
    EXPECT_FALSE(n->getBoundingBox().intersectsRect(Rect(90, 40, 20, 20)));
    EXPECT_FALSE(Rect(90, 40, 20, 20).intersectsRect(n->getBoundingBox()));
    // This box is 0 wide but still 10 high, from (100, 45), so emptiness must be judged per axis
    // and not by both sizes being 0.
    n->setScale(0, 1);  // one axis at 0 is empty too
    EXPECT_FALSE(n->getBoundingBox().intersectsRect(Rect(90, 40, 20, 20)));
    // Visibility and opacity do not matter.
    n->setScale(1);
    n->setVisible(false);
    n->setOpacity(0);
    EXPECT_TRUE(n->getBoundingBox().containsPoint({100, 50}));
}

// Under a parent at scale 0 a child holds no point: a touch converted into its space lands far
// outside every box, instead of passing through unchanged.
TEST_F(NodeTest, APointConvertedThroughAParentAtScaleZeroLandsNowhere) {
    auto* parent = Node::create();
    parent->setPosition({100, 100});
    auto* child = Node::create();
    child->setContentSize({40, 40});
    parent->addChild(child);
    auto* grandchild = Node::create();
    grandchild->setContentSize({40, 40});
    child->addChild(grandchild);
    // Baseline at scale 1: the child sits at the parent's origin, so only the parent's offset of
    // 100 is taken off.
    EXPECT_EQ(child->convertToNodeSpace({110, 110}), Vec2(10, 10));
    // One zero axis is enough to flatten the transform, which then has no inverse, so both
    // single-axis cases must give the same answer as a full zero.
    for (const Vec2 scale : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)}) {
        parent->setScale(scale.x, scale.y);
        // The grandchild's own parent has a normal scale; the collapse two levels up must still
        // reach it.
        for (const Node* n : {static_cast<Node*>(child), static_cast<Node*>(grandchild)}) {
            const Vec2 p = n->convertToNodeSpace({110, 110});
            EXPECT_EQ(p, Node::kNowhere);
            EXPECT_FALSE(Rect(0, 0, 40, 40).containsPoint(p));
        }
    }
}

TEST_F(NodeTest, ConversionsWalkTheParentChain) {
    auto* parent = Node::create();
    parent->setPosition({100, 100});
    parent->setScale(2);
    auto* child = Node::create();
    child->setPosition({10, 10});
    child->setContentSize({4, 4});
    child->setAnchorPoint({0.5f, 0.5f});
    parent->addChild(child);

    // The child's lower-left corner is at (8, 8) in the parent, (116, 116) in the world.
    const Vec2 world = child->convertToWorldSpace({1, 1});
    // (1, 1) in the child is (9, 9) in the parent; the parent's scale makes it 18 and its position
    // adds 100.
    EXPECT_NEAR(world.x, 118, 1e-4);
    EXPECT_NEAR(world.y, 118, 1e-4);
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
    const Vec2 ar = child->convertToNodeSpaceAR({120, 120});  // the anchor is at (120, 120)
    EXPECT_NEAR(ar.x, 0, 1e-4);
    EXPECT_NEAR(ar.y, 0, 1e-4);
    // The AR variants measure from the anchor instead of the lower-left corner. One unit right of
    // the anchor at (120, 120) is doubled by the parent's scale, giving x 122.
    const Vec2 arWorld = child->convertToWorldSpaceAR({1, 0});
    EXPECT_NEAR(arWorld.x, 122, 1e-4);
    EXPECT_NEAR(arWorld.y, 120, 1e-4);

    // Clockwise rotation: the child's +x axis points down in the parent.
    child->setRotation(90);
    // The same offset (1, 0) now turns into (0, -1) in the parent, which the scale of 2 makes 2
    // units down: y 118. The anchor itself does not move.
    const Vec2 turned = child->convertToWorldSpaceAR({1, 0});
    EXPECT_NEAR(turned.x, 120, 1e-4);
    EXPECT_NEAR(turned.y, 118, 1e-4);
}

// Lists the children in their stored order, reading each tag back as a character. It works only
// for children whose tag was set to a character code.
std::vector<char> namesOf(const Node* parent) {
    std::vector<char> out;
    for (Node* c : parent->getChildren()) out.push_back(static_cast<char>(c->getTag()));
    return out;
}

TEST_F(NodeTest, ChildrenOrderByZThenArrival) {
    auto* parent = Node::create();
    const std::pair<char, int> adds[] = {{'a', 0}, {'b', -1}, {'c', 0}, {'d', 1}, {'e', -1}};
    std::map<char, Node*> byName;
    // The name doubles as the tag, which lets namesOf and the lookups by tag identify each node.
    for (auto [name, z] : adds) {
        byName[name] = Node::create();
        parent->addChild(byName[name], z, name);
    }
    EXPECT_EQ(namesOf(parent), (std::vector<char>{'b', 'e', 'a', 'c', 'd'}));
    parent->reorderChild(byName['a'], 0);  // same z: goes last in its group
    EXPECT_EQ(namesOf(parent), (std::vector<char>{'b', 'e', 'c', 'a', 'd'}));
    // Changing z through the node itself re-sorts the parent's list as well, and the node again
    // arrives last in its new group, after b and e.
    byName['d']->setZOrder(-1);
    EXPECT_EQ(namesOf(parent), (std::vector<char>{'b', 'e', 'd', 'c', 'a'}));
    EXPECT_EQ(parent->getChildByTag('c'), byName['c']);
    parent->removeChildByTag('c');
    EXPECT_EQ(namesOf(parent), (std::vector<char>{'b', 'e', 'd', 'a'}));
}

/// Records the order in which nodes draw.
class DrawProbe : public Node {
public:
    // The log is borrowed, not owned: it must outlive every visit that draws the node.
    static DrawProbe* create(char name, std::string* log) {
        auto* n = new DrawProbe();
        n->init();
        n->name_ = name;
        n->log_ = log;
        n->autorelease();
        return n;
    }
    void draw(RenderContext&, const AffineTransform& toCanvas) override {
        *log_ += name_;
        // Kept so that a test can check the transform after the visit; each draw overwrites the
        // last one.
        lastToCanvas = toCanvas;
    }
    AffineTransform lastToCanvas;

private:
    char name_ = '?';
    std::string* log_ = nullptr;
};

TEST_F(NodeTest, VisitDrawsNegativeZFirstAndSkipsHiddenBranches) {
    std::string log;
    auto* root = DrawProbe::create('P', &log);
    auto* back = DrawProbe::create('b', &log);
    auto* front = DrawProbe::create('f', &log);
    auto* hidden = DrawProbe::create('h', &log);
    auto* underHidden = DrawProbe::create('u', &log);
    // Front is added before back on purpose, so the expected order can come only from z and not
    // from arrival.
    root->addChild(front, 1);
    root->addChild(back, -1);
    root->addChild(hidden, 0);
    hidden->addChild(underHidden);
    hidden->setVisible(false);
    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    root->visit(ctx, AffineTransform::identity());
    // The child at z -1 draws before its parent and the one at z 1 after it. The node under the
    // hidden one is itself visible, so its absence shows that the whole branch is skipped.
    EXPECT_EQ(log, "bPf");

    // The transform handed to draw maps the node's own space to the canvas.
    front->setPosition({10, 20});
    root->setPosition({100, 0});
    root->visit(ctx, AffineTransform::identity());
    // (1, 1) is moved by the node's (10, 20) and then by the root's (100, 0), giving (111, 21).
    const Vec2 p = front->lastToCanvas.apply({1, 1});
    EXPECT_FLOAT_EQ(p.x, 111);
    EXPECT_FLOAT_EQ(p.y, 21);
}

TEST_F(NodeTest, DescribeNamesTheClass) {
    EXPECT_EQ(Node::create()->describe(), "Node");
    EXPECT_EQ(Layer::create()->describe(), "Layer");
    // ProbeNode defines no describe of its own, so the name has to come from the object's runtime
    // type, without its namespace.
    EXPECT_EQ(ProbeNode::create()->describe(), "ProbeNode");
}

/// Counts its life-cycle calls.
class LifeProbe : public Node {
public:
    static LifeProbe* create() {
        auto* n = new LifeProbe();
        n->init();
        n->autorelease();
        return n;
    }
    // Each override must forward to Node, which keeps the running state and passes the call on to
    // the children; without that the child counters would stay at 0.
    void onEnter() override { ++enters; Node::onEnter(); }
    void onExit() override { ++exits; Node::onExit(); }
    void cleanup() override { ++cleanups; Node::cleanup(); }
    int enters = 0, exits = 0, cleanups = 0;
};

TEST_F(NodeTest, RunningStatePropagatesToChildren) {
    // The scene is started before the probes are made, because its frame drains the autorelease
    // pool and would destroy nodes that have no parent yet.
    Scene* scene = startScene();
    auto* parent = LifeProbe::create();
    auto* child = LifeProbe::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);  // joins a running scene: enters at once, with its child
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->enters, 1);

    auto* late = LifeProbe::create();
    parent->addChild(late);
    EXPECT_EQ(late->enters, 1);

    // The test's own reference keeps the subtree valid through both removals, whatever the scene
    // lets go of.
    parent->retain();
    // Passing false makes the subtree exit without cleanup, so it can be added again;
    // removeFromParent below does clean up, and that reaches the child too.
    scene->removeChild(parent, false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->exits, 1);
    EXPECT_EQ(child->cleanups, 0);
    scene->addChild(parent);
    parent->removeFromParent();
    EXPECT_EQ(child->cleanups, 1);
    parent->release();
}

TEST_F(NodeTest, TimersOfANodeWaitUntilItEnters) {
    Scene* scene = startScene();
    auto* n = ProbeNode::create();
    // Without this reference the pool would destroy the node during the frames below, while it has
    // no parent to hold it.
    n->retain();
    n->schedule(schedule_selector(ProbeNode::tickA));
    n->scheduleUpdate();
    // startScene used frame 1, so these are frames 2 to 4, and neither the timer nor the update
    // may run in them.
    frames(3);
    EXPECT_TRUE(n->calls.empty());
    scene->addChild(n);  // between frames 4 and 5: counts from frame 5
    frames(2);
    EXPECT_EQ(n->framesOf("A"), (std::vector<uint64_t>{5, 6}));
    EXPECT_EQ(n->framesOf("update"), (std::vector<uint64_t>{5, 6}));

    // Removed without cleanup: paused, and resumed when it comes back.
    scene->removeChild(n, false);
    // Frames 7 and 8 pass while the node is away, which is why the next firing is in frame 9 and
    // nothing is made up for the gap.
    frames(2);
    EXPECT_EQ(n->framesOf("A").size(), 2u);
    scene->addChild(n);
    frames(1);
    EXPECT_EQ(n->framesOf("A").back(), 9u);

    // Removed with cleanup: its timers are gone for good.
    scene->removeChild(n, true);
    scene->addChild(n);
    frames(2);
    // Still the three firings of frames 5, 6 and 9: entering again resumes paused timers but does
    // not restore removed ones.
    EXPECT_EQ(n->framesOf("A").size(), 3u);
    EXPECT_FALSE(n->isScheduled(schedule_selector(ProbeNode::tickA)));
    n->release();
}

}  // namespace
