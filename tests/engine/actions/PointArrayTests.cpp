// The point array: forgiving reads at any index, and edits that refuse bad indices.
#include <gtest/gtest.h>

#include "engine/actions/PointArray.h"
#include "engine/base/Ref.h"

namespace engine {
namespace {

class PointArrayTest : public ::testing::Test {
protected:
    // Frees the autoreleased objects after each test. The array itself outlives the drain because
    // points holds a reference.
    void TearDown() override { AutoreleasePool::instance().drain(); }
    // The 10000 adds no points: a new array still counts zero.
    RefPtr<PointArray> points = PointArray::create(10000);
};

// A read never fails: an index past the end gives the last point, a negative one the first, and an
// empty array gives (0, 0).
TEST_F(PointArrayTest, ReadsOutsideTheArrayAnswerTheNearestEnd) {
    EXPECT_EQ(points->getControlPointAtIndex(0), Vec2(0, 0));  // empty
    EXPECT_EQ(points->getControlPointAtIndex(5), Vec2(0, 0));
    points->addControlPoint(Vec2(1, 2));
    points->addControlPoint(Vec2(3, 4));
    points->addControlPoint(Vec2(5, 6));
    EXPECT_EQ(points->count(), 3);
    struct Read {
        // Signed, so that the -1 row stays negative.
        ptrdiff_t index;
        Vec2 expected;
    };
    for (auto r : {Read{0, {1, 2}}, Read{2, {5, 6}}, Read{3, {5, 6}}, Read{100000, {5, 6}},
                   Read{-1, {1, 2}}}) {
        EXPECT_EQ(points->getControlPointAtIndex(r.index), r.expected) << "index " << r.index;
    }
}

TEST_F(PointArrayTest, EditsKeepTheOrderAndIgnoreIndicesOutsideTheArray) {
    for (int i = 0; i < 4; ++i) points->addControlPoint(Vec2(i, 0));
    points->insertControlPoint(Vec2(9, 9), 1);
    // An index equal to the count is still valid for an insert, though not for a replace or a
    // remove.
    points->insertControlPoint(Vec2(8, 8), points->count());  // at the end appends
    points->replaceControlPoint(Vec2(7, 7), 0);
    // The array is now (7,7), (9,9), (1,0), (2,0), (3,0), (8,8), so this takes out (1,0).
    points->removeControlPointAtIndex(2);
    const std::vector<Vec2> expected{{7, 7}, {9, 9}, {2, 0}, {3, 0}, {8, 8}};
    EXPECT_EQ(points->getControlPoints(), expected);

    points->insertControlPoint(Vec2(1, 1), 99);
    points->insertControlPoint(Vec2(1, 1), -1);
    // With five points the last valid index is 4, so 5 tests the first one outside.
    points->replaceControlPoint(Vec2(1, 1), 5);
    points->removeControlPointAtIndex(-1);
    points->removeControlPointAtIndex(5);
    EXPECT_EQ(points->getControlPoints(), expected);

    // Emptied from the last index down, as the game clears a path before loading the next.
    for (ptrdiff_t i = points->count() - 1; i >= 0; --i) points->removeControlPointAtIndex(i);
    EXPECT_EQ(points->count(), 0);
    EXPECT_EQ(points->getControlPointAtIndex(3), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
