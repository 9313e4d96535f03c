/*
 * Feeds matrices and quads to the culling predicate and compares its answers with a table, with no
 * drawing involved. A quad counts as outside when all four transformed corners lie beyond the same
 * side of the clip cube; one that straddles a side or surrounds the window must be kept.
 */
#include "engine/render/QuadCulling.hpp"

#include <gtest/gtest.h>

namespace eng {

namespace {

V3F_C4B_T2F_Quad square(float x, float y, float side) {
    V3F_C4B_T2F_Quad quad;
    quad.bl.vertices = {x, y, 0};
    quad.br.vertices = {x + side, y, 0};
    quad.tl.vertices = {x, y + side, 0};
    quad.tr.vertices = {x + side, y + side, 0};
    return quad;
}

// A 100 × 50 window and a transform turning a quad a quarter turn about the origin.
const Mat4 kWindow = Mat4::orthographic(0, 100, 0, 50, -1024, 1024);

// Sets the first two columns of a column-major matrix, so (x, y) goes to (-y, x).
Mat4 quarterTurn() {
    Mat4 turn;
    turn.m[0] = 0;
    turn.m[1] = 1;
    turn.m[4] = -1;
    turn.m[5] = 0;
    return turn;
}

} // namespace

TEST(QuadCulling, OnlyQuadsWhollyBeyondOneSideOfTheClipCubeAreOutside) {
    struct Case {
        const char* name;
        Mat4 mvp;
        V3F_C4B_T2F_Quad quad;
        bool outside;
    };
    // With kWindow, clip x is x / 50 - 1: the "left" quad ends at -1, which gives -1.02, and the
    // "right" one starts at 101, which gives 1.02. The covering quad has no corner inside the
    // window either, but its corners are beyond different sides, so it must not be culled.
    const Case cases[] = {
        {"inside", kWindow, square(10, 10, 10), false},
        {"covering the window", kWindow, square(-10, -10, 200), false},
        {"left", kWindow, square(-11, 10, 10), true},
        {"right", kWindow, square(101, 10, 10), true},
        {"below", kWindow, square(10, -11, 10), true},
        {"above", kWindow, square(10, 51, 10), true},
        {"straddling the left edge", kWindow, square(-5, 10, 10), false},
        {"straddling the top edge", kWindow, square(10, 45, 10), false},
        {"reaching the left plane exactly, kept to be safe", Mat4::identity(), square(-3, -0.5f, 2),
         false},
        {"beyond the far plane", kWindow * Mat4::fromAffine(AffineTransform::identity()),
         [] {
             // A z of 2000 on all corners is past the -1024..1024 depth range of kWindow.
             V3F_C4B_T2F_Quad quad = square(10, 10, 10);
             for (V3F_C4B_T2F* v : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
                 v->vertices.z = 2000;
             }
             return quad;
         }(),
         true},
        // a quarter turn takes (10..20, 10..20) to (-20..-10, 10..20): left of the window
        {"turned out of the window", kWindow * quarterTurn(), square(10, 10, 10), true},
        // and (10..20, -20..-10) to (10..20, 10..20): inside
        {"turned into the window", kWindow * quarterTurn(), square(10, -20, 10), false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(isQuadOutsideClipVolume(one.mvp, one.quad), one.outside) << one.name;
    }
}

} // namespace eng
