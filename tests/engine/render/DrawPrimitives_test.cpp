/*
 * Draws simple shapes into an offscreen frame and checks single pixels inside, outside and on the
 * edges of each. The fixture resets the drawing state and the model-view matrix before every test,
 * because both are shared and outlive a test. Each check draws, reads the frame back and looks up
 * colours by window point; where one test draws twice, it clears the frame in between.
 */
#include "engine/render/DrawPrimitives.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/MatrixStack.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/support/TestColours.hpp"

#include <vector>

namespace eng::test {

namespace {

class GlDrawPrimitives : public GlTest {
  protected:
    void SetUp() override {
        // The base has to go first, since it provides the GL context and clears the frame that the
        // rest relies on.
        GlTest::SetUp();
        DrawPrimitives::init();
        MatrixStack::getInstance().loadIdentity();
    }

    // The colour at a point of the window (points, bottom-left origin).
    Color4B at(const std::vector<unsigned char>& pixels, float x, float y) {
        // Points are scaled to pixels and the y axis is flipped, because the rows read back start
        // at the top. With 720 rows at scale 1, y 15 is row 720 - 1 - 15 = 704.
        const float c = surface().getContentScaleFactor();
        const int height = static_cast<int>(surface().getDrawableSize().height);
        return pixelAt(pixels, static_cast<int>(x * c), height - 1 - static_cast<int>(y * c));
    }
};

TEST_F(GlDrawPrimitives, SolidPolygonsFillOnlyTheirArea) {
    const Point triangle[] = {{10, 10}, {70, 10}, {10, 70}};
    const unsigned int before = DrawStats::getInstance().getCurrentFrameCount();
    DrawPrimitives::drawSolidPoly(triangle, 3, Color4F(0, 1, 0, 1));
    EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), before + 1);
    const std::vector<unsigned char> pixels = frame();
    struct Case {
        float x, y;
        Color4B expected;
    };
    // The slanted edge is the line x + y = 80: (60, 15) adds up to 75 and is inside, (50, 50) adds
    // up to 100 and is outside.
    const Case cases[] = {
        {15, 15, Color4B(0, 255, 0, 255)},
        {30, 30, Color4B(0, 255, 0, 255)},
        {60, 15, Color4B(0, 255, 0, 255)},
        {50, 50, kClear}, // beyond the hypotenuse
        {5, 30, kClear},
        {30, 75, kClear},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(at(pixels, one.x, one.y), one.expected) << one.x << ", " << one.y;
    }

    // a translated model-view moves the shape; straight alpha blends half over what is there
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The white is already painted, so this affects only later clears.
    glClearColor(0, 0, 0, 0);
    MatrixStack::getInstance().multiply(AffineTransform::translation(100, 0));
    DrawPrimitives::drawSolidRect(Point(0, 0), Point(40, 40), Color4F(0, 0, 0, 0.5f));
    const std::vector<unsigned char> blended = frame();
    // Half black over white is 0.5 × 255 = 127.5. The square now spans x 100 to 140, and the white
    // at (20, 20) shows that nothing was drawn at the untranslated place.
    EXPECT_NEAR(at(blended, 120, 20).r, 128, 2);
    EXPECT_EQ(at(blended, 20, 20), Color4B(255, 255, 255, 255));
    MatrixStack::getInstance().loadIdentity();
}

TEST_F(GlDrawPrimitives, OutlinesDrawEdgesInTheDrawColour) {
    DrawPrimitives::setDrawColor4B(255, 0, 0, 255);
    DrawPrimitives::setLineWidth(1);
    // half-point coordinates put the lines on pixel centres at scale 1
    DrawPrimitives::drawRect(Point(20.5f, 20.5f), Point(80.5f, 60.5f));
    const std::vector<unsigned char> pixels = frame();
    const Color4B red(255, 0, 0, 255);
    EXPECT_EQ(at(pixels, 50, 20.5f), red);
    EXPECT_EQ(at(pixels, 50, 60.5f), red);
    EXPECT_EQ(at(pixels, 20.5f, 40), red);
    EXPECT_EQ(at(pixels, 80.5f, 40), red);
    EXPECT_EQ(at(pixels, 50, 40), kClear) << "an outline leaves the inside empty";
    EXPECT_EQ(at(pixels, 50, 23), kClear) << "a one-point line is one pixel wide";

    glClear(GL_COLOR_BUFFER_BIT);
    DrawPrimitives::setLineWidth(5);
    DrawPrimitives::drawLine(Point(10, 100.5f), Point(90, 100.5f));
    DrawPrimitives::setPointSize(6);
    DrawPrimitives::drawPoint(Point(150, 100));
    const std::vector<unsigned char> wide = frame();
    // A width of 5 about y 100.5 covers 98 to 103, so 102 and 98.5 fall in its outermost pixel
    // rows.
    EXPECT_EQ(at(wide, 50, 102), red);
    EXPECT_EQ(at(wide, 50, 98.5f), red);
    EXPECT_EQ(at(wide, 150, 100), red);
    // A size of 6 about (150, 100) reaches from 147 to 153 and from 97 to 103. This spot is close
    // to a corner, so the point must be square, not round.
    EXPECT_EQ(at(wide, 152.5f, 97.5f), red);
    EXPECT_EQ(at(wide, 155, 100), kClear);
    DrawPrimitives::init();
    EXPECT_EQ(DrawPrimitives::getLineWidth(), 1.0f);
    EXPECT_EQ(DrawPrimitives::getDrawColor(), Color4F(1, 1, 1, 1));
}

} // namespace

} // namespace eng::test
