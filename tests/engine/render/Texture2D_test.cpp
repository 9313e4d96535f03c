/*
 * Follows textures through upload, drawing, context loss and release of their storage, on the
 * fixture's GL context. Results are judged in three ways: by pixels read back from the frame, by
 * parameters asked of the driver, and by the byte counters that Texture2D keeps for the whole
 * process. Reloading is the common thread: a texture gets its pixels again from a file, a retained
 * image, a callback or its own copy, and must end up with the same size, format and parameters.
 * Textures from the cache are borrowed pointers, while those made here are owned by a RefPtr.
 */
#include "engine/base/RefPtr.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"

#include <GLES2/gl2.h>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace eng::test {

namespace {

using GlTexture = GlTest;

// 2 × 2 texels, rows from the top: red green / blue white.
const unsigned char kQuadColours[] = {255, 0, 0,   255, 0,   255, 0,   255,
                                      0,   0, 255, 255, 255, 255, 255, 255};

// Uses EXPECT because ASSERT needs a function returning void. A failed upload is therefore
// recorded, but the texture is still returned and the test goes on.
RefPtr<Texture2D> makeTexture(const void* pixels, Texture2D::PixelFormat format, int width,
                              int height) {
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    EXPECT_TRUE(texture->initWithData(pixels, format, width, height, false));
    return texture;
}

// Compares exactly: nearest filtering returns a texel unchanged, while a blend of different texels
// matches none of the four.
bool isOneOfTheTexels(const Color4B& c) {
    return c == Color4B(255, 0, 0, 255) || c == Color4B(0, 255, 0, 255) ||
           c == Color4B(0, 0, 255, 255) || c == Color4B(255, 255, 255, 255);
}

// The 2 × 2 texture drawn over 200 × 200 points at (100, 100): the frame's rows 420..619,
// columns 100..299. Nearest filtering shows four flat quarters; linear filtering blends them
// towards the centre, where all four texels meet.
TEST_F(GlTexture, NearestAndLinearFilteringShowInTheDrawnPixels) {
    struct FilterCase {
        const char* name;
        void (Texture2D::*apply)();
        bool sharp;
    };
    const FilterCase cases[] = {
        {"alias", &Texture2D::setAliasTexParameters, true},
        {"anti-alias", &Texture2D::setAntiAliasTexParameters, false},
    };
    for (const FilterCase& c : cases) {
        // SetUp clears the frame once per test, so each further case has to clear it itself.
        glClear(GL_COLOR_BUFFER_BIT);
        RefPtr<Texture2D> texture =
            makeTexture(kQuadColours, Texture2D::PixelFormat::RGBA8888, 2, 2);
        (texture.get()->*c.apply)();
        drawTexture(*texture, Rect(100, 100, 200, 200));
        // Each texel covers 100 pixels and has its centre 50 from the edge. The two corner probes
        // are about 20 pixels from the edges, outside the outermost texel centres, so linear
        // filtering has nothing but the clamped corner texel to read.
        const auto pixels = frame();
        // near the outer corners, where clamping leaves one texel even when filtering
        EXPECT_EQ(pixelAt(pixels, 120, 440), Color4B(255, 0, 0, 255)) << c.name;
        EXPECT_EQ(pixelAt(pixels, 280, 600), Color4B(255, 255, 255, 255)) << c.name;
        // just left of the vertical middle, in the top row of quarters
        const Color4B nearMiddle = pixelAt(pixels, 195, 430);
        const Color4B centre = pixelAt(pixels, 199, 519);
        // At column 195 the sample is at 95.5 / 100 = 0.955 texels, between the centres 0.5 and
        // 1.5, so linear filtering mixes about 55% red with 45% green. At (199, 519) all four
        // texels weigh about a quarter. With nearest filtering both probes still fall in the red
        // quarter.
        EXPECT_EQ(isOneOfTheTexels(nearMiddle), c.sharp) << c.name;
        EXPECT_EQ(isOneOfTheTexels(centre), c.sharp) << c.name;
        EXPECT_EQ(nearMiddle == Color4B(255, 0, 0, 255), c.sharp) << c.name;
    }
}

// OpenGL ES 2 treats a texture with a side that is not a power of two as incomplete unless it
// clamps on both axes, and an incomplete texture samples as black. A request for repeat must
// therefore fall back to clamping.
TEST_F(GlTexture, RepeatIsKeptOnlyOnPowerOfTwoSides) {
    struct WrapCase {
        int width;
        int height;
        bool setBeforeUpload;
        GLenum expectedWrap;
    };
    // The 4 × 6 case shows that one unsuitable side turns repeat off on both axes. When the
    // parameters come before the upload the size is not known yet, so the fallback has to be
    // decided during the upload.
    const WrapCase cases[] = {
        {4, 4, false, GL_REPEAT},        {2, 8, false, GL_REPEAT}, {3, 2, false, GL_CLAMP_TO_EDGE},
        {4, 6, false, GL_CLAMP_TO_EDGE}, {4, 4, true, GL_REPEAT},  {3, 2, true, GL_CLAMP_TO_EDGE},
    };
    // One buffer serves all cases: it holds 256 bytes and the largest upload, 4 × 6 RGBA, reads
    // 96.
    const std::vector<unsigned char> pixels(8 * 8 * 4, 128);
    for (const WrapCase& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                 (c.setBeforeUpload ? " set before upload" : "");
        RefPtr<Texture2D> texture(new Texture2D());
        texture->release();
        if (c.setBeforeUpload) {
            texture->setTexParameters(GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT);
        }
        ASSERT_TRUE(texture->initWithData(pixels.data(), Texture2D::PixelFormat::RGBA8888, c.width,
                                          c.height, false));
        if (!c.setBeforeUpload) {
            texture->setTexParameters(GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT);
        }
        // Changes the filters and must leave the wrap mode alone, both the kept repeat and the
        // fallback.
        texture->setAntiAliasTexParameters();
        EXPECT_EQ(texture->getTexParameters().wrapS, c.expectedWrap) << name;
        EXPECT_EQ(texture->getTexParameters().magFilter, static_cast<GLenum>(GL_LINEAR)) << name;
        GLint wrapS = 0;
        GLint wrapT = 0;
        GLint minFilter = 0;
        // The queries below read the bound texture. Binding through the state cache keeps its
        // record in step with GL, and asking the driver shows that the recorded parameters were
        // really applied.
        GLStateCache::getInstance().bindTexture2D(texture->getName());
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        EXPECT_EQ(wrapS, static_cast<GLint>(c.expectedWrap)) << name;
        EXPECT_EQ(wrapT, static_cast<GLint>(c.expectedWrap)) << name;
        EXPECT_EQ(minFilter, GL_LINEAR) << name;
    }
}

TEST_F(GlTexture, SizesAndFormatsFollowTheSource) {
    // three RGB texels in a row: 9 bytes, so rows are not 4-byte aligned
    const unsigned char rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    RefPtr<Texture2D> texture = makeTexture(rgb, Texture2D::PixelFormat::RGB888, 3, 1);
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_FALSE(texture->hasPremultipliedAlpha());
    // The scale is global: 3 × 1 pixels at scale 2 measure 1.5 × 0.5 points. It is set back to 1
    // before the drawing below and for the tests that follow.
    ContentScale::set(2.0f);
    EXPECT_EQ(texture->getContentSize(), Size(1.5f, 0.5f));
    ContentScale::set(1.0f);

    texture->setAliasTexParameters();
    drawTexture(*texture, Rect(0, 0, 300, 100));
    const auto pixels = frame();
    // Each texel is stretched to 100 pixels, so columns 50, 150 and 250 hit the texel centres. Row
    // 670 is about 50 points above the bottom, halfway up the rectangle.
    EXPECT_EQ(pixelAt(pixels, 50, 670), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(pixels, 150, 670), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixelAt(pixels, 250, 670), Color4B(0, 0, 255, 255));

    RefPtr<Texture2D> empty(new Texture2D());
    empty->release();
    // Null pixels, a zero width and a missing file are tried on one object, which must not own a
    // GL name after any of them.
    EXPECT_FALSE(empty->initWithData(nullptr, Texture2D::PixelFormat::RGBA8888, 2, 2, false));
    EXPECT_FALSE(empty->initWithData(rgb, Texture2D::PixelFormat::RGB888, 0, 1, false));
    EXPECT_FALSE(empty->initWithFile("/nonexistent/picture.png"));
    EXPECT_EQ(empty->getName(), 0u);
}

// Each kind of source (a file, a keyed decoded image, a raw pixel buffer) draws the same
// pixels after the context is lost, re-created and every cached texture reloaded.
TEST_F(GlTexture, ReloadAfterContextLossDrawsTheSamePixels) {
    TextureCache& cache = TextureCache::getInstance();
    // The cache outlives single tests; starting empty keeps an earlier entry from being returned
    // for the same key.
    cache.removeAllTextures();
    RefPtr<Image> image(new Image());
    image->release();
    ASSERT_TRUE(image->initWithRawData(kQuadColours, 2, 2, true, true));
    const std::string path = ::testing::TempDir() + "texture_reload.png";
    ASSERT_TRUE(image->saveToPng(path));

    Texture2D* fromFile = cache.addImage(path);
    Texture2D* fromImage = cache.addImage(image, "keyed-quad");
    // The path is captured by value because the callback runs later, during the reload. A null
    // result tells the texture that the read failed.
    Texture2D* reread = cache.addImage(image, "reread-quad", [path] {
        RefPtr<Image> again(new Image());
        again->release();
        return again->initWithImageFile(path) ? again : nullptr;
    });
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromImage, nullptr);
    ASSERT_NE(reread, nullptr);
    // a raw-pixel texture lives outside the cache: its owner reloads it
    RefPtr<Texture2D> raw = makeTexture(kQuadColours, Texture2D::PixelFormat::RGBA8888, 2, 2);

    struct SourceCase {
        const char* name;
        Texture2D* texture;
    };
    const SourceCase cases[] = {{"file", fromFile},
                                {"keyed image", fromImage},
                                {"image read again", reread},
                                {"raw pixels", raw.get()}};
    std::vector<std::vector<unsigned char>> before;
    for (const SourceCase& c : cases) {
        // Mixes unlike settings so that a reload falling back to defaults would show. Repeat is
        // possible here because the texture is 2 × 2.
        c.texture->setTexParameters(GL_NEAREST, GL_LINEAR, GL_REPEAT, GL_CLAMP_TO_EDGE);
        glClear(GL_COLOR_BUFFER_BIT);
        drawTexture(*c.texture, Rect(10, 10, 64, 64));
        before.push_back(frame());
    }

    surface().loseContext();
    GlTestEnvironment::restoreGraphics();
    // Has to come after restoreGraphics, since the upload needs the new context.
    ASSERT_TRUE(raw->reload());

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SourceCase& c = cases[i];
        EXPECT_EQ(c.texture->getTexParameters().wrapS, static_cast<GLenum>(GL_REPEAT)) << c.name;
        glClear(GL_COLOR_BUFFER_BIT);
        drawTexture(*c.texture, Rect(10, 10, 64, 64));
        const auto after = frame();
        // the centre of the red texel: linear magnification leaves it nearly pure
        const Color4B red = pixelAt(after, 26, 662);
        // The rectangle spans columns 10..73 and rows 646..709, 32 pixels per texel, so the red
        // centre is at (26, 662). The pixel's own centre is half a pixel further, which lets in
        // about 1/64 of the neighbours; the limits 240 and 15 leave room for that.
        EXPECT_TRUE(red.r > 240 && red.g < 15 && red.b < 15) << c.name;
        // Compares the whole frame byte for byte. The index pairs each source with its earlier
        // frame, so both loops must run in the same order.
        EXPECT_TRUE(after == before[i]) << c.name << " draws differently after the reload";
    }
    // The three cached pointers in `cases` are not to be used past this point, as the cache was
    // what kept their textures alive.
    cache.removeAllTextures();
    std::remove(path.c_str());
}

// A re-read source that gives no image, or one of another size or format, fails the reload.
TEST_F(GlTexture, AReadAgainImageMustMatchTheTexture) {
    RefPtr<Image> quad(new Image());
    quad->release();
    ASSERT_TRUE(quad->initWithRawData(kQuadColours, 2, 2, true, true));
    RefPtr<Image> wide(new Image());
    wide->release();
    // The same 16 bytes read as 4 × 1: the byte count matches the 2 × 2 texture, so the dimensions
    // themselves have to be compared.
    ASSERT_TRUE(wide->initWithRawData(kQuadColours, 4, 1, true, true));
    RefPtr<Image> opaque(new Image());
    opaque->release();
    // Without alpha the image has another pixel format although its size matches.
    ASSERT_TRUE(opaque->initWithRawData(kQuadColours, 2, 2, false, false));
    struct Case {
        const char* name;
        RefPtr<Image> again;
        bool reloads;
    };
    const Case cases[] = {{"the same image", quad, true},
                          {"no image", nullptr, false},
                          {"another size", wide, false},
                          {"no alpha", opaque, false}};
    for (const Case& c : cases) {
        RefPtr<Texture2D> texture(new Texture2D());
        texture->release();
        // The first upload takes its pixels from `quad`; the callback supplies the image for
        // reload. It refers to `c`, which lives in `cases` longer than the texture does.
        ASSERT_TRUE(texture->initWithImage(quad.get(), [&c] { return c.again; })) << c.name;
        EXPECT_EQ(texture->reload(), c.reloads) << c.name;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    // An explicit null callback is refused. Leaving the argument out is a different request, in
    // which the texture retains the image itself.
    EXPECT_FALSE(texture->initWithImage(quad.get(), nullptr)) << "a re-read source is needed";
}

// A texture given back is read again when it is next needed, once: a source gone bad is not read
// again for every frame that would draw it, until the storage is given back once more.
TEST_F(GlTexture, EnsureStorageReloadsAGivenBackTextureAndDoesNotRetryAFailedRead) {
    RefPtr<Image> quad(new Image());
    quad->release();
    ASSERT_TRUE(quad->initWithRawData(kQuadColours, 2, 2, true, true));
    // The callback uses these two by reference, so they are declared before the texture and
    // outlive it. `reads` tells a real read from an answer given without one.
    int reads = 0;
    bool readable = true;
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    ASSERT_TRUE(texture->initWithImage(quad.get(), [&] {
        ++reads;
        return readable ? quad : nullptr;
    }));
    // The count is still 0 afterwards, so neither the first upload nor a call while the storage is
    // held runs the callback.
    EXPECT_TRUE(texture->ensureStorage()) << "held: nothing to do";
    EXPECT_EQ(reads, 0);

    ASSERT_TRUE(texture->releaseStorage());
    EXPECT_TRUE(texture->ensureStorage());
    EXPECT_FALSE(texture->isStorageReleased());
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(reads, 1);

    readable = false;
    ASSERT_TRUE(texture->releaseStorage());
    // The first call reads and fails, taking the count from 1 to 2; the second returns false from
    // the remembered failure without reading.
    EXPECT_FALSE(texture->ensureStorage());
    EXPECT_FALSE(texture->ensureStorage());
    EXPECT_EQ(reads, 2) << "a failed read is not tried for every draw";
    readable = true;
    // Succeeds although the failed read left nothing to give back, and clears the remembered
    // failure so that the next call reads again.
    ASSERT_TRUE(texture->releaseStorage());
    EXPECT_TRUE(texture->ensureStorage()) << "given back once more, it is tried again";
    EXPECT_EQ(reads, 3);
}

// What the textures alive hold: their pixels once each, and beside them only the sources kept
// in memory (a retained image once however many textures share it, a pixel copy), not those
// read again.
TEST_F(GlTexture, LiveTexturesCountTheirPixelsAndWhatIsKeptBeside) {
    RefPtr<Image> rgb(new Image());
    rgb->release();
    const std::vector<unsigned char> grey(64 * 32 * 4, 128);
    ASSERT_TRUE(rgb->initWithRawData(grey.data(), 64, 32, false, false));
    // That is 6144 bytes for RGB and 8192 for RGBA, far enough apart to show which format was
    // counted.
    const std::size_t rgbBytes = 64 * 32 * 3;
    const std::size_t rgbaBytes = 64 * 32 * 4;
    struct Case {
        const char* name;
        std::function<bool(Texture2D&)> init;
        std::size_t pixels; // of each texture
        std::size_t kept;   // beside both
    };
    // Raw pixels are copied by each texture, so two of them keep 16384 bytes. The retained image
    // is shared and counts its 6144 bytes once. In the last case the callback holds the image, but
    // no texture keeps it as a source, so it counts 0.
    const Case cases[] = {
        {"raw RGBA pixels",
         [&](Texture2D& t) {
             return t.initWithData(grey.data(), Texture2D::PixelFormat::RGBA8888, 64, 32, false);
         },
         rgbaBytes, 2 * rgbaBytes},
        {"a retained RGB image", [&](Texture2D& t) { return t.initWithImage(rgb.get()); }, rgbBytes,
         rgbBytes},
        {"an image read again",
         [&](Texture2D& t) { return t.initWithImage(rgb.get(), [rgb] { return rgb; }); }, rgbBytes,
         0},
    };
    for (const Case& c : cases) {
        // The counters cover all textures alive in the process, including those of other owners,
        // so the test compares differences instead of totals.
        const std::size_t pixelsBefore = Texture2D::livePixelBytes();
        const std::size_t keptBefore = Texture2D::keptSourceBytes();
        std::vector<RefPtr<Texture2D>> textures;
        // Two textures are needed to tell a source counted per texture from one counted once.
        for (int i = 0; i < 2; ++i) {
            RefPtr<Texture2D> texture(new Texture2D());
            texture->release();
            ASSERT_TRUE(c.init(*texture)) << c.name;
            textures.push_back(texture);
        }
        EXPECT_EQ(Texture2D::livePixelBytes() - pixelsBefore, 2 * c.pixels) << c.name;
        // the shared image counts as kept only while a texture retains it
        EXPECT_EQ(Texture2D::keptSourceBytes() - keptBefore, c.kept) << c.name;
        // The vector holds the last references, so this destroys both textures and their share
        // must leave the counters at once.
        textures.clear();
        EXPECT_EQ(Texture2D::livePixelBytes(), pixelsBefore) << c.name;
        EXPECT_EQ(Texture2D::keptSourceBytes(), keptBefore) << c.name;
    }
}

} // namespace

} // namespace eng::test
