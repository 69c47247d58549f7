// The kit's physics step: the same run gives the same places, bodies carry their nodes (turn
// negated), the newest body under a point is picked, the mouse joint pulls a body to the finger
// and goes with its body.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "shell/kit/PhysicsStep.h"

namespace {

// The nodes are autoreleased: the pool is drained after each test.
class PhysicsStepTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
};

b2Body* addBall(PhysicsStep& physics, engine::Node* node, engine::Vec2 at, float radius = 16.f) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = physics.addNodeBody(node, def, at);
    b2CircleShape circle;
    circle.m_radius = radius / physics.def().pointsPerMeter;
    body->CreateFixture(&circle, 1.f);
    return body;
}

std::vector<engine::Vec2> fallAndRoll(int steps) {
    PhysicsStep physics(defaultPhysicsStepDef());
    b2BodyDef floorDef;
    b2Body* floor = physics.world().CreateBody(&floorDef);
    b2EdgeShape edge;
    edge.SetTwoSided(physics.metres({0.f, 100.f}), physics.metres({1024.f, 60.f}));
    floor->CreateFixture(&edge, 0.f);
    std::vector<engine::RefPtr<engine::Node>> nodes;
    for (int i = 0; i < 5; ++i) {
        nodes.push_back(engine::Node::create());
        addBall(physics, nodes.back().get(), {200.f + 30.f * float(i), 400.f + 40.f * float(i)});
    }
    for (int i = 0; i < steps; ++i) physics.step(1.f / 60.f);
    physics.sync();
    std::vector<engine::Vec2> places;
    for (const auto& node : nodes) places.push_back(node->getPosition());
    return places;
}

TEST_F(PhysicsStepTest, TheSameStepsGiveTheSamePlaces) {
    const auto first = fallAndRoll(240), second = fallAndRoll(240);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << i;
        EXPECT_LT(first[i].y, 400.f) << "it fell";
    }
}

TEST_F(PhysicsStepTest, ANodeTakesItsBodysPlaceAndTheTurnNegated) {
    PhysicsStep physics(defaultPhysicsStepDef());
    engine::RefPtr<engine::Node> node = engine::Node::create();
    b2Body* body = addBall(physics, node.get(), {320.f, 64.f});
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
    EXPECT_EQ(physics.bodyAt({505.f, 500.f}), newer);
    EXPECT_EQ(physics.bodyAt({475.f, 500.f}), older);
    EXPECT_EQ(physics.bodyAt({100.f, 100.f}), nullptr);
    EXPECT_EQ(physics.bodyAt({505.f, 500.f}, [](b2Body* body) { return body->GetPosition().x < 15.8f; }), older);
}

TEST_F(PhysicsStepTest, TheMouseJointPullsTheBodyToTheFingerAndGoesWithItsBody) {
    PhysicsStepDef def = defaultPhysicsStepDef();
    def.gravity = {0.f, 0.f};
    PhysicsStep physics(def);
    engine::RefPtr<engine::Node> node = engine::Node::create();
    b2Body* body = addBall(physics, node.get(), {200.f, 200.f});
    ASSERT_TRUE(physics.grab(body, {200.f, 200.f}));
    physics.drag({400.f, 300.f});
    for (int i = 0; i < 60; ++i) physics.step(1.f / 60.f);
    physics.sync();
    EXPECT_NEAR(node->getPositionX(), 400.f, 2.f);
    EXPECT_NEAR(node->getPositionY(), 300.f, 2.f);
    EXPECT_EQ(physics.dragged(), body);
    physics.destroyBody(body);
    EXPECT_EQ(physics.mouseJoint(), nullptr);
    EXPECT_EQ(physics.dragged(), nullptr);
    physics.drag({0.f, 0.f});  // nothing to drag: no harm
    physics.release();
    EXPECT_FALSE(physics.grab(nullptr, {0.f, 0.f}));
}

}  // namespace
