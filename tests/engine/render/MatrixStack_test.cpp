/*
 * Checks the matrix arithmetic on plain points, without opening a surface. The first two tests
 * build local MatrixStack objects, multiply affine transforms onto them and read the result back
 * by transforming a point; the third skips the stack and compares a converted Mat4 with the
 * AffineTransform it came from. Clip-space results include the projection, model-view results do
 * not.
 */
#include "engine/render/MatrixStack.hpp"

#include <gtest/gtest.h>

namespace eng {

namespace {

struct ClipCase {
    const char* name;
    AffineTransform modelView;
    Point point;
    float clipX;
    float clipY;
};

// Window 1280 × 720 points: x 0..1280 maps to -1..1 (x / 640 - 1), y 0..720 to -1..1
// (y / 360 - 1); the origin is the bottom-left corner.
TEST(MatrixStack, PointsGoThroughTheOrthographicProjection) {
    // The translated node puts (60, 0) at (160, 36): 160 / 640 - 1 = -0.75 and 36 / 360 - 1 =
    // -0.9. The scaled one puts (160, 60) at (320, 180), which gives -0.5 on both axes.
    const ClipCase cases[] = {
        {"origin is bottom-left", AffineTransform::identity(), {0, 0}, -1.0f, -1.0f},
        {"top-right corner", AffineTransform::identity(), {1280, 720}, 1.0f, 1.0f},
        {"centre", AffineTransform::identity(), {640, 360}, 0.0f, 0.0f},
        {"quarter point", AffineTransform::identity(), {320, 540}, -0.5f, 0.5f},
        {"translated node", AffineTransform::translation(100, 36), {60, 0}, -0.75f, -0.9f},
        {"scaled node", AffineTransform::scaling(2, 3), {160, 60}, -0.5f, -0.5f},
    };
    for (const ClipCase& c : cases) {
        MatrixStack stack;
        stack.setOrthographicProjection({1280, 720});
        stack.multiply(c.modelView);
        float clip[4];
        stack.getMVP().transform(c.point.x, c.point.y, 0.0f, 1.0f, clip);
        EXPECT_NEAR(clip[0], c.clipX, 1e-6f) << c.name;
        EXPECT_NEAR(clip[1], c.clipY, 1e-6f) << c.name;
        EXPECT_NEAR(clip[2], 0.0f, 1e-6f) << c.name;
        // An orthographic projection leaves w at 1, so x and y can be compared without a division.
        EXPECT_NEAR(clip[3], 1.0f, 1e-6f) << c.name;
    }
}

// A child's transform applies to its points before its parent's: a parent translated by
// (100, 0) holding a child scaled by 2 puts the child's (10, 10) at (120, 20), not (220, 20).
TEST(MatrixStack, NestedTransformsApplyInnermostFirstAndPopRestores) {
    MatrixStack stack;
    stack.setOrthographicProjection({1280, 720});
    stack.multiply(AffineTransform::translation(100, 0));
    // The pushed level starts from the parent's matrix, so the child's x of 10 becomes 10 * 2 +
    // 100 = 120.
    stack.push();
    stack.multiply(AffineTransform::scaling(2, 2));
    float out[4];
    stack.getModelView().transform(10, 10, 0, 1, out);
    EXPECT_FLOAT_EQ(out[0], 120.0f);
    EXPECT_FLOAT_EQ(out[1], 20.0f);
    EXPECT_EQ(stack.getDepth(), 2u);

    stack.pop();
    stack.getModelView().transform(10, 10, 0, 1, out);
    EXPECT_FLOAT_EQ(out[0], 110.0f);
    EXPECT_FLOAT_EQ(out[1], 10.0f);

    stack.loadIdentity();
    EXPECT_EQ(stack.getModelView(), Mat4::identity());
    EXPECT_EQ(stack.getDepth(), 1u);
}

TEST(MatrixStack, RotationTransformMatchesTheAffineTransform) {
    // a quarter turn counter-clockwise: (1, 0) → (0, 1), then moved by (5, 7)
    AffineTransform turn{0.0f, 1.0f, -1.0f, 0.0f, 5.0f, 7.0f};
    float out[4];
    Mat4::fromAffine(turn).transform(1, 0, 0, 1, out);
    const Point expected = turn.apply({1, 0});
    EXPECT_FLOAT_EQ(out[0], expected.x);
    EXPECT_FLOAT_EQ(out[1], expected.y);
    // The literals catch a mistake that Mat4 and AffineTransform would share.
    EXPECT_FLOAT_EQ(out[0], 5.0f);
    EXPECT_FLOAT_EQ(out[1], 8.0f);
}

} // namespace

} // namespace eng
