/*
 * Supplies the colour arithmetic, paths and layered painting that the interface pictures are built
 * from. The path helpers only add outlines and leave filling to the caller, while softShadow,
 * glossyBody and caption paint complete layers inside their own save and restore. Colour flows
 * from a base through lookColour to shade, so a button's rim, gradient and highlights follow its
 * look. Captions are fitted and centred with the same cap height estimate.
 */
#include "ui/Paint.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

// Above 1 the excess is the share of white: 1.35 turns a component of 0.36 into 0.584. Factors
// beyond 2 stay at white.
Rgb shade(Rgb c, double f) {
    if (f <= 1.0) {
        return {c.r * f, c.g * f, c.b * f};
    }
    const double t = std::min(f - 1.0, 1.0);
    return mix(c, {1.0, 1.0, 1.0}, t);
}

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void addStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A radius over half the shorter side is cut to that half, giving round ends instead of
    // crossing arcs.
    const double r = std::min({radius, w * 0.5, h * 0.5});
    const double pi = M_PI;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate at half the point spacing, 36 degrees for five points,
        // starting at -90 degrees, which is up with y pointing down.
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double drop, double alpha) {
    cairo_save(cr);
    // stacked translucent rings approximate a blur without a convolution pass
    const int steps = std::max(4, static_cast<int>(spread));
    for (int i = steps; i >= 1; --i) {
        const double grow = spread * i / steps;
        // Inner rings are stronger, and their overlap builds up the darkness towards the middle.
        // The ring alphas add up to 1.1 * alpha. With spread 7.2 and alpha 0.55 there are 7 rings,
        // from 0.022 outside to 0.151 inside, which together cover about 47 percent.
        const double a = alpha * (1.0 - static_cast<double>(i) / (steps + 1)) / steps * 2.2;
        roundedRect(cr, x - grow * 0.5, y + drop - grow * 0.5 + spread * 0.15, w + grow, h + grow,
                    radius + grow * 0.5);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.02, a);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

Rgb lookColour(Rgb colour, Look look) {
    switch (look) {
    case Look::Pressed:
        return shade(colour, 0.82);
    case Look::Disabled: {
        // The luminance weights sum to 1, so brightness is kept. The 0.85 blend leaves a trace of
        // the hue: kGreen has grey 0.567 and becomes about (0.54, 0.59, 0.51).
        const double grey = colour.r * 0.3 + colour.g * 0.59 + colour.b * 0.11;
        return mix(colour, {grey, grey, grey}, 0.85);
    }
    case Look::Normal:
        break;
    }
    return colour;
}

void glossyBody(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour,
                Look look) {
    const Rgb base = lookColour(colour, look);
    const double rim = std::max(2.0, h * 0.045);
    cairo_save(cr);

    roundedRect(cr, x, y, w, h, radius);
    setColour(cr, shade(base, 0.45));
    cairo_fill(cr);

    const double ix = x + rim, iy = y + rim, iw = w - 2 * rim, ih = h - 2 * rim;
    // Taking the rim off the radius keeps inner and outer corners concentric, so the rim is
    // equally wide around the bends.
    const double ir = std::max(1.0, radius - rim);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, iy, 0, iy + ih);
    addStop(body, 0.0, shade(base, 1.35));
    addStop(body, 0.5, base);
    addStop(body, 1.0, shade(base, 0.72));
    roundedRect(cr, ix, iy, iw, ih, ir);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    // the light lower lip reads as a rounded edge catching light from below
    cairo_save(cr);
    // The lip is a plain rectangle, so it is clipped to the body's rounded corners. The inner
    // restore drops the clip before the gloss is drawn.
    roundedRect(cr, ix, iy, iw, ih, ir);
    cairo_clip(cr);
    cairo_pattern_t* lip = cairo_pattern_create_linear(0, iy + ih * 0.7, 0, iy + ih);
    addStop(lip, 0.0, shade(base, 1.2), 0.0);
    addStop(lip, 1.0, shade(base, 1.35), 0.55);
    cairo_rectangle(cr, ix, iy + ih * 0.7, iw, ih * 0.3);
    cairo_set_source(cr, lip);
    cairo_fill(cr);
    cairo_pattern_destroy(lip);
    cairo_restore(cr);

    const double glossAlpha = look == Look::Pressed ? 0.28 : (look == Look::Disabled ? 0.3 : 0.55);
    const double gx = ix + ih * 0.12, gy = iy + ih * 0.06, gw = iw - ih * 0.24, gh = ih * 0.44;
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, gy, 0, gy + gh);
    cairo_pattern_add_color_stop_rgba(gloss, 0.0, 1, 1, 1, glossAlpha);
    cairo_pattern_add_color_stop_rgba(gloss, 1.0, 1, 1, 1, glossAlpha * 0.08);
    roundedRect(cr, gx, gy, gw, gh, std::max(1.0, ir - ih * 0.08));
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);

    cairo_restore(cr);
}

namespace {

// the font's cap height per unit of size: captions are centred and fitted on it, so a row
// of captions shares one baseline whatever letters they hold
double capHeightPerSize(cairo_t* cr) {
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    // Valid only while the context's font size is 100, which both callers set first. Cap height is
    // taken as 0.72 of the ascent.
    return fext.ascent * 0.72 / 100.0;
}

} // namespace

double fittedFontSize(cairo_font_face_t* font, const std::string& text, double maxWidth,
                      double maxHeight) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, 100.0);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double cap = capHeightPerSize(cr) * 100.0;
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    // Text size grows linearly, so one measurement at 100 is enough. Ink 250 wide with caps 70
    // high in a 125 x 28 box gives 100 * min(0.5, 0.4) = 40. The floors of 1 prevent division by
    // zero for empty text.
    return 100.0 * std::min(maxWidth / std::max(ext.width, 1.0), maxHeight / std::max(cap, 1.0));
}

void caption(cairo_t* cr, cairo_font_face_t* font, const std::string& text, double cx, double cy,
             double size, Rgb fill, Rgb outline) {
    cairo_save(cr);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, 100.0);
    const double capHeight = capHeightPerSize(cr) * 100.0;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double k = size / 100.0;
    // Subtracting the bearing centres the ink rather than the pen position. The baseline lies half
    // a cap height below cy, so descenders do not shift the text: caps 28 high put it at cy + 14.
    const double tx = cx - ext.width * 0.5 - ext.x_bearing;
    const double ty = cy + capHeight * k * 0.5;
    const double stroke = std::max(1.5, size * 0.12);

    cairo_move_to(cr, tx, ty + stroke * 0.6);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, stroke * 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);

    cairo_new_path(cr);
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, text.c_str());
    setColour(cr, outline);
    cairo_set_line_width(cr, stroke);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, ty - capHeight * k, 0, ty);
    addStop(face, 0.0, shade(fill, 1.1));
    addStop(face, 1.0, shade(fill, 0.88));
    cairo_set_source(cr, face);
    // Filling after the outline stroke covers its inner half and keeps the letters at full weight.
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_restore(cr);
}

double Random::next() {
    // xorshift32: tiny, fast and the same on every platform
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    // The top 24 bits divided by 2^24 stay below 1. Seed 1 gives state 270369, then 1056 / 2^24,
    // about 0.00006. A zero state would repeat forever, which is why the constructor replaces seed
    // 0.
    return (mState >> 8) * (1.0 / 16777216.0);
}

} // namespace ui
