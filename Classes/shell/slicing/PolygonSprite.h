// A filled polygon bound to a Box2D body, with the state a slicing game keeps per piece. The
// polygon is the outline of the body's first fixture; the node is drawn wherever the body is
// (its transform comes from the body, not from its own position and rotation).
//
// The world owns the body; the body's user data points back to the sprite. Whoever destroys one
// destroys the other.
#pragma once
#include <string>

#include <box2d/box2d.h>

#include "engine/base/Create.h"
#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "shell/slicing/PRFilledPolygon.h"

class PolygonSprite : public PRFilledPolygon {
public:
    /// Factories (autoreleased); null when the initialiser fails.
    static PolygonSprite* spriteWithFile(const std::string& file, b2Body* body, bool original);
    static PolygonSprite* spriteWithTexture(engine::Texture2D* texture, b2Body* body, bool original);
    /// Kept for the kit's shape: a sprite needs a body, so this always answers null.
    static PolygonSprite* spriteWithWorld(b2World* world);

    /// Loads the picture through the texture cache; an empty name logs "Invalid filename for
    /// sprite" and answers false.
    bool initWithFileBodyOriginal(const std::string& file, b2Body* body, bool original);
    /// The polygon of the body's first fixture, scaled to design units, filled with the texture.
    /// False without a body or when its first fixture is not a polygon.
    bool initWithTextureBodyOriginal(engine::Texture2D* texture, b2Body* body, bool original);
    /// The same; the frame rectangle is the picture's part the caller placed the body for.
    bool initWithTextureBodyOriginal(engine::Texture2D* texture, b2Body* body, bool original,
                                     const engine::Rect& frame);
    virtual bool initWithWorld(b2World* world);

    // The piece's physics and slicing state.
    /// A dynamic body of one polygon fixture (rotation in radians), colliding with everything.
    virtual b2Body* createBody(b2World* world, const b2Vec2& position, float rotation, const b2Vec2* vertices,
                               int count, float density, float friction, float restitution);
    virtual b2Body* getBody() const { return body_; }
    virtual void setBody(b2Body* body) { body_ = body; }
    /// Whether the piece is still whole.
    virtual bool getOriginal() const { return uncut_; }
    virtual void setOriginal(bool uncut) { uncut_ = uncut; }
    /// The body's local centre of mass, in metres.
    virtual b2Vec2 getCentroid() const { return centroid_; }
    virtual void setCentroid(const b2Vec2& centroid) { centroid_ = centroid; }
    virtual bool getSliceEntered() const { return sliceEntered_; }
    virtual void setSliceEntered(bool entered) { sliceEntered_ = entered; }
    virtual bool getSliceExited() const { return sliceExited_; }
    virtual void setSliceExited(bool exited) { sliceExited_ = exited; }
    virtual b2Vec2 getEntryPoint() const { return entryPoint_; }
    virtual void setEntryPoint(const b2Vec2& point) { entryPoint_ = point; }
    virtual b2Vec2 getExitPoint() const { return exitPoint_; }
    virtual void setExitPoint(const b2Vec2& point) { exitPoint_ = point; }
    virtual double getSliceEntryTime() const { return sliceEntryTime_; }
    virtual void setSliceEntryTime(double seconds) { sliceEntryTime_ = seconds; }
    virtual engine::ParticleSystem* getSplurt() const { return splurt_.get(); }
    virtual void setSplurt(engine::ParticleSystem* splurt) { splurt_ = splurt; }

    /// The first fixture collides again (category and mask 1) or no longer (both 0); the group
    /// stays as it was.
    void activateCollisions();
    void deactivateCollisions();

    /// Moves the body too (to the position / 32, keeping its angle).
    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;
    /// The anchor cannot be changed: the outline is drawn about the body's origin.
    void setAnchorPoint(const engine::Vec2& anchor) override;
    /// The body's place and angle (counter-clockwise) in design units.
    engine::AffineTransform nodeToParentTransform() const override;

    std::string describe() const override { return "PolygonSprite"; }

protected:
    PolygonSprite() = default;
    friend struct engine::Construct;

private:
    b2Body* body_ = nullptr;
    bool uncut_ = false;
    b2Vec2 centroid_{0.f, 0.f};
    bool sliceEntered_ = false;
    bool sliceExited_ = false;
    b2Vec2 entryPoint_{0.f, 0.f};
    b2Vec2 exitPoint_{0.f, 0.f};
    double sliceEntryTime_ = 0.0;
    engine::RefPtr<engine::ParticleSystem> splurt_;
};
