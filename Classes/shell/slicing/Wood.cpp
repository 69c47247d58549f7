/*
 * Makes planks in two steps: the factories work out a box in metres and its centre in design
 * units, then initPlank() creates the body and fills its outline. A whole picture has the body's
 * origin at its bottom-left corner. A sheet frame keeps its sheet coordinates, so there the origin
 * is the sheet's corner and may lie well outside the plank.
 */
#include "shell/slicing/Wood.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "shell/slicing/Box2dHelper.h"
#include "shell/kit/SceneKit.h"
#include "shell/slicing/TextureHelper.h"

using namespace engine;
using Box2dHelper::kPointsPerMeter;

int enableCut = 1;

namespace {

constexpr float kDensity = 2.0f, kFriction = 0.7f, kRestitution = 0.2f;

/// Where the body's origin goes so that the box point `centre` (design units from the origin),
/// turned by `rotation` degrees, lands on `point`: the centre's distance l and its direction,
/// measured from straight down, give the offset (sin a, -cos a) * l.
b2Vec2 bodyPlaceFor(const Vec2& point, float rotation, const Vec2& centre) {
    // For centre (32, 32) and rotation 0, a is -45 degrees and the offset (-32, -32); at 90
    // degrees a is 45 and the offset (32, -32). The quotient cannot tell opposite directions
    // apart, so centre.y must not be negative. The zero test avoids 0 / 0.
    const float l = centre.length();
    if (l == 0.f) return b2Vec2(point.x / kPointsPerMeter, point.y / kPointsPerMeter);
    const float a = degreesToRadians(rotation - radiansToDegrees(std::atan(centre.x / centre.y)));
    return b2Vec2((point.x + std::sin(a) * l) / kPointsPerMeter, (point.y - std::cos(a) * l) / kPointsPerMeter);
}

}  // namespace

b2Body* Wood::createBody(b2World* world, const b2Vec2& position, float rotation, const b2Vec2* vertices,
                         int count, float density, float friction, float restitution) {
    // This overrides a virtual method, so a call through a PolygonSprite pointer to a plank must
    // pass degrees too.
    return PolygonSprite::createBody(world, position, degreesToRadians(rotation), vertices, count, density,
                                     friction, restitution);
}

bool Wood::initPlank(b2World* world, const Vec2& point, float rotation, const b2Vec2* box, const Vec2& centre,
                     Texture2D* texture, const std::string& file) {
    if (!init()) return false;
    b2Body* body = createBody(world, bodyPlaceFor(point, rotation, centre), rotation, box, 4, kDensity,
                              kFriction, kRestitution);
    if (!body) return false;
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    const bool ok = file.empty() ? initWithTextureBodyOriginal(texture, body, true)
                                 : initWithFileBodyOriginal(file, body, true);
    if (!ok) {
        // The world owns the body, so it has to be destroyed here; otherwise a box whose user data
        // points to a discarded sprite would stay in the simulation.
        world->DestroyBody(body);
        setBody(nullptr);
        return false;
    }
    // The global is read once for each plank, so changing it later does not affect planks already
    // made.
    setTag(enableCut);
    return true;
}

Wood* Wood::createWithFileName(b2World* world, const Vec2& point, float rotation, const std::string& file) {
    if (file.empty()) {
        log("Invalid filename for sprite");
        return nullptr;
    }
    const Texture2D* picture = TextureCache::getInstance()->addImage(file);
    const float w = float(picture->getPixelsWide()), h = float(picture->getPixelsHigh());
    // The corners run counter-clockwise from the top left. A 64 by 32 picture gives a box of 2 by
    // 1 metres with its centre at (32, 16) design units.
    const b2Vec2 box[4] = {{0.f, h / kPointsPerMeter}, {0.f, 0.f}, {w / kPointsPerMeter, 0.f},
                           {w / kPointsPerMeter, h / kPointsPerMeter}};
    return engine::createWith<Wood>([&](Wood& wood) {
        return wood.initPlank(world, point, rotation, box, Vec2(w / 2.f, h / 2.f), nullptr, file);
    });
}

Wood* Wood::createWithTexture(b2World* world, Texture2D* texture, const Vec2& point, float rotation,
                              const std::string& frameName) {
    // A frame at x 64, y 96 of size 64 by 32 spans 2 to 4 metres across and 2 to 3 up, with its
    // centre at (96, 80).
    const Rect frame = TextureHelper::shareTextureHelper()->getRectByName(frameName);
    const float x = frame.origin.x, y = frame.origin.y, w = frame.size.width, h = frame.size.height;
    // The frame's rectangle has its y at the top edge, counted up from the sheet's bottom.
    b2Vec2 box[4] = {{x / kPointsPerMeter, y / kPointsPerMeter},
                     {x / kPointsPerMeter, (y - h) / kPointsPerMeter},
                     {(x + w) / kPointsPerMeter, (y - h) / kPointsPerMeter},
                     {(x + w) / kPointsPerMeter, y / kPointsPerMeter}};
    Box2dHelper::arrangeVertices(box, 4);
    return engine::createWith<Wood>([&](Wood& wood) {
        return wood.initPlank(world, point, rotation, box, Vec2(x + w / 2.f, y - h / 2.f), texture, {});
    });
}

b2Body* Wood::get_body(b2World* world, const Vec2& point, float rotation, const std::string& file) {
    (void)point;
    (void)rotation;
    (void)file;
    // The answer depends only on the order of creation, so ask before another body is made. An
    // empty world gives null.
    return world ? world->GetBodyList() : nullptr;
}
