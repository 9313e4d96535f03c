/*
 * Writes small property-list sheets and a matching PNG to a temporary folder, loads them through
 * the sprite frame cache and checks the frames by their geometry and by the pixels they draw.
 * Helpers build the text of a sheet piece by piece, and the fixture wraps it, writes it and
 * remembers the path for deletion. The frame cache and the texture cache are singletons that
 * outlive a test, so they are emptied in teardown and wherever a fresh load matters.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/SpriteFrame.hpp"
#include "engine/scene/SpriteFrameCache.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/support/Locales.hpp"
#include "tests/support/TestColours.hpp"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace eng::test {

namespace {

// Leaves the plist and its root dict open; writeSheet closes both, so a body holds only key and
// value pairs.
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                            "<plist version=\"1.0\"><dict>\n";

// The rectangle of a rotated frame gives the size of the upright picture, not of its place in the
// sheet: {{3,0},{2,1}} names a 2 × 1 picture that fills 1 × 2 pixels from (3, 0).
std::string frame2(const char* name, const char* rect, const char* offset, bool rotated,
                   const char* colorRect, const char* sourceSize) {
    return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + "<key>sourceColorRect</key><string>" + colorRect +
           "</string><key>sourceSize</key><string>" + sourceSize + "</string></dict>\n";
}

std::string metadata(int format, const std::string& image) {
    std::string text = "<key>metadata</key><dict><key>format</key><integer>" +
                       std::to_string(format) + "</integer>";
    if (!image.empty()) {
        text += "<key>textureFileName</key><string>" + image + "</string>";
    }
    return text + "</dict>\n";
}

// Opening and closing tags match in number, so the text is well formed at any depth and only the
// nesting can be objected to.
std::string nestedArrays(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) {
        text += "<array>";
    }
    for (std::size_t i = 0; i < depth; ++i) {
        text += "</array>";
    }
    return text;
}

// The sheet, 8 × 4 pixels, transparent where no frame lies:
// - "upright": red 2 × 2 at (0, 0);
// - "rotated": a 2 × 1 picture, green left and blue right, stored turned clockwise at (3, 0),
//   so green is above blue in the sheet;
// - "rotated square": a 2 × 2 picture, red green over blue white, stored turned clockwise
//   at (2, 2): blue red over white green in the sheet;
// - "trimmed": white 2 × 2 at (5, 0), the top-right quarter of a 4 × 4 picture.
std::vector<unsigned char> sheetPixels() {
    std::vector<unsigned char> pixels(8 * 4 * 4, 0);
    auto put = [&](int x, int y, Color4B c) {
        // Rows of 8 pixels, 4 bytes each, from the top: (5, 1) starts at byte (8 + 5) × 4 = 52.
        const std::size_t at = (static_cast<std::size_t>(y) * 8 + x) * 4;
        pixels[at] = c.r;
        pixels[at + 1] = c.g;
        pixels[at + 2] = c.b;
        pixels[at + 3] = c.a;
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            put(x, y, kRed);
            put(5 + x, y, kWhite);
        }
    }
    put(3, 0, kGreen);
    put(3, 1, kBlue);
    // A clockwise turn makes the left column, read from the bottom, the new top row: blue then
    // red, with white then green below.
    put(2, 2, kBlue);
    put(3, 2, kRed);
    put(2, 3, kWhite);
    put(3, 3, kGreen);
    return pixels;
}

class GlSpriteFrameCache : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        mFolder = ::testing::TempDir();
        // The name must match the textureFileName in the sheets, and the full path is also the key
        // under which the texture is looked up.
        mImagePath = mFolder + "frames_sheet.png";
        const std::vector<unsigned char> pixels = sheetPixels();
        RefPtr<Image> image(create<Image>());
        ASSERT_TRUE(image->initWithRawData(pixels.data(), 8, 4, true, true));
        ASSERT_TRUE(image->saveToPng(mImagePath));
    }
    // Frames go first, then what the pool still holds, then the textures they drew from, and last
    // the files on disk.
    void TearDown() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        AutoreleasePool::shared().drain();
        TextureCache::getInstance().removeAllTextures();
        std::remove(mImagePath.c_str());
        for (const std::string& path : mWritten) {
            std::remove(path.c_str());
        }
    }

    std::string writeSheet(const std::string& name, const std::string& body) {
        const std::string path = mFolder + name;
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a caller can load it. Writing the same name again replaces the file; its path is
        // then listed twice, and the second removal in TearDown does nothing.
        std::ofstream(path) << kHeader << body << "</dict></plist>\n";
        mWritten.push_back(path);
        return path;
    }

    std::string formatTwoSheet() {
        // The trimmed offset runs from the centre of the full picture to the centre of the kept
        // part, y up: in a 4 × 4 picture the top-right 2 × 2 is centred at (3, 3) and the whole at
        // (2, 2), which gives {1,1}.
        return writeSheet(
            "frames_sheet.plist",
            "<key>frames</key><dict>\n" +
                frame2("upright", "{{0,0},{2,2}}", "{0,0}", false, "{{0,0},{2,2}}", "{2,2}") +
                frame2("rotated", "{{3,0},{2,1}}", "{0,0}", true, "{{0,0},{2,1}}", "{2,1}") +
                frame2("rotated square", "{{2,2},{2,2}}", "{0,0}", true, "{{0,0},{2,2}}", "{2,2}") +
                frame2("trimmed", "{{5,0},{2,2}}", "{1,1}", false, "{{2,0},{2,2}}", "{4,4}") +
                "</dict>\n" + metadata(2, "frames_sheet.png"));
    }

    // Draws the frame's sprite at (0, 0), `scale` points per sheet pixel, and returns the
    // colour in the middle of each sheet pixel of its content, rows from the top.
    std::vector<Color4B> drawnPixels(const std::string& frameName, int columns, int rows) {
        glClear(GL_COLOR_BUFFER_BIT);
        Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
        EXPECT_NE(sprite, nullptr);
        // An empty list differs from every expected one, so the caller's comparison fails too,
        // without a null sprite being used.
        if (!sprite) {
            return {};
        }
        // Nearest filtering keeps enlarged pixels from blending into their neighbours.
        sprite->getTexture()->setAliasTexParameters();
        const float c = ContentScale::get();
        const float scale = 6 * c; // points per sheet pixel
        // With the anchor at the bottom-left corner and no position set, the picture grows up and
        // right from the origin, so samples can be placed by column and row alone.
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setScale(scale / c);
        sprite->visit(AffineTransform::identity());
        const std::vector<unsigned char> pixels = frame();
        const int height = static_cast<int>(surface().getDrawableSize().height);
        std::vector<Color4B> out;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Samples sit in the middle of each enlarged pixel, clear of its edges. With c = 1
                // and two rows, row 0 is read at y = (2 − 0 − 0.5) × 6 = 9 and row 1 at 3, as the
                // scene counts up from the bottom; the call below turns y back into a row from the
                // top.
                const float x = (column + 0.5f) * scale;
                const float y = (rows - row - 0.5f) * scale;
                out.push_back(
                    pixelAt(pixels, static_cast<int>(x * c), height - 1 - static_cast<int>(y * c)));
            }
        }
        return out;
    }

    std::string mFolder;
    std::string mImagePath;
    std::vector<std::string> mWritten;
};

// A sheet's frames draw the same whether its image is uploaded at once or at the first draw
// (it holds nothing until then).
TEST_F(GlSpriteFrameCache, SheetFramesDrawTheirPixelsUpright) {
    inEachLocale([&] {
        for (const Texture2D::Upload upload :
             {Texture2D::Upload::Now, Texture2D::Upload::WhenDrawn}) {
            const bool atOnce = upload == Texture2D::Upload::Now;
            SCOPED_TRACE(atOnce ? "uploaded at once" : "uploaded when drawn");
            SpriteFrameCache& cache = SpriteFrameCache::getInstance();
            // Both caches are emptied so that this pass really loads with its own upload mode; a
            // texture or frame left from the pass before would be found again.
            cache.removeSpriteFrames();
            TextureCache::getInstance().removeAllTextures();
            ASSERT_TRUE(cache.addSpriteFramesWithFile(formatTwoSheet(), upload));
            EXPECT_EQ(cache.getSpriteFrameCount(), 4u);
            Texture2D* image = TextureCache::getInstance().textureForKey(mImagePath);
            ASSERT_NE(image, nullptr);
            // Checked before anything is drawn: a deferred image has no storage yet. After the
            // draws below both modes must have it.
            EXPECT_EQ(image->isStorageReleased(), !atOnce);

            struct Case {
                const char* name;
                int columns, rows;
                std::vector<Color4B> expected; // rows from the top
            };
            // Expected colours show the picture as it was before packing: the turned frames come
            // out upright, and the trimmed one gets back its clear margin, with white only in the
            // right half of the top two rows.
            const Case cases[] = {
                {"upright", 2, 2, {kRed, kRed, kRed, kRed}},
                {"rotated", 2, 1, {kGreen, kBlue}},
                {"rotated square", 2, 2, {kRed, kGreen, kBlue, kWhite}},
                {"trimmed",
                 4,
                 4,
                 {kClear, kClear, kWhite, kWhite, kClear, kClear, kWhite, kWhite, kClear, kClear,
                  kClear, kClear, kClear, kClear, kClear, kClear}},
            };
            for (const Case& one : cases) {
                SCOPED_TRACE(one.name);
                EXPECT_EQ(drawnPixels(one.name, one.columns, one.rows), one.expected);
            }
            EXPECT_FALSE(image->isStorageReleased());
        }
    });
}

TEST_F(GlSpriteFrameCache, OlderFormatsGiveTheSameFrames) {
    // Format 0 spells each number out under a key of its own. Its original height is given as −4
    // and must come out as 4, so the sign is dropped. Neither older format has a rotated key,
    // which has to read as not rotated.
    const std::string format0 =
        writeSheet("frames_format0.plist",
                   "<key>frames</key><dict><key>trimmed</key><dict>"
                   "<key>x</key><integer>5</integer><key>y</key><integer>0</integer>"
                   "<key>width</key><integer>2</integer><key>height</key><integer>2</integer>"
                   "<key>offsetX</key><real>1</real><key>offsetY</key><real>1</real>"
                   "<key>originalWidth</key><integer>4</integer><key>originalHeight</key>"
                   "<integer>-4</integer></dict></dict>\n" +
                       metadata(0, "frames_sheet.png"));
    const std::string format1 = writeSheet(
        "frames_format1.plist", "<key>frames</key><dict><key>trimmed</key><dict>"
                                "<key>frame</key><string>{{5,0},{2,2}}</string>"
                                "<key>offset</key><string>{1,1}</string>"
                                "<key>sourceSize</key><string>{4,4}</string></dict></dict>\n" +
                                    metadata(1, "frames_sheet.png"));
    for (const std::string& sheet : {format0, format1, formatTwoSheet()}) {
        SCOPED_TRACE(sheet);
        SpriteFrameCache& cache = SpriteFrameCache::getInstance();
        // A cached name keeps its frame, so without this the second and third sheets would be
        // checked against the frame of the first.
        cache.removeSpriteFrames();
        ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet));
        const SpriteFrame* frame = cache.spriteFrameByName("trimmed");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRectInPixels(), Rect(5, 0, 2, 2));
        EXPECT_EQ(frame->getOffsetInPixels(), Point(1, 1));
        EXPECT_EQ(frame->getOriginalSizeInPixels(), Size(4, 4));
        EXPECT_FALSE(frame->isRotated());
        EXPECT_EQ(frame->getTexture()->getSourcePath(), mImagePath);
    }
}

TEST_F(GlSpriteFrameCache, BadSheetsFailAndRemovalForgetsFrames) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    struct Case {
        const char* name;
        std::string body;
    };
    // Each body breaks one thing: a size without a height, a number above the float maximum of
    // about 3.4e38, arrays nested 500000 deep, a format past the known 0 to 2, an image that does
    // not exist, and a sheet with no frames key. The call must return false and leave no frame
    // named "bad" behind.
    const Case cases[] = {
        {"malformed frame rectangle",
         "<key>frames</key><dict>" +
             frame2("bad", "{{0,0},{2}}", "{0,0}", false, "{{0,0},{2,2}}", "{2,2}") + "</dict>" +
             metadata(2, "frames_sheet.png")},
        {"frame height beyond float range",
         "<key>frames</key><dict>" +
             frame2("bad", "{{0,0},{8,1e40}}", "{0,0}", false, "{{0,0},{2,2}}", "{2,2}") +
             "</dict>" + metadata(2, "frames_sheet.png")},
        {"nested beyond the bound", "<key>frames</key><dict></dict><key>deep</key>" +
                                        nestedArrays(500000) + metadata(2, "frames_sheet.png")},
        {"unknown format", "<key>frames</key><dict></dict>" + metadata(3, "frames_sheet.png")},
        {"missing image", "<key>frames</key><dict></dict>" + metadata(2, "no_such_image.png")},
        {"no frames", metadata(2, "frames_sheet.png")},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        EXPECT_FALSE(cache.addSpriteFramesWithFile(writeSheet("frames_bad.plist", one.body)));
        EXPECT_EQ(cache.spriteFrameByName("bad"), nullptr);
    }
    EXPECT_FALSE(cache.addSpriteFramesWithFile(mFolder + "no_such_sheet.plist"));

    const std::string sheet = formatTwoSheet();
    ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet));
    // Loading the sheet again must give back the very same pointer, so a frame already handed out
    // is not swapped for a new one.
    SpriteFrame* kept = cache.spriteFrameByName("upright");
    ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet));
    EXPECT_EQ(cache.spriteFrameByName("upright"), kept) << "a cached name keeps its frame";
    cache.removeSpriteFrameByName("rotated");
    EXPECT_EQ(cache.spriteFrameByName("rotated"), nullptr);
    // One of the sheet's four names is already gone, so removal by file has to cope with a missing
    // name and still clear the other three.
    cache.removeSpriteFramesFromFile(sheet);
    EXPECT_EQ(cache.getSpriteFrameCount(), 0u);
}

} // namespace

} // namespace eng::test
