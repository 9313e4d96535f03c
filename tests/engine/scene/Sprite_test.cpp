/*
 * Draws sprites into a GL surface and checks the pixels read back against known colours or a
 * reference frame. The drawing tests follow one path: make a texture, clear the target, place a
 * sprite by its bottom-left corner, visit it, then sample frame() with colourAt() or compare it
 * whole. The draw counter tells whether a sprite was submitted, which pixels alone cannot show.
 * The last two tests draw nothing and read quads, blend factors and creation results instead.
 * Cached textures and pooled objects outlive a test body, so the fixture clears both.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/support/TestColours.hpp"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace eng::test {

namespace {

// An opaque image whose four quadrants have their own colour, the top rows first: red top
// left, green top right, blue bottom left, white bottom right. Each quadrant is `half` pixels.
Texture2D* quadrantTexture(int half, const std::string& key) {
    const int side = 2 * half;
    std::vector<unsigned char> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // With `half` 4 the image is 8 × 8 pixels; pixel x 5, y 2 is in the upper half but not
            // the left one, so it is green.
            const Color4B c = y < half ? (x < half ? kRed : kGreen) : (x < half ? kBlue : kWhite);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    RefPtr<Image> image(create<Image>());
    image->initWithRawData(pixels.data(), side, side, true, true);
    // The tests use this pointer without releasing it and rely on the cache to keep the texture
    // until TearDown().
    return TextureCache::getInstance().addImage(image, key);
}

class GlSprite : public GlTest {
  protected:
    // The pool is drained first, so sprites left in it go before the textures they drew. Emptying
    // the cache keeps a key such as "tint" from leading a later test to an old texture.
    void TearDown() override {
        AutoreleasePool::shared().drain();
        TextureCache::getInstance().removeAllTextures();
    }

    // The colour at a point of the window (points, bottom-left origin).
    Color4B colourAt(const std::vector<unsigned char>& pixels, float x, float y) {
        const float c = surface().getContentScaleFactor();
        const int height = static_cast<int>(surface().getDrawableSize().height);
        // The frame's rows start at the top while y counts upwards, so the row is flipped; the - 1
        // puts y 0 on the last row, not one past it. At scale 2 and a drawable height of 640,
        // point (41, 31) is column 82, row 640 - 1 - 62 = 577.
        return pixelAt(pixels, static_cast<int>(x * c), height - 1 - static_cast<int>(y * c));
    }
};

TEST_F(GlSprite, SubRectanglesFromTheTopLeftShowTheirQuadrant) {
    const float c = ContentScale::get();
    // A quadrant of 4 * c pixels is 4 points wide at any scale, so the rectangles below split the
    // texture exactly.
    Texture2D* texture = quadrantTexture(static_cast<int>(4 * c), "quadrants");
    ASSERT_NE(texture, nullptr);
    // nearest texels: linear filtering would blend the neighbour quadrant in at the edges
    texture->setAliasTexParameters();
    struct Case {
        const char* name;
        Rect rect; // points, from the texture's top-left
        Color4B expected;
    };
    const Case cases[] = {
        {"top left", Rect(0, 0, 4, 4), kRed},
        {"top right", Rect(4, 0, 4, 4), kGreen},
        {"bottom left", Rect(0, 4, 4, 4), kBlue},
        {"bottom right", Rect(4, 4, 4, 4), kWhite},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        glClear(GL_COLOR_BUFFER_BIT);
        Sprite* sprite = Sprite::createWithTexture(texture, one.rect);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), one.rect.size);
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(40, 30);
        sprite->setScale(5); // 20 × 20 points on screen
        // Nothing here resets the counter between cases, so only its growth is checked.
        const unsigned int before = DrawStats::getInstance().getCurrentFrameCount();
        sprite->visit(AffineTransform::identity());
        EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), before + 1);
        const std::vector<unsigned char> pixels = frame();
        // The square covers x 40 to 60 and y 30 to 50. These three samples run along its diagonal
        // and would catch a neighbouring quadrant showing; the next three lie one point outside
        // the left, right and top edges, where the cleared background must remain.
        EXPECT_EQ(colourAt(pixels, 41, 31), one.expected);
        EXPECT_EQ(colourAt(pixels, 50, 40), one.expected);
        EXPECT_EQ(colourAt(pixels, 59, 49), one.expected);
        EXPECT_EQ(colourAt(pixels, 39, 40), kClear);
        EXPECT_EQ(colourAt(pixels, 61, 40), kClear);
        EXPECT_EQ(colourAt(pixels, 50, 51), kClear);
    }
}

// A picture made before anything shows it holds no storage and is not read again until a sprite
// first draws it, off-screen sprites aside; then it draws what a picture uploaded at once draws:
// images with alpha and without, read again through their source, and files.
TEST_F(GlSprite, APictureUploadedWhenDrawnWaitsForItsFirstDrawAndDrawsTheSame) {
    // The colours repeat every three pixels but a row has eight, so row 0 starts red, row 1 blue
    // (8 % 3 = 2) and row 2 green. A picture shifted by a row or turned upside down therefore
    // gives another frame.
    const auto image = [](bool alpha) {
        std::vector<unsigned char> pixels;
        for (int i = 0; i < 8 * 8; ++i) {
            const Color4B c = i % 3 == 0 ? kRed : (i % 3 == 1 ? kGreen : kBlue);
            pixels.insert(pixels.end(), {c.r, c.g, c.b});
            if (alpha) {
                pixels.push_back(i % 2 == 0 ? 255 : 128);
            }
        }
        RefPtr<Image> made(create<Image>());
        EXPECT_TRUE(made->initWithRawData(pixels.data(), 8, 8, alpha, false));
        return made;
    };
    const RefPtr<Image> translucent = image(true);
    const RefPtr<Image> opaque = image(false);
    const std::string file = ::testing::TempDir() + "sprite_when_drawn.png";
    ASSERT_TRUE(translucent->saveToPng(file));
    using Upload = Texture2D::Upload;
    const struct {
        const char* name;
        // Fills an empty texture in the given mode, so one loop body can build the immediate and
        // the deferred texture from the same source.
        std::function<bool(Texture2D&, Upload)> make;
    } cases[] = {
        {"an image with alpha read again",
         [&](Texture2D& t, Upload u) {
             return t.initWithImage(
                 translucent.get(), [&] { return translucent; }, u);
         }},
        {"an opaque image read again",
         [&](Texture2D& t, Upload u) {
             return t.initWithImage(
                 opaque.get(), [&] { return opaque; }, u);
         }},
        {"a file", [&](Texture2D& t, Upload u) { return t.initWithFile(file, u); }},
    };
    // Clears first, so the returned frame holds this sprite alone and two calls with the same x
    // can be compared byte for byte.
    const auto draw = [&](Texture2D* texture, float x) {
        glClear(GL_COLOR_BUFFER_BIT);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(x, 30);
        sprite->setScale(5);
        sprite->visit(AffineTransform::identity());
        return frame();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Texture2D> atOnce(new Texture2D());
        // The RefPtr holds its own reference, so this gives back the one that came with `new` and
        // leaves the RefPtr as sole owner.
        atOnce->release();
        ASSERT_TRUE(c.make(*atOnce, Upload::Now));
        // Measured after the immediate upload, so those bytes are in the baseline and any growth
        // would come from the deferred texture.
        const std::size_t held = Texture2D::livePixelBytes();
        RefPtr<Texture2D> whenDrawn(new Texture2D());
        whenDrawn->release();
        ASSERT_TRUE(c.make(*whenDrawn, Upload::WhenDrawn));
        EXPECT_TRUE(whenDrawn->isStorageReleased());
        EXPECT_EQ(whenDrawn->getName(), 0u);
        EXPECT_EQ(Texture2D::livePixelBytes(), held) << "no pixels held before the first draw";
        // Size, format and alpha kind must be right before any storage exists, because a sprite is
        // laid out and given its blend factors before it draws.
        EXPECT_EQ(whenDrawn->getPixelsWide(), atOnce->getPixelsWide());
        EXPECT_EQ(whenDrawn->getPixelsHigh(), atOnce->getPixelsHigh());
        EXPECT_EQ(whenDrawn->getPixelFormat(), atOnce->getPixelFormat());
        EXPECT_EQ(whenDrawn->hasPremultipliedAlpha(), atOnce->hasPremultipliedAlpha());

        const std::vector<unsigned char> expected = draw(atOnce.get(), 40);
        // At content scale 1 the picture is 40 points wide and spans x -100 to -60, wholly left of
        // the window. This must precede the visible draw, which gives the texture its storage.
        draw(whenDrawn.get(), -100);
        EXPECT_TRUE(whenDrawn->isStorageReleased()) << "a sprite out of the window draws nothing";
        EXPECT_TRUE(draw(whenDrawn.get(), 40) == expected) << "the two pictures draw differently";
        EXPECT_FALSE(whenDrawn->isStorageReleased());
    }
    std::remove(file.c_str());
}

TEST_F(GlSprite, SpritesWhollyOutsideTheWindowAreLeftOutWithoutChangingAPixel) {
    Texture2D* texture = quadrantTexture(4, "culled");
    ASSERT_NE(texture, nullptr);
    const Size window = surface().getWindowSize();
    const float w = window.width;
    const float h = window.height;
    struct Case {
        const char* name;
        Point at; // bottom-left corner of a 20 × 20 point sprite
        bool drawn;
    };
    // At x -21 the right edge of the 20 point sprite is at -1 and it is left out. At -20 that edge
    // is exactly 0: no pixel is covered, yet the sprite still counts as drawn, so only a gap to
    // the window leaves it out.
    const Case cases[] = {
        {"inside", Point(40, 30), true},
        {"past the left edge", Point(-21, 30), false},
        {"touching the left edge from outside, kept", Point(-20, 30), true},
        {"over the left edge", Point(-10, 30), true},
        {"past the right edge", Point(w + 1, 30), false},
        {"over the right edge", Point(w - 10, 30), true},
        {"below the bottom edge", Point(40, -21), false},
        {"over the bottom edge", Point(40, -10), true},
        {"above the top edge", Point(40, h + 1), false},
        {"over the top edge", Point(40, h - 10), true},
        {"beyond a corner on both sides", Point(-21, -21), false},
        {"a page to the right", Point(w + 40, 30), false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // the reference: the same square drawn straight through GL, nothing left out
        glClear(GL_COLOR_BUFFER_BIT);
        MatrixStack::getInstance().loadIdentity();
        drawTexture(*texture, Rect(one.at.x, one.at.y, 20, 20));
        const std::vector<unsigned char> expected = frame();

        // Without this second clear the reference square would remain, and a sprite that wrongly
        // drew nothing would still match.
        glClear(GL_COLOR_BUFFER_BIT);
        Sprite* sprite = Sprite::createWithTexture(texture);
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(one.at);
        // The texture is 8 pixels wide: 8 points at content scale 1, 4 at scale 2. A factor of 2.5
        // or 5 brings either to 20 points.
        sprite->setScale(20 / sprite->getContentSize().width);
        // Read after the reference drawing, which therefore cannot be taken for the sprite's draw.
        const unsigned int before = DrawStats::getInstance().getCurrentFrameCount();
        sprite->visit(AffineTransform::identity());
        EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), before + (one.drawn ? 1 : 0));
        EXPECT_TRUE(frame() == expected) << "the frame differs from the one drawn through GL";
    }
}

TEST_F(GlSprite, TintAndOpacityBlendOverWhatIsBelow) {
    Texture2D* texture = quadrantTexture(4, "tint");
    ASSERT_NE(texture, nullptr);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The clear colour is GL state that outlasts the test, so blue is replaced as soon as it has
    // been used.
    glClearColor(0, 0, 0, 0);
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(4, 4, 4, 4)); // white
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setScale(5);
    // White multiplied by the tint is the tint itself, so the texture adds nothing to the expected
    // values.
    sprite->setColor(Color4B(255, 0, 0, 255));
    sprite->setOpacity(128);
    sprite->visit(AffineTransform::identity());
    const Color4B mixed = colourAt(frame(), 10, 10);
    // half red over blue: premultiplied colour 128 plus a 127/255 share of what was there
    EXPECT_NEAR(mixed.r, 128, 2);
    // Neither tint nor background holds any green, so this is exact, while red and blue allow for
    // rounding.
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(GlSprite, QuadLayoutMatchesHandWorkedValues) {
    // an 8 × 4 pixel texture at the surface's scale, so rectangles in points are exact
    const float c = ContentScale::get();
    // Four bytes a pixel, all 255: opaque white, 128 bytes at scale 1.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(8 * c * 4 * c * 4), 255);
    RefPtr<Image> image(create<Image>());
    ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<int>(8 * c),
                                       static_cast<int>(4 * c), true, true));
    Texture2D* texture = TextureCache::getInstance().addImage(image, "quad");
    ASSERT_NE(texture, nullptr);

    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Tex2F bl, br, tl, tr;
    };
    const Case cases[] = {
        // upright: u 2/8..6/8, v 1/4..3/4, the bottom edge at the larger v
        {"upright",
         Rect(2, 1, 4, 2),
         false,
         {0.25f, 0.75f},
         {0.75f, 0.75f},
         {0.25f, 0.25f},
         {0.75f, 0.25f}},
        // turned clockwise: a 4 × 2 picture covers 2 × 4 texels at (1, 0)
        {"rotated",
         Rect(1, 0, 4, 2),
         true,
         {0.125f, 0.0f},
         {0.125f, 1.0f},
         {0.375f, 0.0f},
         {0.375f, 1.0f}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Sprite* sprite = Sprite::create();
        sprite->setTexture(texture);
        // The picture stays 4 × 2 in both cases, so the vertices agree and only the texture
        // coordinates turn. When rotated, going right in the picture raises v from 0 to 4/4, and
        // going up raises u from 1/8 to 3/8.
        sprite->setTextureRect(one.rect, one.rotated, one.rect.size);
        sprite->setColor(Color4B(200, 100, 50, 128));
        // The quad is read without a visit, so the setters alone must have brought it up to date,
        // in whatever order they ran.
        const V3F_C4B_T2F_Quad& quad = sprite->getQuad();
        const auto* base = reinterpret_cast<const unsigned char*>(&quad);
        // A vertex is 24 bytes: three floats of position (12), four colour bytes (4) and two
        // floats of texture coordinates (8). So `br` is second at 24, `tr` fourth at 72, and the
        // coordinates start at 16.
        EXPECT_EQ(reinterpret_cast<const unsigned char*>(&quad.br) - base, 24);
        EXPECT_EQ(reinterpret_cast<const unsigned char*>(&quad.tr) - base, 72);
        EXPECT_EQ(reinterpret_cast<const unsigned char*>(&quad.bl.texCoords) - base, 16);

        const V3F_C4B_T2F* corners[] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
        const float xs[] = {0, 4, 0, 4};
        const float ys[] = {0, 0, 2, 2};
        const Tex2F uvs[] = {one.bl, one.br, one.tl, one.tr};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(corners[i]->vertices.x, xs[i]);
            EXPECT_FLOAT_EQ(corners[i]->vertices.y, ys[i]);
            EXPECT_FLOAT_EQ(corners[i]->vertices.z, 0);
            EXPECT_FLOAT_EQ(corners[i]->texCoords.u, uvs[i].u);
            EXPECT_FLOAT_EQ(corners[i]->texCoords.v, uvs[i].v);
            // premultiplied texture: the colour is multiplied by the opacity
            EXPECT_EQ(corners[i]->colors, Color4B(100, 50, 25, 128));
        }
    }
}

TEST_F(GlSprite, FilesBlendFactorsAndFailures) {
    const std::string path = ::testing::TempDir() + "sprite_file.png";
    RefPtr<Image> image(create<Image>());
    // Two pixels of three bytes each, as this image has no alpha.
    const unsigned char opaque[] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(image->initWithRawData(opaque, 2, 1, false, false));
    ASSERT_TRUE(image->saveToPng(path));

    Sprite* fromFile = Sprite::create(path);
    ASSERT_NE(fromFile, nullptr);
    // Creating a sprite from a path leaves its texture in the cache under that same path.
    EXPECT_EQ(fromFile->getTexture(), TextureCache::getInstance().textureForKey(path));
    EXPECT_EQ(fromFile->getTextureRect(), Rect(Point(), fromFile->getTexture()->getContentSize()));
    EXPECT_EQ(fromFile->getAnchorPoint(), Point(0.5f, 0.5f));

    // The expected factors are taken from the loaded texture's own flag, so the test holds
    // whichever kind of alpha loading reports.
    const BlendFunc straight = BlendFunc::forAlpha(fromFile->getTexture()->hasPremultipliedAlpha());
    EXPECT_EQ(fromFile->getBlendFunc(), straight);
    // Premultiplied colours already carry their alpha and are added as they are; straight ones are
    // scaled by it while blending.
    EXPECT_EQ(BlendFunc::forAlpha(true), (BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(BlendFunc::forAlpha(false), (BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));

    // A missing file, a null texture and an unknown frame name each give null, not an empty
    // sprite, so callers have to check.
    EXPECT_EQ(Sprite::create("/nonexistent/none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no such frame"), nullptr);
    std::remove(path.c_str());
}

} // namespace

} // namespace eng::test
