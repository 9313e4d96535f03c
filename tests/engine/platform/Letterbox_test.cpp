/*
 * Checks how a frame of fixed size is fitted into a window of another shape, and how window points
 * are carried back to the frame. Both tests run a table of cases through a freshly built
 * Letterbox, so no case depends on another. The first looks at the scale and the covered area, the
 * second at the inverse mapping, which relies on both.
 */
#include "engine/platform/Letterbox.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

// a thousandth of a point: float division leaves the last bits to chance
constexpr float kTolerance = 1e-3f;

TEST(Letterbox, FitsTheFrameCentredWithItsAspectKept) {
    struct Case {
        const char* name;
        Size frame;
        Size window;
        float scale;
        Rect area;
    };
    // worked by hand: scale = the smaller of the two side ratios, the rest split in two bars
    const Case cases[] = {
        {"same size", {1280, 720}, {1280, 720}, 1.0f, {0, 0, 1280, 720}},
        {"same aspect, twice", {640, 360}, {1280, 720}, 2.0f, {0, 0, 1280, 720}},
        {"wider: bars at the sides",
         {640, 360},
         {1000, 500},
         500.0f / 360.0f,
         {(1000 - 640 * 500.0f / 360.0f) / 2, 0, 640 * 500.0f / 360.0f, 500}},
        {"square: bars above and below",
         {640, 360},
         {600, 600},
         600.0f / 640.0f,
         {0, (600 - 337.5f) / 2, 600, 337.5f}},
        {"smaller and taller", {1280, 720}, {640, 720}, 0.5f, {0, 180, 640, 360}},
        {"no window area", {1280, 720}, {0, 0}, 1.0f, {0, 0, 0, 0}},
        {"no frame area", {0, 0}, {800, 600}, 1.0f, {0, 0, 800, 600}},
    };
    // For 640 × 360 in 600 × 600 the ratios are 0.9375 and 1.667; the smaller gives a height of
    // 337.5 and bars of 131.25. With an empty frame or window no ratio is usable, so the scale is
    // 1 and the area is the whole window.
    for (const Case& c : cases) {
        const Letterbox box(c.frame, c.window);
        EXPECT_FLOAT_EQ(box.getScale(), c.scale) << c.name;
        EXPECT_NEAR(box.getArea().getMinX(), c.area.getMinX(), kTolerance) << c.name;
        EXPECT_NEAR(box.getArea().getMinY(), c.area.getMinY(), kTolerance) << c.name;
        EXPECT_NEAR(box.getArea().size.width, c.area.size.width, kTolerance) << c.name;
        EXPECT_NEAR(box.getArea().size.height, c.area.size.height, kTolerance) << c.name;
    }
}

TEST(Letterbox, MapsWindowPointsBackToFramePoints) {
    struct Case {
        const char* name;
        Size window; // the frame is 640 × 360
        Point inWindow;
        Point inFrame;
        bool onFrame;
    };
    // A window of 1280 × 1000 has scale 2 and bars of 140, so (200, 340) gives (200 / 2, (340 -
    // 140) / 2) = (100, 100). Points on a bar are not clamped: y = 50 gives -45.
    const Case cases[] = {
        {"same size is the identity", {640, 360}, {123.25f, 45.5f}, {123.25f, 45.5f}, true},
        {"twice: halved", {1280, 720}, {1279, 719}, {639.5f, 359.5f}, true},
        {"below the top bar", {1280, 1000}, {200, 340}, {100, 100}, true},
        {"on the top bar", {1280, 1000}, {200, 50}, {100, -45}, false},
        {"past the right bar's edge", {1600, 720}, {1500, 300}, {670, 150}, false},
        {"the frame's corner", {1600, 720}, {160, 0}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        const Letterbox box({640, 360}, c.window);
        // Exact comparison holds because each scale here is 1 or 2, which binary floats divide by
        // without rounding.
        EXPECT_EQ(box.toFrame(c.inWindow), c.inFrame) << c.name;
        EXPECT_EQ(box.showsFrameAt(c.inWindow), c.onFrame) << c.name;
    }
}

} // namespace
} // namespace eng
