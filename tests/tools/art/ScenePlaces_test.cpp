/*
 * Checks the places a scene declares for items against what is really painted: picture, foreground
 * cover and light. One helper paints a location at a given level and returns all of these
 * together, and the tests compare them with the declared places, with the fixed positions of the
 * first level document, and with other paints of the same location. Several paints run at once on
 * their own threads, so scene painting must not depend on shared mutable state. Cover is measured
 * as the share of a box's pixels that the cover mask holds.
 */
#include "Art.hpp"
#include "Scene.hpp"
#include "tools/packageformat/ItemDocument.hpp"
#include "tools/packageformat/LevelDocuments.hpp"

#include <algorithm>
#include <cairo.h>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Both surfaces need an initialiser, since a unique_ptr whose deleter is a function pointer cannot
// be default constructed. They stay null until paintVariant resets them, and the struct can be
// moved but not copied, which is how it leaves a future.
struct Painted {
    Surface picture{nullptr, cairo_surface_destroy};
    Surface cover{nullptr, cairo_surface_destroy};
    std::vector<art::Place> places;
    art::SceneLight light;
};

// Surfaces, contexts and canvas are all local to the call, so calls on different threads share
// nothing through this function.
Painted paintVariant(int location, int level) {
    Painted out;
    out.picture.reset(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art::kPictureWidth, art::kPictureHeight));
    // An A8 surface holds one byte of coverage per pixel, which is why coveredShare indexes it by
    // column without a factor of four.
    out.cover.reset(
        cairo_image_surface_create(CAIRO_FORMAT_A8, art::kPictureWidth, art::kPictureHeight));
    art::SceneCanvas canvas;
    canvas.picture = cairo_create(out.picture.get());
    canvas.cover = cairo_create(out.cover.get());
    canvas.variant.level = level;
    art::paintScene(canvas, location);
    cairo_destroy(canvas.picture);
    cairo_destroy(canvas.cover);
    cairo_surface_flush(out.picture.get());
    cairo_surface_flush(out.cover.get());
    // Places and light are read after paintScene, which fills them in on the canvas while it
    // draws.
    out.places = std::move(canvas.places);
    out.light = canvas.light;
    return out;
}

// Coordinates are compared exactly, without tolerance, and names by their text rather than by
// pointer.
bool samePlace(const art::Place& a, const art::Place& b) {
    return a.kind == b.kind && a.x0 == b.x0 && a.x1 == b.x1 && a.y == b.y && a.top == b.top &&
           a.depth == b.depth && std::strcmp(a.name, b.name) == 0;
}

// Only right for surfaces as high as the picture; the stride brings any row padding into the
// count.
std::size_t bytesOf(cairo_surface_t* s) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * art::kPictureHeight;
}

// share of the box's pixels the cover holds
double coveredShare(cairo_surface_t* cover, int x, int top, int w, int h) {
    const unsigned char* data = cairo_image_surface_get_data(cover);
    const int stride = cairo_image_surface_get_stride(cover);
    int covered = 0, total = 0;
    // The box is clipped to the picture, so only pixels inside it count: a box at x -10 and 48
    // wide is measured over columns 0 to 37. One that lies wholly outside has a total of 0 and
    // yields 0, the same as an uncovered one.
    for (int y = std::max(top, 0); y < std::min(top + h, art::kPictureHeight); ++y) {
        for (int px = std::max(x, 0); px < std::min(x + w, art::kPictureWidth); ++px) {
            covered += data[y * stride + px] > 127;
            ++total;
        }
    }
    return total ? static_cast<double>(covered) / total : 0;
}

// The first stage's positions are carried by the game: the garden must have a place under each,
// free of cover.
TEST(ScenePlaces, EveryFixedGardenPositionRestsOnAPlace) {
    constexpr double kBox = 48;
    constexpr double kSlack = 3;
    // The cover check looks at 64 pixels above the item's base, more than the 48-pixel box, so
    // that taller items are clear as well.
    constexpr int kTallest = 64;
    const std::vector<art::Place> places = art::locationPlaces(0);
    const Painted garden = paintVariant(0, 0);
    int id = 0;
    for (const pf::ItemPosition& position : pf::parseLevelDocument(kLevelDocuments[0])) {
        const double left = position.x, right = left + kBox;
        // Positions in the level document count y upwards from the picture's bottom, while places
        // count it downwards from the top. A position with y 100 therefore has its bottom edge 100
        // pixels above the picture's lower edge and its top edge 148 above it.
        const double bottom = art::kPictureHeight - position.y, top = bottom - kBox;
        const bool rests = std::any_of(places.begin(), places.end(), [&](const art::Place& p) {
            switch (p.kind) {
            case art::PlaceKind::Surface:
                // The box's bottom must meet the surface line within 3 pixels, and the whole width
                // must lie on it with the same slack at either end.
                return std::abs(bottom - p.y) <= kSlack && left >= p.x0 - kSlack &&
                       right <= p.x1 + kSlack;
            case art::PlaceKind::Hook:
                // A hook is a single point: it has to be level with the box's top and somewhere
                // across its width.
                return std::abs(top - p.y) <= kSlack && p.x0 >= left && p.x0 <= right;
            case art::PlaceKind::Clutter:
                // In clutter an item may sit at any height, but its box must lie wholly inside the
                // area, with no slack.
                return left >= p.x0 && right <= p.x1 && top >= p.top && bottom <= p.y;
            }
            return false;
        });
        EXPECT_TRUE(rests) << "item " << id << " at (" << position.x << ", " << position.y
                           << ") rests on nothing";
        // the first stage opens the game: its shared positions stay clear of foreground
        EXPECT_EQ(coveredShare(garden.cover.get(), static_cast<int>(left),
                               static_cast<int>(bottom) - kTallest, static_cast<int>(kBox),
                               kTallest),
                  0)
            << "item " << id << " is covered";
        ++id;
    }
    // Without this count an empty or short list of positions would pass the loop unnoticed.
    EXPECT_EQ(id, art::kItemsPerLocation);
}

// Room for a level's 21 items with gaps, every place inside the picture and well formed.
TEST(ScenePlaces, EveryLocationOffersRoomInsideThePicture) {
    // Room is estimated in spots of 60 pixels: a surface 300 wide counts as 5, a clutter area of
    // 120 by 120 as 4, a hook as 1. Fractions add up across places.
    constexpr double kSpot = 60;
    for (int location = 0; location < art::kLocationCount; ++location) {
        double spots = 0;
        for (const art::Place& p : art::locationPlaces(location)) {
            const std::string where = std::string(art::locationName(location)) + " " + p.name;
            EXPECT_GT(std::strlen(p.name), 0u) << where;
            EXPECT_GE(p.x0, 0) << where;
            EXPECT_LE(p.x1, art::kPictureWidth) << where;
            EXPECT_GT(p.y, 0) << where;
            EXPECT_LE(p.y, art::kPictureHeight) << where;
            EXPECT_GT(p.depth, 0.3) << where;
            EXPECT_LE(p.depth, 1.0) << where;
            switch (p.kind) {
            case art::PlaceKind::Surface:
                EXPECT_GE(p.x1 - p.x0, 40) << where;
                spots += (p.x1 - p.x0) / kSpot;
                break;
            case art::PlaceKind::Hook:
                EXPECT_EQ(p.x0, p.x1) << where;
                spots += 1;
                break;
            case art::PlaceKind::Clutter:
                EXPECT_GE(p.x1 - p.x0, 40) << where;
                EXPECT_GE(p.y - p.top, 40) << where;
                spots += (p.x1 - p.x0) * (p.y - p.top) / (kSpot * kSpot);
                break;
            }
        }
        EXPECT_GE(spots, 30) << art::locationName(location);
    }
}

// Six variants of a location, painted at once on six threads, share places and cover to the
// pixel; each paints the whole picture; the first is the brightest and the night the darkest;
// and the first matches a paint on this thread alone.
TEST(SceneVariants, ShareTheirPlacesAndCoverAndDarkenTowardsTheNight) {
    for (int location = 0; location < art::kLocationCount; ++location) {
        const char* name = art::locationName(location);
        const std::vector<art::Place> declared = art::locationPlaces(location);
        std::vector<std::future<Painted>> futures;
        for (int level = 0; level < 6; ++level) {
            // The async policy forces a thread for each paint; the default one could defer the
            // work until get() and run the paints one after another, hiding any interference
            // between them.
            futures.push_back(std::async(std::launch::async, paintVariant, location, level));
        }
        std::vector<Painted> variants;
        for (auto& f : futures) {
            // Collected in the order of launch, so the index in variants is the level.
            variants.push_back(f.get());
        }
        // Painted only after all six futures have delivered, so no other paint of this test is
        // running.
        const Painted alone = paintVariant(location, 0);
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(alone.picture.get()),
                              cairo_image_surface_get_data(variants[0].picture.get()),
                              bytesOf(alone.picture.get())),
                  0)
            << name << " differs between two draws";
        for (int level = 0; level < 6; ++level) {
            const Painted& v = variants[level];
            // Stops the test on a mismatch, because the loop below indexes both lists with the
            // same i.
            ASSERT_EQ(v.places.size(), declared.size()) << name << " level " << level;
            for (std::size_t i = 0; i < declared.size(); ++i) {
                EXPECT_TRUE(samePlace(v.places[i], declared[i])) << name << " " << declared[i].name;
            }
            EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(alone.cover.get()),
                                  cairo_image_surface_get_data(v.cover.get()),
                                  bytesOf(alone.cover.get())),
                      0)
                << name << " level " << level << " moves its cover";
            const unsigned char* data = cairo_image_surface_get_data(v.picture.get());
            const int stride = cairo_image_surface_get_stride(v.picture.get());
            int open = 0;
            for (int y = 0; y < art::kPictureHeight; y += 4) {
                for (int x = 0; x < art::kPictureWidth; x += 4) {
                    // Byte 3 of an ARGB32 pixel is its alpha on a little-endian machine. One pixel
                    // in sixteen is sampled.
                    open += data[y * stride + x * 4 + 3] != 255;
                }
            }
            EXPECT_EQ(open, 0) << name << " level " << level;
            EXPECT_LE(v.light.brightness, variants[0].light.brightness) << name << " " << level;
            // Levels 0 to 4 must each be strictly brighter than level 5, but the levels in between
            // may come in any order of brightness.
            if (level < 5) {
                EXPECT_GT(v.light.brightness, variants[5].light.brightness) << name << " " << level;
            }
        }
    }
}

// Cover hides parts of some places and leaves the rest free: along every surface some stretch
// takes an item uncovered, and over the picture the cover stays a small share.
TEST(SceneCover, LeavesEverySurfaceAFreeStretch) {
    constexpr int kBox = 48;
    std::vector<std::future<Painted>> futures;
    for (int location = 0; location < art::kLocationCount; ++location) {
        futures.push_back(std::async(std::launch::async, paintVariant, location, 0));
    }
    bool anyCover = false;
    for (int location = 0; location < art::kLocationCount; ++location) {
        const Painted v = futures[location].get();
        const double whole =
            coveredShare(v.cover.get(), 0, 0, art::kPictureWidth, art::kPictureHeight);
        EXPECT_LT(whole, 0.06) << art::locationName(location);
        // Remembered over all locations, since a single location may have no cover, yet if none
        // had any the free stretches would prove nothing.
        anyCover = anyCover || whole > 0;
        for (const art::Place& p : v.places) {
            if (p.kind != art::PlaceKind::Surface) {
                continue;
            }
            // A surface narrower than 48 is tried with its own width, so the loop below runs at
            // least once and least is really measured.
            const int w = std::min(kBox, static_cast<int>(p.x1 - p.x0));
            double least = 1;
            // Slides a box standing on the surface along it in steps of 4 pixels; one position
            // entirely free of cover brings least to 0.
            for (double x = p.x0; x + w <= p.x1; x += 4) {
                least = std::min(least, coveredShare(v.cover.get(), static_cast<int>(x),
                                                     static_cast<int>(p.y) - kBox, w, kBox));
            }
            EXPECT_EQ(least, 0) << art::locationName(location) << " " << p.name;
        }
    }
    EXPECT_TRUE(anyCover);
}

} // namespace
