/*
 * Builds Box2D bodies from positions and sizes in design units, 32 to the metre. Both AddBox forms
 * and AddWall share boxBody, which makes a single box fixture, while AddBodyUsingShapes takes its
 * fixtures from the shared shape cache. The sprite form of AddBox and AddBodyUsingShapes store a
 * node's address in the body's user data as a plain number, which does not keep the node alive.
 */
#include "shell/slicing/PhysicsBodies.h"

#include "shell/slicing/GB2ShapeCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SceneKit.h"
#include "shell/slicing/Box2dHelper.h"

using namespace engine;
using Box2dHelper::kPointsPerMeter;

namespace {

void applyDesignFactors(Node* node) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    node->setScale(f.x, f.y);
}

b2Vec2 metres(float x, float y) { return b2Vec2(x / kPointsPerMeter, y / kPointsPerMeter); }

b2Body* boxBody(b2World* world, b2BodyType type, float x, float y, float halfWidth, float halfHeight,
                float density, float friction, float restitution, bool bullet, uintptr_t userData) {
    if (!world) return nullptr;
    b2BodyDef bodyDef;
    bodyDef.type = type;
    bodyDef.position = metres(x, y);
    bodyDef.userData.pointer = userData;
    b2Body* body = world->CreateBody(&bodyDef);
    if (bullet) body->SetBullet(true);

    b2PolygonShape box;
    // SetAsBox takes half extents, so a halfWidth of 16 gives 0.5 m and a box 1 m wide.
    box.SetAsBox(halfWidth / kPointsPerMeter, halfHeight / kPointsPerMeter);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &box;
    fixtureDef.density = density;
    fixtureDef.friction = friction;
    fixtureDef.restitution = restitution;
    body->CreateFixture(&fixtureDef);
    return body;
}

}  // namespace

b2Body* AddBox(b2World* world, Node* parent, float halfWidth, float halfHeight, float x, float y,
               bool isStatic) {
    (void)parent;
    if (!isStatic) log("dynamic");
    return boxBody(world, isStatic ? b2_staticBody : b2_dynamicBody, x, y, halfWidth, halfHeight, 0.f, 0.2f,
                   0.f, true, 0);
}

b2Body* AddBox(b2World* world, Node* parent, const std::string& file, float x, float y) {
    // Tested before the sprite is made, so a null world leaves no sprite in the parent.
    if (!world) return nullptr;
    Sprite* sprite = Sprite::create(file);
    applyDesignFactors(sprite);
    if (parent) parent->addChild(sprite, 10);
    const Size size = sprite->getContentSize();
    // A 64 x 32 sprite passes half sizes 32 and 16, which become 1 m and 0.5 m.
    return boxBody(world, b2_dynamicBody, x, y, size.width / 2.f, size.height / 2.f, 0.f, 0.2f, 0.f, true,
                   reinterpret_cast<uintptr_t>(sprite));
}

b2Body* AddWall(b2World* world, float halfWidth, float halfHeight, float x, float y) {
    // The density adds no mass, since a static body has none.
    return boxBody(world, b2_staticBody, x, y, halfWidth, halfHeight, 1.f, 1.f, 0.1f, false, 0);
}

b2Body* AddBodyUsingShapes(b2World* world, Node* node, const std::string& shapeFile, const std::string& shapeName,
                           float x, float y, bool isDynamic) {
    if (!world) return nullptr;
    b2BodyDef bodyDef;
    bodyDef.type = isDynamic ? b2_dynamicBody : b2_staticBody;
    // The position is divided by 32 but the shapes by the file's own ptm_ratio, so the two scales
    // agree only when that ratio is 32.
    bodyDef.position = metres(x, y);
    bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(node);
    b2Body* body = world->CreateBody(&bodyDef);
    body->SetBullet(true);
    GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
    // Reads the file on every call and has to come before the lookup by name. Bodies made earlier
    // keep their own copies of the shapes. If the name is unknown, the body is still returned,
    // without fixtures.
    shapes->addShapesWithFile(shapeFile);
    shapes->addFixturesToBody(body, shapeName);
    return body;
}

