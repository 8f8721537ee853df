/*
 * Pins down edge rules of rectangles and the order, inversion and bounding boxes of affine maps,
 * using values small enough to work out by hand.
 */
#include "engine/base/AffineTransform.hpp"
#include "engine/base/Rect.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(Rect, EdgesCountAsInsideAndTouchingRectsIntersect) {
    // Covers x from 10 to 40 and y from 20 to 60, both ends included, so a rectangle that starts
    // at (40, 60) still touches its corner.
    const Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
    // The y ranges overlap, but 40.5 lies beyond the right edge at 40; a gap on one axis is
    // enough.
    EXPECT_FALSE(r.intersectsRect(Rect(40.5f, 0, 5, 100)));
}

TEST(AffineTransform, ConcatAppliesTheFirstMapFirstAndInverseUndoesIt) {
    AffineTransform scale;
    scale.a = 2;
    scale.d = -3;
    // The argument is applied first: (1, 1) moves to (6, 2) and is then scaled by 2 and -3 to (12,
    // -6). The other order would give (7, -2).
    const AffineTransform moveThenScale = scale.concat(AffineTransform::identity().translated(5, 1));
    const Vec2 p = moveThenScale.apply(Vec2{1, 1});
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, -6);
    const Vec2 back = moveThenScale.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
}

TEST(AffineTransform, SingularMapInvertsToIdentityInsteadOfDividingByZero) {
    AffineTransform zero;
    // With a and d both 0 the determinant is 0, so no inverse exists and points must come back
    // unchanged.
    zero.a = 0;
    zero.d = 0;
    const Vec2 p = zero.inverted().apply(Vec2{3, 4});
    EXPECT_EQ(p, Vec2(3, 4));
}

TEST(AffineTransform, BoundingBoxOfARotatedRect) {
    AffineTransform quarter; // 90 degrees
    quarter.a = 0;
    quarter.b = 1;
    quarter.c = -1;
    quarter.d = 0;
    // Each point (x, y) goes to (-y, x), so the 4 by 2 rectangle turns into x from -2 to 0 and y
    // from 0 to 4.
    const Rect box = quarter.apply(Rect(0, 0, 4, 2));
    EXPECT_NEAR(box.minX(), -2, 1e-5);
    EXPECT_NEAR(box.maxX(), 0, 1e-5);
    EXPECT_NEAR(box.maxY(), 4, 1e-5);
}
