/*
 * Checks a polygon filled with a repeating texture: its triangles, texture coordinates, wrap and
 * blend settings, and the pixels it finally draws. The tests use small textures that are half red
 * and half green, so a pixel read from the frame tells which part of the texture landed there. The
 * polygon is drawn alone on a cleared frame, which lets the tests count its draw calls as well.
 * The content scale is shared state that one test changes, and the fixture restores it after each.
 */
#include "Classes/utils/prkit/PRFilledPolygon.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/Node.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Fully opaque, so the bytes are the same whether a texture is declared premultiplied or not.
constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};
// What a cleared frame reads back where nothing was drawn.
constexpr eng::Color4B kNothing{0, 0, 0, 0};

// A texture of `width` × `height` pixels: red in its left half, green in its right half.
eng::RefPtr<eng::Texture2D> halves(int width, int height, bool premultiplied = false) {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Whole columns are coloured: with a width of 6, columns 0 to 2 are red and 3 to 5
            // green.
            const eng::Color4B& c = x < width / 2 ? kRed : kGreen;
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    eng::RefPtr<eng::Texture2D> texture(new eng::Texture2D());
    // The `RefPtr` holds a reference of its own, so the one that came with `new` is given up here;
    // otherwise the texture would never be freed.
    texture->release();
    // EXPECT rather than ASSERT, because a fatal check cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(texture->initWithData(pixels.data(), eng::Texture2D::PixelFormat::RGBA8888, width,
                                      height, premultiplied));
    return texture;
}

class GlPRFilledPolygon : public eng::test::GlTest {
  protected:
    // Sets the content scale back to that of the surface, then frees the polygons that were left
    // to the autorelease pool.
    void TearDown() override {
        eng::ContentScale::set(surface().getContentScaleFactor());
        eng::AutoreleasePool::shared().drain();
    }

    // draws `node` alone on a cleared frame and returns the draw calls it issued
    unsigned int drawAlone(eng::Node* node) {
        glClear(GL_COLOR_BUFFER_BIT);
        // Starts the count anew, so the number returned belongs to this one visit.
        eng::DrawStats::getInstance().beginFrame();
        node->visit(eng::AffineTransform::identity());
        return eng::DrawStats::getInstance().getCurrentFrameCount();
    }
    // Takes points counted from the bottom left, while the rows of the frame run from the top. At
    // content scale 1, y = 0 is therefore the last row, height - 1.
    eng::Color4B readAt(float x, float y) {
        const float c = surface().getContentScaleFactor();
        const int height = static_cast<int>(surface().getDrawableSize().height);
        return pixelAt(frame(), static_cast<int>(x * c), height - 1 - static_cast<int>(y * c));
    }
};

} // namespace

// Both coordinates are measured in texture widths, even for a texture that is not square, and the
// vertical one runs downwards from 1.
TEST_F(GlPRFilledPolygon, TextureCoordinatesFollowTheOutlineInTextureWidths) {
    struct Case {
        const char* name;
        float contentScale;
        Vector2d vertex;
        eng::Point coordinate;
    };
    // The texture is 64 × 16 pixels. Vertex (32, 16) gives 32 / 64 = 0.5 and 1 - 16 / 64 = 0.75;
    // dividing by the height would give 0 for the second. At content scale 2 the texture is 32
    // points wide, so the same vertex gives 1 and 1 - 16 / 32 = 0.5.
    const Case cases[] = {
        {"middle of the texture", 1, {32, 16}, {0.5f, 0.75f}},
        {"one and a half widths along repeats", 1, {96, 0}, {1.5f, 1.0f}},
        {"origin", 1, {0, 0}, {0.0f, 1.0f}},
        {"content scale 2: the texture is 32 points wide", 2, {32, 16}, {1.0f, 0.5f}},
        {"content scale 2, three widths along", 2, {96, 0}, {3.0f, 1.0f}},
    };
    const eng::RefPtr<eng::Texture2D> texture = halves(64, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the polygon is made, since its coordinates are worked out from the scale then
        // in force.
        eng::ContentScale::set(c.contentScale);
        // a triangle with the vertex of the case at its corner
        PRFilledPolygon* polygon = PRFilledPolygon::filledPolygonWithPointsAndTexture(
            {{c.vertex.x - 8, c.vertex.y + 8}, c.vertex, {c.vertex.x + 8, c.vertex.y + 8}},
            texture.get());
        ASSERT_EQ(polygon->getTrianglePointCount(), 3);
        bool seen = false;
        // The order in which the triangle lists its corners is not taken for granted, so the
        // vertex is searched for; `seen` makes sure the comparison really ran.
        for (std::size_t i = 0; i < 3; ++i) {
            if (polygon->getTrianglePoints()[i] == eng::Point(c.vertex.x, c.vertex.y)) {
                EXPECT_EQ(polygon->getTextureCoordinates()[i], c.coordinate)
                    << "got (" << polygon->getTextureCoordinates()[i].x << ", "
                    << polygon->getTextureCoordinates()[i].y << ")";
                seen = true;
            }
        }
        EXPECT_TRUE(seen);
        // The content size is that of the texture, not of the outline.
        EXPECT_EQ(polygon->getContentSize(), texture->getContentSize());
    }
}

TEST_F(GlPRFilledPolygon, DrawsTheTextureRepeatedInOneDrawCall) {
    // an 8-pixel texture under a 32-point square: red, green, red, green ... every 4 points
    const eng::RefPtr<eng::Texture2D> texture = halves(8, 8);
    PRFilledPolygon* polygon = PRFilledPolygon::filledPolygonWithPointsAndTexture(
        {{0, 0}, {32, 0}, {32, 32}, {0, 32}}, texture.get());
    // The square now covers x from 10 to 42 and y from 20 to 52. The pattern has to move with it,
    // starting red at its left edge.
    polygon->setPosition(10, 20);
    EXPECT_EQ(texture->getTexParameters().wrapS, static_cast<GLenum>(GL_REPEAT));
    EXPECT_EQ(texture->getTexParameters().wrapT, static_cast<GLenum>(GL_REPEAT));
    EXPECT_EQ(texture->getTexParameters().magFilter, static_cast<GLenum>(GL_LINEAR));

    EXPECT_EQ(drawAlone(polygon), 1u);
    for (int band = 0; band < 8; ++band) {
        // The middle of a band 4 points wide: band 3 is read at 10 + 12 + 2 = 24 and is green. The
        // two heights lie 2 points inside the bottom and the top edge.
        const float x = 10 + band * 4 + 2;
        SCOPED_TRACE("band " + std::to_string(band));
        EXPECT_EQ(readAt(x, 22), band % 2 == 0 ? kRed : kGreen);
        EXPECT_EQ(readAt(x, 50), band % 2 == 0 ? kRed : kGreen);
    }
    EXPECT_EQ(readAt(8, 30), kNothing) << "left of the polygon";
    EXPECT_EQ(readAt(30, 54), kNothing) << "above the polygon";
}

// Fewer than three points make no triangle and cost no draw call. `setPoints` replaces the
// outline, so the same polygon can start drawing and stop again.
TEST_F(GlPRFilledPolygon, OutlinesWithoutTrianglesDrawNothing) {
    const eng::RefPtr<eng::Texture2D> texture = halves(8, 8);
    PRFilledPolygon* polygon =
        PRFilledPolygon::filledPolygonWithPointsAndTexture({{0, 0}, {32, 32}}, texture.get());
    EXPECT_EQ(polygon->getTrianglePointCount(), 0);
    EXPECT_EQ(drawAlone(polygon), 0u);
    EXPECT_EQ(readAt(16, 8), kNothing);

    polygon->setPoints({{0, 0}, {32, 0}, {0, 32}});
    EXPECT_EQ(polygon->getTrianglePointCount(), 3);
    EXPECT_EQ(drawAlone(polygon), 1u);
    polygon->setPoints({{0, 0}});
    EXPECT_EQ(polygon->getTrianglePointCount(), 0);
    EXPECT_EQ(drawAlone(polygon), 0u);
}

// A side that is not a power of two rules out repeating, so the polygon falls back to clamping and
// reports it a single time.
TEST_F(GlPRFilledPolygon, ATextureWhoseSidesAreNotPowersOfTwoClampsAndSaysSoOnce) {
    const eng::RefPtr<eng::Texture2D> texture = halves(6, 4);
    ::testing::internal::CaptureStderr();
    PRFilledPolygon* polygon = PRFilledPolygon::filledPolygonWithPointsAndTexture(
        {{0, 0}, {12, 0}, {12, 8}, {0, 8}}, texture.get());
    EXPECT_EQ(drawAlone(polygon), 1u);
    // Drawn a second time only to show that the message does not come again: the log must equal
    // one message exactly.
    drawAlone(polygon);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(texture->getTexParameters().wrapS, static_cast<GLenum>(GL_CLAMP_TO_EDGE));
    EXPECT_EQ(texture->getTexParameters().wrapT, static_cast<GLenum>(GL_CLAMP_TO_EDGE));
    EXPECT_EQ(log,
              "PRFilledPolygon: texture \"\" is 6 x 4 pixels, not powers of two: it is clamped to "
              "its edges instead of repeated\n");
    // past the texture's width the edge column (green) is stretched instead of repeating red
    EXPECT_EQ(readAt(1, 2), kRed);
    // Tells clamping from repeating: a repeated texture 6 wide would show column 8 - 6 = 2 here,
    // which is red.
    EXPECT_EQ(readAt(8, 2), kGreen);
    EXPECT_EQ(readAt(11, 2), kGreen);
}

// The polygon must keep its old texture and coordinates and remain drawable after the refused
// call.
TEST_F(GlPRFilledPolygon, ANullTextureRaisesTheAssertionAndChangesNothing) {
    const eng::RefPtr<eng::Texture2D> texture = halves(8, 8, true);
    PRFilledPolygon* polygon = PRFilledPolygon::filledPolygonWithPointsAndTexture(
        {{0, 0}, {16, 0}, {0, 16}}, texture.get());
    const std::vector<eng::Point> coordinates = polygon->getTextureCoordinates();
    ::testing::internal::CaptureStderr();
    polygon->setTexture(nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // `rfind` with position 0 matches only at the start of the log. The line number that follows
    // is left out, so the assertion may move within its file.
    EXPECT_EQ(log.rfind("Assert error: Classes/utils/prkit/PRFilledPolygon function:setTexture "
                        "line:",
                        0),
              0u)
        << log;
    EXPECT_EQ(polygon->getTexture(), texture.get());
    EXPECT_EQ(polygon->getTextureCoordinates(), coordinates);
    EXPECT_EQ(drawAlone(polygon), 1u);
}

TEST_F(GlPRFilledPolygon, BlendFactorsFollowTheTexturesAlpha) {
    struct Case {
        const char* name;
        bool premultiplied;
        GLenum source;
    };
    // Premultiplied colours already contain their alpha, so the source factor is one; straight
    // colours are still to be multiplied by it.
    const Case cases[] = {{"premultiplied", true, GL_ONE}, {"straight", false, GL_SRC_ALPHA}};
    for (const Case& c : cases) {
        const eng::RefPtr<eng::Texture2D> texture = halves(8, 8, c.premultiplied);
        // An empty outline is enough, because the blend factors depend on the texture alone.
        PRFilledPolygon* polygon =
            PRFilledPolygon::filledPolygonWithPointsAndTexture({}, texture.get());
        EXPECT_EQ(polygon->getBlendFunc().src, c.source) << c.name;
        EXPECT_EQ(polygon->getBlendFunc().dst, static_cast<GLenum>(GL_ONE_MINUS_SRC_ALPHA))
            << c.name;
    }
}

TEST_F(GlPRFilledPolygon, CleanupLetsGoOfTheTextureAndTheTriangles) {
    const eng::RefPtr<eng::Texture2D> texture = halves(8, 8);
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    PRFilledPolygon* polygon = PRFilledPolygon::filledPolygonWithPointsAndTexture(
        {{0, 0}, {16, 0}, {0, 16}}, texture.get());
    parent->addChild(polygon);
    // Keeps the polygon alive once its parent has let go of it, so that its state can be looked at
    // after the cleanup.
    eng::RefPtr<PRFilledPolygon> kept(polygon);
    // Counted while the polygon holds the texture. The cleanup must drop exactly one reference,
    // although the polygon itself still exists.
    const unsigned int withPolygon = texture->getReferenceCount();
    polygon->removeFromParentAndCleanup(true);
    EXPECT_EQ(texture->getReferenceCount(), withPolygon - 1);
    EXPECT_EQ(kept->getTexture(), nullptr);
    EXPECT_EQ(kept->getTrianglePointCount(), 0);
    EXPECT_TRUE(kept->getTrianglePoints().empty());
    // Visiting a cleaned-up polygon, with no texture and no triangles, must be harmless and issue
    // no draw call.
    EXPECT_EQ(drawAlone(kept.get()), 0u);
}
