// A hidden item as drawn over its level's picture: opaque, and cut by the foreground only as
// far as the level allows, so that a covered item always keeps at least 60 % of itself.

#include "LevelArt.hpp"
#include "art/Art.hpp"

#include <cairo.h>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Draws one item over a small painted level and measures, by summing alpha, how much of it the
// foreground leaves. This box ties the helpers together: the level places its item there, the
// cover is laid over its left columns, and alpha is summed over its width. The drawn picture has
// the box's size and its own coordinates, so its column 0 is the box's left edge.
constexpr pkg::ItemBox kBox{300, 400, 60, 60};

// Takes the first kind with an aspect within 0.1 of 1, to suit the square box, and falls back to
// kind 0 if there is none.
int squareKind() {
    for (int kind = 0; kind < art::itemKindCount(); ++kind) {
        if (art::itemAspect(kind) > 0.9 && art::itemAspect(kind) < 1.1) {
            return kind;
        }
    }
    return 0;
}

pkg::LevelDesign levelWithOneItem(double difficulty) {
    pkg::LevelDesign level;
    level.difficulty = difficulty;
    pkg::LevelItem item;
    item.kind = squareKind();
    item.placed.box = kBox;
    // The drawn size equals the box, which leaves no padding to be counted as missing alpha.
    item.placed.drawWidth = kBox.width;
    item.placed.drawHeight = kBox.height;
    level.items.push_back(item);
    return level;
}

// a striped ground, and a cover over the box's left columns
pkg::PaintedLevel painted(int coveredColumns) {
    pkg::PaintedLevel level;
    cairo_t* cr = level.picture.cr();
    for (int x = 0; x < pkg::kPictureWidth; x += 8) {
        // Red alternates between 0.3 and 0.5 from one 8 pixel stripe to the next.
        cairo_set_source_rgb(cr, 0.3 + 0.2 * ((x / 8) % 2), 0.5, 0.3);
        cairo_rectangle(cr, x, 0, 8, pkg::kPictureHeight);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(level.cover.cr(), 0, 0, 0);
    // Cairo counts rows from the top and the box counts y from the bottom, hence topRow() here.
    cairo_rectangle(level.cover.cr(), kBox.x, kBox.topRow(), coveredColumns, kBox.height);
    cairo_fill(level.cover.cr());
    // Cairo wants a flush before a surface's pixels are read directly.
    cairo_surface_flush(level.picture.surface());
    cairo_surface_flush(level.cover.surface());
    return level;
}

std::uint32_t alphaAt(const pkg::Canvas& canvas, int x, int y) {
    // The stride is in bytes, so the row is found on a byte pointer before it is read as 32-bit
    // pixels; alpha is the top byte of each.
    const unsigned char* row = cairo_image_surface_get_data(canvas.surface()) +
                               y * cairo_image_surface_get_stride(canvas.surface());
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

// Nothing checks the columns against the picture, so toColumn must not exceed its width.
double alphaSum(const pkg::Canvas& canvas, int fromColumn = 0, int toColumn = kBox.width) {
    double sum = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = fromColumn; x < toColumn; ++x) {
            sum += alphaAt(canvas, x, y);
        }
    }
    return sum;
}

} // namespace

TEST(LevelArt, HiddenItemsAreOpaque) {
    const pkg::HiddenItem item = pkg::drawLevelItemHidden(painted(0), levelWithOneItem(0.5), 0);
    EXPECT_EQ(item.picture.width(), kBox.width);
    EXPECT_EQ(item.picture.height(), kBox.height);
    EXPECT_EQ(alphaAt(item.picture, kBox.width / 2, kBox.height / 2), 255u);
    EXPECT_DOUBLE_EQ(item.coveredShare, 0);
}

TEST(LevelArt, CoverIsCutOnlyWithinTheLevelsLimitSoMostOfTheItemStays) {
    // The same item without a cover is the measure that each case's alpha is divided by.
    const double whole =
        alphaSum(pkg::drawLevelItemHidden(painted(0), levelWithOneItem(1), 0).picture);
    ASSERT_GT(whole, 0);
    struct Case {
        const char* label;
        int coveredColumns;
        double difficulty;
        bool cut;
    };
    // 12 of 60 columns are a fifth and 30 are half; the fifth is within the limit at difficulty 1
    // but beyond it at 0.
    const Case cases[] = {
        {"a fifth covered in the last level", 12, 1, true},
        {"a fifth covered in the first level", 12, 0, false},
        {"half covered in the last level", 30, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const pkg::HiddenItem item =
            pkg::drawLevelItemHidden(painted(c.coveredColumns), levelWithOneItem(c.difficulty), 0);
        const double kept = alphaSum(item.picture) / whole;
        EXPECT_GE(kept, 0.6);
        if (c.cut) {
            EXPECT_GT(item.coveredShare, 0);
            EXPECT_LE(item.coveredShare, pkg::coverLimit(c.difficulty));
            EXPECT_NEAR(kept, 1 - item.coveredShare, 0.01);
            EXPECT_EQ(alphaSum(item.picture, 0, c.coveredColumns), 0)
                << "the foreground stays in front";
        } else {
            // Beyond the limit the cover is ignored altogether, not trimmed down to the limit.
            EXPECT_DOUBLE_EQ(item.coveredShare, 0);
            EXPECT_DOUBLE_EQ(kept, 1);
        }
    }
}
