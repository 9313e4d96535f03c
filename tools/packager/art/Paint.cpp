/*
 * Turns colours and simple geometry into cairo paths, gradients and overlays on a context the
 * caller passes in. Colours are held as channels from 0 to 1; the path helpers append a shape and
 * leave painting to the caller, while the fill and light helpers paint at once under the current
 * matrix and clip. The two grain functions set a clip and then share one noise tile, built on
 * first use and kept for the rest of the run. Some helpers restore the context and others leave
 * their gradient as its source, so set the colour again before drawing something else.
 */
#include "Paint.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// Splits the value into three bytes and scales them to 0..1: 0x4f96dc gives 79/255, 150/255 and
// 220/255, about 0.31, 0.59 and 0.86. Bits above the lowest 24 are masked away.
Rgb hex(std::uint32_t value) {
    return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

// Interpolates per channel without clamping t, so a t outside 0..1 runs past the end colours and
// can leave the 0..1 range.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb shade(Rgb c, double amount) {
    return amount >= 0 ? mix(c, {1, 1, 1}, amount) : mix(c, {0, 0, 0}, -amount);
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Advances the state, so the order of calls decides which number a caller gets; adding a draw in
// the middle shifts the later ones. The shifts and xors map a nonzero state to another nonzero
// state. From seed 0 the constructor makes state 1, which steps to 270369 and returns 1056 /
// 16777216.
double Rng::next() {
    // xorshift32: fast, and the same sequence on every platform
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    // Keeps the upper 24 bits and divides by 2^24, so the largest result is 16777215 / 16777216
    // and 1.0 is not reached; below(n) relies on that to stay under n.
    return (mState >> 8) / 16777216.0;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 40 by
    // 10 box asked for radius 8 gets 5, and its short sides become half circles.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    // The arcs run clockwise from the top right corner. cairo_arc joins its start to the current
    // point, which draws the right, bottom and left edges; closing the path draws the top one.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the context into an error state. The early return adds nothing to the
    // path, so a fill that follows works on whatever path was there before.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path is not part of the saved state, so the ellipse survives the restore while the scale
    // does not. A stroke made afterwards therefore has an even line width.
    cairo_restore(cr);
}

// The stop offsets run from 0 at y to 1 at y + h. The rectangle joins the current path and is
// filled with it, so start with an empty path.
void fillVertical(cairo_t* cr, double x, double y, double w, double h,
                  std::initializer_list<std::pair<double, Rgb>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    for (const auto& s : stops) {
        cairo_pattern_add_color_stop_rgb(p, s.first, s.second.r, s.second.g, s.second.b);
    }
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this drops just the local one;
    // the same holds for the other gradients here.
    cairo_pattern_destroy(p);
}

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(p, 1, to.r, to.g, to.b);
    cairo_set_source(cr, p);
    // Keeps the path for a second use such as Brush::coverFill, which fills it again from the
    // gradient still set as the source. A caller that needs no second use must clear the path
    // itself.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// Draws a unit circle under a scaled matrix, which stretches the round gradient into an ellipse
// along with the shape. With alpha 0.4 the shadow is 0.4 at the centre, 0.2 at 60% of the radius
// and 0 at the rim. Expects an empty path, since the arc would join on to a current point.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.03, 0.02, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.05, 0.03, 0.02, alpha * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.03, 0.02, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Paints with the operator already set on the context, which is how Brush::finish adds lamp light.
// It has no save and restore, so the gradient remains the source afterwards. With alpha 0.45 and
// radius 100, the strength is about 0.2 at distance 40.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void vignette(cairo_t* cr, double width, double height, double strength) {
    cairo_save(cr);
    cairo_translate(cr, width / 2, height / 2);
    cairo_scale(cr, width / 2, height / 2);
    // In this space the picture spans -1 to 1 on both axes. Inside radius 0.55 nothing darkens,
    // the middle of an edge at radius 1 gets half of strength, and a corner at about 1.41 gets 96%
    // of it.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1.45);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.01, 0.03, strength);
    cairo_set_source(cr, p);
    // Paints the whole clip area, not just width by height, so the caller's clip sets the limit.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void lightShaft(cairo_t* cr, double x, double y, double topWidth, double bottomWidth, double length,
                double slant, double alpha) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // nested beams, each wider and fainter, stand in for a blur of the beam's edges
    constexpr int kLayers = 6;
    for (int i = 0; i < kLayers; ++i) {
        // grow runs from 0 to 0.5, so the beams go from half to full width about the same centre
        // line.
        const double grow = (i / static_cast<double>(kLayers - 1)) * 0.5;
        const double top = topWidth * (0.5 + grow), bottom = bottomWidth * (0.5 + grow);
        // slant moves the bottom edge sideways: at full width its left end lies at x + slant.
        const double cx = x + topWidth / 2, bx = x + slant + bottomWidth / 2;
        cairo_move_to(cr, cx - top / 2, y);
        cairo_line_to(cr, cx + top / 2, y);
        cairo_line_to(cr, bx + bottom / 2, y + length);
        cairo_line_to(cr, bx - bottom / 2, y + length);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(cx, y, bx, y + length);
        // The beams add up where they overlap. With alpha 0.3 one beam has 0.08, so the core under
        // six beams starts at 0.48 and the outermost strip at 0.08.
        const double a = alpha / kLayers * 1.6;
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.85, a);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.97, 0.85, a * 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.85, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

namespace {

constexpr int kNoiseSide = 256;

// Grey value noise of a few octaves, made once: per-pixel work happens on this tile only,
// never over a whole picture.
cairo_surface_t* noiseTile() {
    // The static initialiser runs once, on the first call, even with several threads. The surface
    // stays owned by this function, so callers must not destroy it; the fixed seeds give the same
    // tile in each run.
    static cairo_surface_t* tile = [] {
        std::vector<double> lattice(64 * 64);
        Rng rng(97);
        for (double& v : lattice) {
            v = rng.next();
        }
        // Blends the four lattice values around a point. The smoothstep weights have zero slope at
        // the lattice points, which hides the grid: a fraction of 0.25 becomes 0.156. The period
        // must not exceed 64, the lattice's side.
        auto sample = [&](double x, double y, int period) {
            const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
            const double fx = x - x0, fy = y - y0;
            const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
            // Wraps the indices at the period, so the last cell blends back into the first and the
            // tile repeats without a seam. The double modulo also brings negative indices into
            // range.
            auto at = [&](int i, int j) {
                return lattice[((j % period + period) % period) * 64 +
                               (i % period + period) % period];
            };
            const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
            const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
            return a + (b - a) * sy;
        };
        cairo_surface_t* s =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kNoiseSide, kNoiseSide);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        Rng fine(5);
        for (int y = 0; y < kNoiseSide; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < kNoiseSide; ++x) {
                double v = 0, amp = 0.5, total = 0;
                for (int o = 0; o < 4; ++o) {
                    // The periods are 8, 16, 32 and 64 cells across the tile, so cells shrink from
                    // 32 pixels to 4 while the amplitude halves. Whole periods fit the tile
                    // exactly, as its wrapping needs; a fifth octave would exceed the lattice.
                    const int period = 8 << o;
                    const double f = period / static_cast<double>(kNoiseSide);
                    v += amp * sample(x * f, y * f, period);
                    total += amp;
                    amp *= 0.5;
                }
                // Dividing by the summed amplitudes, 0.9375, brings the octaves back to 0..1. A
                // fifth of the result is then per-pixel noise, finer than the lattice can give.
                v = v / total * 0.8 + fine.next() * 0.2;
                const auto g = static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255);
                // ARGB32 pixels are native 32-bit words with premultiplied colour; full alpha lets
                // the grey be stored as it is.
                row[x] = 0xff000000u | (g << 16) | (g << 8) | g;
            }
        }
        // Tells cairo that the pixels were changed behind its back, so it does not use stale
        // cached contents.
        cairo_surface_mark_dirty(s);
        return s;
    }();
    return tile;
}

// Changes the source and operator and paints the whole clip, so callers must set a clip and wrap
// the call in save and restore.
void paintNoise(cairo_t* cr, double ox, double oy, double strength, double scale) {
    cairo_pattern_t* p = cairo_pattern_create_for_surface(noiseTile());
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
    cairo_matrix_t m;
    // A pattern matrix maps user space to the tile, hence the inverse scale: at scale 2 the
    // 256-pixel tile covers 512 units. The translation applies to the point first, so ox and oy
    // are in user units. The scale must not be zero.
    cairo_matrix_init_scale(&m, 1 / scale, 1 / scale);
    cairo_matrix_translate(&m, -ox, -oy);
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr, p);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
    cairo_paint_with_alpha(cr, strength);
    cairo_pattern_destroy(p);
}

} // namespace

// The tile's offset is derived from the rectangle's position, so neighbouring rectangles do not
// simply continue one another's noise, while the same rectangle gets the same grain again. The
// rectangle joins the current path before clipping, so that path should be empty.
void grain(cairo_t* cr, double x, double y, double w, double h, double strength, double scale) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    paintNoise(cr, x * 0.37, y * 0.61, strength, scale);
    cairo_restore(cr);
}

void grainPath(cairo_t* cr, double strength, double scale) {
    cairo_save(cr);
    double x0, y0, x1, y1;
    // The extents must be read before the clip, which clears the path. They stand in for the x and
    // y that grain is given. An empty path clips everything away and paints nothing.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
    paintNoise(cr, x0 * 0.37, y0 * 0.61, strength, scale);
    cairo_restore(cr);
}

} // namespace art
