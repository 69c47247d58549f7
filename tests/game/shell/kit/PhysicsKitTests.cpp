// The polygon slicing kit on Box2D: outline checks and ordering, collision groups, planks and
// their slicing into pieces, the sprite following its body, and sprite-sheet frames.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "KitTestSupport.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "shell/slicing/Box2dHelper.h"
#include "shell/kit/KitHelpers.h"
#include "shell/slicing/PhysicsBodies.h"
#include "shell/slicing/PolygonSprite.h"
#include "shell/slicing/TextureHelper.h"
#include "shell/slicing/Wood.h"

using namespace engine;

namespace {

// Checks the way from an outline to a drawn body: points are put in order, judged acceptable, made
// into a Box2D body and given a PolygonSprite or Wood that follows it. Box2D works in metres and
// sprites in points, at 32 points to the metre, which is where the factors of 32 come from. Bodies
// live in the fixture's world without gravity, so they move only by what a test does or by
// contact. The sheet tests use one shared TextureHelper, and they clear it before loading because
// names from an earlier sheet would stay.
struct OutlineCase {
    const char* name;
    std::vector<b2Vec2> points;
    bool acceptable;
};

// Corners run counter-clockwise from the +x axis, the winding that Box2D polygons need. With 8
// corners the outline just fits Box2D's limit for a polygon and with 9 it does not.
std::vector<b2Vec2> regularPolygon(int corners, float radius) {
    std::vector<b2Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 2.f * b2_pi * float(i) / float(corners);
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

// Gives GoogleTest the case name to print in a failure instead of the struct's bytes.
void PrintTo(const OutlineCase& outline, std::ostream* os) { *os << outline.name; }

class AcceptableOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(AcceptableOutline, Judged) {
    const auto& outline = GetParam();
    EXPECT_EQ(Box2dHelper::areVerticesAcceptable(outline.points.data(), int(outline.points.size())),
              outline.acceptable);
}

// A good outline has 3 to 8 distinct points, is convex, runs counter-clockwise and has more than
// the smallest area. The rejected rows each break one of these, so a failing name points at the
// rule concerned.
INSTANTIATE_TEST_SUITE_P(
    Outlines, AcceptableOutline,
    ::testing::Values(
        OutlineCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        OutlineCase{"Octagon", regularPolygon(8, 1.f), true},
        OutlineCase{"TwoPoints", {{0, 0}, {1, 0}}, false},
        OutlineCase{"NinePoints", regularPolygon(9, 1.f), false},
        OutlineCase{"RepeatedPoint", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
        // An area of 0.00005 is below the 0.0001 limit; 0.000121 is above it.
        OutlineCase{"Sliver", {{0, 0}, {1, 0}, {1, 0.00005f}, {0, 0.00005f}}, false},
        OutlineCase{"SmallButAboveTheLimit", {{0, 0}, {0.011f, 0}, {0.011f, 0.011f}, {0, 0.011f}}, true},
        OutlineCase{"ConcaveQuadrilateral", {{0, 0}, {2, 0}, {0.5f, 0.5f}, {0, 2}}, false},
        OutlineCase{"Clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

TEST(ArrangeVertices, OrdersAConvexOutlineCounterClockwiseFromTheLeftmost) {
    // Points share x = 1 and x = 3, so sorting by x alone cannot settle the order. The result goes
    // from the leftmost point along the lower side to the rightmost, then back along the upper
    // side.
    std::vector<b2Vec2> hexagon = {{3, 1}, {0, 0}, {1, -1}, {1, 1}, {4, 0}, {3, -1}};
    Box2dHelper::arrangeVertices(hexagon.data(), int(hexagon.size()));
    // The rightmost point joins the run below to the run above.
    const std::vector<b2Vec2> expected = {{0, 0}, {1, -1}, {3, -1}, {4, 0}, {3, 1}, {1, 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        // Exact comparison is right here: arranging moves points about and computes no new
        // coordinates.
        EXPECT_EQ(hexagon[i].x, expected[i].x) << i;
        EXPECT_EQ(hexagon[i].y, expected[i].y) << i;
    }
    // The arranged outline must pass the check that bodies depend on, as the slicing test below
    // relies on this pair of calls.
    EXPECT_TRUE(Box2dHelper::areVerticesAcceptable(hexagon.data(), int(hexagon.size())));
}

/// A world without gravity for the tests, and a picture to fill sprites with.
class PhysicsKit : public ::testing::Test {
protected:
    b2World world{b2Vec2(0.f, 0.f)};
    RefPtr<Texture2D> texture{Texture2D::createSolid(32, 32, Color4B(200, 150, 90, 255))};
};

/// Whether the two bodies touch: Box2D finds new pairs at the end of a step and collides them in
/// the next one.
bool touching(b2World& world, b2Body* a, b2Body* b) {
    world.Step(1.f / 60.f, 8, 3);
    world.Step(1.f / 60.f, 8, 3);
    // A contact can exist when just the bounding boxes overlap, so finding the pair is not enough
    // and IsTouching() is asked too.
    for (b2ContactEdge* edge = a->GetContactList(); edge; edge = edge->next)
        if (edge->other == b && edge->contact->IsTouching()) return true;
    return false;
}

// Counter-clockwise and centred on the body. Two such boxes placed 0.4 apart overlap by 0.6, so
// they must touch unless filtering keeps them apart.
const std::vector<b2Vec2> kUnitBox = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

TEST_F(PhysicsKit, GroupMinusTwoBodiesPassThroughEachOtherWhileOrdinaryOnesCollide) {
    struct Row {
        const char* maker;
        bool expectTouching;
        // The makers below capture nothing, so they convert to plain function pointers.
        b2Body* (*make)(b2World*, const b2Vec2&);
    };
    const Row rows[] = {
        {"createBodyX", false,
         [](b2World* w, const b2Vec2& at) {
             return Box2dHelper::createBodyX(w, at, 0.f, kUnitBox.data(), 4, 1.f, 0.5f, 0.f);
         }},
        {"PolygonSprite::createBody", true,
         [](b2World* w, const b2Vec2& at) {
             return Box2dHelper::createPolygonBody(w, at, 0.f, kUnitBox.data(), 4, 1.f, 0.5f, 0.f, 0);
         }},
    };
    for (const Row& row : rows) {
        b2Body* a = row.make(&world, b2Vec2(0.f, 0.f));
        b2Body* b = row.make(&world, b2Vec2(0.4f, 0.f));
        ASSERT_TRUE(a && b);
        // In Box2D two fixtures sharing a negative group do not collide, whatever their masks say.
        // Group 0 leaves the decision to the category and mask bits.
        EXPECT_EQ(a->GetFixtureList()->GetFilterData().groupIndex, row.expectTouching ? 0 : -2) << row.maker;
        EXPECT_EQ(touching(world, a, b), row.expectTouching) << row.maker;
        // Both bodies go before the next row, which places its own at the same two spots.
        world.DestroyBody(a);
        world.DestroyBody(b);
    }
}

TEST_F(PhysicsKit, SpritesOnBodiesCollideUntilTheirCollisionsAreTurnedOff) {
    RefPtr<PolygonSprite> first(PolygonSprite::spriteWithTexture(
        texture.get(), Box2dHelper::createPolygonBody(&world, {0, 0}, 0, kUnitBox.data(), 4, 1, 0.5f, 0, 0), true));
    RefPtr<PolygonSprite> second(PolygonSprite::spriteWithTexture(
        texture.get(), Box2dHelper::createPolygonBody(&world, {0.4f, 0}, 0, kUnitBox.data(), 4, 1, 0.5f, 0, 0),
        true));
    ASSERT_TRUE(first && second);
    // The body's user data leads back to its sprite, so code that gets a body from Box2D can find
    // what is drawn for it.
    EXPECT_EQ(reinterpret_cast<PolygonSprite*>(first->getBody()->GetUserData().pointer), first.get());
    EXPECT_TRUE(touching(world, first->getBody(), second->getBody()));

    first->deactivateCollisions();
    // The boxes were in contact a moment ago, so turning collisions off has to end an existing
    // contact as well as keep new ones from forming.
    EXPECT_FALSE(touching(world, first->getBody(), second->getBody()));
    // The group is still 0: collisions are turned off by other means than the group createBodyX()
    // uses.
    EXPECT_EQ(first->getBody()->GetFixtureList()->GetFilterData().groupIndex, 0);
    first->activateCollisions();
    EXPECT_TRUE(touching(world, first->getBody(), second->getBody()));
}

TEST_F(PhysicsKit, AnOutlineThatMakesNoShapeMakesNoBody) {
    kit_test::LogCapture log;
    // Three points on one line enclose no area, so they fail even though their count is allowed.
    const b2Vec2 line[3] = {{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(Box2dHelper::createBodyX(&world, {0, 0}, 0, line, 3, 1, 1, 0), nullptr);
    const std::vector<b2Vec2> nine = regularPolygon(9, 1.f);
    EXPECT_EQ(Box2dHelper::createBodyX(&world, {0, 0}, 0, nine.data(), 9, 1, 1, 0), nullptr);
    // Both refusals leave the world empty: a failed outline must not leave a body without a shape
    // behind.
    EXPECT_EQ(world.GetBodyCount(), 0);
    EXPECT_TRUE(log.contains("makes no polygon shape"));
    // Without a body there is no sprite either, so a caller can pass the result of a failed
    // creation straight on and test once.
    EXPECT_EQ(PolygonSprite::spriteWithTexture(texture.get(), nullptr, true), nullptr);
}

TEST_F(PhysicsKit, ABodyFromAShapeFileIsABulletCarryingItsNodeAndTheNamedShapesFixtures) {
    kit_test::TempDir dir;
    // A sheet with one body and one circle. Its ptm_ratio of 32 turns the radius of 16 into 0.5 m,
    // and the node's x of 64 into 2 m.
    const std::string file = dir.write("beads.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key><real>32</real></dict>
  <key>bodies</key><dict><key>bead</key><dict><key>anchorpoint</key><string>{0.5, 0.5}</string>
    <key>fixtures</key><array><dict>
      <key>fixture_type</key><string>CIRCLE</string><key>density</key><real>1</real>
      <key>friction</key><real>0.5</real><key>restitution</key><real>0</real><key>isSensor</key><integer>0</integer>
      <key>filter_categoryBits</key><integer>1</integer><key>filter_maskBits</key><integer>65535</integer>
      <key>filter_groupIndex</key><integer>0</integer>
      <key>circle</key><dict><key>radius</key><real>16</real><key>position</key><string>{0, 0}</string></dict>
    </dict></array></dict></dict>
</dict></plist>)");
    RefPtr<Node> node(Node::create());
    b2Body* body = AddBodyUsingShapes(&world, node.get(), file, "bead", 64.f, 32.f, true);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_TRUE(body->IsBullet());
    EXPECT_EQ(reinterpret_cast<Node*>(body->GetUserData().pointer), node.get());
    EXPECT_FLOAT_EQ(body->GetPosition().x, 2.f);
    ASSERT_NE(body->GetFixtureList(), nullptr);
    EXPECT_EQ(body->GetFixtureList()->GetType(), b2Shape::e_circle);
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetShape()->m_radius, 0.5f);
    // Without a world the call answers null, even though the file and the shape name are good.
    EXPECT_EQ(AddBodyUsingShapes(nullptr, node.get(), file, "bead", 0.f, 0.f, false), nullptr);
}

// (The cache is the program's one: a shape name no test loads, so nothing an earlier one read.)
TEST_F(PhysicsKit, ABodyFromAMissingShapeFileHasNoFixtures) {
    kit_test::LogCapture log;
    RefPtr<Node> node(Node::create());
    // The missing file costs the body its fixtures but not its existence: the caller still gets a
    // body, and one line is logged.
    b2Body* body = AddBodyUsingShapes(&world, node.get(), "no-such-shapes.plist", "pebble", 0.f, 0.f, false);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetFixtureList(), nullptr);
    EXPECT_EQ(log.count("Assert failed: Shape-file not found (no-such-shapes.plist"), 1);
}

/// The part of a convex outline on the left of the directed line from p to q.
std::vector<b2Vec2> leftOf(const std::vector<b2Vec2>& outline, const b2Vec2& p, const b2Vec2& q) {
    // Positive to the left of the line, negative to the right and zero on it; the size grows with
    // the distance from the line.
    auto side = [&](const b2Vec2& v) { return b2Cross(q - p, v - p); };
    std::vector<b2Vec2> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const b2Vec2& a = outline[i];
        // The index wraps, so the edge from the last point back to the first is cut too.
        const b2Vec2& b = outline[(i + 1) % outline.size()];
        const float sa = side(a), sb = side(b);
        if (sa >= 0.f) kept.push_back(a);
        // The edge crosses the line, so the crossing point is added at the fraction sa / (sa - sb)
        // of the way from a to b: with sa = 1 and sb = -3 that is a quarter. One value is negative
        // and the other is not, so the divisor cannot be zero.
        if ((sa < 0.f) != (sb < 0.f)) kept.push_back(a + (sa / (sa - sb)) * (b - a));
    }
    return kept;
}

float polygonArea(const b2Body* body) {
    b2MassData mass;
    // The shape is weighed at a density given here, not at its fixture's, so pieces made at
    // density 2 can be compared with the plank. Just the first fixture is measured.
    body->GetFixtureList()->GetShape()->ComputeMass(&mass, 1.f);
    return mass.mass;  // at density 1 the mass is the area
}

TEST_F(PhysicsKit, APlankSlicedInTwoGivesTwoPiecesWhoseAreasAddUp) {
    kit_test::TempDir dir;
    // At 32 points to the metre this picture makes a plank of 3 x 1 m, an area of 3.
    const std::string picture = dir.writePicture("plank.png", 96, 32);
    RefPtr<Wood> plank(Wood::createWithFileName(&world, Vec2(200.f, 150.f), 30.f, picture));
    ASSERT_TRUE(plank);
    b2Body* body = plank->getBody();
    EXPECT_TRUE(plank->getOriginal());
    EXPECT_EQ(plank->getTag(), enableCut);
    // The point and angle passed here are not the plank's, yet the answer is the plank's body.
    EXPECT_EQ(Wood::get_body(&world, Vec2(), 0.f, ""), body);
    // The plank is centred on the point it was made at, turned by 30 degrees.
    EXPECT_NEAR(body->GetWorldCenter().x * 32.f, 200.f, 1e-3f);
    EXPECT_NEAR(body->GetWorldCenter().y * 32.f, 150.f, 1e-3f);
    EXPECT_NEAR(body->GetAngle(), 30.f * b2_pi / 180.f, 1e-6f);
    const float plankArea = polygonArea(body);
    EXPECT_NEAR(plankArea, 96.f * 32.f / (32.f * 32.f), 1e-4f);

    // Cut across the plank's own outline, slanted, the way a swipe would.
    const auto* shape = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    // Box2D keeps the vertices in the body's own coordinates, so the plank's position and its turn
    // of 30 degrees play no part in the cut.
    const std::vector<b2Vec2> outline(shape->m_vertices, shape->m_vertices + shape->m_count);
    const b2Vec2 from(1.0f, -0.5f), to(1.6f, 1.5f);
    // Reversing the line swaps its left and right sides, so the same function gives both halves,
    // and the two share the cut edge.
    std::vector<std::vector<b2Vec2>> pieces = {leftOf(outline, from, to), leftOf(outline, to, from)};

    float piecesArea = 0.f;
    for (auto& piece : pieces) {
        // createBodyX() needs ordered corners, so a piece is arranged first and checked next, as
        // the slicing itself would have to do.
        Box2dHelper::arrangeVertices(piece.data(), int(piece.size()));
        ASSERT_TRUE(Box2dHelper::areVerticesAcceptable(piece.data(), int(piece.size())));
        // The pieces take the plank's position and angle. Their corners are in the plank's own
        // coordinates, so this puts them exactly where they were before the cut.
        b2Body* pieceBody = Box2dHelper::createBodyX(&world, body->GetPosition(), body->GetAngle(), piece.data(),
                                                     int(piece.size()), 2.f, 0.7f, 0.2f);
        ASSERT_TRUE(pieceBody);
        RefPtr<PolygonSprite> sprite(PolygonSprite::spriteWithTexture(texture.get(), pieceBody, false));
        ASSERT_TRUE(sprite);
        EXPECT_FALSE(sprite->getOriginal());
        // A convex outline of n corners is filled with n - 2 triangles of three vertices each: 4
        // corners give 6 vertices.
        EXPECT_EQ(sprite->getVertexCount(), 3 * (int(piece.size()) - 2));
        piecesArea += polygonArea(pieceBody);
    }
    // Nothing is lost or counted twice along the cut, so the two areas add up to the whole plank.
    EXPECT_NEAR(piecesArea, plankArea, 1e-4f);
}

TEST_F(PhysicsKit, ASpriteIsDrawnWhereItsBodyIsAndMovesItsBody) {
    // The body stands at (2, 3) m, which is (64, 96) in points.
    b2Body* body = Box2dHelper::createPolygonBody(&world, {2.f, 3.f}, b2_pi / 2.f, kUnitBox.data(), 4, 1, 1, 0, 0);
    RefPtr<PolygonSprite> sprite(PolygonSprite::spriteWithTexture(texture.get(), body, true));
    ASSERT_TRUE(sprite);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));  // ignored: the outline is drawn about the body
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2());

    // A quarter turn counter-clockwise takes the local +x axis to +y.
    const Vec2 origin = sprite->nodeToParentTransform().apply(Vec2(0.f, 0.f));
    // Unturned, this point would land at (74, 96). The quarter turn sends the 10 points upward
    // instead, to (64, 106).
    const Vec2 alongX = sprite->nodeToParentTransform().apply(Vec2(10.f, 0.f));
    EXPECT_NEAR(origin.x, 64.f, 1e-4f);
    EXPECT_NEAR(origin.y, 96.f, 1e-4f);
    EXPECT_NEAR(alongX.x, 64.f, 1e-4f);
    EXPECT_NEAR(alongX.y, 106.f, 1e-4f);

    // The position is written through to the body in metres, 320 / 32 = 10 and 160 / 32 = 5, and
    // the angle is left as it was.
    sprite->setPosition(Vec2(320.f, 160.f));
    EXPECT_FLOAT_EQ(body->GetPosition().x, 10.f);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 5.f);
    EXPECT_FLOAT_EQ(body->GetAngle(), b2_pi / 2.f);
}

/// A sheet of two frames in the given format, on a 256 x 128 picture.
std::string sheet(const kit_test::TempDir& dir, int format) {
    // The picture's height of 128 matters: formats 1 and 2 need it to turn a rectangle's y over.
    const std::string picture = dir.writePicture("sheet.png", 256, 128);
    // Format 3 keeps the rectangle under a different key from the two older formats.
    const std::string key = format == 3 ? "textureRect" : "frame";
    auto frame = [&](const char* name, const char* rect) {
        return std::string("<key>") + name + "</key><dict><key>" + key + "</key><string>" + rect +
               "</string></dict>";
    };
    // The format is part of the file name, while the picture is named by its full path inside the
    // metadata.
    return dir.write("sheet" + std::to_string(format) + ".plist",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                     "<key>frames</key><dict>" +
                         frame("plank", "{{10, 20}, {64, 16}}") + frame("log", "{{100, 0}, {32, 32}}") +
                         "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
                         "</integer><key>realTextureFileName</key><string>" + picture +
                         "</string></dict></dict></plist>\n");
}

TEST(TextureHelperSheets, FormatThreeKeepsItsRectanglesAndFormatsOneAndTwoTurnTheirYOver) {
    struct Row {
        int format;
        Rect plank;
    };
    // For formats 1 and 2 the y of 20 is taken from the picture's height: 128 - 20 = 108. The x
    // and the size stay as written.
    for (const Row& row : {Row{1, Rect(10, 108, 64, 16)}, Row{2, Rect(10, 108, 64, 16)}, Row{3, Rect(10, 20, 64, 16)}}) {
        kit_test::TempDir dir;
        TextureHelper* helper = TextureHelper::shareTextureHelper();
        // The helper is shared and a name keeps its first rectangle, so without this the row for
        // format 3 would still see the one from format 1.
        helper->clear();
        Texture2D* texture = helper->addImageFromPlist(sheet(dir, row.format));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsHigh(), 128);
        EXPECT_EQ(helper->getRectByName("plank"), row.plank) << "format " << row.format;
        // An unknown name gives an empty rectangle rather than an error, so callers have to check
        // for it.
        EXPECT_EQ(helper->getRectByName("unknown"), Rect());
    }
    TextureHelper::shareTextureHelper()->clear();
}

TEST(TextureHelperSheets, AFrameNameKeepsItsFirstRectangleAndAMissingSheetLogs) {
    kit_test::TempDir dir;
    TextureHelper* helper = TextureHelper::shareTextureHelper();
    helper->clear();
    ASSERT_TRUE(helper->addImageFromPlist(sheet(dir, 3)));
    // A second sheet that reuses the picture written by sheet() and gives "plank" another
    // rectangle, which must not replace the first.
    const std::string again = dir.write("other.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                        "<key>frames</key><dict><key>plank</key><dict><key>textureRect</key>"
                                        "<string>{{0, 0}, {1, 1}}</string></dict></dict><key>metadata</key><dict>"
                                        "<key>format</key><integer>3</integer><key>realTextureFileName</key>"
                                        "<string>" + dir.path() + "/sheet.png</string></dict></dict></plist>");
    ASSERT_TRUE(helper->addImageFromPlist(again));
    EXPECT_EQ(helper->getRectByName("plank"), Rect(10, 20, 64, 16));

    // Captured from here on, so the message found below comes from the missing sheet and not from
    // the two loads before it.
    kit_test::LogCapture log;
    EXPECT_EQ(helper->addImageFromPlist(dir.path() + "/missing.plist"), nullptr);
    EXPECT_TRUE(log.contains("names no texture"));
    helper->clear();
}

TEST_F(PhysicsKit, APlankCutFromASheetFrameIsCentredOnItsPoint) {
    kit_test::TempDir dir;
    TextureHelper* helper = TextureHelper::shareTextureHelper();
    helper->clear();
    Texture2D* sheetTexture = helper->addImageFromPlist(sheet(dir, 3));
    ASSERT_TRUE(sheetTexture);

    // The frame lies off the picture's centre and the plank is turned by -45 degrees; neither may
    // shift the plank from its point.
    RefPtr<Wood> plank(Wood::createWithTexture(&world, sheetTexture, Vec2(300.f, 200.f), -45.f, "plank"));
    ASSERT_TRUE(plank);
    const b2Body* body = plank->getBody();
    EXPECT_NEAR(body->GetWorldCenter().x * 32.f, 300.f, 1e-3f);
    EXPECT_NEAR(body->GetWorldCenter().y * 32.f, 200.f, 1e-3f);
    // Turned back into square points, the area is the frame's 64 x 16 = 1024 and not the whole
    // picture's.
    EXPECT_NEAR(polygonArea(body) * 32.f * 32.f, 64.f * 16.f, 1e-2f);
    // Four corners make two triangles, so 6 vertices.
    EXPECT_EQ(plank->getVertexCount(), 6);

    // A frame the sheet does not have gives no outline, so no plank.
    EXPECT_EQ(Wood::createWithTexture(&world, sheetTexture, Vec2(), 0.f, "missing"), nullptr);
    helper->clear();
}

}  // namespace
