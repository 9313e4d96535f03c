/*
 * Renders labels to a real surface and judges them by the pixels they light, because the exact
 * glyph shapes are left to the rasterizer. drawAndMeasure() clears the surface, visits the label
 * with the identity transform, reads the frame back and reduces it to a Coverage, which the tests
 * compare with the label's box. The remaining tests look at what cannot be seen on the surface:
 * fonts that are refused, the line logged for them, and the number of textures held in the shared
 * cache.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Label.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/support/FontDamage.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace eng::test {

namespace {

// An absolute path, so the font has to be installed; it also serves as the source of the damaged
// copy below.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The pixels a draw lit, summarised in window points (bottom-left origin).
struct Coverage {
    // Counts pixels, while the means and the bounds are in points.
    int count = 0;
    float meanX = 0.0f;
    float meanY = 0.0f;
    // Spans the centres of the outermost lit pixels and stays at its default when nothing was lit.
    Rect bounds;
    // Starts as true and is cleared by the first pixel of another colour. It is also true for an
    // empty frame, so it has to be read together with the count.
    bool onlyRed = true;
};

class GlLabel : public GlTest {
  protected:
    void TearDown() override { AutoreleasePool::shared().drain(); }

    // The label need not belong to a scene: visiting it with the identity makes its position a
    // window position.
    Coverage drawAndMeasure(Label* label) {
        glClear(GL_COLOR_BUFFER_BIT);
        label->visit(AffineTransform::identity());
        const std::vector<unsigned char> pixels = frame();
        const Size drawable = surface().getDrawableSize();
        const float c = surface().getContentScaleFactor();
        Coverage out;
        // Start values beyond any window coordinate, so the first lit pixel replaces all four.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (int y = 0; y < static_cast<int>(drawable.height); ++y) {
            for (int x = 0; x < static_cast<int>(drawable.width); ++x) {
                const Color4B p = pixelAt(pixels, x, y);
                // Alpha tells lit from unlit, so the surface has to be cleared to a transparent
                // colour.
                if (p.a == 0) {
                    continue;
                }
                // Takes the pixel's centre and converts it to points; y is also turned round,
                // since row 0 is the top. With a height of 320 pixels and a scale of 1, row 0
                // becomes 319.5.
                const float px = (x + 0.5f) / c;
                const float py = (drawable.height - y - 0.5f) / c;
                ++out.count;
                out.meanX += px;
                out.meanY += py;
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
                out.onlyRed = out.onlyRed && p.g == 0 && p.b == 0 && p.r > 0;
            }
        }
        // Without a lit pixel there is nothing to divide by, and the start values of the minima
        // and maxima must not reach the bounds.
        if (out.count > 0) {
            out.meanX /= out.count;
            out.meanY /= out.count;
            out.bounds = Rect(minX, minY, maxX - minX, maxY - minY);
        }
        return out;
    }
};

TEST_F(GlLabel, TextDrawsInItsColourInsideItsBox) {
    Label* label = Label::create("Hello", kFont, 24);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_GT(label->getContentSize().width, 24.0f);
    label->setColor(Color4B(255, 0, 0, 255));
    label->setPosition(200, 150);
    const Coverage lit = drawAndMeasure(label);
    EXPECT_GT(lit.count, 50);
    EXPECT_TRUE(lit.onlyRed);
    // The label has no parent, so its bounding box is in window points and can be compared with
    // the measured pixels directly.
    const Rect box = label->boundingBox();
    EXPECT_GE(lit.bounds.getMinX(), box.getMinX());
    EXPECT_LE(lit.bounds.getMaxX(), box.getMaxX());
    EXPECT_GE(lit.bounds.getMinY(), box.getMinY());
    EXPECT_LE(lit.bounds.getMaxY(), box.getMaxY());
    // The tolerance allows for letters of unequal weight: the centre of the lit pixels need not be
    // the centre of the box.
    EXPECT_NEAR(lit.meanX, 200.0f, 15.0f);

    // A font that cannot be opened and a size of zero both give no label at all, rather than an
    // empty one.
    EXPECT_EQ(Label::create("x", "/nonexistent/font.ttf", 24), nullptr);
    EXPECT_EQ(Label::create("x", kFont, 0), nullptr);
}

TEST_F(GlLabel, ADamagedFontMakesNoLabelsAndIsNamedOnce) {
    // a file of its own each run: the process's rasterizer names each reason once for good
    static int runs = 0;
    const std::string damaged =
        ::testing::TempDir() + "label_damaged_" + std::to_string(++runs) + ".ttf";
    // A copy of the good font with one number in its `hhea` table replaced, so the failure comes
    // from that value and not from an unreadable file.
    fontdamage::writeDamaged(kFont, damaged, {{"hhea", fontdamage::kHheaAscender, -32000}});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Label::create("Play", damaged, 24), nullptr);
    // Other text and another size, so this is a separate attempt with the same font; the log must
    // still hold a single line for both.
    EXPECT_EQ(Label::create("Menu", damaged, 30), nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Only the start of the line is compared; the reason that follows it is left open.
    const std::string line = "cannot render a label in " + damaged + ": damaged font ";
    const std::size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "named more than once:\n" << log;
    std::remove(damaged.c_str());
}

TEST_F(GlLabel, AlignmentMovesTheTextInItsBox) {
    struct Case {
        const char* name;
        TextHAlignment h;
        TextVAlignment v;
        float expectedX; // centre of the lit pixels relative to the box's left edge
        float expectedY; // relative to the box's bottom edge
    };
    // a 300 × 120 box at (20, 20); the text is about 40 × 20 points
    const Case cases[] = {
        {"left top", TextHAlignment::Left, TextVAlignment::Top, 20, 110},
        {"centre centre", TextHAlignment::Center, TextVAlignment::Center, 150, 60},
        {"right bottom", TextHAlignment::Right, TextVAlignment::Bottom, 280, 10},
    };
    // The expected centres follow from the box and half the text's size of about 40 × 20: left is
    // 20 and right is 300 − 20 = 280, top is 120 − 10 = 110 and bottom is 10. The tolerances
    // absorb the difference between the real glyphs and that estimate.
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Label* label = Label::create("Abc", kFont, 16, Size(300, 120), one.h, one.v);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), Size(300, 120));
        // With the anchor in the corner, the position is the box's bottom-left corner, so
        // subtracting 20 below gives coordinates inside the box.
        label->setAnchorPoint(Point(0, 0));
        label->setPosition(20, 20);
        label->setColor(Color4B(255, 0, 0, 255));
        const Coverage lit = drawAndMeasure(label);
        ASSERT_GT(lit.count, 0);
        EXPECT_NEAR(lit.meanX - 20, one.expectedX, 20.0f);
        EXPECT_NEAR(lit.meanY - 20, one.expectedY, 12.0f);
    }
}

TEST_F(GlLabel, SetStringRendersOnlyOnChangeAndKeepsTheCacheFlat) {
    TextureCache& cache = TextureCache::getInstance();
    // The cache is shared by the process, so the test compares with the count it finds instead of
    // assuming an empty one.
    const std::size_t before = cache.getTextureCount();
    RefPtr<Label> label(Label::create("One", kFont, 20));
    ASSERT_NE(label.get(), nullptr);
    Texture2D* first = label->getTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.getTextureCount(), before + 1);

    // The same text again must keep the very same texture; a new rendering would show as another
    // pointer.
    label->setString("One");
    EXPECT_EQ(label->getTexture(), first);
    const float oneWidth = label->getContentSize().width;
    label->setString("One two three");
    EXPECT_NE(label->getTexture(), first);
    EXPECT_GT(label->getContentSize().width, oneWidth);
    EXPECT_EQ(label->getString(), "One two three");
    EXPECT_EQ(cache.getTextureCount(), before + 1) << "the old rendering leaves the cache";

    // An empty string draws nothing but leaves the label usable: the next text shows again.
    label->setString("");
    EXPECT_EQ(drawAndMeasure(label).count, 0);
    label->setString("Back");
    EXPECT_GT(drawAndMeasure(label).count, 0);

    // The label dies only when both references are gone, the one held here and the one in the
    // pool; its texture then leaves the cache with it.
    label = nullptr;
    AutoreleasePool::shared().drain();
    EXPECT_EQ(cache.getTextureCount(), before);
}

} // namespace

} // namespace eng::test
