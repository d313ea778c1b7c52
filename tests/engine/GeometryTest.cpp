/*
 * Pins down how Rect treats its borders against points, other rectangles and circles: touching
 * counts as meeting, while a rectangle of no width contains no point and meets no rectangle.
 */
#include "engine/Geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, ContainmentIncludesEdgesAndEmptyRectsContainNothing) {
    // Covers x from 10 to 30 and y from 40 to 70.
    const Rect r(10, 40, 20, 30);
    EXPECT_TRUE(r.containsPoint({10, 40}));
    EXPECT_TRUE(r.containsPoint({30, 70}));
    EXPECT_FALSE(r.containsPoint({30.01f, 70}));
    EXPECT_FALSE(Rect(5, 5, 0, 10).containsPoint({5, 5}));
}

TEST(RectTest, RectanglesMeetWhenEdgesTouch) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.intersectsRect(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(2, 2, 0, 5)));
}

TEST(RectTest, CircleMeetsRectangleByNearestPoint) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.intersectsCircle({5, 5}, 1));    // inside
    EXPECT_TRUE(r.intersectsCircle({13, 5}, 3));   // touching the right edge
    EXPECT_FALSE(r.intersectsCircle({13, 13}, 4)); // the corner is 4.24 away
    // The nearest point is the corner (10, 10), 3 and 4 away, so the distance is exactly the
    // radius 5.
    EXPECT_TRUE(r.intersectsCircle({13, 14}, 5));
}

}  // namespace
}  // namespace engine
