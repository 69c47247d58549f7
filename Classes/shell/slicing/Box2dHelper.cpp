#include "shell/slicing/Box2dHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"

namespace {

float cross(const b2Vec2& a, const b2Vec2& b) { return a.x * b.y - a.y * b.x; }

/// Twice the signed area of the outline (positive counter-clockwise).
float twiceSignedArea(const b2Vec2* vertices, int count) {
    float sum = 0.f;
    for (int i = 0; i < count; ++i) sum += cross(vertices[i], vertices[(i + 1) % count]);
    return sum;
}

/// The 2 x 3 determinant: negative when c lies right of the line from a to b.
float sideOfLine(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return a.x * b.y + b.x * c.y + c.x * a.y - a.y * b.x - b.y * c.x - c.y * a.x;
}

}  // namespace

namespace Box2dHelper {

void arrangeVertices(b2Vec2* vertices, int count) {
    if (!vertices || count < 3) return;
    std::stable_sort(vertices, vertices + count, [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x; });

    // Below the line from the leftmost to the rightmost point the outline runs left to right,
    // above it right to left; the rightmost point joins the two runs.
    std::vector<b2Vec2> arranged(static_cast<size_t>(count));
    const b2Vec2 left = vertices[0], right = vertices[count - 1];
    arranged.front() = left;
    int front = 1, back = count - 1;
    for (int i = 1; i < count - 1; ++i) {
        if (sideOfLine(left, right, vertices[i]) < 0.f) arranged[size_t(front++)] = vertices[i];
        else arranged[size_t(back--)] = vertices[i];
    }
    arranged[size_t(front)] = right;
    std::copy(arranged.begin(), arranged.end(), vertices);
}

bool areVerticesAcceptable(const b2Vec2* vertices, int count) {
    if (!vertices || count < 3 || count > b2_maxPolygonVertices) return false;

    // An edge shorter than this has no usable normal.
    constexpr float kMinEdgeSquared = 1.4210855e-14f;
    for (int i = 0; i < count; ++i) {
        const b2Vec2 edge = vertices[(i + 1) % count] - vertices[i];
        if (edge.LengthSquared() <= kMinEdgeSquared) return false;
    }

    if (twiceSignedArea(vertices, count) * 0.5f <= 0.0001f) return false;

    auto turnAt = [&](int i) {
        const b2Vec2& prev = vertices[(i + count - 1) % count];
        const b2Vec2& here = vertices[i];
        const b2Vec2& next = vertices[(i + 1) % count];
        return cross(here - prev, next - here);
    };
    const float firstTurn = turnAt(0);
    for (int i = 1; i < count; ++i)
        if (firstTurn * turnAt(i) < 0.f) return false;
    return true;
}

b2Body* createPolygonBody(b2World* world, const b2Vec2& position, float rotationRadians,
                          const b2Vec2* vertices, int count, float density, float friction,
                          float restitution, int16_t group) {
    if (!world) return nullptr;
    // Box2D's hull would quietly turn a bad outline into a 1 m box (or divide by a zero area).
    if (!vertices || count < 3 || count > b2_maxPolygonVertices ||
        std::abs(twiceSignedArea(vertices, count)) <= 2.f * b2_epsilon) {
        engine::log("Box2dHelper: an outline of %d points makes no polygon shape; no body made", count);
        return nullptr;
    }

    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position = position;
    bodyDef.angle = rotationRadians;
    bodyDef.awake = true;
    bodyDef.allowSleep = true;
    bodyDef.enabled = true;
    bodyDef.gravityScale = 1.f;
    b2Body* body = world->CreateBody(&bodyDef);

    b2PolygonShape shape;
    shape.Set(vertices, count);
    shape.m_radius = 0.01f;

    b2FixtureDef fixtureDef;
    fixtureDef.shape = &shape;
    fixtureDef.density = density;
    fixtureDef.friction = friction;
    fixtureDef.restitution = restitution;
    fixtureDef.filter.categoryBits = 0x0001;
    fixtureDef.filter.maskBits = 0xFFFF;
    fixtureDef.filter.groupIndex = group;
    body->CreateFixture(&fixtureDef);
    return body;
}

b2Body* createBodyX(b2World* world, const b2Vec2& position, float rotationRadians, const b2Vec2* vertices,
                    int count, float density, float friction, float restitution) {
    return createPolygonBody(world, position, rotationRadians, vertices, count, density, friction,
                             restitution, -2);
}

}  // namespace Box2dHelper
