#include "Art.hpp"
#include "Items.hpp"

#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct PaintBounds {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1; ///< inclusive pixel bounds; x1 < x0 when nothing
};

// Draws the kind clear into a box of long side `side` with a margin around it and returns
// where paint landed, in box pixels (negative or beyond the box where it spilled).
PaintBounds paintedBounds(int kind, int side, int margin, int& width, int& height) {
    const double aspect = art::itemAspect(kind);
    width = aspect >= 1 ? side : static_cast<int>(side * aspect);
    height = aspect >= 1 ? static_cast<int>(side / aspect) : side;
    Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * margin, height + 2 * margin),
        cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    art::drawItemClear(cr, kind, margin, margin, width, height);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    PaintBounds b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int y = 0; y < height + 2 * margin; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width + 2 * margin; ++x) {
            if ((row[x] >> 24) > 16) {
                b.x0 = std::min(b.x0, x - margin);
                b.x1 = std::max(b.x1, x - margin);
                b.y0 = std::min(b.y0, y - margin);
                b.y1 = std::max(b.y1, y - margin);
            }
        }
    }
    return b;
}

// The touch box of an item is its drawing's box: paint spilling out of it is cut off, and a
// drawing that leaves much of its box empty, or shows as a sliver, is unfair to find. An item
// stands with its box's bottom on a surface and hangs by its box's top, so paint must reach
// that edge or the item floats.
TEST(ItemCatalogue, EveryKindRestsSomehowAndFillsItsBoxWithAFairShape) {
    constexpr int kSide = 96;
    constexpr int kMargin = 10;
    constexpr int kSpill = 3; // half an outline may cross the edge
    constexpr unsigned kAllRests = art::kRestStands | art::kRestLies | art::kRestHangs;
    for (int kind = 0; kind < art::itemKindCount(); ++kind) {
        const std::string name = art::itemKindName(kind);
        const unsigned rests = art::itemRests(kind);
        EXPECT_NE(rests, 0u) << name << " has no way to rest";
        EXPECT_EQ(rests & ~kAllRests, 0u) << name << " has unknown rest flags";

        int w = 0, h = 0;
        const PaintBounds b = paintedBounds(kind, kSide, kMargin, w, h);
        ASSERT_LE(b.x0, b.x1) << name << " paints nothing";
        EXPECT_GE(b.x0, -kSpill) << name << " spills left";
        EXPECT_GE(b.y0, -kSpill) << name << " spills above";
        EXPECT_LT(b.x1, w + kSpill) << name << " spills right";
        EXPECT_LT(b.y1, h + kSpill) << name << " spills below";
        const double spanX = (b.x1 - b.x0 + 1.0) / w, spanY = (b.y1 - b.y0 + 1.0) / h;
        EXPECT_GE(spanX, 0.75) << name << " leaves its box's sides empty";
        EXPECT_GE(spanY, 0.75) << name << " leaves its box's top or bottom empty";
        const double shown = (b.x1 - b.x0 + 1.0) / (b.y1 - b.y0 + 1.0);
        EXPECT_GE(shown, 0.4) << name << " shows as a sliver standing";
        EXPECT_LE(shown, 2.5) << name << " shows as a sliver lying";
        const int edge = h * 3 / 100;
        if (rests & art::kRestStands) {
            EXPECT_GE(b.y1, h - 1 - edge) << name << " stands above its base line";
        }
        if (rests & art::kRestHangs) {
            EXPECT_LE(b.y0, edge) << name << " hangs below its hook";
        }
    }
}

TEST(ItemPools, EveryLocationHasFortyDistinctKindsAndEveryKindBelongsSomewhere) {
    std::vector<bool> placed(art::itemKindCount(), false);
    for (int location = 0; location < art::kLocationCount; ++location) {
        const std::string where = art::locationName(location);
        const std::vector<int> pool = art::locationPool(location);
        EXPECT_GE(pool.size(), 40u) << where;
        std::set<int> seen;
        for (int kind : pool) {
            ASSERT_GE(kind, 0) << where;
            ASSERT_LT(kind, art::itemKindCount()) << where;
            EXPECT_TRUE(seen.insert(kind).second)
                << where << " lists " << art::itemKindName(kind) << " twice";
            placed[kind] = true;
        }
    }
    for (int kind = 0; kind < art::itemKindCount(); ++kind) {
        EXPECT_TRUE(placed[kind]) << art::itemKindName(kind) << " belongs in no location";
    }
}

} // namespace
