// Every figure the jacket pieces' recorded cut paths must keep, checked on the compiled table
// the game loads: one table of segment figures and one of piece figures over the four pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "workshops/jacket/paths/JacketCutPaths.h"

namespace {

using engine::Vec2;

float dist(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

struct SegmentFigures {
    int piece, segment, first, last;   // index range
    Vec2 firstPoint, lastPoint;
    float length;                      // along the points
};

const SegmentFigures kSegments[] = {
    {1, 1, 0, 89, {731.52f, 642.43f}, {759.57f, 316.07f}, 514.1f},
    {1, 2, 90, 147, {641.86f, 345.98f}, {281.45f, 327.98f}, 417.0f},
    {1, 3, 148, 236, {397.21f, 351.98f}, {298.32f, 673.4f}, 430.4f},
    {1, 4, 237, 300, {431.1f, 611.55f}, {599.87f, 619.49f}, 395.4f},
    {2, 1, 0, 73, {736.55f, 667.4f}, {749.68f, 290.05f}, 535.0f},
    {2, 2, 74, 112, {633.76f, 348.98f}, {307.39f, 342.01f}, 353.1f},
    {2, 3, 113, 168, {385.22f, 354.98f}, {299.29f, 671.45f}, 411.9f},
    {2, 4, 169, 209, {419.1f, 622.49f}, {607.82f, 616.49f}, 205.2f},
    {3, 1, 0, 89, {735.57f, 651.43f}, {754.71f, 314.04f}, 581.0f},
    {3, 2, 90, 112, {593.87f, 336.98f}, {436.12f, 224.22f}, 211.0f},
    {3, 3, 113, 166, {461.09f, 290.05f}, {452.99f, 720.33f}, 463.2f},
    {3, 4, 167, 183, {521.89f, 624.52f}, {598.74f, 623.54f}, 80.4f},
    {4, 1, 0, 71, {746.6f, 629.46f}, {523.02f, 230.22f}, 554.8f},
    {4, 2, 72, 92, {504.06f, 326.04f}, {286.32f, 363.98f}, 229.5f},
    {4, 3, 93, 142, {467.09f, 357.01f}, {424.13f, 699.34f}, 386.1f},
    {4, 4, 143, 161, {482.01f, 587.55f}, {574.91f, 569.64f}, 129.6f},
};

struct PieceFigures {
    int piece, count;
    int countPoint[5];
    float xFrom, xTo, yFrom, yTo;
    float medianStep;
    int repeats;
    Vec2 firstThree[3];
};

const PieceFigures kPieces[] = {
    {1, 301, {90, 148, 237, 301, 302}, 281.45f, 759.57f, 299.04f, 673.4f, 5.1f, 5,
     {{731.52f, 642.43f}, {731.52f, 644.46f}, {729.58f, 644.46f}}},
    {2, 210, {74, 113, 169, 210, 211}, 296.37f, 749.68f, 290.05f, 671.45f, 6.7f, 7,
     {{736.55f, 667.4f}, {736.55f, 667.4f}, {735.57f, 666.43f}}},
    {3, 184, {90, 113, 167, 184, 185}, 436.12f, 754.71f, 224.22f, 720.33f, 7.0f, 8,
     {{735.57f, 651.43f}, {735.57f, 651.43f}, {730.55f, 650.46f}}},
    {4, 162, {72, 93, 143, 162, 163}, 286.32f, 746.6f, 230.22f, 699.34f, 7.4f, 8,
     {{746.6f, 629.46f}, {746.6f, 629.46f}, {745.63f, 627.52f}}},
};

constexpr float kLongestStep = 26.91f;

TEST(JacketCutPaths, EachSegmentKeepsItsRangeEndsAndLength) {
    for (const SegmentFigures& f : kSegments) {
        SCOPED_TRACE(testing::Message() << "piece " << f.piece << " segment " << f.segment);
        const CutPathKit::PathTable* t = JacketCutPaths::piece(f.piece);
        ASSERT_NE(t, nullptr);
        const int begin = f.segment == 1 ? 0 : t->countPoint[f.segment - 1];
        EXPECT_EQ(begin, f.first);
        EXPECT_EQ(t->countPoint[f.segment] - 1, f.last);
        EXPECT_EQ(t->points[f.first], f.firstPoint);
        EXPECT_EQ(t->points[f.last], f.lastPoint);
        float along = 0.f, longest = 0.f;
        for (int i = f.first; i < f.last; ++i) {
            along += dist(t->points[i], t->points[i + 1]);
            longest = std::max(longest, dist(t->points[i], t->points[i + 1]));
        }
        EXPECT_NEAR(along, f.length, 0.05f);
        EXPECT_LE(longest, kLongestStep + 0.005f);
        // Segments are not joined: the next one starts 70 to 181 units away.
        if (f.segment < 4) {
            const float gap = dist(t->points[f.last], t->points[f.last + 1]);
            EXPECT_GE(gap, 70.f);
            EXPECT_LE(gap, 181.f);
        }
        // The segment's hint stop and restart are its own last and first points.
        EXPECT_EQ(t->restarts[f.segment - 1].place, f.firstPoint);
        EXPECT_EQ(t->segments[f.segment - 1].stop.rest,
                  f.segment < 4 ? t->points[f.last + 1] : f.lastPoint);
    }
}

TEST(JacketCutPaths, EachPieceKeepsItsCountsRangesMedianAndRepeats) {
    float longestOfAll = 0.f;
    for (const PieceFigures& f : kPieces) {
        SCOPED_TRACE(testing::Message() << "piece " << f.piece);
        const CutPathKit::PathTable* t = JacketCutPaths::piece(f.piece);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->count, f.count);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(t->countPoint[k], f.countPoint[k - 1]) << "entry " << k;
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (int i = 0; i < t->count; ++i) {
            x0 = std::min(x0, t->points[i].x), x1 = std::max(x1, t->points[i].x);
            y0 = std::min(y0, t->points[i].y), y1 = std::max(y1, t->points[i].y);
            // Two decimals, as recorded.
            EXPECT_NEAR(std::round(t->points[i].x * 100.f) / 100.f, t->points[i].x, 1e-4f);
        }
        EXPECT_FLOAT_EQ(x0, f.xFrom);
        EXPECT_FLOAT_EQ(x1, f.xTo);
        EXPECT_FLOAT_EQ(y0, f.yFrom);
        EXPECT_FLOAT_EQ(y1, f.yTo);
        std::vector<float> steps;
        int repeats = 0;
        for (int k = 1; k <= 4; ++k)
            for (int i = t->countPoint[k - 1]; i + 1 < t->countPoint[k]; ++i) {
                steps.push_back(dist(t->points[i], t->points[i + 1]));
                repeats += t->points[i] == t->points[i + 1];
                longestOfAll = std::max(longestOfAll, steps.back());
            }
        std::sort(steps.begin(), steps.end());
        const size_t n = steps.size();
        const float median = n % 2 ? steps[n / 2] : (steps[n / 2 - 1] + steps[n / 2]) / 2.f;
        EXPECT_NEAR(median, f.medianStep, 0.05f);
        EXPECT_EQ(repeats, f.repeats);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(t->points[i], f.firstThree[i]) << "point " << i;
        EXPECT_EQ(t->hintStart, f.firstThree[0]);
    }
    EXPECT_NEAR(longestOfAll, kLongestStep, 0.005f);
}

TEST(JacketCutPaths, OnlyFourPieces) {
    EXPECT_EQ(JacketCutPaths::piece(0), nullptr);
    EXPECT_EQ(JacketCutPaths::piece(5), nullptr);
}

// Every marker the hint reveals stands within its tolerance of a recorded point of its own
// segment, so the hint walk (one point a frame) can show it; piece 2's stand on its own path.
TEST(JacketCutPaths, EveryRevealedMarkerLiesOnItsSegment) {
    for (int piece = 1; piece <= 4; ++piece) {
        const CutPathKit::PathTable* t = JacketCutPaths::piece(piece);
        for (int s = 1; s <= 4; ++s) {
            const CutPathKit::SegmentTable& seg = t->segments[s - 1];
            for (int j = 0; j < seg.markerCount; ++j) {
                const CutPathKit::Marker& mk = seg.markers[j];
                if (mk.tolerance < 0) continue;
                bool reached = false;
                for (int i = t->countPoint[s - 1]; i < t->countPoint[s]; ++i)
                    reached = reached || CutPathKit::within(t->points[i], mk.trigger, mk.tolerance);
                EXPECT_TRUE(reached) << "piece " << piece << " marker " << mk.pool;
            }
        }
    }
}

}  // namespace
