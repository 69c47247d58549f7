/*
 * Draws a textured polygon wherever its Box2D body is. Each factory runs an initialiser through
 * made(), and the picture paths all end in the three-argument initWithTextureBodyOriginal, which
 * reads the outline from the body, fills it and links body and sprite to each other. The body must
 * therefore have its polygon fixture before the sprite is initialised. Lengths are metres on the
 * body's side and design units on the node's, converted here by a factor of 32.
 */
#include "shell/slicing/PolygonSprite.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "shell/slicing/Box2dHelper.h"
#include "shell/kit/KitHelpers.h"
#include "shell/kit/SceneKit.h"

using namespace engine;
using Box2dHelper::kPointsPerMeter;

namespace {

// The && keeps the specific initialiser from running on a node whose plain init() failed.
template <class Init>
PolygonSprite* made(Init&& init) {
    return engine::createWith<PolygonSprite>([&](PolygonSprite& sprite) { return sprite.init() && init(&sprite); });
}

}  // namespace

PolygonSprite* PolygonSprite::spriteWithFile(const std::string& file, b2Body* body, bool original) {
    return made([&](PolygonSprite* s) { return s->initWithFileBodyOriginal(file, body, original); });
}

PolygonSprite* PolygonSprite::spriteWithTexture(Texture2D* texture, b2Body* body, bool original) {
    return made([&](PolygonSprite* s) { return s->initWithTextureBodyOriginal(texture, body, original); });
}

PolygonSprite* PolygonSprite::spriteWithWorld(b2World* world) {
    return made([&](PolygonSprite* s) { return s->initWithWorld(world); });
}

bool PolygonSprite::initWithWorld(b2World* world) {
    (void)world;
    return false;
}

bool PolygonSprite::initWithFileBodyOriginal(const std::string& file, b2Body* body, bool original) {
    if (file.empty()) {
        log("Invalid filename for sprite");
        return false;
    }
    return initWithTextureBodyOriginal(TextureCache::getInstance()->addImage(file), body, original);
}

bool PolygonSprite::initWithTextureBodyOriginal(Texture2D* texture, b2Body* body, bool original,
                                                const Rect& frame) {
    (void)frame;  // the body was placed for the frame; the fill maps the whole sheet
    return initWithTextureBodyOriginal(texture, body, original);
}

bool PolygonSprite::initWithTextureBodyOriginal(Texture2D* texture, b2Body* body, bool original) {
    const b2Fixture* fixture = body ? body->GetFixtureList() : nullptr;
    // Box2D puts new fixtures at the head of the list, so on a body with several this is the one
    // added last. The type test is what makes the cast below valid.
    if (!fixture || fixture->GetType() != b2Shape::e_polygon) {
        log("PolygonSprite: the body has no polygon fixture to draw");
        return false;
    }
    const auto* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
    PointTexts outline;
    for (int i = 0; i < shape->m_count; ++i) {
        const b2Vec2& v = shape->m_vertices[i];
        outline.push_back(pointText(Vec2(v.x * kPointsPerMeter, v.y * kPointsPerMeter)));
    }
    // The body is linked only after the fill succeeds; a failure here leaves body_ as it was.
    if (!initWithMember(outline, texture)) return false;

    body_ = body;
    body_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    uncut_ = original;
    centroid_ = body_->GetLocalCenter();
    sliceEntered_ = false;
    sliceExited_ = false;
    entryPoint_.SetZero();
    exitPoint_.SetZero();
    sliceEntryTime_ = 0.0;
    splurt_.reset();
    return true;
}

b2Body* PolygonSprite::createBody(b2World* world, const b2Vec2& position, float rotation,
                                  const b2Vec2* vertices, int count, float density, float friction,
                                  float restitution) {
    return Box2dHelper::createPolygonBody(world, position, rotation, vertices, count, density, friction,
                                          restitution, 0);
}

namespace {

void setFirstFixtureBits(b2Body* body, uint16_t bits) {
    b2Fixture* fixture = body ? body->GetFixtureList() : nullptr;
    if (!fixture) return;
    // Starting from the current filter keeps its group index. With bits 0 the category and mask
    // test fails against every fixture, though a shared non-zero group is decided before that
    // test.
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = bits;
    filter.maskBits = bits;
    fixture->SetFilterData(filter);
}

}  // namespace

void PolygonSprite::activateCollisions() { setFirstFixtureBits(body_, 1); }
void PolygonSprite::deactivateCollisions() { setFirstFixtureBits(body_, 0); }

void PolygonSprite::setPosition(const Vec2& position) {
    Node::setPosition(position);
    // Drawing reads the body, so moving only the node would change nothing on screen. Box2D does
    // not accept SetTransform during a world step, so contact callbacks must not call this.
    if (body_) body_->SetTransform(b2Vec2(position.x / kPointsPerMeter, position.y / kPointsPerMeter),
                                   body_->GetAngle());
}

void PolygonSprite::setAnchorPoint(const Vec2& anchor) { (void)anchor; }

AffineTransform PolygonSprite::nodeToParentTransform() const {
    if (!body_) return Node::nodeToParentTransform();
    const b2Vec2 place = body_->GetPosition();
    float x = place.x * kPointsPerMeter, y = place.y * kPointsPerMeter;
    const Vec2 anchor = getAnchorPointInPoints();
    if (isIgnoreAnchorPointForPosition()) {
        x += anchor.x;
        y += anchor.y;
    }
    // Box2D turns counter-clockwise, the opposite of the nodes' rotation.
    const float angle = body_->GetAngle();
    const float c = std::cos(angle), s = std::sin(angle);
    // Subtracts the turned anchor so that the anchor point lands on the body's place. At 90
    // degrees (c 0, s 1) an anchor of (10, 0) turns to (0, 10), and y drops by 10.
    if (anchor != Vec2()) {
        x += -c * anchor.x + s * anchor.y;
        y += -s * anchor.x - c * anchor.y;
    }
    return AffineTransform{c, s, -s, c, x, y};
}
