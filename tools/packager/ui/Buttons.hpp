#pragma once
// Caption buttons of the sheets: each frame is a strip of equal tiles side by side, tile 0
// normal, tile 1 pressed and, when asked for, tile 2 disabled.

#include "common/Canvas.hpp"
#include "ui/Paint.hpp"

#include <string>

namespace ui {

/// The small white pictogram drawn before a caption.
enum class Glyph { None, Play, Star, Grid, Menu, Next, Back, Pause, Skip, Zoom };

struct ButtonStyle {
    std::string caption; ///< drawn in the game's font; may be empty when a glyph says it all
    Rgb colour;          ///< body colour of the normal look
    Glyph glyph = Glyph::None;
};

/// The largest caption font size that fits the style's caption into a tile of that size.
double captionFontSize(cairo_font_face_t* font, const ButtonStyle& style, int tileWidth,
                       int tileHeight);

/// A strip of `tiles` looks (2 or 3), each tileWidth x tileHeight pixels, the caption drawn
/// at `fontSize` (a sheet passes the smallest fitting size of its buttons, so they match).
pkg::Canvas buttonStrip(cairo_font_face_t* font, const ButtonStyle& style, int tileWidth,
                        int tileHeight, int tiles, double fontSize);

/// Draws the glyph in white with a dark outline, centred on (cx, cy) within a square of side.
void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double side, Rgb outline);

} // namespace ui
