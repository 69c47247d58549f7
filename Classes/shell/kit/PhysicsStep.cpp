/*
 * Wraps one Box2D world in which a body's user data points to the scene node it carries. A frame
 * calls step to move the bodies, then sync to copy their places and turns onto the nodes. Callers
 * speak design units, and the conversion to metres happens here. At most one mouse joint exists at
 * a time; grab, drag, release and destroyBody share its pointer, which is null whenever no drag
 * runs.
 */
#include "shell/kit/PhysicsStep.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace {

constexpr float kDegreesPerRadian = 180.f / 3.14159265358979f;

struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    bool (*accept)(b2Body*) = nullptr;
    b2Body* newest = nullptr;
    const b2World* world = nullptr;

    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* body = fixture->GetBody();
        // The world query only matches bounding boxes, so the exact shape is tested here. Every
        // path returns true to keep the query going, since fixtures do not arrive in order of age.
        if (!fixture->TestPoint(point)) return true;
        if (accept && !accept(body)) return true;
        if (!newest || isNewer(body, newest)) newest = body;
        return true;
    }
    // Box2D keeps its body list newest first.
    bool isNewer(const b2Body* a, const b2Body* b) const {
        // Whichever body the walk meets first is the newer one; the cost grows with the number of
        // bodies.
        for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
            if (body == a) return true;
            if (body == b) return false;
        }
        return false;
    }
};

}  // namespace

PhysicsStepDef defaultPhysicsStepDef() { return PhysicsStepDef{}; }

PhysicsStep::PhysicsStep(const PhysicsStepDef& def) : def_(def), world_(def.gravity) {
    b2BodyDef groundDef;
    ground_ = world_.CreateBody(&groundDef);
}

PhysicsStep::~PhysicsStep() = default;

b2Vec2 PhysicsStep::metres(const engine::Vec2& point) const {
    return {point.x / def_.pointsPerMeter, point.y / def_.pointsPerMeter};
}

engine::Vec2 PhysicsStep::points(const b2Vec2& m) const { return {m.x * def_.pointsPerMeter, m.y * def_.pointsPerMeter}; }

b2Body* PhysicsStep::addNodeBody(engine::Node* node, b2BodyDef bodyDef, const engine::Vec2& at) {
    // The definition is a by-value copy, so the caller's stays unchanged; any position or user
    // data it held is replaced. At 32 units a metre, (64, 96) becomes (2, 3).
    bodyDef.position = metres(at);
    bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(node);
    return world_.CreateBody(&bodyDef);
}

engine::Node* PhysicsStep::nodeOf(const b2Body* body) {
    return body ? reinterpret_cast<engine::Node*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

void PhysicsStep::destroyBody(b2Body* body) {
    if (!body) return;
    // Box2D destroys a body's joints with it: the drag ends when either of its bodies goes.
    if (mouseJoint_ && (mouseJoint_->GetBodyB() == body || mouseJoint_->GetBodyA() == body)) release();
    // The release has to come first: the world frees the joint here, and mouseJoint_ would be left
    // dangling.
    world_.DestroyBody(body);
}

void PhysicsStep::step(float dt) { world_.Step(dt, def_.velocityIterations, def_.positionIterations); }

void PhysicsStep::sync() {
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        engine::Node* node = nodeOf(body);
        // Bodies without a node, such as the ground, are passed over.
        if (!node) continue;
        node->setPosition(points(body->GetPosition()));
        node->setRotation(-body->GetAngle() * kDegreesPerRadian);
    }
}

b2Body* PhysicsStep::bodyAt(const engine::Vec2& point, bool (*accept)(b2Body*)) const {
    PointQuery query;
    query.point = metres(point);
    query.accept = accept;
    query.world = &world_;
    b2AABB box;
    // A box of 2 mm a side around the point is enough to find candidates; PointQuery then tests
    // the point itself.
    const b2Vec2 d(0.001f, 0.001f);
    box.lowerBound = query.point - d;
    box.upperBound = query.point + d;
    world_.QueryAABB(&query, box);
    return query.newest;
}

b2Body* PhysicsStep::bodyWithNodeAt(const engine::Vec2& point, bool (*accept)(b2Body*)) const {
    // Box2D keeps its body list newest first.
    for (b2Body* body = const_cast<b2World&>(world_).GetBodyList(); body; body = body->GetNext()) {
        const engine::Node* node = nodeOf(body);
        if (node && node->getBoundingBox().containsPoint(point) && (!accept || accept(body))) return body;
    }
    return nullptr;
}

bool PhysicsStep::grab(b2Body* body, const engine::Vec2& target, b2Body* anchor) {
    if (!body) return false;
    // Without this the earlier joint would stay in the world, still pulling, with no pointer left
    // to destroy it.
    release();
    if (!anchor) anchor = ground_;
    b2MouseJointDef jointDef;
    jointDef.bodyA = anchor;
    jointDef.bodyB = body;
    // Box2D takes the first target as the gripped point of the body, so the body is pulled only
    // once drag moves the target away.
    jointDef.target = metres(target);
    // A positive fixed force wins; otherwise a 2 kg body at 1000 per kg gets 2000 N.
    jointDef.maxForce = def_.mouseMaxForce > 0.f ? def_.mouseMaxForce : def_.mouseForcePerKg * body->GetMass();
    b2LinearStiffness(jointDef.stiffness, jointDef.damping, def_.mouseFrequencyHz, def_.mouseDampingRatio, anchor,
                      body);
    mouseJoint_ = static_cast<b2MouseJoint*>(world_.CreateJoint(&jointDef));
    // Creating a joint does not wake a body, and a sleeping one would not follow the drag.
    body->SetAwake(true);
    return true;
}

void PhysicsStep::drag(const engine::Vec2& target) {
    if (mouseJoint_) mouseJoint_->SetTarget(metres(target));
}

void PhysicsStep::release() {
    if (!mouseJoint_) return;
    world_.DestroyJoint(mouseJoint_);
    mouseJoint_ = nullptr;
}

b2Body* PhysicsStep::dragged() const { return mouseJoint_ ? mouseJoint_->GetBodyB() : nullptr; }

void PhysicsStep::setDebugDraw(b2Draw* draw) {
    debugDraw_ = draw;
    world_.SetDebugDraw(draw);
}

void PhysicsStep::debugDraw() {
    if (debugDraw_) world_.DebugDraw();
}
