// Cutting outlines into triangles: the ear clipping in either winding, the point-text
// triangulator and the filled polygon that draws the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "shell/kit/KitHelpers.h"
#include "shell/slicing/PRFilledPolygon.h"
#include "shell/slicing/PRRatcliffTriangulator.h"
#include "shell/slicing/Triangulate.h"

using namespace engine;

namespace {

// Signed area: positive when a, b, c run counter-clockwise with y up, negative when clockwise,
// zero when they lie on one line. For (0, 0), (10, 0), (10, 10) it is 0.5 * (10 * 10 - 0 * 10) =
// 50, and with two corners swapped -50.
float triangleArea(const Vector2d& a, const Vector2d& b, const Vector2d& c) {
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

/// Strictly inside the triangle, whatever its winding.
bool strictlyInside(const Vector2d& a, const Vector2d& b, const Vector2d& c, float px, float py) {
    const Vector2d p(px, py);
    // Each area tells which side of one edge p lies on. A point exactly on an edge gives zero and
    // fails both tests, so on an edge shared by two triangles it would count for neither.
    const float d1 = triangleArea(a, b, p), d2 = triangleArea(b, c, p), d3 = triangleArea(c, a, p);
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

/// Even-odd ray test.
bool insidePolygon(const Vector2dVector& outline, float px, float py) {
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge from last to first is
    // tested too.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2d &a = outline[i], &b = outline[j];
        // Comparing both ends with the same > counts a corner at exactly py for one side only, so
        // a ray through it is not counted twice. It also skips horizontal edges before the
        // division by b.y - a.y, which would be zero for them.
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Vector2dVector reversed(Vector2dVector outline) {
    std::reverse(outline.begin(), outline.end());
    return outline;
}

const Vector2dVector kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// Concave at (10, 10), so the triangle cut across that corner would lie outside the shape.
const Vector2dVector kLShape = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
// Three spikes: concave at two corners.
const Vector2dVector kCrown = {{0, 0}, {30, 0}, {30, 20}, {22.5f, 8}, {15, 20}, {7.5f, 8}, {0, 20}};

struct Outline {
    const char* name;
    Vector2dVector points;
};

// Test names show the outline's name, not its bytes.
void PrintTo(const Outline& outline, std::ostream* os) { *os << outline.name; }

class CoversOnce : public ::testing::TestWithParam<Outline> {};

TEST_P(CoversOnce, TrianglesAreCounterClockwiseAndTileThePolygon) {
    const Vector2dVector& outline = GetParam().points;
    Vector2dVector triangles;
    ASSERT_TRUE(Triangulate::Process(outline, triangles));
    // An outline of n corners gives n - 2 triangles of three points each: the L's six corners make
    // 4 triangles, 12 points.
    ASSERT_EQ(triangles.size(), 3 * (outline.size() - 2));

    float areaSum = 0.f;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const float area = triangleArea(triangles[t], triangles[t + 1], triangles[t + 2]);
        EXPECT_GT(area, 0.f) << "triangle " << t / 3 << " is not counter-clockwise";
        areaSum += area;
    }
    // fabs lets one check serve both windings, while the triangles' own areas must be positive
    // either way. The sum alone could hide an overlap that cancels a gap of the same size; the
    // grid below tells those apart.
    EXPECT_NEAR(areaSum, std::fabs(Triangulate::Area(outline)), 1e-3f);

    // Every grid point inside the outline lies in exactly one triangle, every other in none. The
    // odd offsets keep the samples off the edges.
    for (float y = -2.f + 0.37f; y < 32.f; y += 1.f) {
        for (float x = -2.f + 0.61f; x < 32.f; x += 1.f) {
            // 0 inside the outline means a gap, 2 or more an overlap, and 1 outside it a triangle
            // that spills over the edge.
            int covering = 0;
            for (size_t t = 0; t < triangles.size(); t += 3)
                covering += strictlyInside(triangles[t], triangles[t + 1], triangles[t + 2], x, y);
            ASSERT_EQ(covering, insidePolygon(outline, x, y) ? 1 : 0) << "at (" << x << ", " << y << ")";
        }
    }
}

// The last argument turns each outline's name into the test's suffix. GoogleTest wants these
// unique and made of letters, digits and underscores, so a new outline needs a name without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Outlines, CoversOnce,
    ::testing::Values(Outline{"SquareCounterClockwise", kSquare}, Outline{"SquareClockwise", reversed(kSquare)},
                      Outline{"LShapeCounterClockwise", kLShape}, Outline{"LShapeClockwise", reversed(kLShape)},
                      Outline{"CrownCounterClockwise", kCrown}, Outline{"CrownClockwise", reversed(kCrown)}),
    [](const ::testing::TestParamInfo<Outline>& info) { return std::string(info.param.name); });

TEST(Triangulate, RefusesTooFewPointsAndOutlinesWithoutAnEar) {
    Vector2dVector triangles;
    EXPECT_FALSE(Triangulate::Process({{0, 0}, {10, 0}}, triangles));
    // Three points are enough by count, but the only triangle they form has area zero, so no
    // corner can be cut off.
    EXPECT_FALSE(Triangulate::Process({{0, 0}, {5, 0}, {10, 0}}, triangles));  // a straight line
}

// Adds no empty end marker, so lists from here are read to their last entry; a test that wants the
// marker appends it itself.
PointTexts texts(const Vector2dVector& outline) {
    PointTexts result;
    for (const Vector2d& p : outline) result.push_back(pointText(Vec2(p.x, p.y)));
    return result;
}

TEST(RatcliffTriangulator, ReadsUpToTheFirstEmptyEntryAndAnswersNothingForABadOutline) {
    RefPtr<PRRatcliffTriangulator> triangulator(new PRRatcliffTriangulator());
    triangulator->release();

    PointTexts square = texts(kSquare);
    square.push_back("");
    square.push_back("{500, 500}");  // past the end marker: not part of the outline
    const PointTexts triangles = triangulator->triangulateVertices(square);
    // Four corners make two triangles, six texts. Had the entry after the marker been read as a
    // fifth corner, there would be nine.
    ASSERT_EQ(triangles.size(), 6u);
    for (const std::string& corner : triangles) {
        const Vec2 p = pointFromText(corner);
        EXPECT_TRUE((p.x == 0.f || p.x == 10.f) && (p.y == 0.f || p.y == 10.f)) << corner;
    }

    EXPECT_TRUE(triangulator->triangulateVertices(texts({{0, 0}, {5, 0}, {10, 0}})).empty());
}

TEST(FilledPolygon, TilesTheTextureByItsWidthAndDrawsItsTriangles) {
    // Width and height differ so that the check on v can tell them apart: at y = 48 it expects 1 -
    // 48 / 32 = -0.5, where dividing by the height would give -2. At x = 64 u reaches 2, two tiles
    // across.
    RefPtr<Texture2D> texture(Texture2D::createSolid(32, 16, Color4B(10, 20, 30, 255)));
    RefPtr<PRFilledPolygon> polygon(PRFilledPolygon::filledPolygon(texts({{0, 0}, {64, 0}, {64, 48}, {0, 48}}),
                                                                   texture.get()));
    ASSERT_TRUE(polygon);
    ASSERT_EQ(polygon->getVertexCount(), 6);
    EXPECT_EQ(texture->getFilter(), TextureFilter::Nearest);
    EXPECT_EQ(polygon->getBlendFunc(), BlendFunc::premultiplied());
    for (int i = 0; i < 6; ++i) {
        const Vec2 p = polygon->getTrianglePoints()[size_t(i)];
        const Vec2 uv = polygon->getTextureCoordinates()[size_t(i)];
        EXPECT_FLOAT_EQ(uv.x, p.x / 32.f);
        EXPECT_FLOAT_EQ(uv.y, 1.f - p.y / 32.f);  // measured by the width, not the height
    }

    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    polygon->draw(ctx, AffineTransform::identity());
    ASSERT_EQ(list.size(), 1u);
    // std::get throws if the command is of another kind, and the size check above must come first
    // because index 0 needs an entry.
    const auto& command = std::get<TrianglesCommand>(list.commands()[0]);
    EXPECT_FALSE(command.strip);
    EXPECT_EQ(command.vertices.size(), 6u);
    EXPECT_EQ(command.texture, texture.get());

    // An outline that cannot be cut draws nothing.
    polygon->setPoints(texts({{0, 0}, {5, 0}, {10, 0}}));
    // Emptied so that the first draw's command is not mistaken for one from the second. The count
    // must fall from 6 to 0: a refused outline also drops the triangles of the one before it.
    list.clear();
    polygon->draw(ctx, AffineTransform::identity());
    EXPECT_EQ(polygon->getVertexCount(), 0);
    EXPECT_TRUE(list.empty());
}

}  // namespace
