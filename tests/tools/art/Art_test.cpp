/*
 * Draws every item kind and every location scene into in-memory cairo images and inspects the
 * resulting pixels, next to plain checks on the catalogue's names and aspects. The drawing tests
 * hand a callback to a helper that owns the surface and context, then read alpha values from the
 * finished image. Items are judged by where their paint lands relative to their box, scenes by
 * being fully opaque and by giving identical bytes when drawn twice.
 */
#include "Art.hpp"
#include "Scene.hpp"

#include <cairo.h>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface makeSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                   cairo_surface_destroy);
}

// The context is destroyed and the surface flushed before returning, because callers read the
// pixel memory directly and cairo may otherwise still hold pending drawing. The callback borrows
// the context and must not destroy it.
template <typename Draw>
Surface paint(int width, int height, Draw draw) {
    Surface surface = makeSurface(width, height);
    cairo_t* cr = cairo_create(surface.get());
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

// ARGB32 keeps each pixel as a native-endian 32-bit word with alpha in the top byte, so the shift
// works on any byte order. Rows are stepped by the stride, which cairo may make wider than the
// pixels need. No bounds check: x and y must lie inside the surface.
std::uint8_t alphaAt(cairo_surface_t* s, int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

TEST(ArtCatalogue, KindsAreNamedOnceWithUsableAspects) {
    ASSERT_GE(art::itemKindCount(), 40);
    std::set<std::string> names;
    for (int kind = 0; kind < art::itemKindCount(); ++kind) {
        const std::string name = art::itemKindName(kind);
        EXPECT_FALSE(name.empty()) << kind;
        EXPECT_TRUE(names.insert(name).second) << "kind " << kind << " repeats " << name;
        EXPECT_GT(art::itemAspect(kind), 0.2) << name;
        EXPECT_LT(art::itemAspect(kind), 3.0) << name;
    }
}

TEST(ArtLocations, NamesAreDistinctLowerCaseFolders) {
    std::set<std::string> names;
    for (int location = 0; location < art::kLocationCount; ++location) {
        const std::string name = art::locationName(location);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << name;
        EXPECT_FALSE(std::string(art::locationTitle(location)).empty()) << name;
    }
}

// The packager cuts each item out at exactly its box, so a drawing that spills out of its
// natural box loses pieces; a drawing that fills little of it looks lost in its list cell.
TEST(ArtCatalogue, DrawingsStayInsideTheirBoxAndFillIt) {
    constexpr int kMargin = 24;
    constexpr int kSide = 128;
    constexpr int kSpill = 3; // half an outline may cross the edge
    for (int kind = 0; kind < art::itemKindCount(); ++kind) {
        const double aspect = art::itemAspect(kind);
        // The long side is always 128 and the aspect shrinks the other: an aspect of 2 gives 128
        // by 64, an aspect of 0.5 gives 64 by 128.
        const int w = aspect >= 1 ? kSide : static_cast<int>(kSide * aspect);
        const int h = aspect >= 1 ? static_cast<int>(kSide / aspect) : kSide;
        Surface s = paint(w + 2 * kMargin, h + 2 * kMargin, [&](cairo_t* cr) {
            art::drawItemClear(cr, kind, kMargin, kMargin, w, h);
        });
        int inside = 0, outside = 0;
        for (int y = 0; y < h + 2 * kMargin; ++y) {
            for (int x = 0; x < w + 2 * kMargin; ++x) {
                const bool in = x >= kMargin && x < kMargin + w && y >= kMargin && y < kMargin + h;
                // Pixels in the 3-pixel band around the box are neither in nor far, so they count
                // for nothing. For a width of 128 the box spans columns 24 to 151, and only
                // columns below 21 or from 155 on are far.
                const bool far = x < kMargin - kSpill || x >= kMargin + w + kSpill ||
                                 y < kMargin - kSpill || y >= kMargin + h + kSpill;
                // Alpha of 16 or less out of 255 is ignored, so a faint antialiased fringe is not
                // taken for paint.
                if (alphaAt(s.get(), x, y) > 16) {
                    inside += in;
                    outside += far;
                }
            }
        }
        EXPECT_EQ(outside, 0) << art::itemKindName(kind);
        EXPECT_GT(inside, w * h / 5) << art::itemKindName(kind);
    }
}

// Pictures are stored as JPEG over black: any pixel a scene leaves open shows as a hole.
TEST(ArtLocations, EveryScenePaintsEveryPixelAndRepeatsExactly) {
    for (int location = 0; location < art::kLocationCount; ++location) {
        auto draw = [&](cairo_t* cr) {
            // the first variant; its cover is another test's
            Surface cover = makeSurface(art::kPictureWidth, art::kPictureHeight);
            art::SceneCanvas canvas;
            canvas.picture = cr;
            canvas.cover = cairo_create(cover.get());
            art::paintScene(canvas, location);
            cairo_destroy(canvas.cover);
        };
        Surface first = paint(art::kPictureWidth, art::kPictureHeight, draw);
        int open = 0;
        for (int y = 0; y < art::kPictureHeight; y += 2) {
            for (int x = 0; x < art::kPictureWidth; x += 2) {
                // Every second pixel in both directions is sampled, a quarter of the picture.
                open += alphaAt(first.get(), x, y) != 255;
            }
        }
        EXPECT_EQ(open, 0) << art::locationName(location);
        Surface second = paint(art::kPictureWidth, art::kPictureHeight, draw);
        const std::size_t bytes =
            static_cast<std::size_t>(cairo_image_surface_get_stride(first.get())) *
            art::kPictureHeight;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(first.get()),
                              cairo_image_surface_get_data(second.get()), bytes),
                  0)
            << art::locationName(location) << " differs between two draws";
    }
}

} // namespace
