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

// --- the cutting stage's tables, against their own transcription of the rows that give them --

struct Placed {
    int pool;
    Vec2 at;
};
struct Check {
    Vec2 point;
    float tolerance;
    int marker;   // the marker the row shows when the hint passes the point
};
struct SegmentRows {
    Vec2 stop;                    // where the hint stops
    Vec2 restart;                 // where the hint brush stands for this segment (segment 1: the first point)
    std::vector<Placed> placed;   // the first one shows when the segment opens
    std::vector<Check> checks;
};

const SegmentRows kRows[4][4] = {
    {{{759.57f, 316.07f}, {731.52f, 642.43f},
      {{0, {731.52f, 642.43f}}, {1, {620, 607}}, {2, {653, 488}}, {3, {653, 340}}, {4, {759.57f, 316.07f}}},
      {{{620, 607}, 10, 1}, {{653, 488}, 20, 2}, {{653, 340}, 20, 3}, {{759.57f, 316.07f}, 10, 4}}},
     {{281.45f, 327.98f}, {641.86f, 345.98f},
      {{5, {641.86f, 345.98f}}, {6, {546, 297}}, {7, {526, 322}}, {8, {502, 295}}, {9, {402, 342}}, {10, {281.45f, 327.98f}}},
      {{{526, 322}, 20, 6}, {{502, 295}, 20, 7}, {{402, 342}, 20, 8}, {{281.45f, 327.98f}, 20, 9}}},
     {{298.32f, 673.4f}, {397.21f, 351.98f},
      {{11, {403, 343}}, {12, {403, 343}}, {13, {400, 493}}, {14, {443, 548}}, {15, {434, 606}}, {16, {298.32f, 673.4f}}},
      {{{400, 493}, 20, 11}, {{443, 548}, 20, 12}, {{434, 606}, 20, 13}, {{298.32f, 673.4f}, 20, 14}}},
     {{599.87f, 619.49f}, {431.1f, 611.55f},
      {{17, {431, 605}}, {18, {493, 626}}, {19, {527, 493}}, {20, {559, 626}}, {21, {599.87f, 619.49f}}},
      {{{493, 626}, 20, 16}, {{527, 493}, 20, 17}, {{559, 626}, 20, 18}, {{599.87f, 619.49f}, 20, 19}}}},
    {{{749.68f, 290.05f}, {736.55f, 667.4f},
      {{0, {736.55f, 667.4f}}, {1, {620, 607}}, {2, {653, 488}}, {3, {653, 340}}, {4, {759.57f, 316.07f}}},
      {{{620, 607}, 20, 1}, {{653, 488}, 20, 2}, {{653, 340}, 20, 3}, {{759.57f, 316.07f}, 20, 4}}},
     {{307.39f, 342.01f}, {633.76f, 348.98f},
      {{5, {633.76f, 348.98f}}, {6, {402, 342}}, {7, {281.45f, 327.98f}}},
      {{{402, 342}, 20, 6}, {{281.45f, 327.98f}, 20, 7}}},
     {{299.29f, 671.45f}, {385.22f, 354.98f},
      {{8, {392, 352}}, {9, {390, 503}}, {10, {423, 616}}, {11, {299.29f, 671.45f}}},
      {{{390, 503}, 20, 9}, {{423, 616}, 20, 10}, {{299.29f, 671.45f}, 20, 11}}},
     {{607.82f, 616.49f}, {419.1f, 622.49f},
      {{12, {424, 613}}, {13, {484, 640}}, {14, {549, 640}}, {15, {607.82f, 616.49f}}},
      {{{484, 640}, 20, 13}, {{549, 640}, 20, 14}, {{607.82f, 616.49f}, 20, 15}}}},
    {{{754.71f, 314.04f}, {735.57f, 651.43f},
      {{0, {735.57f, 651.43f}}, {1, {596, 613}}, {2, {605, 335}}, {3, {754.71f, 314.04f}}},
      {{{596, 613}, 20, 1}, {{605, 335}, 20, 2}, {{754.71f, 314.04f}, 20, 3}}},
     {{436.12f, 224.22f}, {593.87f, 336.98f},
      {{4, {593.87f, 336.98f}}, {5, {466, 284}}, {6, {436.12f, 224.22f}}},
      {{{466, 284}, 20, 5}, {{436.12f, 224.22f}, 20, 6}}},
     {{452.99f, 720.33f}, {461.09f, 290.05f},
      {{7, {461.09f, 290.05f}}, {8, {463, 486}}, {9, {507, 590}}, {10, {452.99f, 720.33f}}},
      {{{463, 486}, 20, 8}, {{507, 590}, 20, 9}, {{452.99f, 720.33f}, 20, 10}}},
     {{598.74f, 623.54f}, {521.89f, 624.52f},
      {{11, {521.89f, 624.52f}}, {12, {598.74f, 623.54f}}},
      {{{598.74f, 623.54f}, 20, 12}}}},
    {{{523.02f, 230.22f}, {746.6f, 629.46f},
      {{0, {746.6f, 629.46f}}, {1, {578, 538}}, {2, {605, 335}}, {3, {586, 445}}, {4, {523.02f, 230.22f}}},
      {{{578, 538}, 20, 1}, {{605, 335}, 20, 2}, {{586, 445}, 20, 3}, {{523.02f, 230.22f}, 20, 4}}},
     {{286.32f, 363.98f}, {504.06f, 326.04f},
      {{5, {504.06f, 326.04f}}, {6, {473, 354}}, {7, {286.32f, 363.98f}}},
      {{{473, 354}, 20, 6}, {{286.32f, 363.98f}, 20, 7}}},
     {{424.13f, 699.34f}, {467.09f, 357.01f},
      {{8, {467.09f, 357.01f}}, {9, {525, 467}}, {10, {480, 546}}, {11, {424.13f, 699.34f}}},
      {{{525, 467}, 20, 9}, {{480, 546}, 20, 10}, {{424.13f, 699.34f}, 20, 11}}},
     {{574.91f, 569.64f}, {482.01f, 587.55f},
      {{12, {482.01f, 587.55f}}, {13, {574.91f, 569.64f}}},
      {{{574.91f, 569.64f}, 20, 13}}}}};

// The game's noted changes to those rows.
// 1. Piece 2's segment 1 markers 1 to 4 and segment 2's last marker: the rows place them at
//    piece 1's points, 10 to 28 units off piece 2's own path; the game stands them (and their
//    checks) on piece 2's path.
struct Moved {
    int piece, segment, pool;
    Vec2 to;
};
const Moved kMoved[] = {{2, 1, 1, {625, 610}}, {2, 1, 2, {648, 488}}, {2, 1, 3, {648, 345}},
                        {2, 1, 4, {749.68f, 290.05f}}, {2, 2, 7, {307.39f, 342.01f}}};
// 2. Piece 1's segments 2 to 4: each check's row names the marker placed one or two entries
//    before the one standing at its point (so parked markers would show); the game shows the
//    marker that stands at the check's point, a marker that stands at no check stays hidden
//    until the hint stops, and no marker is shown every frame.
bool namesTheMarkerBefore(int piece, int segment) { return piece == 1 && segment >= 2; }

TEST(JacketCutPaths, TheMarkersHintStopsAndRestartsAreTheRowsOfTheCuttingStageWithTheNotedChanges) {
    for (int piece = 1; piece <= 4; ++piece) {
        const CutPathKit::PathTable* t = JacketCutPaths::piece(piece);
        ASSERT_NE(t, nullptr);
        for (int s = 1; s <= 4; ++s) {
            SCOPED_TRACE(testing::Message() << "piece " << piece << " segment " << s);
            const SegmentRows& rows = kRows[piece - 1][s - 1];
            // The hint stops on the segment's last point, rests on the next segment's restart
            // place (the last segment: on its stop) and moves on by two; a lift restarts the
            // segment from its first index with the brush on its restart place.
            EXPECT_EQ(t->points[t->countPoint[s] - 1], rows.stop);
            const CutPathKit::HintStop& stop = t->segments[s - 1].stop;
            EXPECT_FALSE(stop.stays);
            EXPECT_EQ(stop.rest, s < 4 ? kRows[piece - 1][s].restart : rows.stop);
            EXPECT_FALSE(stop.setIndex);
            EXPECT_EQ(stop.indexValue, 2);
            EXPECT_EQ(t->restarts[s - 1].index, s == 1 ? 0 : t->countPoint[s - 1] + 1);
            EXPECT_EQ(t->restarts[s - 1].place, rows.restart);

            const CutPathKit::SegmentTable& seg = t->segments[s - 1];
            ASSERT_EQ(seg.markerCount, static_cast<int>(rows.placed.size()));
            for (const Check& c : rows.checks)
                EXPECT_TRUE(std::any_of(rows.placed.begin() + 1, rows.placed.end(), [&](const Placed& p) { return p.at == c.point; }))
                    << "a marker stands at the check " << c.point.x << ", " << c.point.y;
            for (size_t i = 0; i < rows.placed.size(); ++i) {
                const Placed& row = rows.placed[i];
                const CutPathKit::Marker& got = seg.markers[i];
                Vec2 at = row.at;
                for (const Moved& mv : kMoved)
                    if (mv.piece == piece && mv.segment == s && mv.pool == row.pool) at = mv.to;
                EXPECT_EQ(got.pool, row.pool);
                EXPECT_EQ(got.position, at) << "marker " << row.pool;
                // The check at the point this marker stands on (the first marker has none: it
                // shows when the segment opens).
                const Check* check = nullptr;
                for (const Check& c : rows.checks)
                    if (i > 0 && c.point == row.at) check = &c;
                if (!check) {
                    EXPECT_LT(got.tolerance, 0.f) << "marker " << row.pool << " is revealed by no check";
                    continue;
                }
                if (namesTheMarkerBefore(piece, s)) {
                    EXPECT_LT(check->marker, row.pool) << "the row names an earlier marker";
                } else {
                    EXPECT_EQ(check->marker, row.pool) << "the row names the marker standing at its point";
                }
                EXPECT_EQ(got.trigger, at) << "marker " << row.pool;
                EXPECT_EQ(got.tolerance, check->tolerance) << "marker " << row.pool;
            }
        }
    }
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
