/*
 * Renders short texts with an installed font and judges the bitmaps by the rectangle their ink
 * covers, set against the font's own metrics, instead of by stored images. Tests of errors and
 * caching build their own rasterizer, so that its last error and its cache start empty, while the
 * drawing tests share the global one. Damaged fonts are written as temporary copies of the good
 * one and removed after use.
 */
#include "engine/media/FontRasterizer.hpp"
#include "tests/support/FontDamage.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using eng::FontRasterizer;
using eng::Size;
using eng::TextBitmap;
using eng::TextDefinition;
using eng::TextHAlignment;
using eng::TextPixelFormat;
using eng::TextVAlignment;

// The font has to be installed at this path, and the proportions expected below hold for this
// face.
const std::string kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The rectangle covered by ink (coverage > 0), in pixels, right and bottom exclusive.
struct Ink {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // False when no pixel is inked; the edges then describe no rectangle and must not be used.
    bool any = false;
};

// Rows follow one another without padding. An Alpha8 pixel is its coverage, while an RGBA pixel
// keeps it in the last of its four bytes. The caller keeps x and y inside the bitmap.
unsigned char coverageAt(const TextBitmap& b, int x, int y) {
    const std::size_t i = std::size_t(y) * b.width + x;
    return b.format == TextPixelFormat::Alpha8 ? b.pixels[i] : b.pixels[i * 4 + 3];
}

Ink inkOf(const TextBitmap& b) {
    // Starts inside out, with left and top at the far end and right and bottom at 0, so the first
    // inked pixel sets all four edges.
    Ink ink{b.width, b.height, 0, 0, false};
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            if (coverageAt(b, x, y) > 0) {
                // The + 1 makes right and bottom exclusive: a single inked pixel at (3, 5) gives
                // left 3, top 5, right 4, bottom 6.
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1), true};
            }
        }
    }
    return ink;
}

// Renders in the rasterizer's default format, which has four bytes a pixel. An empty box means
// that the bitmap takes the size of the text. A failure is reported with the rasterizer's reason
// but does not end the calling test.
TextBitmap render(const std::string& text, float size, Size box = {},
                  TextHAlignment h = TextHAlignment::Left, TextVAlignment v = TextVAlignment::Top) {
    TextDefinition definition{kFontPath, size, box, h, v};
    TextBitmap out;
    EXPECT_TRUE(FontRasterizer::getInstance().rasterize(text, definition, out))
        << FontRasterizer::getInstance().getLastError();
    return out;
}

TEST(FontRasterizer, BadFontsAndSizesFailWithAReason) {
    const std::string notAFont = ::testing::TempDir() + "engine_media_not_a_font.ttf";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // rasterizer opens the file.
    std::ofstream(notAFont) << "this is plain text, not a font";
    const struct {
        const char* name;
        std::string path;
        float size;
        const char* reason;
    } cases[] = {
        {"missing file", "/nonexistent/font.ttf", 20, "not found"},
        {"not a font", notAFont, 20, "not a usable font"},
        {"zero size", kFontPath, 0, "size"},
        {"negative size", kFontPath, -3, "size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rasterizer for each case, so neither the reason nor the cache count can come from
        // an earlier one.
        FontRasterizer rasterizer;
        EXPECT_EQ(rasterizer.getFont(c.path, c.size), nullptr);
        TextBitmap out;
        // A leftover width shows that a failed call resets the bitmap instead of leaving it as it
        // was.
        out.width = 7;
        EXPECT_FALSE(rasterizer.rasterize("Hi", {c.path, c.size, {}}, out));
        EXPECT_EQ(out.width, 0);
        EXPECT_TRUE(out.pixels.empty());
        EXPECT_NE(rasterizer.getLastError().find(c.reason), std::string::npos)
            << rasterizer.getLastError();
        // A font that could not be opened takes no place in the cache.
        EXPECT_EQ(rasterizer.getCachedFontCount(), 0u);
    }
    std::remove(notAFont.c_str());
}

// Damage that the face's own checks let through: each font opens (or not) without ending the
// process, and no text in it comes out as a bitmap of a negative or absurd size.
TEST(FontRasterizer, DamagedMetricsFailWithAReason) {
    using fontdamage::Edit;
    const struct {
        const char* name;
        std::vector<Edit> edits;
        float size;
        // False when the damage is caught as the font is opened, true when it first shows in the
        // glyphs of a text. The first kind can depend on the size too: with an em of 16 units at
        // size 200, one unit is already 12.5 pixels.
        bool opens;
        const char* reason;
    } cases[] = {
        {"negative ascender",
         {{"hhea", fontdamage::kHheaAscender, -32000}},
         20,
         false,
         "line metrics out of bounds (ascender -32000"},
        {"descender above the baseline",
         {{"hhea", fontdamage::kHheaDescender, 32000}},
         20,
         false,
         "line metrics out of bounds"},
        {"an em of 16 units: lines beyond a bitmap",
         {{"head", fontdamage::kHeadUnitsPerEm, 16}},
         200,
         false,
         "line metrics out of bounds"},
        // every advance 65535 units: 32,000 pixels a glyph at this size
        {"advances beyond a bitmap",
         {{"hmtx", 0, -1, 6195, 4}},
         1000,
         true,
         "a glyph of the text has metrics beyond a bitmap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = ::testing::TempDir() + "engine_media_damaged.ttf";
        // Edits a copy, so the installed font is only read.
        fontdamage::writeDamaged(kFontPath, path, c.edits);
        FontRasterizer rasterizer;
        EXPECT_EQ(rasterizer.getFont(path, c.size) != nullptr, c.opens);
        TextBitmap out;
        out.width = 7;
        EXPECT_FALSE(rasterizer.rasterize("Hi", {path, c.size, {}}, out));
        EXPECT_EQ(out.width, 0);
        EXPECT_EQ(out.height, 0);
        EXPECT_TRUE(out.pixels.empty());
        EXPECT_NE(rasterizer.getLastError().find(c.reason), std::string::npos)
            << rasterizer.getLastError();
        // The reason names the file as well, so a log line tells which font was refused.
        EXPECT_NE(rasterizer.getLastError().find(path), std::string::npos)
            << rasterizer.getLastError();
        Size measured;
        // Measuring has to refuse the same text as drawing, or a caller could lay out a size that
        // can never be rendered.
        EXPECT_FALSE(rasterizer.measure("Hi", path, c.size, measured));
        // The cases share one path, so the copy goes before the next is written.
        std::remove(path.c_str());
    }
}

TEST(FontRasterizer, EachReasonIsNewOnlyOnce) {
    FontRasterizer rasterizer;
    TextBitmap out;
    EXPECT_FALSE(rasterizer.rasterize("a", {"/nonexistent/one.ttf", 20, {}}, out));
    EXPECT_TRUE(rasterizer.isLastErrorNew());
    // Both the text and the size differ from the first call, yet the reason counts as known
    // because the file is the same. This lets a caller log a missing font once instead of at every
    // draw.
    EXPECT_FALSE(rasterizer.rasterize("b", {"/nonexistent/one.ttf", 30, {}}, out));
    EXPECT_FALSE(rasterizer.isLastErrorNew()) << "the same file, another size";
    EXPECT_FALSE(rasterizer.rasterize("c", {"/nonexistent/two.ttf", 20, {}}, out));
    // Another file makes another reason, which is new again.
    EXPECT_TRUE(rasterizer.isLastErrorNew());
}

TEST(FontRasterizer, FacesAreCachedByPathAndSize) {
    FontRasterizer rasterizer;
    eng::Font* font = rasterizer.getFont(kFontPath, 24);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(rasterizer.getFont(kFontPath, 24), font);
    // The size is part of the key: the same file at 30 is a second entry beside the one at 24.
    EXPECT_NE(rasterizer.getFont(kFontPath, 30), font);
    EXPECT_EQ(rasterizer.getCachedFontCount(), 2u);
    rasterizer.purgeCache();
    EXPECT_EQ(rasterizer.getCachedFontCount(), 0u);
}

// The face's design: capitals stand on the baseline and are 0.729 em tall; g descends.
TEST(FontText, InkSitsOnTheBaselineWithTheFaceProportions) {
    const float size = 40;
    eng::Font* font = FontRasterizer::getInstance().getFont(kFontPath, size);
    ASSERT_NE(font, nullptr);
    const TextBitmap capital = render("H", size);
    const Ink h = inkOf(capital);
    ASSERT_TRUE(h.any);
    // The baseline lies the ascender's number of rows below the top. H has a flat foot, so its
    // exclusive bottom edge falls exactly there.
    EXPECT_EQ(h.bottom, font->getAscender());
    // 0.729 * 40 is 29.16 rows; the tolerance allows for rounding to whole pixels and soft edges.
    EXPECT_NEAR(h.bottom - h.top, 0.729 * size, 1.5);
    EXPECT_EQ(capital.height, font->getAscender() + font->getDescender());
    // One line of this face is about 1.17 em high, 46.8 rows at size 40.
    EXPECT_NEAR(capital.height, 1.17 * size, 2.5);

    const Ink g = inkOf(render("g", size));
    // The tail of g must reach more than 0.15 * 40 = 6 rows below the baseline, yet stay inside
    // the bitmap.
    EXPECT_GT(g.bottom, font->getAscender() + 0.15 * size);
    EXPECT_LE(g.bottom, capital.height);

    const Size measured = font->measureText("Hello").value();
    const TextBitmap hello = render("Hello", size);
    // Layout code relies on the measured size, so the bitmap must have exactly that size in whole
    // pixels.
    EXPECT_EQ(hello.width, int(measured.width));
    EXPECT_EQ(hello.height, int(measured.height));
    const Ink ink = inkOf(hello);
    EXPECT_GE(ink.left, 0);
    // The ink has to fill over 80 percent of the width, which fails if glyphs pile up or drop out.
    EXPECT_GT(ink.right - ink.left, hello.width * 8 / 10);
    // A second H must widen the text by more than 0.7 * 40 = 28 pixels.
    EXPECT_GT(font->measureText("HH").value().width,
              font->measureText("H").value().width + 0.7 * size);
}

TEST(FontText, RgbaIsPremultipliedWhiteMatchingTheAlphaBitmap) {
    TextDefinition definition{kFontPath, 28, {}};
    TextBitmap rgba;
    TextBitmap alpha;
    auto& rasterizer = FontRasterizer::getInstance();
    ASSERT_TRUE(rasterizer.rasterize("Ag", definition, rgba, TextPixelFormat::Rgba8888));
    ASSERT_TRUE(rasterizer.rasterize("Ag", definition, alpha, TextPixelFormat::Alpha8));
    ASSERT_EQ(rgba.pixels.size(), std::size_t(rgba.width) * rgba.height * 4);
    ASSERT_EQ(alpha.pixels.size(), std::size_t(alpha.width) * alpha.height);
    // Notes whether a pixel between empty and full turned up. With nothing but 0 and 255, the
    // comparison could not tell premultiplied colour from plain black and white.
    bool partial = false;
    for (std::size_t i = 0; i < alpha.pixels.size(); ++i) {
        const unsigned char a = alpha.pixels[i];
        partial = partial || (a > 0 && a < 255);
        for (int c = 0; c < 4; ++c) {
            // White multiplied by its coverage has the coverage in all four components, so a half
            // covered pixel of 128 reads 128, 128, 128, 128.
            ASSERT_EQ(rgba.pixels[i * 4 + c], a) << "pixel " << i << " component " << c;
        }
    }
    EXPECT_TRUE(partial) << "antialiased edges expected";
}

TEST(FontText, AlignmentPlacesTheInkInsideTheBox) {
    const Size box(400, 200);
    const struct {
        TextHAlignment h;
        TextVAlignment v;
        const char* name;
    } cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, "left top"},
        {TextHAlignment::Center, TextVAlignment::Center, "centre centre"},
        {TextHAlignment::Right, TextVAlignment::Bottom, "right bottom"},
        {TextHAlignment::Right, TextVAlignment::Top, "right top"},
        {TextHAlignment::Left, TextVAlignment::Bottom, "left bottom"},
    };
    const float size = 32;
    // Rendered without a box as the reference: its empty margins are the ones the text brings
    // along, and the cases below look for them again in the large box.
    const TextBitmap fitted = render("Hi", size);
    const Ink own = inkOf(fitted);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextBitmap b = render("Hi", size, box, c.h, c.v);
        ASSERT_EQ(b.width, 400);
        ASSERT_EQ(b.height, 200);
        const Ink ink = inkOf(b);
        ASSERT_TRUE(ink.any);
        // The box places the text; it must neither scale nor clip it.
        EXPECT_EQ(ink.right - ink.left, own.right - own.left);
        const int leftGap = ink.left;
        // The right edge is exclusive, so the difference is the number of empty columns; the
        // bottom gap works the same way with rows.
        const int rightGap = b.width - ink.right;
        const int topGap = ink.top;
        const int bottomGap = b.height - ink.bottom;
        // a line's own side bearings and the face's ascender/descender stay around the ink
        switch (c.h) {
        case TextHAlignment::Left:
            EXPECT_EQ(leftGap, own.left);
            break;
        case TextHAlignment::Center:
            // With the text's own margins taken off, the free space must be split evenly. The
            // tolerance of 1 covers an odd remainder: a text 35 wide in a box of 400 leaves 365,
            // which splits into 182 and 183.
            EXPECT_NEAR(leftGap - own.left, rightGap - (fitted.width - own.right), 1);
            break;
        case TextHAlignment::Right:
            EXPECT_EQ(rightGap, fitted.width - own.right);
            break;
        }
        switch (c.v) {
        case TextVAlignment::Top:
            EXPECT_EQ(topGap, own.top);
            break;
        case TextVAlignment::Center:
            // The same split for the rows, again with one pixel for an odd remainder.
            EXPECT_NEAR(topGap - own.top, bottomGap - (fitted.height - own.bottom), 1);
            break;
        case TextVAlignment::Bottom:
            EXPECT_EQ(bottomGap, fitted.height - own.bottom);
            break;
        }
    }
}

TEST(FontText, LinesStackByLineHeightAndAlignOneByOne) {
    const float size = 30;
    eng::Font* font = FontRasterizer::getInstance().getFont(kFontPath, size);
    ASSERT_NE(font, nullptr);
    const TextBitmap one = render("WWWW", size);
    const TextBitmap two = render("WWWW\nI", size, {}, TextHAlignment::Center);
    const TextBitmap three = render("a\n\nb", size);
    // The widest line sets the width, so the short second line adds nothing to it.
    EXPECT_EQ(two.width, one.width);
    EXPECT_EQ(two.height, one.height + font->getLineHeight());
    // The empty line in the middle takes its full height, which makes two line steps below the
    // first line.
    EXPECT_EQ(three.height, one.height + 2 * font->getLineHeight());

    // the short second line is centred on its own: its ink straddles the middle
    TextBitmap secondLine = two;
    const int firstLineBottom = font->getAscender() + font->getDescender();
    for (int y = 0; y < firstLineBottom; ++y) {
        for (int x = 0; x < two.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                secondLine.pixels[(std::size_t(y) * two.width + x) * 4 + c] = 0;
            }
        }
    }
    const Ink i = inkOf(secondLine);
    ASSERT_TRUE(i.any);
    EXPECT_NEAR((i.left + i.right) / 2.0, two.width / 2.0, 2.0);
    // Ink this narrow cannot come from the four W, which confirms that the first line was fully
    // cleared.
    EXPECT_LT(i.right - i.left, two.width / 4);
}

TEST(FontText, KerningTightensPairsWhenTheFaceHasIt) {
    eng::Font* font = FontRasterizer::getInstance().getFont(kFontPath, 48);
    ASSERT_NE(font, nullptr);
    // Without kerning data both widths would be equal, which says nothing about the code, so the
    // test is skipped rather than failed.
    if (!font->hasKerning()) {
        GTEST_SKIP() << "this face carries no kerning table";
    }
    const float pair = font->measureText("AV").value().width;
    // Measured singly, the letters have no neighbour to be kerned against, so this is the width
    // without kerning.
    const float apart = font->measureText("A").value().width + font->measureText("V").value().width;
    // Asks for more than one pixel of difference, so rounding alone cannot pass for kerning.
    EXPECT_LT(pair, apart - 1);
}

TEST(FontText, EdgeTextsRenderSafely) {
    auto& rasterizer = FontRasterizer::getInstance();
    eng::Font* font = rasterizer.getFont(kFontPath, 20);
    ASSERT_NE(font, nullptr);
    const struct {
        const char* name;
        std::string text;
        // Whether something must be visible. Both malformed texts also hold a plain character, (
        // or A, and have to leave ink in spite of the broken bytes around it.
        bool ink;
    } cases[] = {
        {"empty", "", false},
        {"only a line feed", "\n", false},
        {"accented utf-8", "\xC3\x89t\xC3\xA9", true},
        {"invalid utf-8", "\xFF\xC3(\xE2\x82", true},
        {"truncated sequence", "A\xF0\x9F", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextBitmap b = render(c.text, 20);
        // Holds for texts without ink too: a width of 0 means no bytes at all, whatever the
        // height.
        EXPECT_EQ(b.pixels.size(), std::size_t(b.width) * b.height * 4);
        EXPECT_EQ(inkOf(b).any, c.ink);
    }
    const TextBitmap empty = render("", 20);
    EXPECT_EQ(empty.width, 0);
    // An empty text is a success, not an error, and keeps the height of one line so that a layout
    // does not collapse.
    EXPECT_EQ(empty.height, font->getAscender() + font->getDescender());

    TextBitmap huge;
    // The box would need just 20000 * 10 * 4 = 800,000 bytes, so it is the length of its side that
    // gets refused, and the bitmap stays empty.
    EXPECT_FALSE(rasterizer.rasterize("x", {kFontPath, 20, Size(20000, 10)}, huge));
    EXPECT_TRUE(huge.pixels.empty());
}

} // namespace
