/*
 * Builds the level menu's strip by drawing the same scaled picture into three tiles side by side
 * and then changing the looks of the second and third. The helpers take a tile index, turn it into
 * an x offset of 160 pixels per tile, and restore the cairo state they change. Most looks are
 * painted through cairo, but the grey one rewrites pixels in memory, so its place in the order of
 * steps matters.
 */
#include "IconStrip.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace pkg {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The larger of the two ratios fills the tile and lets the other direction overflow evenly. A 1200
// x 800 picture gets max(0.133, 0.1725), becomes 207 x 138 and starts at x -23.5. Without the clip
// that overflow would land on the neighbouring tiles.
void drawCoverTile(cairo_t* cr, const Canvas& picture, int tile) {
    const double scale = std::max(static_cast<double>(kIconTileWidth) / picture.width(),
                                  static_cast<double>(kIconTileHeight) / picture.height());
    const double offsetX = (kIconTileWidth - picture.width() * scale) * 0.5;
    const double offsetY = (kIconTileHeight - picture.height() * scale) * 0.5;
    cairo_save(cr);
    cairo_rectangle(cr, tile * kIconTileWidth, 0, kIconTileWidth, kIconTileHeight);
    cairo_clip(cr);
    cairo_translate(cr, tile * kIconTileWidth + offsetX, offsetY);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void strokeFrame(cairo_t* cr, int tile, double width, double r, double g, double b) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_set_line_width(cr, width);
    // A stroke straddles its path, so the path is inset by half the width: a 6-pixel frame on tile
    // 1 covers x 160 to 166 and stays off tile 0.
    cairo_rectangle(cr, tile * kIconTileWidth + width * 0.5, width * 0.5, kIconTileWidth - width,
                    kIconTileHeight - width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// grey and darker: luminance times 0.55, on the pixels of one tile
void greyTile(const Canvas& canvas, int tile) {
    // Pending cairo drawing must reach memory before the pixels are read, and cairo must be told
    // afterwards that they changed.
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < kIconTileHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = tile * kIconTileWidth; x < (tile + 1) * kIconTileWidth; ++x) {
            const uint32_t p = row[x];
            const double lum =
                0.299 * ((p >> 16) & 0xff) + 0.587 * ((p >> 8) & 0xff) + 0.114 * (p & 0xff);
            // The weights add up to 1, so white gives 255 * 0.55, rounded to 140, and no result
            // can spill into the next channel.
            const auto v = static_cast<uint32_t>(std::lround(lum * 0.55));
            row[x] = (p & 0xff000000u) | (v << 16) | (v << 8) | v;
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

void drawLock(cairo_t* cr, int tile) {
    const double cx = tile * kIconTileWidth + kIconTileWidth * 0.5;
    const double cy = kIconTileHeight * 0.5;
    cairo_save(cr);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    // With y pointing down, the angles from pi to 2 pi run over the top, which makes the shackle's
    // bow. Its legs end at cy + 4, and the body drawn later from cy + 2 hides their ends.
    cairo_arc(cr, cx, cy - 6, 16, kPi, 2 * kPi);
    cairo_line_to(cr, cx + 16, cy + 4);
    cairo_move_to(cr, cx - 16, cy + 4);
    cairo_line_to(cr, cx - 16, cy - 6);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 26, cy + 2, 52, 38);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy + 17, 5, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 2, cy + 17, 4, 13);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawNumber(cairo_t* cr, int tile, int number) {
    const std::string text = std::to_string(number);
    cairo_save(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 34);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double x = tile * kIconTileWidth + 9, y = kIconTileHeight - 10;
    // The dark plate leaves 6 pixels above and below the digits and keeps them readable on bright
    // pictures.
    cairo_rectangle(cr, x - 5, y - extents.height - 6, extents.x_advance + 10, extents.height + 12);
    cairo_set_source_rgba(cr, 0.08, 0.06, 0.04, 0.62);
    cairo_fill(cr);
    cairo_move_to(cr, x - extents.x_bearing, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 1, 0.93, 0.7);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgb(cr, 0.2, 0.12, 0.05);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

Canvas makeIconStrip(const Canvas& picture, int number) {
    Canvas strip(kIconTileWidth * 3, kIconTileHeight);
    cairo_t* cr = strip.cr();
    for (int tile = 0; tile < 3; ++tile) {
        drawCoverTile(cr, picture, tile);
        if (number > 0) {
            drawNumber(cr, tile, number);
        }
    }
    strokeFrame(cr, 0, 2, 0.15, 0.12, 0.08);

    cairo_save(cr);
    cairo_rectangle(cr, kIconTileWidth, 0, kIconTileWidth, kIconTileHeight);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
    strokeFrame(cr, 1, 6, 1.0, 0.82, 0.2);

    // Greying comes after the picture and number, so that they lose their colour, but before the
    // frame and lock, which keep their own shades.
    greyTile(strip, 2);
    strokeFrame(cr, 2, 2, 0.1, 0.1, 0.1);
    drawLock(cr, 2);
    return strip;
}

} // namespace pkg
