// Every figure the trousers' recorded cut paths must keep, checked on the compiled table the
// game loads: one table of figures over the six styles and four segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "workshops/trousers/paths/TrousersCutPaths.h"

namespace {

using engine::Vec2;

// What one segment of one style must measure: its ends, its bounding box and the spread of
// distances between neighbouring points. Both indices are inclusive, so 0 to 83 means 84 points
// and 83 steps.
struct SegmentFigures {
    int style, segment, first, last;   // index range
    Vec2 firstPoint, lastPoint;
    float xFrom, xTo, yFrom, yTo;
    float stepMin, stepMedian, stepMax;
};

// Within a style the ranges follow on without a gap: style 1 runs 0 to 83, 84 to 134, 135 to 202
// and 203 to 231, which gives the 232 points that kStyles expects. A point added to one segment
// therefore shifts the indices of the later ones here, in kStyles and in the restart rows.
const SegmentFigures kSegments[] = {
    {1, 1, 0, 83, {750.65f, 639.51f}, {749.68f, 284.13f}, 610.9f, 750.65f, 277.08f, 639.51f, 1.37f, 6.33f, 17.72f},
    {1, 2, 84, 134, {600.85f, 299.04f}, {482.01f, 233.14f}, 482.01f, 600.85f, 233.14f, 481.76f, 1.37f, 8.96f, 28.94f},
    {1, 3, 135, 202, {482.01f, 315.01f}, {289.24f, 676.4f}, 289.24f, 482.01f, 302.04f, 676.4f, 1.94f, 7.04f, 19.9f},
    {1, 4, 203, 231, {378.08f, 612.52f}, {659.7f, 614.55f}, 378.08f, 659.7f, 612.52f, 614.55f, 1.94f, 9.08f, 22.05f},
    {2, 1, 0, 59, {754.54f, 618.52f}, {700.72f, 226.17f}, 664.72f, 754.54f, 226.17f, 618.52f, 1.38f, 6.4f, 19.63f},
    {2, 2, 60, 124, {662.78f, 370.95f}, {287.29f, 357.01f}, 287.29f, 662.78f, 357.01f, 423.88f, 0.f, 6.f, 23.11f},
    {2, 3, 125, 174, {366.25f, 376.95f}, {285.35f, 678.42f}, 285.35f, 366.25f, 376.95f, 678.42f, 1.94f, 7.06f, 15.f},
    {2, 4, 175, 209, {358.14f, 545.64f}, {671.7f, 548.64f}, 358.14f, 671.7f, 545.64f, 548.64f, 1.94f, 8.f, 23.02f},
    {3, 1, 0, 81, {753.57f, 641.46f}, {694.72f, 226.17f}, 644.78f, 753.57f, 226.17f, 641.46f, 1.37f, 6.f, 14.94f},
    {3, 2, 82, 185, {642.84f, 330.01f}, {279.35f, 333.98f}, 279.35f, 642.84f, 311.04f, 460.77f, 1.38f, 5.41f, 17.02f},
    {3, 3, 186, 247, {374.19f, 332.04f}, {284.37f, 690.42f}, 284.37f, 374.19f, 332.04f, 690.42f, 1.37f, 5.92f, 18.f},
    {3, 4, 248, 274, {376.14f, 608.55f}, {658.73f, 605.55f}, 376.14f, 658.73f, 605.55f, 609.52f, 1.37f, 11.99f, 23.99f},
    {4, 1, 0, 71, {750.65f, 638.46f}, {640.89f, 218.22f}, 608.79f, 750.65f, 218.22f, 638.46f, 1.44f, 6.71f, 17.5f},
    {4, 2, 72, 161, {604.9f, 298.07f}, {279.35f, 284.13f}, 279.35f, 604.9f, 284.13f, 480.79f, 1.37f, 5.85f, 33.29f},
    {4, 3, 162, 247, {416.18f, 297.1f}, {281.29f, 714.34f}, 281.29f, 417.16f, 297.1f, 714.34f, 1.43f, 4.94f, 13.81f},
    {4, 4, 248, 274, {366.25f, 605.55f}, {661.64f, 602.55f}, 366.25f, 661.64f, 602.55f, 610.49f, 1.94f, 11.03f, 26.94f},
    {5, 1, 0, 65, {752.6f, 642.43f}, {701.69f, 225.2f}, 648.84f, 752.6f, 225.2f, 642.43f, 1.39f, 7.04f, 20.02f},
    {5, 2, 66, 156, {659.7f, 330.98f}, {284.37f, 321.01f}, 284.37f, 659.7f, 314.04f, 430.85f, 1.37f, 6.f, 18.f},
    {5, 3, 157, 235, {377.27f, 330.98f}, {286.32f, 717.34f}, 286.32f, 390.24f, 330.98f, 717.34f, 1.37f, 5.04f, 15.83f},
    {5, 4, 236, 266, {373.22f, 579.61f}, {664.72f, 576.61f}, 373.22f, 664.72f, 576.61f, 583.58f, 1.94f, 8.6f, 22.05f},
    {6, 1, 0, 72, {752.6f, 664.4f}, {673.8f, 231.19f}, 645.76f, 752.6f, 231.19f, 664.4f, 1.37f, 6.04f, 18.32f},
    {6, 2, 73, 192, {646.73f, 323.04f}, {279.35f, 308.04f}, 279.35f, 646.73f, 305.04f, 504.7f, 1.38f, 5.04f, 17.49f},
    {6, 3, 193, 259, {376.3f, 330.01f}, {370.14f, 713.36f}, 366.25f, 381.16f, 330.01f, 713.36f, 1.43f, 5.56f, 13.01f},
    {6, 4, 260, 280, {387.16f, 619.49f}, {641.7f, 618.52f}, 387.16f, 641.7f, 618.52f, 622.49f, 1.94f, 12.f, 28.12f},
};

// What a style must keep as a whole. The first four countPoint entries are the exclusive ends of
// the segments, the fourth being equal to count, and the fifth is count + 1. hintStart is a figure
// of its own: it is the first point in styles 1 and 2 but lies elsewhere in the other four.
struct StyleFigures {
    int style, count;
    int countPoint[5];
    Vec2 hintStart;
    float joint[3];
    // The closest earlier point and its distance, for the places where a new segment begins near a
    // line already recorded. The fourth entry measures the end of segment 4 against segment 1
    // alone.
    struct Near { float distance; int index; } nearest[4];   // starts of 2, 3, 4; end of 4
};

const StyleFigures kStyles[] = {
    {1, 232, {84, 135, 203, 232, 233}, {750.65f, 639.51f}, {149.57f, 81.87f, 109.42f},
     {{16.29f, 61}, {10.08f, 124}, {15.89f, 181}, {5.41f, 12}}},
    {2, 210, {60, 125, 175, 210, 211}, {754.54f, 618.52f}, {149.67f, 81.44f, 151.42f},
     {{4.19f, 41}, {8.6f, 116}, {12.f, 144}, {3.69f, 16}}},
    {3, 275, {82, 186, 248, 275, 276}, {746.6f, 658.48f}, {116.08f, 94.86f, 122.98f},
     {{8.49f, 63}, {6.36f, 173}, {15.44f, 226}, {0.98f, 19}}},
    {4, 275, {72, 162, 248, 275, 276}, {731.68f, 622.49f}, {87.59f, 137.44f, 138.03f},
     {{4.01f, 57}, {8.f, 148}, {6.31f, 218}, {5.86f, 13}}},
    {5, 267, {66, 157, 236, 267, 268}, {731.68f, 622.49f}, {113.81f, 93.43f, 162.85f},
     {{3.21f, 54}, {1.37f, 146}, {5.1f, 209}, {4.06f, 22}}},
    {6, 281, {73, 193, 260, 281, 282}, {731.68f, 622.49f}, {95.76f, 99.41f, 95.4f},
     {{0.97f, 60}, {6.08f, 177}, {11.45f, 242}, {8.65f, 16}}},
};

// The coordinates are widened to double before the subtraction, so the distance gains no float
// rounding beyond what the stored points carry. Two identical points give exactly 0, which the
// repeated-point check relies on.
double dist(Vec2 a, Vec2 b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

// A figure given to two decimals: the value rounds to it.
void expectFigure(double value, float figure, const char* what) {
    // Half a unit of the second decimal is 0.005, and the extra 0.0001 leaves room for values on
    // the edge. A figure of 149.57 thus accepts about 149.565 to 149.575.
    EXPECT_NEAR(value, figure, 0.0051) << what;
}

// Gives last - first distances, with both indices inside the segment. The range needs at least two
// points, because the callers read the smallest, largest and median step from the result.
std::vector<double> steps(const CutPathKit::PathTable& t, int first, int last) {
    std::vector<double> out;
    for (int i = first; i < last; ++i) out.push_back(dist(t.points[i], t.points[i + 1]));
    return out;
}

// Takes its own copy, since sorting would otherwise disturb the caller's order of steps. An even
// count averages the two middle values: the 50 steps of points 84 to 134 use v[24] and v[25],
// while the 83 steps of points 0 to 83 use v[41]. The list must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

TEST(TrousersCutPaths, EverySegmentKeepsItsFigures) {
    for (const auto& f : kSegments) {
        SCOPED_TRACE(::testing::Message() << "style " << f.style << " segment " << f.segment);
        // style() gives null outside 1 to 6, so a row with another style number would crash here
        // and not fail as a check.
        const auto& t = *TrousersCutPaths::style(f.style);
        // countPoint is read from index 1, where entry k is both the end of segment k and the
        // start of segment k + 1. Segment 2 of style 1 starts at countPoint[1] = 84, and segment 1
        // has no entry before it and starts at 0.
        const int from = f.segment == 1 ? 0 : t.countPoint[f.segment - 1];
        EXPECT_EQ(from, f.first);
        EXPECT_EQ(t.countPoint[f.segment] - 1, f.last);
        EXPECT_EQ(t.points[f.first], f.firstPoint);
        EXPECT_EQ(t.points[f.last], f.lastPoint);
        // The limits start far outside the range of the coordinates, so the first point replaces
        // all four.
        float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
        for (int i = f.first; i <= f.last; ++i) {
            xmin = std::min(xmin, t.points[i].x), xmax = std::max(xmax, t.points[i].x);
            ymin = std::min(ymin, t.points[i].y), ymax = std::max(ymax, t.points[i].y);
            // at most two decimals
            EXPECT_NEAR(t.points[i].x * 100.0, std::round(t.points[i].x * 100.0), 0.01);
            EXPECT_NEAR(t.points[i].y * 100.0, std::round(t.points[i].y * 100.0), 0.01);
        }
        // The edges of the box are coordinates of stored points, so they are compared exactly. The
        // steps below are computed and need the tolerance of expectFigure.
        EXPECT_EQ(xmin, f.xFrom);
        EXPECT_EQ(xmax, f.xTo);
        EXPECT_EQ(ymin, f.yFrom);
        EXPECT_EQ(ymax, f.yTo);
        const auto s = steps(t, f.first, f.last);
        expectFigure(*std::min_element(s.begin(), s.end()), f.stepMin, "smallest step");
        expectFigure(median(s), f.stepMedian, "median step");
        expectFigure(*std::max_element(s.begin(), s.end()), f.stepMax, "largest step");
        // every step is at least 1.37 but for style 2's repeated points, and none inside a
        // segment is longer than 33.29
        for (double v : s) {
            EXPECT_LE(v, 33.29 + 0.005);
            // Only an exact zero in segment 2 of style 2 is let through. Both repeated pairs, 60
            // with 61 and 123 with 124, lie in that segment, so a very short but nonzero step
            // there still fails.
            if (!(f.style == 2 && f.segment == 2 && v == 0.0)) {
                EXPECT_GE(v, 1.37 - 0.005);
            }
        }
    }
}

TEST(TrousersCutPaths, EveryStyleKeepsItsCountsJointsAndStarts) {
    for (const auto& f : kStyles) {
        SCOPED_TRACE(::testing::Message() << "style " << f.style);
        const auto& t = *TrousersCutPaths::style(f.style);
        EXPECT_EQ(t.count, f.count);
        // The table counts its segments from 1 and the figures from 0, hence the shift by one.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(t.countPoint[k], f.countPoint[k - 1]);
        EXPECT_EQ(t.hintStart, f.hintStart);
        for (int k = 1; k <= 3; ++k) {
            // Measures the jump from the last point of segment k to the first of the next. In
            // style 1 that is point 83 to point 84, from (749.68, 284.13) to (600.85, 299.04),
            // about 149.57.
            const double joint = dist(t.points[t.countPoint[k] - 1], t.points[t.countPoint[k]]);
            expectFigure(joint, f.joint[k - 1], "joint");
            // 40 separates the two kinds of step: the longest inside a segment is 33.29 and the
            // shortest joint is 81.44. New path data has to keep that gap, or the threshold no
            // longer tells a joint from a cut.
            EXPECT_GT(joint, 40.0);
        }
        // the step across each joint is the only one longer than 40
        for (int i = 0; i + 1 < t.count; ++i) {
            // A step belongs to a joint when its far end is the first point of a segment, as with
            // i = 83 in style 1, where i + 1 is 84.
            const bool joint = i + 1 == t.countPoint[1] || i + 1 == t.countPoint[2] ||
                               i + 1 == t.countPoint[3];
            // Comparing the two booleans checks both directions: a long step away from a joint
            // fails, and so does a short step across one.
            EXPECT_EQ(dist(t.points[i], t.points[i + 1]) > 40.0, joint) << "step " << i;
        }
        for (int which = 1; which <= 4; ++which) {
            // For 1 to 3 the point is the start of the following segment and the search covers
            // everything recorded before it. For 4 it is the last point of the path and the search
            // stops at the end of segment 1.
            const Vec2 a = which < 4 ? t.points[t.countPoint[which]] : t.points[t.count - 1];
            const int upTo = which < 4 ? t.countPoint[which] : t.countPoint[1];
            // Leaves out the point directly before the start, whose distance is the joint already
            // checked above. The value -1 matches no index, so nothing is skipped in the fourth
            // case.
            const int skip = which < 4 ? t.countPoint[which] - 1 : -1;
            int best = -1;
            for (int i = 0; i < upTo; ++i) {
                if (i == skip) continue;
                // The strict comparison keeps the lowest index when two points are equally near,
                // so the expected indices are well defined.
                if (best < 0 || dist(t.points[i], a) < dist(t.points[best], a)) best = i;
            }
            EXPECT_EQ(best, f.nearest[which - 1].index) << "nearest " << which;
            expectFigure(dist(t.points[best], a), f.nearest[which - 1].distance, "nearest distance");
        }
        // no point twice, but style 2's two repeated pairs
        std::map<std::pair<float, float>, std::vector<int>> seen;
        // The key is the exact pair of coordinates, so only identical points fall together.
        // Indices are added in rising order, which leaves each list sorted.
        for (int i = 0; i < t.count; ++i) seen[{t.points[i].x, t.points[i].y}].push_back(i);
        std::vector<std::vector<int>> repeats;
        for (auto& [p, v] : seen)
            if (v.size() > 1) repeats.push_back(v);
        // The map hands out its groups by coordinate, not by index. Sorting puts {60, 61} before
        // {123, 124}, as the expected list has them.
        std::sort(repeats.begin(), repeats.end());
        const std::vector<std::vector<int>> expected =
            f.style == 2 ? std::vector<std::vector<int>>{{60, 61}, {123, 124}}
                         : std::vector<std::vector<int>>{};
        EXPECT_EQ(repeats, expected);
    }
}

TEST(TrousersCutPaths, TheShapesEveryStyleShares) {
    for (const auto& f : kStyles) {
        SCOPED_TRACE(::testing::Message() << "style " << f.style);
        const auto& t = *TrousersCutPaths::style(f.style);
        const int* cp = t.countPoint;
        for (int i = 0; i < t.count; ++i) {
            // The limits are the extremes over the six styles together: 279.35 occurs in segment 2
            // of styles 3, 4 and 6, 754.54 is the start of style 2, 218.22 the end of segment 1 in
            // style 4, and 717.34 the end of segment 3 in style 5.
            EXPECT_GE(t.points[i].x, 279.35f); EXPECT_LE(t.points[i].x, 754.54f);
            EXPECT_GE(t.points[i].y, 218.22f); EXPECT_LE(t.points[i].y, 717.34f);
        }
        // segment 1: from the top right, left and slightly down to a corner, then down the right
        const Vec2 first = t.points[0];
        EXPECT_GE(first.x, 750.65f); EXPECT_LE(first.x, 754.54f);
        EXPECT_GE(first.y, 618.52f); EXPECT_LE(first.y, 664.4f);
        // The corner is found as the point of segment 1 nearest to the end of the whole path, the
        // same search as the fourth nearest entry in kStyles. In style 1 it is index 12, 5.41
        // away.
        int corner = 0;
        for (int i = 1; i < cp[1]; ++i)
            if (dist(t.points[i], t.points[t.count - 1]) < dist(t.points[corner], t.points[t.count - 1]))
                corner = i;
        const Vec2 c = t.points[corner];
        EXPECT_GE(c.x, 649.81f); EXPECT_LE(c.x, 674.78f);
        EXPECT_GE(c.y, 546.61f); EXPECT_LE(c.y, 615.52f);
        // Larger y is higher up, so no point before the corner may lie below it.
        for (int i = 0; i < corner; ++i) EXPECT_GE(t.points[i].y, c.y) << "above the corner " << i;
        const Vec2 end1 = t.points[cp[1] - 1];
        EXPECT_GE(end1.x, 640.89f); EXPECT_LE(end1.x, 749.68f);
        EXPECT_GE(end1.y, 218.22f); EXPECT_LE(end1.y, 284.13f);
        // segment 2: one highest point in the middle
        int top = cp[1];
        for (int i = cp[1]; i < cp[2]; ++i)
            if (t.points[i].y > t.points[top].y) top = i;
        EXPECT_GE(t.points[top].x, 508.92f); EXPECT_LE(t.points[top].x, 523.02f);
        EXPECT_GE(t.points[top].y, 423.88f); EXPECT_LE(t.points[top].y, 504.7f);
        const Vec2 end2 = t.points[cp[2] - 1];
        // Style 1 is the exception: its second segment finishes low at (482.01, 233.14), while in
        // the other five it goes on to the left side, to an x of 279.35 to 287.29.
        if (f.style != 1) {
            EXPECT_GE(end2.x, 279.35f); EXPECT_LE(end2.x, 287.29f);
            EXPECT_GE(end2.y, 284.13f); EXPECT_LE(end2.y, 357.01f);
        } else {
            EXPECT_EQ(end2, Vec2(482.01f, 233.14f));
        }
        // segment 3 climbs to the top
        const Vec2 start3 = t.points[cp[2]], end3 = t.points[cp[3] - 1];
        EXPECT_GE(start3.x, 366.25f); EXPECT_LE(start3.x, 482.01f);
        EXPECT_GE(start3.y, 297.1f); EXPECT_LE(start3.y, 376.95f);
        EXPECT_GE(end3.x, 281.29f); EXPECT_LE(end3.x, 370.14f);
        EXPECT_GE(end3.y, 676.4f); EXPECT_LE(end3.y, 717.34f);
        // segment 4: nearly level, left to right
        float ymin = 1e9f, ymax = -1e9f;
        for (int i = cp[3]; i < cp[4]; ++i)
            ymin = std::min(ymin, t.points[i].y), ymax = std::max(ymax, t.points[i].y);
        // The widest spread belongs to style 4, from 602.55 to 610.49, which is 7.94 and just
        // inside the limit.
        EXPECT_LE(ymax - ymin, 8.f);
        EXPECT_GE(ymin, 545.64f); EXPECT_LE(ymax, 622.49f);
        EXPECT_GE(t.points[cp[3]].x, 358.14f); EXPECT_LE(t.points[cp[3]].x, 387.16f);
        EXPECT_GE(t.points[cp[4] - 1].x, 641.7f); EXPECT_LE(t.points[cp[4] - 1].x, 671.7f);
        // the last point of segment 1 is where the first segment's last marker stands
        const auto& seg1 = t.segments[0];
        EXPECT_EQ(seg1.markers[seg1.markerCount - 1].position, end1);
        EXPECT_EQ(seg1.markers[0].position, first);
    }
}

TEST(TrousersCutPaths, StyleOneTellingRows) {
    const auto& t = *TrousersCutPaths::style(1);
    // Sample rows from both ends of the table and from both sides of the joints at 83/84 and
    // 202/203, where an inserted or dropped point would show as shifted values.
    const std::pair<int, Vec2> rows[] = {
        {0, {750.65f, 639.51f}}, {1, {748.54f, 639.51f}}, {2, {747.57f, 637.49f}},
        {3, {742.55f, 636.51f}}, {4, {739.63f, 635.46f}}, {81, {744.65f, 281.13f}},
        {82, {747.57f, 283.08f}}, {83, {749.68f, 284.13f}}, {84, {600.85f, 299.04f}},
        {85, {571.99f, 299.04f}}, {86, {562.91f, 299.04f}}, {200, {294.26f, 676.4f}},
        {201, {292.32f, 676.4f}}, {202, {289.24f, 676.4f}}, {203, {378.08f, 612.52f}},
        {204, {383.11f, 612.52f}}, {205, {385.22f, 612.52f}}, {230, {656.78f, 614.55f}},
        {231, {659.7f, 614.55f}}};
    for (const auto& [i, p] : rows) EXPECT_EQ(t.points[i], p) << "index " << i;
    // segment 4 runs along y 612.52 up to x 653.7
    for (int i = 203; i <= 229; ++i) EXPECT_EQ(t.points[i].y, 612.52f) << i;
    EXPECT_EQ(t.points[229].x, 653.7f);
    // segment 3 first runs left along y 302.04 to 315.01 as far as x 417.16
    int i = 135;
    // Walks from the first point of segment 3, at x 482.01, until x is no longer above 417.16. The
    // check after the loop then demands that the path hits 417.16 exactly and doesn't step over
    // it.
    while (t.points[i].x > 417.16f) {
        EXPECT_GE(t.points[i].y, 302.04f); EXPECT_LE(t.points[i].y, 315.01f);
        ++i;
    }
    EXPECT_EQ(t.points[i].x, 417.16f);
}

// --- the cutting stage's tables, against their own transcription of the rows that give them --

/// A marker as its row gives it: pool index and place; the trigger is the place itself with a
/// tolerance of 20 unless the row says otherwise.
struct MarkerRow {
    // Numbering runs on through the four segments of a style and may leave gaps: style 1 goes from
    // 15 to 19 in segment 4. It can't be worked out from the marker's place in its list.
    int pool;
    Vec2 at;
    Vec2 trigger{};
    float tolerance = 20.f;
};
MarkerRow m(int pool, float x, float y) { return {pool, {x, y}, {x, y}, 20.f}; }
// A fourth number changes only the tolerance: m(1, 620, 607, 10.f) still triggers at (620, 607),
// but within 10.
MarkerRow m(int pool, float x, float y, float tolerance) { return {pool, {x, y}, {x, y}, tolerance}; }
// For a marker drawn in one place and triggered in another. m(1, 667, 601, Vec2(578, 538)) stands
// at (667, 601), triggers at (578, 538) and keeps the tolerance of 20.
MarkerRow m(int pool, float x, float y, Vec2 trigger, float tolerance = 20.f) { return {pool, {x, y}, trigger, tolerance}; }

/// A hint stop as its row gives it: the resting place (none: the brush stays on the stop point)
/// and how the index changes (added, or set when `set`).
struct StopRow {
    bool stays;
    Vec2 rest;
    bool set;
    int value;
};
StopRow rest(float x, float y, int add) { return {false, {x, y}, false, add}; }
// The number here is the index itself, not an amount to add: restSet(376.14f, 608.55f, 246)
// expects the value 246 with the set flag on, whereas rest(618, 300, 2) expects an addition of 2.
StopRow restSet(float x, float y, int to) { return {false, {x, y}, true, to}; }
// Still adds 2 to the index. Its rest place is empty and is not compared. Segment 4 of each style
// uses it.
const StopRow kStays{true, {}, false, 2};

// The index and the place are separate figures, and the place need not be the point stored at that
// index. Style 1 restarts segment 2 at 84 but at (641.86, 345.98), while point 84 is (600.85,
// 299.04).
struct RestartRow {
    int index;
    Vec2 place;
};

struct StyleRows {
    int style;
    std::vector<MarkerRow> markers[4];
    StopRow stops[4];
    RestartRow restarts[3];   // segments 2 to 4 (segment 1: index 0, the first point)
};

// The last marker of each segment stands exactly on the segment's last point, so those values also
// occur in kSegments and both tables must change together. Restart indices can't be derived from
// the segment starts: style 1 restarts segment 2 at its first index, 84, but segment 3 at 136, one
// past its start.
const StyleRows kStyleRows[] = {
    {1,
     {{m(0, 750.65f, 639.51f), m(1, 620, 607, 10.f), m(2, 653, 488), m(3, 653, 340),
       m(4, 749.68f, 284.13f, Vec2(759.57f, 316.07f), 10.f)},
      {m(5, 620, 300), m(6, 536, 317), m(7, 512, 485), m(8, 492, 314), m(9, 482.01f, 233.14f)},
      {m(10, 494, 313), m(11, 411, 302), m(12, 404, 411), m(13, 371, 609), m(14, 289.24f, 676.4f)},
      {m(15, 378.08f, 612.52f), m(19, 659.7f, 614.55f)}},
     {rest(618, 300, 2), rest(495, 318, 2), rest(370, 607, 2), kStays},
     {{84, {641.86f, 345.98f}}, {136, {402.24f, 405.89f}}, {204, {481.03f, 629.46f}}}},
    {2,
     {{m(0, 754.54f, 618.52f), m(1, 673, 546), m(2, 668, 445), m(3, 669, 368), m(4, 700.72f, 226.17f)},
      {m(5, 662.78f, 370.95f), m(6, 497, 357), m(7, 287.29f, 357.01f)},
      {m(8, 366.25f, 376.95f), m(9, 361, 447), m(10, 350, 544), m(11, 285.35f, 678.42f)},
      {m(12, 358.14f, 545.64f), m(13, 671.7f, 548.64f)}},
     {rest(662.78f, 370.95f, 4), rest(366.25f, 376.95f, 4), rest(358.14f, 545.64f, 4), kStays},
     {{61, {638.78f, 357.01f}}, {126, {385.22f, 354.98f}}, {188, {358.14f, 545.64f}}}},
    {3,
     {{m(0, 753.57f, 641.46f), m(1, 659, 606), m(2, 647, 336), m(3, 694.72f, 226.17f)},
      {m(4, 642.84f, 330.01f), m(5, 495, 338), m(6, 279.35f, 333.98f)},
      {m(7, 374.19f, 332.04f), m(8, 361, 435), m(9, 365, 610), m(10, 284.37f, 690.42f)},
      {m(11, 376.14f, 608.55f), m(12, 658.73f, 605.55f)}},
     {rest(642.84f, 330.01f, 2), rest(374.19f, 332.04f, 2), restSet(376.14f, 608.55f, 246), kStays},
     {{83, {642.84f, 330.01f}}, {187, {374.19f, 332.04f}}, {246, {376.14f, 608.55f}}}},
    {4,
     {{m(0, 750.65f, 638.46f), m(1, 667, 601, Vec2(578, 538)), m(2, 641, 491), m(3, 609, 303),
       m(4, 640.89f, 218.22f)},
      {m(5, 604.9f, 298.07f), m(6, 493, 309), m(7, 279.35f, 284.13f)},
      {m(8, 416.18f, 297.1f), m(9, 403, 397), m(10, 357, 604), m(11, 281.29f, 714.34f)},
      {m(12, 366.25f, 605.55f), m(13, 661.64f, 602.55f)}},
     {rest(604.9f, 298.07f, 2), rest(416.18f, 297.1f, 2), restSet(366.25f, 605.55f, 249), kStays},
     {{73, {504.06f, 324.99f}}, {163, {470.01f, 358.95f}}, {249, {480.06f, 589.58f}}}},
    {5,
     {{m(0, 752.6f, 642.43f), m(1, 669, 577), m(2, 652, 445), m(3, 662, 336), m(4, 701.69f, 225.2f)},
      {m(5, 659.7f, 330.98f), m(6, 511, 316), m(7, 284.37f, 321.01f)},
      {m(8, 377.27f, 330.98f), m(9, 388, 388), m(10, 371, 577), m(11, 286.32f, 717.34f)},
      {m(12, 373.22f, 579.61f), m(13, 664.72f, 576.61f)}},
     {rest(659.7f, 330.98f, 4), rest(377.27f, 330.98f, 4), rest(373.22f, 579.61f, 2), kStays},
     {{67, {659.7f, 330.98f}}, {158, {377.27f, 330.98f}}, {237, {373.22f, 579.61f}}}},
    {6,
     {{m(0, 752.6f, 664.4f), m(1, 650, 613), m(2, 650, 472), m(3, 648, 328), m(4, 673.8f, 231.19f)},
      {m(5, 646.73f, 323.04f), m(6, 509, 504), m(7, 279.35f, 308.04f)},
      {m(8, 376.3f, 330.01f), m(9, 368, 437), m(10, 376, 621), m(11, 370.14f, 713.36f)},
      {m(12, 387.16f, 619.49f), m(13, 641.7f, 618.52f)}},
     {rest(646.73f, 323.04f, 0), rest(376.3f, 330.01f, 2), rest(387.16f, 619.49f, 2), kStays},
     {{74, {646.73f, 323.04f}}, {194, {376.3f, 330.01f}}, {261, {387.16f, 619.49f}}}},
};

TEST(TrousersCutPaths, TheMarkersHintStopsAndRestartsAreTheRowsOfTheCuttingStage) {
    for (const StyleRows& rows : kStyleRows) {
        const auto& t = *TrousersCutPaths::style(rows.style);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(::testing::Message() << "style " << rows.style << " segment " << k + 1);
            const CutPathKit::SegmentTable& seg = t.segments[k];
            // A fatal check, because the loop below indexes the expected rows by the table's own
            // count. A mismatch ends the whole test, so the styles after it go unchecked in that
            // run.
            ASSERT_EQ(seg.markerCount, static_cast<int>(rows.markers[k].size()));
            for (int i = 0; i < seg.markerCount; ++i) {
                const MarkerRow& want = rows.markers[k][size_t(i)];
                const CutPathKit::Marker& got = seg.markers[i];
                EXPECT_EQ(got.pool, want.pool) << "marker " << i;
                EXPECT_EQ(got.position, want.at) << "marker " << want.pool;
                EXPECT_EQ(got.trigger, want.trigger) << "marker " << want.pool;
                EXPECT_EQ(got.tolerance, want.tolerance) << "marker " << want.pool;
            }
            const StopRow& stop = rows.stops[k];
            EXPECT_EQ(seg.stop.stays, stop.stays);
            // A stop that stays has no resting place of its own, so the place is compared only for
            // the others.
            if (!stop.stays) {
                EXPECT_EQ(seg.stop.rest, stop.rest);
            }
            EXPECT_EQ(seg.stop.setIndex, stop.set);
            EXPECT_EQ(seg.stop.indexValue, stop.value);
            // Segment 1 has no row and is expected to restart at index 0 on the path's own first
            // point. The rows begin with segment 2, so k = 1 reads restarts[0].
            const RestartRow restart = k == 0 ? RestartRow{0, t.points[0]} : rows.restarts[k - 1];
            EXPECT_EQ(t.restarts[k].index, restart.index);
            EXPECT_EQ(t.restarts[k].place, restart.place);
        }
    }
}

// Checks the numbers just outside both ends of the range as well as the six inside. The other
// tests dereference the result of style() directly and depend on this.
TEST(TrousersCutPaths, OnlyStylesOneToSix) {
    EXPECT_EQ(TrousersCutPaths::style(0), nullptr);
    EXPECT_EQ(TrousersCutPaths::style(7), nullptr);
    for (int s = 1; s <= 6; ++s) ASSERT_NE(TrousersCutPaths::style(s), nullptr);
}

}  // namespace
