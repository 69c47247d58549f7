// The physics of a step on Box2D, written once: a world at 32 design units a metre, stepped with
// the frame's time step (so a run on the fixed 60 fps clock is the same every time), the nodes
// carried by bodies kept in step with them, picking a body under a point (the newest first), a
// mouse joint that drags a body towards the finger, and a debug-draw hook.
//
//   PhysicsStepDef def = defaultPhysicsStepDef();
//   def.gravity = {0.f, -30.f};
//   physics_ = std::make_unique<PhysicsStep>(def);
//   b2Body* body = physics_->addNodeBody(sprite, bodyDef);   // the sprite rides on the body
//   update(dt):       physics_->step(dt); physics_->sync();
//   touch began:      if (b2Body* b = physics_->bodyAt(touchPoint)) physics_->grab(b, touchPoint + Vec2(0, 35));
//   touch moved:      physics_->drag(touchPoint + Vec2(0, 35));
//   touch ended:      physics_->release();
//
// Box2D 2.4 speaks of a mouse joint's stiffness and damping; the frequency (Hz) and damping ratio
// of the definition go through b2LinearStiffness with the two bodies' masses.
#pragma once
#include <memory>

#include <box2d/box2d.h>

#include "engine/base/Math.h"

namespace engine {
class Node;
}

struct PhysicsStepDef {
    b2Vec2 gravity{0.f, -10.f};
    /// Design units per metre.
    float pointsPerMeter = 32.f;
    int velocityIterations = 10;
    int positionIterations = 10;
    /// The mouse joint: its spring's frequency and damping ratio, and its greatest force per kg
    /// of the body it drags.
    float mouseFrequencyHz = 100.f;
    float mouseDampingRatio = 0.f;
    float mouseForcePerKg = 1000.f;
    /// The mouse joint's greatest force in newtons, whatever the body's mass (0: the per-kg rule).
    float mouseMaxForce = 0.f;
};

/// The defaults above.
PhysicsStepDef defaultPhysicsStepDef();

class PhysicsStep {
public:
    explicit PhysicsStep(const PhysicsStepDef& def);
    ~PhysicsStep();
    PhysicsStep(const PhysicsStep&) = delete;
    PhysicsStep& operator=(const PhysicsStep&) = delete;

    b2World& world() { return world_; }
    const PhysicsStepDef& def() const { return def_; }
    /// A static body at the origin, the anchor of the mouse joint.
    b2Body* ground() { return ground_; }

    /// Design units to metres and back.
    b2Vec2 metres(const engine::Vec2& point) const;
    engine::Vec2 points(const b2Vec2& metres) const;

    /// A body made from `bodyDef` (its position in design units as `at`) that carries `node`
    /// (its user data). The node is not retained: the scene owns it and must destroy the body
    /// before the node goes (destroyBody).
    b2Body* addNodeBody(engine::Node* node, b2BodyDef bodyDef, const engine::Vec2& at);
    /// The node a body carries (null when it carries none).
    static engine::Node* nodeOf(const b2Body* body);
    /// Destroys the body (and the mouse joint when it is one of the joint's two).
    void destroyBody(b2Body* body);

    /// One world step of `dt` seconds with the definition's iterations.
    void step(float dt);
    /// Every body's node takes the body's place (in design units) and its turn (minus the body's
    /// angle, in degrees: the canvas turns clockwise).
    void sync();

    /// The newest body (the last made) one of whose fixtures holds the point; null when none.
    /// `accept` (when given) passes over the bodies it refuses.
    b2Body* bodyAt(const engine::Vec2& point, bool (*accept)(b2Body*) = nullptr) const;
    /// The same by the bounding box of the node a body carries (edges included) rather than by
    /// its fixtures: what the player sees is what a touch picks.
    b2Body* bodyWithNodeAt(const engine::Vec2& point, bool (*accept)(b2Body*) = nullptr) const;

    /// Starts dragging `body` towards `target` (design units) on a mouse joint; a drag already
    /// running is released first. The joint's other body is `anchor` (null: ground()): the
    /// dragged body passes through it while held, as two joined bodies do not collide. False for
    /// a null body.
    bool grab(b2Body* body, const engine::Vec2& target, b2Body* anchor = nullptr);
    /// Moves the drag's target.
    void drag(const engine::Vec2& target);
    /// Ends the drag (the joint is destroyed); nothing when none runs.
    void release();
    b2MouseJoint* mouseJoint() const { return mouseJoint_; }
    b2Body* dragged() const;

    /// Draws the world through `draw` (its flags say what), when one is set; null turns it off.
    void setDebugDraw(b2Draw* draw);
    void debugDraw();

private:
    PhysicsStepDef def_;
    b2World world_;
    b2Body* ground_ = nullptr;
    b2MouseJoint* mouseJoint_ = nullptr;
    b2Draw* debugDraw_ = nullptr;
};
