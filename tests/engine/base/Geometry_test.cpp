/*
 * Checks the geometry and colour value types: rectangles that include all their edges, transforms
 * that compose from left to right and can be undone, and colours that convert between bytes and
 * floats.
 */
#include "engine/base/AffineTransform.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Rect, ContainsPointIncludesEdges) {
    // The far edges lie at 10 + 30 = 40 and 20 + 40 = 60, and both still count as inside.
    const eng::Rect r(10, 20, 30, 40);
    struct Case {
        eng::Point p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},    {{40, 60}, true},     {{25, 20}, true},     {{25, 40}, true},
        {{9.9f, 30}, false}, {{40.1f, 30}, false}, {{25, 60.1f}, false}, {{25, 19.9f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(Rect, IntersectsWhenOverlappingOrTouching) {
    const eng::Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.intersectsRect({5, 5, 10, 10}));
    EXPECT_TRUE(r.intersectsRect({10, 0, 5, 5}));
    EXPECT_TRUE(r.intersectsRect({2, 2, 1, 1}));
    EXPECT_FALSE(r.intersectsRect({10.5f, 0, 5, 5}));
    // This one spans y from -6 to -1 and so ends one unit short of the edge.
    EXPECT_FALSE(r.intersectsRect({0, -6, 5, 5}));
}

TEST(AffineTransform, ConcatAppliesFirstThenSecondAndInvertUndoes) {
    const auto scale = eng::AffineTransform::scaling(2, 3);
    const auto move = eng::AffineTransform::translation(5, -1);
    const auto t = scale.concat(move);
    // (1, 1) scales to (2, 3) and then moves to (7, 2); the opposite order would give (12, 0).
    const eng::Point p = t.apply(eng::Point(1, 1));
    EXPECT_FLOAT_EQ(p.x, 7);
    EXPECT_FLOAT_EQ(p.y, 2);
    const eng::Point back = t.invert().apply(p);
    EXPECT_FLOAT_EQ(back.x, 1);
    EXPECT_FLOAT_EQ(back.y, 1);

    const eng::Rect bounds = t.apply(eng::Rect(0, 0, 1, 1));
    EXPECT_EQ(bounds, eng::Rect(5, -1, 2, 3));
}

TEST(Color, ByteAndFloatColoursConvertBothWays) {
    const eng::Color4B c(255, 128, 0, 64);
    const eng::Color4F f(c);
    EXPECT_FLOAT_EQ(f.g, 128 / 255.0f);
    EXPECT_EQ(eng::Color4B(f), c);
    // Components outside 0 to 1 are clamped, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(eng::Color4B(eng::Color4F(2.0f, -1.0f, 0.5f, 1.0f)), eng::Color4B(255, 0, 128, 255));
}

} // namespace
