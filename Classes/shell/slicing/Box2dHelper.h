// Physics helpers of the polygon slicing kit. Lengths are metres: 32 design units to the metre.
#pragma once
#include <cstdint>

#include <box2d/box2d.h>

namespace Box2dHelper {

/// Design units per metre of the kit's physics.
constexpr float kPointsPerMeter = 32.f;

/// Puts a convex outline's points in counter-clockwise order, in place: sorted by x, the leftmost
/// first, the points below the line from the leftmost to the rightmost next (left to right), then
/// the rightmost, then those above it (right to left).
void arrangeVertices(b2Vec2* vertices, int count);

/// Whether the outline makes a good polygon shape: 3 to 8 points, no edge too short to have a
/// direction, a counter-clockwise area above 0.0001 m^2 and no turn against the first one (convex).
bool areVerticesAcceptable(const b2Vec2* vertices, int count);

/// A dynamic body of one polygon fixture (category 1, every mask bit) in the given collision
/// group; awake, allowed to sleep, enabled, gravity scale 1. The shape is the outline's convex hull
/// with a skin of 0.01 m. An outline that cannot make a shape (fewer than 3 or more than 8 points,
/// or no area) logs one line and answers null.
b2Body* createPolygonBody(b2World* world, const b2Vec2& position, float rotationRadians,
                          const b2Vec2* vertices, int count, float density, float friction,
                          float restitution, int16_t group);

/// As createPolygonBody in group -2: bodies made by it never collide with each other.
b2Body* createBodyX(b2World* world, const b2Vec2& position, float rotationRadians, const b2Vec2* vertices,
                    int count, float density, float friction, float restitution);

}  // namespace Box2dHelper
