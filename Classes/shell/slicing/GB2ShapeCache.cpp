/*
 * Reads named sets of collision shapes from property lists and puts them on Box2D bodies as
 * fixtures. addShapesWithFile parses a file, tests each material and shape before Box2D sees it,
 * and keeps the result by name in shapeObjects_; addFixturesToBody looks the name up there, so the
 * file has to be read first. Stored shapes are already in metres, so a later file with another
 * ratio leaves bodies under other names as they were.
 */
#include "shell/slicing/GB2ShapeCache.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"
#include "shell/slicing/Box2dHelper.h"

using engine::log;
using engine::PlistValue;

namespace {

bool finite(float v) { return std::isfinite(v); }

/// The material and filter a fixture dictionary gives every shape it makes; false (with the
/// reason) when a value is one the physics library cannot take.
bool readMaterial(const PlistValue& dict, b2FixtureDef& def, std::string& why) {
    def.friction = dict.getFloat("friction");
    def.density = dict.getFloat("density");
    def.restitution = dict.getFloat("restitution");
    def.isSensor = dict["isSensor"].asInteger() != 0;
    // The casts keep the low 16 bits, so a mask of 65535 or of -1 becomes 0xFFFF.
    def.filter.categoryBits = static_cast<uint16_t>(dict["filter_categoryBits"].asInteger());
    def.filter.maskBits = static_cast<uint16_t>(dict["filter_maskBits"].asInteger());
    def.filter.groupIndex = static_cast<int16_t>(dict["filter_groupIndex"].asInteger());
    // By now def holds the values even when they are refused, so a caller must drop it on false.
    if (!finite(def.friction) || !finite(def.density) || !finite(def.restitution)) {
        why = "its material is not finite";
        return false;
    }
    // A NaN would pass these comparisons, which is why the finite test comes first.
    if (def.density < 0.f || def.friction < 0.f) {
        why = "its density or friction is below 0";
        return false;
    }
    return true;
}

// The ratio must be above 0, which addShapesWithFile checks before it converts a point. At ratio
// 32, (64, 16) becomes (2, 0.5).
b2Vec2 metres(const engine::Vec2& p, float ratio) { return b2Vec2(p.x / ratio, p.y / ratio); }

}  // namespace

// The object is a function-local static, so callers must not delete it.
GB2ShapeCache* GB2ShapeCache::sharedGB2ShapeCache() {
    static GB2ShapeCache cache;
    return &cache;
}

bool GB2ShapeCache::acceptablePolygon(const std::vector<b2Vec2>& points, std::string* why) {
    // Gives every test below a one-line exit; the reason is written only when the caller passed a
    // string.
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    const int count = static_cast<int>(points.size());
    // The count and finite tests come first because the later ones rely on them: a NaN distance,
    // for example, would not compare as too close.
    if (count < 3 || count > b2_maxPolygonVertices) return refuse("not 3 to 8 points");
    for (const b2Vec2& p : points)
        if (!finite(p.x) || !finite(p.y)) return refuse("a point is not finite");
    // The library welds points closer than half its linear slop and then needs three left.
    const float weld = b2_linearSlop * b2_linearSlop;
    // Compares every pair, not just neighbours, against a full slop, which is stricter than the
    // library. At the default slop of 0.005 m, points 0.004 m apart are refused though it would
    // weld only below 0.0025 m.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (b2DistanceSquared(points[size_t(i)], points[size_t(j)]) <= weld)
                return refuse("two points lie on each other");
    // Order matters here: (0,0), (1,0), (0,1) has area 0.5 and passes, while the same points
    // listed clockwise have area -0.5 and are refused.
    if (!Box2dHelper::areVerticesAcceptable(points.data(), count))
        return refuse("not a convex counter-clockwise outline with area");
    return true;
}

void GB2ShapeCache::addShapesWithFile(const std::string& file) {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.noteAssetRequest(file);
    std::string why;
    const auto bytes = files.readFile(files.fullPathForFilename(file), &why);
    if (!bytes) {
        log("Assert failed: Shape-file not found (%s: %s)", file.c_str(), why.c_str());
        return;
    }
    std::string parseError;
    const PlistValue root = engine::parsePropertyList(bytes->data(), bytes->size(), file, &parseError);
    // A file that fails to parse and one with an empty root both end here; the parser's reason is
    // added when it gave one.
    if (root.asDictionary().empty()) {
        log("Assert failed: plist file empty or not existing (%s%s%s)", file.c_str(), parseError.empty() ? "" : ": ",
            parseError.c_str());
        return;
    }

    const PlistValue& metadata = root["metadata"];
    const int format = metadata.getInt("format");
    const float ratio = metadata.getFloat("ptm_ratio");
    // Tested before anything is stored, so a refused file leaves ptmRatio_ and the cached bodies
    // alone, and no length is divided by zero.
    if (!finite(ratio) || ratio <= 0.f) {
        log("GB2ShapeCache: %s: ptm_ratio %g is not above 0; no body read", file.c_str(), double(ratio));
        return;
    }
    ptmRatio_ = ratio;
    log("ptmRatio = %f", double(ratio));
    if (format != 1) log("Assert failed: Format not supported (%s: format %d)", file.c_str(), format);

    for (const auto& [name, body] : root["bodies"].asDictionary()) {
        // Filled locally and moved into the map only once all its fixtures are read.
        BodyDef bodyDef;
        bodyDef.anchorPoint = engine::PointFromString(body.getString("anchorpoint"));
        for (const PlistValue& fixture : body["fixtures"].asArray()) {
            // An entry that is not a dictionary ends this body's list; fixtures read before it are
            // kept.
            if (fixture.type() != PlistValue::Type::Dictionary) break;
            b2FixtureDef material;
            std::string refusal;
            if (!readMaterial(fixture, material, refusal)) {
                log("GB2ShapeCache: %s: body %s: a fixture refused (%s)", file.c_str(), name.c_str(), refusal.c_str());
                continue;
            }
            const int callbackData = fixture.getInt("userdataCbValue");
            // Each shape gets its own copy of the material, so a POLYGON entry with three accepted
            // polygons yields three fixtures with equal friction, density and filter. The copy's
            // shape pointer stays null until addFixturesToBody sets it.
            auto add = [&](std::unique_ptr<b2Shape> shape) {
                FixtureDef def;
                def.fixture = material;
                def.shape = std::move(shape);
                def.callbackData = callbackData;
                bodyDef.fixtures.push_back(std::move(def));
            };
            const std::string type = fixture.getString("fixture_type");
            if (type == "POLYGON") {
                for (const PlistValue& polygon : fixture["polygons"].asArray()) {
                    std::vector<b2Vec2> points;
                    for (const PlistValue& point : polygon.asArray())
                        points.push_back(metres(engine::PointFromString(point.asString()), ratio));
                    if (!acceptablePolygon(points, &refusal)) {
                        log("GB2ShapeCache: %s: body %s: a polygon of %zu points refused (%s)", file.c_str(),
                            name.c_str(), points.size(), refusal.c_str());
                        // Skips this polygon only; its siblings in the same fixture are still
                        // read.
                        continue;
                    }
                    auto shape = std::make_unique<b2PolygonShape>();
                    shape->Set(points.data(), static_cast<int32>(points.size()));
                    add(std::move(shape));
                }
            } else if (type == "CIRCLE") {
                const PlistValue& circle = fixture["circle"];
                const float radius = circle.getFloat("radius") / ratio;
                const b2Vec2 centre = metres(engine::PointFromString(circle.getString("position")), ratio);
                // Tested after the division, on the value Box2D would get: radius 16 at ratio 32
                // is 0.5 m.
                if (!finite(radius) || radius <= 0.f || !finite(centre.x) || !finite(centre.y)) {
                    log("GB2ShapeCache: %s: body %s: a circle refused (its radius is not above 0)", file.c_str(),
                        name.c_str());
                    continue;
                }
                auto shape = std::make_unique<b2CircleShape>();
                shape->m_radius = radius;
                shape->m_p = centre;
                add(std::move(shape));
            } else {
                log("Assert failed: Unknown fixtureType (%s: body %s, \"%s\")", file.c_str(), name.c_str(),
                    type.c_str());
            }
        }
        // A body whose fixtures were all refused is stored too, empty, and still replaces an
        // earlier one of that name.
        shapeObjects_[name] = std::move(bodyDef);
    }
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
    const BodyDef* def = bodyDef(name);
    if (!body || !def) return;
    for (const FixtureDef& fixture : def->fixtures) {
        // Works on a copy, so the cached definition stays unchanged. The cache keeps owning the
        // shape: CreateFixture clones it, and one named body can serve many b2Body objects.
        b2FixtureDef made = fixture.fixture;
        made.shape = fixture.shape.get();
        body->CreateFixture(&made);
    }
}

// The pointer survives the adding of other names, as map nodes do not move, but reading the same
// name again replaces the contents behind it.
const GB2ShapeCache::BodyDef* GB2ShapeCache::bodyDef(const std::string& name) const {
    const auto it = shapeObjects_.find(name);
    return it == shapeObjects_.end() ? nullptr : &it->second;
}
