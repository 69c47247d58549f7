// The kit's physics step: the same run gives the same places, bodies carry their nodes (turn
// negated), the newest body under a point is picked (by its fixtures or its node's box), the
// mouse joint pulls a body to the finger, passes it through the body it is anchored on and goes
// with either body, and the debug drawing lands in a frame's draw list in design units.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/PhysicsDebugDraw.h"
#include "shell/kit/PhysicsStep.h"

namespace {

// The nodes are autoreleased: the pool is drained after each test.
class PhysicsStepTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
};

// The radius is given in design units and divided by the def's scale, so the default 16 is a
// circle half a metre in radius at 32 points per metre. CreateFixture copies the shape, so the
// local circle may go out of scope. The density of 1 gives the body a mass that grows with its
// area.
b2Body* addBall(PhysicsStep& physics, engine::Node* node, engine::Vec2 at, float radius = 16.f) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = physics.addNodeBody(node, def, at);
    b2CircleShape circle;
    circle.m_radius = radius / physics.def().pointsPerMeter;
    body->CreateFixture(&circle, 1.f);
    return body;
}

// Builds a world of its own on each call, so two calls share no bodies and can be compared. Five
// balls start at (200, 400), (230, 440) and so on up to (320, 560), above a floor that drops from
// y 100 at x 0 to y 60 at x 1024, so they roll after they land.
std::vector<engine::Vec2> fallAndRoll(int steps) {
    PhysicsStep physics(defaultPhysicsStepDef());
    b2BodyDef floorDef;
    b2Body* floor = physics.world().CreateBody(&floorDef);
    b2EdgeShape edge;
    // A two-sided edge stops bodies from above and below, so the order of the two end points does
    // not matter.
    edge.SetTwoSided(physics.metres({0.f, 100.f}), physics.metres({1024.f, 60.f}));
    floor->CreateFixture(&edge, 0.f);
    std::vector<engine::RefPtr<engine::Node>> nodes;
    for (int i = 0; i < 5; ++i) {
        nodes.push_back(engine::Node::create());
        addBall(physics, nodes.back().get(), {200.f + 30.f * float(i), 400.f + 40.f * float(i)});
    }
    for (int i = 0; i < steps; ++i) physics.step(1.f / 60.f);
    // The places are read from the nodes, not from the bodies, so the sync has to come after the
    // last step and before the loop below.
    physics.sync();
    std::vector<engine::Vec2> places;
    for (const auto& node : nodes) places.push_back(node->getPosition());
    return places;
}

TEST_F(PhysicsStepTest, TheSameStepsGiveTheSamePlaces) {
    // 240 steps of 1/60 s are four seconds of play, which covers the fall as well as the contacts
    // between balls and floor.
    const auto first = fallAndRoll(240), second = fallAndRoll(240);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << i;
        // The lowest ball starts at y 400 and the others higher, so a place below 400 shows that a
        // ball went down from its own start. Without this, two runs in which nothing moved would
        // also compare equal.
        EXPECT_LT(first[i].y, 400.f) << "it fell";
    }
}

TEST_F(PhysicsStepTest, ANodeTakesItsBodysPlaceAndTheTurnNegated) {
    PhysicsStep physics(defaultPhysicsStepDef());
    engine::RefPtr<engine::Node> node = engine::Node::create();
    b2Body* body = addBall(physics, node.get(), {320.f, 64.f});
    // Box2D takes radians and counts counterclockwise as positive. A quarter turn of pi/2 must
    // therefore reach the node as -90 degrees, while the position is passed back unchanged.
    body->SetTransform(body->GetPosition(), 3.14159265f / 2.f);
    physics.sync();
    EXPECT_FLOAT_EQ(node->getPositionX(), 320.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 64.f);
    EXPECT_NEAR(node->getRotation(), -90.f, 1e-3f);
    EXPECT_EQ(PhysicsStep::nodeOf(body), node.get());
}

TEST_F(PhysicsStepTest, ThePickTakesTheNewestBodyUnderThePoint) {
    PhysicsStep physics(defaultPhysicsStepDef());
    engine::RefPtr<engine::Node> a = engine::Node::create(), b = engine::Node::create();
    b2Body* older = addBall(physics, a.get(), {500.f, 500.f}, 30.f);
    b2Body* newer = addBall(physics, b.get(), {510.f, 500.f}, 30.f);
    // The older circle spans x 470 to 530 and the newer one 480 to 540 at this height. So 505 lies
    // in both and the newer wins, while 475 lies only in the older.
    EXPECT_EQ(physics.bodyAt({505.f, 500.f}), newer);
    EXPECT_EQ(physics.bodyAt({475.f, 500.f}), older);
    EXPECT_EQ(physics.bodyAt({100.f, 100.f}), nullptr);
    // The filter sees body positions in metres: 500 / 32 = 15.625 passes the limit of 15.8 and 510
    // / 32 = 15.94 does not. A refused body must not end the search, so the pick falls through to
    // the older one.
    EXPECT_EQ(physics.bodyAt({505.f, 500.f}, [](b2Body* body) { return body->GetPosition().x < 15.8f; }), older);
}

TEST_F(PhysicsStepTest, TheMouseJointPullsTheBodyToTheFingerAndGoesWithItsBody) {
    PhysicsStepDef def = defaultPhysicsStepDef();
    // Without gravity the joint is the only thing that moves the ball, so it can settle on the
    // target instead of sagging below it.
    def.gravity = {0.f, 0.f};
    PhysicsStep physics(def);
    engine::RefPtr<engine::Node> node = engine::Node::create();
    b2Body* body = addBall(physics, node.get(), {200.f, 200.f});
    ASSERT_TRUE(physics.grab(body, {200.f, 200.f}));
    // The drag only moves the joint's target; the ball travels during the steps that follow, here
    // one second to cover 200 units across and 100 up.
    physics.drag({400.f, 300.f});
    for (int i = 0; i < 60; ++i) physics.step(1.f / 60.f);
    physics.sync();
    EXPECT_NEAR(node->getPositionX(), 400.f, 2.f);
    EXPECT_NEAR(node->getPositionY(), 300.f, 2.f);
    EXPECT_EQ(physics.dragged(), body);
    // Box2D destroys a body's joints along with the body, so the kit has to forget its joint
    // pointer here, or the later drag and release would use a dead joint.
    physics.destroyBody(body);
    EXPECT_EQ(physics.mouseJoint(), nullptr);
    EXPECT_EQ(physics.dragged(), nullptr);
    physics.drag({0.f, 0.f});  // nothing to drag: no harm
    physics.release();
    EXPECT_FALSE(physics.grab(nullptr, {0.f, 0.f}));
}

// Makes a body straight in the world, with no node tied to it. A b2BodyDef is static unless told
// otherwise, so the wall does not fall and its density of 0 does not matter.
b2Body* addWallBody(PhysicsStep& physics, engine::Vec2 at, engine::Vec2 half) {
    b2BodyDef def;
    def.position = physics.metres(at);
    b2Body* wall = physics.world().CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half sizes in metres, converted here at a fixed 32 points per metre, so the
    // def behind the physics step must use that scale. Half sizes of (200, 8) give 6.25 by 0.25
    // metres.
    box.SetAsBox(half.x / 32.f, half.y / 32.f);
    wall->CreateFixture(&box, 0.f);
    return wall;
}

// Held on a joint anchored on one shelf, a ball dragged down passes through that shelf and comes
// to rest on the one below it.
TEST_F(PhysicsStepTest, AHeldBodyPassesThroughTheBodyItsJointIsAnchoredOn) {
    PhysicsStepDef def = defaultPhysicsStepDef();
    def.mouseMaxForce = 5000.f;
    PhysicsStep physics(def);
    // The shelves fill y 292 to 308 and y 92 to 108, and the ball starts above both at y 400.
    b2Body* upper = addWallBody(physics, {300.f, 300.f}, {200.f, 8.f});
    addWallBody(physics, {300.f, 100.f}, {200.f, 8.f});
    engine::RefPtr<engine::Node> node = engine::Node::create();
    b2Body* ball = addBall(physics, node.get(), {300.f, 400.f});
    // The third argument is the body the joint is anchored on. Contact is dropped only between the
    // two bodies of the joint, so the lower shelf still stops the ball.
    ASSERT_TRUE(physics.grab(ball, {300.f, 400.f}, upper));
    EXPECT_FLOAT_EQ(physics.mouseJoint()->GetMaxForce(), 5000.f) << "the force whatever the mass";
    // The target lies under the lower shelf, so the joint keeps pressing the ball against it. With
    // a radius of 16 on a top side at 108, the ball rests near y 124, between the two limits
    // checked below.
    physics.drag({300.f, 50.f});
    for (int i = 0; i < 120; ++i) physics.step(1.f / 60.f);
    physics.sync();
    EXPECT_LT(node->getPositionY(), 300.f) << "through the shelf it hangs from";
    EXPECT_GT(node->getPositionY(), 100.f) << "not through the other";
    physics.destroyBody(upper);
    EXPECT_EQ(physics.mouseJoint(), nullptr) << "the drag ends with its anchor";
}

TEST_F(PhysicsStepTest, ThePickByTheNodesBoxTakesWhatTheFixturesMiss) {
    PhysicsStep physics(defaultPhysicsStepDef());
    engine::RefPtr<engine::Node> square = engine::Node::create();
    square->setContentSize({60.f, 60.f});
    square->setAnchorPoint({0.5f, 0.5f});
    b2Body* body = addBall(physics, square.get(), {500.f, 500.f}, 30.f);
    // The pick by box uses the node's place, so the node must first be moved to its body at (500,
    // 500). Its box then spans 470 to 530 both ways.
    physics.sync();
    // The point is 27 off the centre on both axes, about 38.2 away and so beyond the radius of 30,
    // yet within the box's half size of 30.
    const engine::Vec2 corner{527.f, 527.f};  // in the box, outside the circle
    EXPECT_EQ(physics.bodyAt(corner), nullptr);
    EXPECT_EQ(physics.bodyWithNodeAt(corner), body);
    EXPECT_EQ(physics.bodyWithNodeAt({540.f, 500.f}), nullptr);
    EXPECT_EQ(physics.bodyWithNodeAt(corner, [](b2Body*) { return false; }), nullptr);
}

TEST_F(PhysicsStepTest, TheDebugDrawingLandsInTheFramesDrawListInDesignUnits) {
    PhysicsStep physics(defaultPhysicsStepDef());
    PhysicsDebugDraw draw(physics.def().pointsPerMeter);
    draw.SetFlags(b2Draw::e_shapeBit);
    physics.setDebugDraw(&draw);
    addWallBody(physics, {320.f, 64.f}, {64.f, 32.f});
    engine::RefPtr<engine::Node> node = engine::Node::create();
    addBall(physics, node.get(), {320.f, 200.f});
    physics.step(1.f / 60.f);
    physics.debugDraw();
    ASSERT_FALSE(draw.shapes().empty());
    // The wall reaches left to 320 - 64 = 256 and the ball only to 320 - 16 = 304, so the smallest
    // x belongs to the wall.
    float left = 1e9f;
    for (const engine::ShapePrimitive& shape : draw.shapes())
        for (const engine::Vec2& p : shape.points) left = std::min(left, p.x);
    EXPECT_NEAR(left, 256.f, 1.f) << "the box's left side, in design units";
    engine::DrawList list;
    engine::RenderContext ctx{&list, engine::AffineTransform::identity()};
    // Shapes gather in the debug drawer until the flush, which hands them over as a single command
    // and leaves the drawer empty for the next drawing.
    draw.flush(ctx, engine::AffineTransform::identity());
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(draw.shapes().empty());
    // The count is taken from the command because the drawer's own list has just been emptied.
    const size_t shapesOnly = std::get<engine::ShapeCommand>(list.commands().front()).shapes.size();
    draw.SetFlags(PhysicsDebugDraw::kEverything);  // with boxes, pairs and centres of mass
    physics.debugDraw();
    EXPECT_GT(draw.shapes().size(), shapesOnly);
}

}  // namespace
