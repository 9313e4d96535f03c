/*
 * Draws caption buttons as a horizontal strip of tiles, one tile per look. Measuring and drawing
 * both go through layoutTile, so a font size from captionFontSize fits the space in which
 * buttonStrip later centres the caption. A caller with several buttons measures them first and
 * passes one shared size back in. Within a tile the order is shadow, body, glyph, caption, each
 * painted over the one before.
 */
#include "ui/Buttons.hpp"

#include <cmath>

namespace ui {

namespace {

// Only adds to the current path, which lets drawGlyph trace the same shape twice, as shadow and as
// face. Offsets are fractions of h, the distance from the centre to the edge of the square.
void glyphPath(cairo_t* cr, Glyph glyph, double cx, double cy, double s) {
    const double h = s * 0.5;
    switch (glyph) {
    case Glyph::Play:
    case Glyph::Next:
        cairo_move_to(cr, cx - h * 0.62, cy - h * 0.8);
        cairo_line_to(cr, cx + h * 0.82, cy);
        cairo_line_to(cr, cx - h * 0.62, cy + h * 0.8);
        cairo_close_path(cr);
        break;
    case Glyph::Back:
        cairo_move_to(cr, cx + h * 0.62, cy - h * 0.8);
        cairo_line_to(cr, cx - h * 0.82, cy);
        cairo_line_to(cr, cx + h * 0.62, cy + h * 0.8);
        cairo_close_path(cr);
        break;
    case Glyph::Star:
        // The top point reaches 0.98h up but the lower points only about 0.79h down, so the centre
        // moves down to balance the star.
        starPath(cr, cx, cy + h * 0.06, h * 0.98, h * 0.42, 5);
        break;
    case Glyph::Grid:
        for (int i = 0; i < 4; ++i) {
            const double x = cx - h * 0.85 + (i % 2) * h * 0.95;
            const double y = cy - h * 0.85 + (i / 2) * h * 0.95;
            roundedRect(cr, x, y, h * 0.75, h * 0.75, h * 0.16);
        }
        break;
    case Glyph::Menu:
        for (int i = 0; i < 3; ++i) {
            roundedRect(cr, cx - h * 0.8, cy - h * 0.72 + i * h * 0.56, h * 1.6, h * 0.32,
                        h * 0.16);
        }
        break;
    case Glyph::Pause:
        roundedRect(cr, cx - h * 0.62, cy - h * 0.78, h * 0.44, h * 1.56, h * 0.12);
        roundedRect(cr, cx + h * 0.18, cy - h * 0.78, h * 0.44, h * 1.56, h * 0.12);
        break;
    case Glyph::Skip:
        for (int i = 0; i < 2; ++i) {
            const double x = cx - h * 0.9 + i * h * 0.8;
            cairo_move_to(cr, x, cy - h * 0.7);
            cairo_line_to(cr, x + h * 0.85, cy);
            cairo_line_to(cr, x, cy + h * 0.7);
            cairo_close_path(cr);
        }
        break;
    case Glyph::Zoom:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - h * 0.15, cy - h * 0.15, h * 0.58, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        // The inner circle becomes a hole under the even-odd rule set in drawGlyph. The handle
        // starts just outside the outer circle, because an overlap would be cut out too.
        cairo_arc_negative(cr, cx - h * 0.15, cy - h * 0.15, h * 0.36, 2 * M_PI, 0);
        cairo_move_to(cr, cx + h * 0.22, cy + h * 0.36);
        cairo_line_to(cr, cx + h * 0.36, cy + h * 0.22);
        cairo_line_to(cr, cx + h * 0.92, cy + h * 0.78);
        cairo_line_to(cr, cx + h * 0.78, cy + h * 0.92);
        cairo_close_path(cr);
        break;
    case Glyph::None:
        break;
    }
}

} // namespace

void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double side, Rgb outline) {
    if (glyph == Glyph::None) {
        return;
    }
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    glyphPath(cr, glyph, cx, cy + side * 0.04, side);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, side * 0.16);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    glyphPath(cr, glyph, cx, cy, side);
    setColour(cr, outline);
    cairo_set_line_width(cr, side * 0.1);
    cairo_stroke_preserve(cr);
    // The white fill covers the inner half of the outline stroke, so only side * 0.05 of it stays
    // visible.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {

// where a tile's body, glyph and caption go; the pressed look only moves down by `press`
struct TileLayout {
    double x, y, w, h, radius, press;
    double glyphX, glyphSide;
    double textLeft, textRight, textHeight;
};

TileLayout layoutTile(const ButtonStyle& style, int tileWidth, int tileHeight, int index,
                      Look look) {
    TileLayout t{};
    const double m = tileHeight * 0.08;
    t.press = look == Look::Pressed ? m * 0.45 : 0.0;
    t.x = index * tileWidth + m;
    t.y = m * 0.55 + t.press;
    t.w = tileWidth - 2 * m;
    t.h = tileHeight - m * 1.9;
    t.radius = t.h * 0.42;
    t.glyphSide = t.h * 0.5;
    t.textLeft = t.x + t.radius * 0.55;
    if (style.glyph != Glyph::None) {
        // A glyph without a caption is centred on the body; otherwise it leads and pushes the text
        // to its right.
        t.glyphX = style.caption.empty() ? t.x + t.w * 0.5 : t.textLeft + t.glyphSide * 0.6;
        t.textLeft = t.glyphX + t.glyphSide * 0.7;
    }
    t.textRight = t.x + t.w - t.radius * 0.55;
    t.textHeight = t.h * 0.36;
    return t;
}

} // namespace

double captionFontSize(cairo_font_face_t* font, const ButtonStyle& style, int tileWidth,
                       int tileHeight) {
    const TileLayout t = layoutTile(style, tileWidth, tileHeight, 0, Look::Normal);
    return fittedFontSize(font, style.caption, t.textRight - t.textLeft, t.textHeight);
}

pkg::Canvas buttonStrip(cairo_font_face_t* font, const ButtonStyle& style, int tileWidth,
                        int tileHeight, int tiles, double fontSize) {
    pkg::Canvas strip(tileWidth * tiles, tileHeight);
    cairo_t* cr = strip.cr();
    const Look looks[] = {Look::Normal, Look::Pressed, Look::Disabled};
    for (int i = 0; i < tiles; ++i) {
        // Indexes looks directly, so tiles must not exceed 3.
        const Look look = looks[i];
        const TileLayout t = layoutTile(style, tileWidth, tileHeight, i, look);
        const double m = tileHeight * 0.08;
        // The normal shadow ends 1.35m below the body (0.7 drop, 0.15 offset, 0.5 growth), exactly
        // the margin layoutTile leaves there. A larger spread or drop would be cut off at the
        // tile's bottom edge.
        softShadow(cr, t.x, t.y, t.w, t.h, t.radius, m * (look == Look::Pressed ? 0.6 : 1.0),
                   m * (look == Look::Pressed ? 0.35 : 0.7), 0.55);
        glossyBody(cr, t.x, t.y, t.w, t.h, t.radius, style.colour, look);

        const Rgb outline = shade(lookColour(style.colour, look), 0.38);
        const double cy = t.y + t.h * 0.5;
        drawGlyph(cr, style.glyph, t.glyphX, cy, t.glyphSide, outline);
        if (!style.caption.empty()) {
            const Rgb fill = look == Look::Disabled ? Rgb{0.9, 0.9, 0.9} : Rgb{1.0, 0.99, 0.94};
            caption(cr, font, style.caption, (t.textLeft + t.textRight) * 0.5, cy, fontSize, fill,
                    outline);
        }
    }
    return strip;
}

} // namespace ui
