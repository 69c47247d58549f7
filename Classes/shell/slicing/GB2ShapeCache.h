// The physics-shape cache: named rigid bodies read from physics-shape files (property lists of
// fixtures, each a set of convex polygons or a circle with its material), kept by name and
// given to any body of a physics world.
//
//   GB2ShapeCache* cache = GB2ShapeCache::sharedGB2ShapeCache();
//   cache->addShapesWithFile("chain.plist");          // adds or replaces every body of the file
//   cache->addFixturesToBody(chainBody, "Untitled");  // the fixtures, in the file's order
//
// The file: a root dictionary with "metadata" ("format" 1, "ptm_ratio": design units a metre,
// every length and point of the file is divided by it) and "bodies" (name -> "anchorpoint" and
// "fixtures": dictionaries of "fixture_type" "POLYGON" with "polygons", arrays of point texts
// "{x, y}" in counter-clockwise order, or "CIRCLE" with "circle" {"radius", "position"}, and
// the material "friction", "density", "restitution", "isSensor", "filter_categoryBits",
// "filter_maskBits", "filter_groupIndex", optionally "userdataCbValue").
//
// Bad input never reaches the physics library: a file that cannot be read or holds nothing, or
// whose ratio is not above 0, logs one line and changes nothing; a polygon that is not 3 to 8
// finite points of a convex counter-clockwise outline with room between its points (see
// acceptablePolygon), a circle without a finite radius above 0, a material that is not finite
// (or a negative density or friction) and an unknown fixture type each log one line and are left
// out; the rest of the file is read.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Math.h"

class GB2ShapeCache {
public:
    /// One fixture of a body: the physics library's definition (its shape is `shape`, set when a
    /// fixture is made from it) and the file's "userdataCbValue" (0 without one; nothing reads it).
    struct FixtureDef {
        b2FixtureDef fixture;
        std::unique_ptr<b2Shape> shape;
        int callbackData = 0;
    };
    /// One named body: its fixtures in the order of the file, and its "anchorpoint".
    struct BodyDef {
        std::vector<FixtureDef> fixtures;
        engine::Vec2 anchorPoint;
    };

    /// The one cache of the program, made on first use and kept to the end.
    static GB2ShapeCache* sharedGB2ShapeCache();

    /// Reads the file (an asset name or a path) and adds every body in it, replacing an earlier
    /// body of the same name.
    void addShapesWithFile(const std::string& file);
    /// Creates on `body` a fixture for each fixture of the named body, in the file's order (the
    /// physics library copies the shape). A name no file defined, or a null body, adds nothing.
    void addFixturesToBody(b2Body* body, const std::string& name) const;

    /// Design units a metre of the file read last (0 before any).
    float ptmRatio() const { return ptmRatio_; }
    /// The named body, or null.
    const BodyDef* bodyDef(const std::string& name) const;

    /// Whether the points make a polygon the physics library takes as given: 3 to 8 finite
    /// points, a convex counter-clockwise outline of some area (Box2dHelper::areVerticesAcceptable)
    /// and no two points so close that the library would weld them into one. `why`, when given,
    /// takes the reason of a refusal.
    static bool acceptablePolygon(const std::vector<b2Vec2>& points, std::string* why = nullptr);

private:
    std::map<std::string, BodyDef> shapeObjects_;
    float ptmRatio_ = 0.f;
};
