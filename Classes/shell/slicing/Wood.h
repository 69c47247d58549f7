// A wooden plank: a polygon sprite whose body is a box the size of its picture (or of a frame of
// a sprite sheet), centred on the point it is made at.
#pragma once
#include <string>

#include "engine/base/Create.h"
#include "shell/slicing/PolygonSprite.h"

/// The tag every plank carries: it can be cut.
extern int enableCut;

class Wood : public PolygonSprite {
public:
    /// A plank of the whole picture centred on `point`, turned by `rotation` degrees
    /// (counter-clockwise, as the body turns); null when the picture or the body cannot be made.
    static Wood* createWithFileName(b2World* world, const engine::Vec2& point, float rotation,
                                    const std::string& file);
    /// A plank of the named frame of a sheet loaded through TextureHelper.
    static Wood* createWithTexture(b2World* world, engine::Texture2D* texture, const engine::Vec2& point,
                                   float rotation, const std::string& frameName);
    /// The head of the world's body list (the most recently made body); the rest is ignored.
    static b2Body* get_body(b2World* world, const engine::Vec2& point, float rotation, const std::string& file);

    /// As the polygon sprite's, with the rotation in degrees.
    b2Body* createBody(b2World* world, const b2Vec2& position, float rotation, const b2Vec2* vertices,
                       int count, float density, float friction, float restitution) override;

    std::string describe() const override { return "Wood"; }

protected:
    Wood() = default;
    friend struct engine::Construct;
    /// Makes the body for `box` (metres, about the body's origin) placed so that the point
    /// `centre` of the box (design units) lands on `point`, then initialises the sprite on it.
    bool initPlank(b2World* world, const engine::Vec2& point, float rotation, const b2Vec2* box,
                   const engine::Vec2& centre, engine::Texture2D* texture, const std::string& file);
};
