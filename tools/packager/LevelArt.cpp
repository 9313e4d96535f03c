/*
 * Paints a level's scenery and the items hidden in it, each item on a canvas just the size of its
 * box. The scenery comes first, as a picture, a separate foreground cover and a light, because an
 * item takes its ground colour from the picture, its light from the scene and its missing parts
 * from the cover. A second way of drawing shows an item clear, without any scene.
 */
#include "LevelArt.hpp"

#include "LevelScene.hpp"
#include "art/Art.hpp"

#include <cmath>
#include <cstdint>

namespace pkg {

// The art code has its own copies of these constants, so changing one side alone stops the build.
static_assert(art::kPictureWidth == kPictureWidth && art::kPictureHeight == kPictureHeight,
              "the scenery and the item positions must agree on the picture size");
static_assert(art::kItemsPerLocation == kItemsPerLocation && art::kLocationCount == kLocationCount,
              "the scenery and the item positions must agree on the counts");

namespace {

// Reads memory directly, so the surface must have been flushed, have 32-bit pixels and contain the
// point.
std::uint32_t pixel(cairo_surface_t* surface, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(surface) +
                               static_cast<size_t>(y) * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// mean colour of the picture under the box and a few pixels around it
art::Rgb groundColour(const Canvas& picture, const ItemBox& box) {
    constexpr int kAround = 6;
    double r = 0, g = 0, b = 0;
    int n = 0;
    // The margin is cut off at the picture's edges; a 40 x 30 box well inside averages 52 x 42
    // pixels.
    for (int y = std::max(0, box.topRow() - kAround);
         y < std::min(kPictureHeight, box.topRow() + box.height + kAround); ++y) {
        for (int x = std::max(0, box.x - kAround);
             x < std::min(kPictureWidth, box.x + box.width + kAround); ++x) {
            const std::uint32_t p = pixel(picture.surface(), x, y);
            r += (p >> 16) & 0xff;
            g += (p >> 8) & 0xff;
            b += p & 0xff;
            ++n;
        }
    }
    return n ? art::Rgb{r / n / 255, g / n / 255, b / n / 255} : art::Rgb{};
}

// sum of the item's alpha, and of its alpha under the cover's, over the box
void alphaShares(const Canvas& item, const Canvas& cover, const ItemBox& box, double& total,
                 double& covered) {
    total = covered = 0;
    cairo_surface_flush(item.surface());
    cairo_surface_flush(cover.surface());
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            // Alpha weighs each pixel, so soft edges count in part: a solid pixel under a
            // half-opaque cover adds 1 to total and 0.5 to covered. Outside the photograph nothing
            // covers.
            const double a = (pixel(item.surface(), x, y) >> 24) / 255.0;
            const int px = box.x + x, py = box.topRow() + y;
            const double c = px >= 0 && py >= 0 && px < kPictureWidth && py < kPictureHeight
                                 ? (pixel(cover.surface(), px, py) >> 24) / 255.0
                                 : 0;
            total += a;
            covered += a * c;
        }
    }
}

} // namespace

PaintedLevel paintLevel(const LevelDesign& level) {
    return paintVariant(level.location, level.level);
}

PaintedLevel paintVariant(int location, int variant) {
    PaintedLevel painted;
    art::SceneCanvas canvas;
    canvas.picture = painted.picture.cr();
    canvas.cover = painted.cover.cr();
    canvas.variant.level = variant;
    paintLevelScene(canvas, location);
    // The light is taken over only after the scene has been painted, so that it includes what the
    // painting sets in canvas.
    painted.light = canvas.light;
    cairo_surface_flush(painted.picture.surface());
    cairo_surface_flush(painted.cover.surface());
    return painted;
}

// The id indexes level.items and must be in range. The item is first drawn whole, since the
// covered share can be measured only on its finished paint.
HiddenItem drawLevelItemHidden(const PaintedLevel& painted, const LevelDesign& level, int id) {
    const LevelItem& item = level.items[id];
    const ItemBox& box = item.placed.box;
    HiddenItem hidden{Canvas(box.width, box.height), 0};
    art::HiddenItemLook look;
    look.kind = item.kind;
    look.pose = item.pose;
    look.x = item.placed.drawX;
    look.y = item.placed.drawY;
    look.width = item.placed.drawWidth;
    look.height = item.placed.drawHeight;
    look.tone = itemTone(level.difficulty);
    look.ground = groundColour(painted.picture, box);
    look.light = painted.light;
    art::drawHiddenItem(hidden.picture.cr(), look);

    double total = 0, covered = 0;
    alphaShares(hidden.picture, painted.cover, box, total, covered);
    const double share = total > 0 ? covered / total : 0;
    // An item covered beyond the level's limit is not cut at all, and its share stays 0; one
    // within the limit loses what lies under the cover.
    if (share > 0 && share <= coverLimit(level.difficulty)) {
        cairo_t* cr = hidden.picture.cr();
        cairo_save(cr);
        // DEST_OUT scales the item's paint by 1 minus the cover's alpha and adds no colour of the
        // cover.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        // The cover has the photograph's size, so it is shifted until the box's top-left corner
        // meets the item canvas's origin.
        cairo_set_source_surface(cr, painted.cover.surface(), -box.x, -box.topRow());
        cairo_paint(cr);
        cairo_restore(cr);
        hidden.coveredShare = share;
    }
    cairo_surface_flush(hidden.picture.surface());
    return hidden;
}

Canvas drawItemClear(int kind) {
    // a small margin keeps the outline inside the picture
    constexpr int kMargin = 3;
    // The longer side gets the full length and the other follows from width over height: at aspect
    // 0.5 the item is half as wide as it is high.
    const double aspect = art::itemAspect(kind);
    const int width =
        aspect >= 1 ? kClearItemSide : static_cast<int>(std::lround(kClearItemSide * aspect));
    const int height =
        aspect >= 1 ? static_cast<int>(std::lround(kClearItemSide / aspect)) : kClearItemSide;
    Canvas item(width + 2 * kMargin, height + 2 * kMargin);
    art::drawItemClear(item.cr(), kind, kMargin, kMargin, width, height);
    return item;
}

} // namespace pkg
