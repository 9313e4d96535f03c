/*
 * Draws rectangles into a real frame and reads single pixels back to check fill, outline, resizing
 * and hit tests. Each drawing test builds a Rectangle, passes it to draw(), which renders it alone
 * over a grey level of the test's choice, and then samples the returned pixels through at().
 * Positions are given in points from the bottom left and scaled to pixels by the surface's content
 * scale factor, so the checks do not depend on the scale. The hit tests need no drawing.
 */
#include "Classes/scene/Rectangle.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/game/RecordingWriter.hpp"

#include <GLES2/gl2.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

/// Rectangles drawn for real inside a scene, over a cleared frame, and read back.
class GlRectangle : public eng::test::GlTest {
  protected:
    // Empties the shared pool after each test, so objects waiting there do not pile up into the
    // next one.
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }

    // Draws `node` alone over a frame cleared to the grey level `clear`.
    std::vector<unsigned char> draw(eng::Node* node, float clear) {
        // The scene lives only for this call; the pixels returned are a copy that stays valid
        // after it.
        eng::RefPtr<eng::Scene> root = eng::Scene::create();
        root->addChild(node);
        glClearColor(clear, clear, clear, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit(eng::AffineTransform::identity());
        return frame();
    }
    // The pixel under a point (drawing coordinates, bottom-left origin).
    eng::Color4B at(const std::vector<unsigned char>& pixels, float x, float y) {
        // Rows of the frame count from the top while points count from the bottom, hence the flip.
        // At scale 1, y = 59.5 is floored to 59 and read from row height - 60.
        const float c = surface().getContentScaleFactor();
        const int height = static_cast<int>(surface().getDrawableSize().height);
        return pixelAt(pixels, static_cast<int>(x * c),
                       height - 1 - static_cast<int>(std::floor(y * c)));
    }
};

} // namespace

TEST_F(GlRectangle, FilledRectanglesCoverTheirAreaInTheirColour) {
    Rectangle* dim = Rectangle::create({0, 0, 800, 480}, {0, 0, 0, 127});
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(dim->getContentSize(), eng::Size(800, 480));
    EXPECT_TRUE(dim->getIsSolid());
    std::vector<unsigned char> pixels = draw(dim, 1.0f);
    // One point near each of two opposite corners and one in the middle, so a rectangle drawn too
    // small fails as well as one in the wrong colour.
    for (const eng::Point& p : {eng::Point(1, 1), eng::Point(400, 240), eng::Point(799, 479)}) {
        const eng::Color4B c = at(pixels, p.x, p.y);
        // Black at alpha 127 over white leaves 255 × (1 - 127 / 255) = 128; the margin of 2 allows
        // for rounding in the blend.
        EXPECT_NEAR(c.r, 128, 2) << "about half as bright at " << p.x << ", " << p.y;
        EXPECT_EQ(c.r, c.g);
        EXPECT_EQ(c.g, c.b);
    }
    // Both probes lie just outside 800 × 480, so the surface has to be larger than that for them
    // to be read.
    EXPECT_EQ(at(pixels, 801, 240).r, 255) << "nothing drawn beside it";
    EXPECT_EQ(at(pixels, 400, 481).r, 255) << "nothing drawn above it";

    Rectangle* white = Rectangle::create({100, 50, 40, 30});
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getColor(), eng::Color4B(255, 255, 255, 255)) << "opaque white by default";
    pixels = draw(white, 0.0f);
    EXPECT_EQ(at(pixels, 120, 65), eng::Color4B(255, 255, 255, 255));
    EXPECT_EQ(at(pixels, 99, 65).r, 0);
    EXPECT_EQ(at(pixels, 141, 65).r, 0);
}

TEST_F(GlRectangle, AnOutlineIsOneUnitWideAndLeavesTheInsideAlone) {
    Rectangle* box = Rectangle::create({100, 60, 200, 100}, {255, 255, 255, 255});
    box->setIsSolid(false);
    const std::vector<unsigned char> pixels = draw(box, 0.0f);
    const float c = surface().getContentScaleFactor();
    const int height = static_cast<int>(surface().getDrawableSize().height);
    // Takes pixels, not points, so that the width of a line can be counted exactly. Anything
    // brighter than half counts as drawn.
    auto lit = [&](int px, int py) { return pixelAt(pixels, px, height - 1 - py).r > 128; };

    // a column through the middle of the bottom and top edges, a row through the side edges
    struct Edge {
        const char* name;
        bool vertical; // walk up a column (else along a row)
        float fixed;   // the column's x or the row's y, points
        float from, to;
    };
    // The box spans x 100 to 300 and y 60 to 160. Each walk crosses one edge from 5 points before
    // to 5 points after it, and stays clear of the other three.
    const Edge edges[] = {
        {"bottom", true, 200, 55, 65},
        {"top", true, 200, 155, 165},
        {"left", false, 110, 95, 105},
        {"right", false, 110, 295, 305},
    };
    for (const Edge& e : edges) {
        int count = 0;
        for (int i = static_cast<int>(e.from * c); i < static_cast<int>(e.to * c); ++i) {
            const int fixed = static_cast<int>(e.fixed * c);
            count += e.vertical ? lit(fixed, i) : lit(i, fixed);
        }
        // One unit is as many pixels as the scale factor, rounded: 1 at scale 1, 2 at scale 2. A
        // missing edge counts 0 and fails too.
        EXPECT_EQ(count, static_cast<int>(std::lround(c))) << e.name << " edge";
    }
    EXPECT_EQ(at(pixels, 200, 110).r, 0) << "the inside stays empty";
    EXPECT_EQ(at(pixels, 150, 80).r, 0);
}

TEST_F(GlRectangle, SetRectMovesSizesAndKeepsTheAnchor) {
    // Starts with another size, a colour with four different parts and no fill, so that values
    // left over from creation, or parts in the wrong order, show up below.
    Rectangle* node = Rectangle::create({0, 0, 5, 5}, {1, 2, 3, 4}, false);
    node->setRect({10, 20, 30, 40});
    EXPECT_EQ(node->getRect(), eng::Rect(10, 20, 30, 40));
    EXPECT_EQ(node->getPosition(), eng::Point(10, 20));
    EXPECT_EQ(node->getContentSize(), eng::Size(30, 40));
    EXPECT_EQ(node->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(node->boundingBox(), eng::Rect(10, 20, 30, 40));

    RecordingWriter writer;
    node->describe(writer);
    EXPECT_EQ(writer.fields["color"], "1 2 3 4");
    EXPECT_EQ(writer.fields["isSolid"], "false");
    EXPECT_STREQ(node->getClassName(), "Rectangle");

    // the corners follow the new size: drawn filled, the area is 30 × 40 from (10, 20), not
    // the 5 × 5 it was made with nor 30 × 40 moved twice
    node->setIsSolid(true);
    node->setColor({255, 255, 255, 255});
    const std::vector<unsigned char> pixels = draw(node, 0.0f);
    struct Corner {
        const char* name;
        eng::Point inside, outside;
    };
    // Each pair lies half a unit inside and outside a corner of the area from (10, 20) to (40,
    // 60). If the position were applied twice, the area would begin at (20, 40) and the
    // bottom-left inside point would stay black.
    const Corner corners[] = {
        {"bottom-left", {10.5f, 20.5f}, {9.5f, 19.5f}},
        {"bottom-right", {39.5f, 20.5f}, {40.5f, 19.5f}},
        {"top-right", {39.5f, 59.5f}, {40.5f, 60.5f}},
        {"top-left", {10.5f, 59.5f}, {9.5f, 60.5f}},
    };
    for (const Corner& c : corners) {
        EXPECT_EQ(at(pixels, c.inside.x, c.inside.y).r, 255) << c.name << " corner drawn";
        EXPECT_EQ(at(pixels, c.outside.x, c.outside.y).r, 0) << "nothing past the " << c.name;
    }
}

// Edges count as inside: x from 10 to 40 and y from 20 to 60, both ends included. containsRect
// asks whether the two rectangles meet, not whether one holds the other, so a shared edge at x =
// 40 is enough and a start at 40.5 is not.
TEST_F(GlRectangle, ContainmentFollowsTheEngineRectangleTests) {
    Rectangle* node = Rectangle::create({10, 20, 30, 40});
    struct PointCase {
        const char* name;
        eng::Point p;
        bool inside;
    };
    const PointCase points[] = {
        {"inside", {25, 40}, true},           {"bottom-left corner", {10, 20}, true},
        {"top-right corner", {40, 60}, true}, {"on the right edge", {40, 30}, true},
        {"just right", {40.01f, 30}, false},  {"just below", {25, 19.99f}, false},
    };
    for (const PointCase& c : points) {
        EXPECT_EQ(node->containsPoint(c.p), c.inside) << c.name;
    }
    struct RectCase {
        const char* name;
        eng::Rect r;
        bool overlaps;
    };
    const RectCase rects[] = {
        {"overlapping one corner", {35, 55, 20, 20}, true},
        {"holding it", {0, 0, 100, 100}, true},
        {"held by it", {15, 25, 5, 5}, true},
        {"touching an edge", {40, 20, 10, 10}, true},
        {"entirely outside", {50, 70, 10, 10}, false},
        {"beside it", {40.5f, 20, 10, 10}, false},
    };
    for (const RectCase& c : rects) {
        EXPECT_EQ(node->containsRect(c.r), c.overlaps) << c.name;
    }
}
