// The physics-shape cache on small shape files written for each case, and on the game's own
// "chain.plist": fixtures in the file's order with their material, lengths in metres, reloads
// replacing bodies, and bad input (unknown types, polygons the physics library would refuse or
// weld, a missing, empty or ratio-less file) logged once and left out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "shell/slicing/GB2ShapeCache.h"
#include "engine/base/FileUtils.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TestKit.h"

namespace {

// --- writing shape files

std::string realKey(const char* key, const std::string& value) {
    // The value is text, so a case decides exactly what is written, such as "-1" or "0".
    return std::string("<key>") + key + "</key><real>" + value + "</real>";
}

// Each default differs from what a plain b2FixtureDef holds (friction 0.2, density 0, restitution
// 0, category 1, mask 0xFFFF, group 0, no sensor), so a key the cache failed to carry over would
// show in the checks.
struct Material {
    std::string friction = "0.25", density = "2", restitution = "0.5";
    int category = 2, mask = 5, group = -3, sensor = 1;
    std::string callback;  // empty: no "userdataCbValue"
};

std::string materialKeys(const Material& m) {
    std::string out = realKey("friction", m.friction) + realKey("density", m.density) +
                      realKey("restitution", m.restitution) +
                      "<key>filter_categoryBits</key><integer>" + std::to_string(m.category) + "</integer>" +
                      "<key>filter_maskBits</key><integer>" + std::to_string(m.mask) + "</integer>" +
                      "<key>filter_groupIndex</key><integer>" + std::to_string(m.group) + "</integer>" +
                      "<key>isSensor</key><integer>" + std::to_string(m.sensor) + "</integer>";
    if (!m.callback.empty()) out += "<key>userdataCbValue</key><integer>" + m.callback + "</integer>";
    return out;
}

using Polygon = std::vector<std::string>;  // point texts "{x, y}"

// Puts all the polygons into one fixture entry with one material. The cache is expected to make a
// separate physics fixture from each, which is why fixture counts in the tests follow the polygons
// and not the entries.
std::string polygonFixture(const std::vector<Polygon>& polygons, const Material& m = {}) {
    std::string out = "<dict><key>fixture_type</key><string>POLYGON</string>" + materialKeys(m) +
                      "<key>polygons</key><array>";
    for (const Polygon& polygon : polygons) {
        out += "<array>";
        for (const std::string& p : polygon) out += "<string>" + p + "</string>";
        out += "</array>";
    }
    return out + "</array></dict>";
}

std::string circleFixture(const std::string& radius, const std::string& position, const Material& m = {}) {
    return "<dict><key>fixture_type</key><string>CIRCLE</string>" + materialKeys(m) + "<key>circle</key><dict>" +
           realKey("radius", radius) + "<key>position</key><string>" + position + "</string></dict></dict>";
}

// Has a type and a material but no geometry, so it suits only types the cache is meant to skip.
std::string typedFixture(const std::string& type) {
    return "<dict><key>fixture_type</key><string>" + type + "</string>" + materialKeys({}) + "</dict>";
}

// The anchor point is the same for every body written here; the first test reads it back.
std::string body(const std::string& name, const std::vector<std::string>& fixtures) {
    std::string out = "<key>" + name + "</key><dict><key>anchorpoint</key><string>{0.25, 0.75}</string>"
                      "<key>fixtures</key><array>";
    for (const std::string& f : fixtures) out += f;
    return out + "</array></dict>";
}

// Format and ratio are parameters so that a case can spoil one of them while the rest of the file
// stays well formed.
std::string shapeFile(const std::vector<std::string>& bodies, const std::string& format = "1",
                      const std::string& ratio = "32") {
    std::string out = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
                      "<key>metadata</key><dict><key>format</key><integer>" + format + "</integer>" +
                      realKey("ptm_ratio", ratio) + "</dict><key>bodies</key><dict>";
    for (const std::string& b : bodies) out += b;
    return out + "</dict></dict></plist>";
}

// Points run counter-clockwise, the winding the physics library expects. At the default ratio of
// 32 the square is 1 m wide, the triangle starts at x = 64 / 32 = 2 m and the wide one at -64 / 32
// = -2 m.
const Polygon kSquare{"{0, 0}", "{32, 0}", "{32, 32}", "{0, 32}"};
const Polygon kTriangle{"{64, 0}", "{96, 0}", "{64, 32}"};
const Polygon kWide{"{-64, -32}", "{0, -32}", "{0, 0}", "{-64, 0}"};

// Each test writes a shape file into its own temporary folder, lets the cache read it, and judges
// the result by the fixtures a body of a real physics world receives and by the captured log
// lines. Members are destroyed in reverse order, so the world and its bodies go before the cache,
// and the folder goes last.
class ShapeCache : public ::testing::Test {
protected:
    /// A body of the world carrying the named shapes of `cache`.
    b2Body* bodyWith(const GB2ShapeCache& c, const std::string& name) {
        // A default definition is a static body at the origin without rotation, so world
        // coordinates equal the shape's own; the chain test relies on this when it reads bounding
        // boxes.
        b2BodyDef def;
        b2Body* made = world.CreateBody(&def);
        c.addFixturesToBody(made, name);
        return made;
    }
    static std::vector<b2Fixture*> fixturesOf(b2Body* b) {
        std::vector<b2Fixture*> out;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) out.insert(out.begin(), f);
        return out;  // the library lists the newest first: this is the order they were made in
    }
    std::string load(const std::string& name, const std::string& text) {
        const std::string path = dir.write(name, text);
        cache.addShapesWithFile(path);
        return path;
    }

    testkit::TempDir dir{"seamlark-shapes"};
    testkit::LogCapture log;
    GB2ShapeCache cache;
    b2World world{b2Vec2(0.f, -10.f)};
};

TEST_F(ShapeCache, APolygonFixtureGivesOneFixturePerPolygonWithItsMaterialInTheFilesOrder) {
    load("three.plist", shapeFile({body("gem", {polygonFixture({kSquare, kTriangle, kWide})})}));
    EXPECT_FLOAT_EQ(cache.ptmRatio(), 32.f);
    EXPECT_EQ(log.count("ptmRatio = 32.000000"), 1);
    const auto fixtures = fixturesOf(bodyWith(cache, "gem"));
    ASSERT_EQ(fixtures.size(), 3u);
    const float firstX[] = {0.f, 2.f, -2.f};  // each polygon's first point, in metres
    for (size_t i = 0; i < fixtures.size(); ++i) {
        SCOPED_TRACE(i);
        const b2Fixture* f = fixtures[i];
        ASSERT_EQ(f->GetType(), b2Shape::e_polygon);
        // The lowest x is compared instead of vertex 0, because the physics library builds a hull
        // from the points and may store them in another order. In all three polygons the first
        // point has the lowest x.
        float lowest = 1e9f;
        const auto* shape = static_cast<const b2PolygonShape*>(f->GetShape());
        for (int v = 0; v < shape->m_count; ++v) lowest = std::min(lowest, shape->m_vertices[v].x);
        EXPECT_FLOAT_EQ(lowest, firstX[i]);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.25f);
        EXPECT_FLOAT_EQ(f->GetDensity(), 2.f);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.5f);
        EXPECT_TRUE(f->IsSensor());
        EXPECT_EQ(f->GetFilterData().categoryBits, 2);
        EXPECT_EQ(f->GetFilterData().maskBits, 5);
        EXPECT_EQ(f->GetFilterData().groupIndex, -3);
    }
    const GB2ShapeCache::BodyDef* def = cache.bodyDef("gem");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->anchorPoint, (engine::Vec2{0.25f, 0.75f}));
    EXPECT_EQ(def->fixtures[0].callbackData, 0) << "no userdataCbValue";
}

TEST_F(ShapeCache, ACircleIsMeasuredInMetresOfTheFilesRatio) {
    Material m;
    m.callback = "7";
    load("circle.plist", shapeFile({body("bead", {circleFixture("64", "{32, 0}", m)})}));
    const auto fixtures = fixturesOf(bodyWith(cache, "bead"));
    ASSERT_EQ(fixtures.size(), 1u);
    ASSERT_EQ(fixtures[0]->GetType(), b2Shape::e_circle);
    const auto* circle = static_cast<const b2CircleShape*>(fixtures[0]->GetShape());
    // 64 units / 32 is a radius of 2 m, and the position {32, 0} becomes (1, 0): radius and centre
    // are both divided by the ratio.
    EXPECT_FLOAT_EQ(circle->m_radius, 2.f);
    EXPECT_FLOAT_EQ(circle->m_p.x, 1.f);
    EXPECT_FLOAT_EQ(circle->m_p.y, 0.f);
    EXPECT_EQ(cache.bodyDef("bead")->fixtures[0].callbackData, 7);
}

TEST_F(ShapeCache, AReloadReplacesEachBodyAndAddingTwiceAddsTwice) {
    load("first.plist", shapeFile({body("bead", {circleFixture("16", "{0, 0}")}), body("kept", {polygonFixture({kSquare})})}));
    // Names only "bead", now with two polygons in place of the circle, so a merge would give three
    // fixtures and a replacement gives two.
    load("second.plist", shapeFile({body("bead", {polygonFixture({kSquare, kTriangle})})}));
    b2Body* b = bodyWith(cache, "bead");
    auto fixtures = fixturesOf(b);
    ASSERT_EQ(fixtures.size(), 2u) << "only the newer file's fixtures";
    EXPECT_EQ(fixtures[0]->GetType(), b2Shape::e_polygon);
    EXPECT_NE(cache.bodyDef("kept"), nullptr) << "a body the newer file does not name stays";
    // Adding does not clear what the body already has: 2 + 2 = 4.
    cache.addFixturesToBody(b, "bead");
    EXPECT_EQ(fixturesOf(b).size(), 4u);
    // An unknown name and a null body must both do nothing, so the count stays at 4.
    cache.addFixturesToBody(b, "never loaded");
    cache.addFixturesToBody(nullptr, "bead");
    EXPECT_EQ(fixturesOf(b).size(), 4u);
}

TEST_F(ShapeCache, AnUnknownFixtureTypeIsSkippedAndTheRestRead) {
    // The lower-case "circle" is unknown too, since type names are matched by case. The two bad
    // entries stand on either side of the square, so a skip must not end the reading of the list.
    load("mixed.plist",
         shapeFile({body("gem", {typedFixture("EDGE"), polygonFixture({kSquare}), typedFixture("circle")})}));
    EXPECT_EQ(log.count("Assert failed: Unknown fixtureType"), 2);
    EXPECT_EQ(fixturesOf(bodyWith(cache, "gem")).size(), 1u);
}

TEST_F(ShapeCache, AnotherFormatIsLoggedAndStillRead) {
    load("format2.plist", shapeFile({body("gem", {polygonFixture({kSquare})})}, "2"));
    // The "Assert failed" text is only a log line here: loading goes on, and the fixture is still
    // made.
    EXPECT_EQ(log.count("Assert failed: Format not supported"), 1);
    EXPECT_EQ(fixturesOf(bodyWith(cache, "gem")).size(), 1u);
}

struct BadPolygon {
    const char* name;
    Polygon points;
};

// Every polygon here would make the physics library assert or weld it into something else: each
// is refused with one line, and the good square of the same fixture is still made.
TEST_F(ShapeCache, APolygonThePhysicsCannotTakeIsRefusedWithOneLogLine) {
    // Nine points exceed the library's limit of 8. In the concave case {8, 8} lies inside the
    // triangle of the other three, so a hull would drop it. The welded points are 0.0001 units
    // apart on each axis, about 0.000003 m, far below the distance at which the library merges
    // points. The clockwise square would be silently turned round.
    const BadPolygon cases[] = {
        {"collinear", {"{0, 0}", "{16, 0}", "{32, 0}"}},
        {"two points", {"{0, 0}", "{32, 0}"}},
        {"nine points", {"{0,0}", "{8,-4}", "{16,-5}", "{24,-4}", "{32,0}", "{32,32}", "{16,40}", "{0,32}", "{-4,16}"}},
        {"clockwise", {"{0, 0}", "{0, 32}", "{32, 32}", "{32, 0}"}},
        {"concave", {"{0, 0}", "{32, 0}", "{8, 8}", "{0, 32}"}},
        {"welded points", {"{0, 0}", "{32, 0}", "{32.0001, 0.0001}", "{0, 32}"}},
        {"not finite", {"{0, 0}", "{nan, 0}", "{0, 32}"}},
    };
    for (const BadPolygon& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The bad polygon comes before the good one, so a refusal that gave up on the fixture
        // would leave no square. Every round loads "gem" again, which replaces the body of the
        // round before.
        load("bad.plist", shapeFile({body("gem", {polygonFixture({c.points, kSquare})})}));
        EXPECT_EQ(log.count("a polygon of"), 1);
        EXPECT_EQ(log.count("refused"), 1);
        const auto fixtures = fixturesOf(bodyWith(cache, "gem"));
        ASSERT_EQ(fixtures.size(), 1u);
        EXPECT_EQ(static_cast<const b2PolygonShape*>(fixtures[0]->GetShape())->m_count, 4);
    }
}

TEST_F(ShapeCache, ABadCircleOrMaterialIsRefusedWithOneLogLine) {
    Material negative;
    negative.density = "-1";
    // Three entries, one survivor: radius 0 refuses the first circle, density -1 refuses the
    // second entry although its square is good, and the last circle, 8 / 32 = 0.25 m in radius, is
    // made.
    load("bad.plist", shapeFile({body("gem", {circleFixture("0", "{0, 0}"), polygonFixture({kSquare}, negative),
                                              circleFixture("8", "{0, 0}")})}));
    EXPECT_EQ(log.count("a circle refused"), 1);
    EXPECT_EQ(log.count("a fixture refused"), 1);
    EXPECT_EQ(fixturesOf(bodyWith(cache, "gem")).size(), 1u);
}

struct BadFile {
    const char* name;
    std::string text;  // empty: no file at all
    const char* line;
};

// A file the cache cannot use leaves it as it was: the body of the earlier file, its ratio.
TEST_F(ShapeCache, AMissingEmptyOrRatiolessFileLeavesTheCacheUnchanged) {
    // Gives the cache a ratio and a body to lose; without them an unchanged cache could not be
    // told from an emptied one.
    load("good.plist", shapeFile({body("gem", {polygonFixture({kSquare})})}));
    // The "ratio 0" file also names "gem", with no fixtures: had its bodies been taken in before
    // the ratio was checked, the fixture count below would fall to 0.
    const BadFile cases[] = {
        {"missing", "", "Assert failed: Shape-file not found"},
        {"not a plist", "this is no property list", "Assert failed: plist file empty or not existing"},
        {"empty", R"(<?xml version="1.0"?><plist version="1.0"><dict/></plist>)",
         "Assert failed: plist file empty or not existing"},
        {"ratio 0", shapeFile({body("gem", {})}, "1", "0"), "is not above 0"},
        {"no ratio", R"(<?xml version="1.0"?><plist version="1.0"><dict><key>bodies</key><dict/></dict></plist>)",
         "is not above 0"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // No file is written in this case; the path names one that does not exist in the temporary
        // folder.
        if (c.text.empty())
            cache.addShapesWithFile(dir.file("none.plist"));
        else
            load("bad.plist", c.text);
        EXPECT_EQ(log.count(c.line), 1);
        // A good load logs its ratio, so a single line in total also shows that the bad file did
        // not get as far as setting one.
        EXPECT_EQ(log.lines().size(), 1u) << "one line";
        EXPECT_FLOAT_EQ(cache.ptmRatio(), 32.f);
        EXPECT_EQ(fixturesOf(bodyWith(cache, "gem")).size(), 1u);
    }
}

// The game's chain outline: one body "Untitled" at 32 units a metre whose every polygon the
// physics takes as it is, lying within the chain picture (344 x 344, about its middle).
TEST_F(ShapeCache, TheChainFileGivesTheUntitledBodyItsWholeOutline) {
    // The chain file is asked for by its bare name, so the asset folder has to be set first; the
    // other tests pass the path of a file they wrote.
    engine::FileUtils::instance().setAssetRoot(gametest::assetsFolder());
    cache.addShapesWithFile("chain.plist");
    EXPECT_EQ(log.count("refused"), 0);
    EXPECT_FLOAT_EQ(cache.ptmRatio(), 32.f);
    const auto fixtures = fixturesOf(bodyWith(cache, "Untitled"));
    // Stops the test here if the outline is missing, because the loop below would otherwise check
    // nothing.
    ASSERT_GT(fixtures.size(), 10u);
    b2AABB all;
    // The box starts inside out, so the first Combine replaces both corners with those of a real
    // fixture.
    all.lowerBound.Set(1e9f, 1e9f);
    all.upperBound.Set(-1e9f, -1e9f);
    for (const b2Fixture* f : fixtures) {
        ASSERT_EQ(f->GetType(), b2Shape::e_polygon);
        all.Combine(f->GetAABB(0));
    }
    // Half of the 344-unit picture in metres: 172 / 32 = 5.375.
    const float half = 172.f / 32.f;
    EXPECT_GE(all.lowerBound.x, -half);
    EXPECT_LE(all.upperBound.x, half);
    EXPECT_GE(all.lowerBound.y, -half);
    EXPECT_LE(all.upperBound.y, half);
    // About 260 units are 8.1 m; the limit of 6 m (192 units) leaves room, yet still fails for an
    // outline read at too small a scale or only in part.
    EXPECT_GT(all.upperBound.x - all.lowerBound.x, 6.f) << "the chain is about 260 units across";
}

}  // namespace
