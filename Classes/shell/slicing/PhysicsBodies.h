// Simple physics bodies at a design point: boxes, walls and bodies from a physics-shape file.
// Lengths are design units / 32 (Box2dHelper::kPointsPerMeter).
#pragma once
#include <string>

#include <box2d/box2d.h>

namespace engine {
class Node;
}

/// A box body (static or dynamic, a bullet) of the half sizes; density 0, friction 0.2.
b2Body* AddBox(b2World* world, engine::Node* parent, float halfWidth, float halfHeight, float x, float y,
               bool isStatic);
/// A dynamic box the size of a picture whose sprite (added to the parent at z 10) is the body's
/// user data.
b2Body* AddBox(b2World* world, engine::Node* parent, const std::string& file, float x, float y);
/// A static box: density 1, friction 1, restitution 0.1.
b2Body* AddWall(b2World* world, float halfWidth, float halfHeight, float x, float y);
/// A bullet body carrying the node, with the fixtures of a named shape of a physics-shape file,
/// read into the shared physics-shape cache (GB2ShapeCache). A file that cannot be read, or a
/// shape it does not name, leaves the body without fixtures (the cache logs the file's faults).
b2Body* AddBodyUsingShapes(b2World* world, engine::Node* node, const std::string& shapeFile,
                           const std::string& shapeName, float x, float y, bool isDynamic);

