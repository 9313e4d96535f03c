/*
 * Paints outdoor scenery straight into a cairo context, building each piece from simple paths,
 * gradients and strokes laid back to front. The randomised painters take their numbers from the
 * caller's generator in a fixed order, so an added, dropped or moved draw changes what is painted
 * after it with the same generator. The tree is assembled from three clumps of foliage, while the
 * other painters don't call one another. Fern, grass and waves leave the round line cap set on the
 * context; trunk restores it.
 */
#include "Nature.hpp"

#include <cmath>

namespace art {

void sky(cairo_t* cr, double w, double h, Rgb top, Rgb horizon, double sunX, double sunY, Rgb sun) {
    // At three quarters of the height the colour is a 0.7 mix, a little behind an even blend, so
    // the last quarter changes faster toward the horizon.
    fillVertical(cr, 0, 0, w, h, {{0, top}, {0.75, mix(top, horizon, 0.7)}, {1, horizon}});
    // Two glows share one centre: a wide one in the sun's colour and a small, nearly white core
    // over it. For h 1000 their radii are 900 and 180.
    glow(cr, sunX, sunY, h * 0.9, sun, 0.55);
    glow(cr, sunX, sunY, h * 0.18, {1, 1, 0.95}, 0.9);
}

void cloud(cairo_t* cr, double cx, double cy, double size, double alpha, Rng& rng) {
    for (int i = 0; i < 9; ++i) {
        const double px = cx + rng.range(-1.4, 1.4) * size;
        const double py = cy + rng.range(-0.35, 0.25) * size;
        const double r = size * rng.range(0.45, 0.8);
        // The bright inner circle sits half a radius up and to the left, so clouds are lit from
        // there whatever the scene's light. With its own radius of 0.1 r it reaches 0.6 r from the
        // centre and stays inside the outer circle. The last stop has alpha 0, which lets the
        // puffs melt together without visible rims.
        cairo_pattern_t* p =
            cairo_pattern_create_radial(px - r * 0.3, py - r * 0.4, r * 0.1, px, py, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 0.93, 0.94, 0.98, alpha * 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.88, 0.95, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this only gives up the one from
        // the create call.
        cairo_pattern_destroy(p);
    }
}

void hills(cairo_t* cr, double width, double baseY, double amplitude, double bottom, Rgb top,
           Rgb low, Rng& rng) {
    const double phase = rng.range(0, 6.28), phase2 = rng.range(0, 6.28);
    // Radians per unit of x: the first wave repeats about every 900 to 1570 units, the second
    // about every 370 to 570, so broad hills carry smaller bumps.
    const double f1 = rng.range(0.004, 0.007), f2 = rng.range(0.011, 0.017);
    cairo_move_to(cr, 0, bottom);
    // Running to width + 10 puts the last sample beyond the right edge, even when width is no
    // multiple of 10, so no gap shows there.
    for (double x = 0; x <= width + 10; x += 10) {
        // The weights 0.65 and 0.35 add up to 1, which keeps the ridge within amplitude of baseY.
        // With baseY 300 and amplitude 40 it stays between 260 and 340, and the gradient below can
        // start at 260.
        const double y = baseY - amplitude * (0.65 * std::sin(x * f1 + phase) +
                                              0.35 * std::sin(x * f2 + phase2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, width + 10, bottom);
    cairo_close_path(cr);
    fillLinear(cr, 0, baseY - amplitude, 0, bottom, top, low);
    grainPath(cr, 0.35, 1.5);
}

void foliage(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, double lightX,
             Rng& rng) {
    // Larger clumps get more clusters: rx 60 and ry 50 give 16 + 33.3, cut to 49. Both radii must
    // be above zero, since the lighting divides by them.
    const int count = static_cast<int>(16 + (rx * ry) / 90);
    // a shaded body under the clusters keeps the clump solid between its leaves
    ellipse(cr, cx, cy + ry * 0.05, rx * 0.88, ry * 0.85);
    setColor(cr, shade(base, -0.35));
    cairo_fill(cr);
    for (int i = 0; i < count; ++i) {
        // The square root spreads the clusters evenly over the area; a plain random distance would
        // crowd them at the centre.
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.next());
        const double px = cx + std::cos(a) * d * rx, py = cy + std::sin(a) * d * ry;
        // clusters toward the light and the top are brighter, giving the clump volume; later
        // ones are drawn brighter still so the outside reads as lit leaves over shade
        const double order = i / static_cast<double>(count);
        // The middle of the clump gives 0.5. With lightX 1 the right edge and the top each give
        // 0.8, the left edge and the bottom 0.2.
        const double lit = 0.5 + 0.3 * (px - cx) / rx * lightX - 0.3 * (py - cy) / ry;
        const double r = std::min(rx, ry) * rng.range(0.14, 0.26);
        const Rgb c = shade(base, (lit - 0.5) * 0.6 + (order - 0.5) * 0.2 + rng.range(-0.05, 0.05));
        cairo_pattern_t* p =
            cairo_pattern_create_radial(px - lightX * r * 0.4, py - r * 0.4, r * 0.1, px, py, r);
        const Rgb hi = shade(c, 0.12), lo = shade(c, -0.16);
        cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, p);
        // a lobed cluster of leaves rather than a plain disc
        cairo_new_path(cr);
        for (int k = 0; k <= 7; ++k) {
            // Adding a turns each outline by its own angle, so the clusters don't repeat one shape
            // in the same position.
            const double t = k * 2 * M_PI / 7 + a;
            const double rr = r * (k % 2 ? 0.8 : 1.0);
            k == 0 ? cairo_move_to(cr, px + std::cos(t) * rr, py + std::sin(t) * rr)
                   : cairo_line_to(cr, px + std::cos(t) * rr, py + std::sin(t) * rr);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // single leaves catching the light along the lit rim
    for (int i = 0; i < count / 2; ++i) {
        // Distances from 0.5 up keep these leaves in the outer part of the clump, over the
        // clusters.
        const double a = rng.range(0, 2 * M_PI), d = rng.range(0.5, 1.0);
        const double px = cx + std::cos(a) * d * rx, py = cy + std::sin(a) * d * ry;
        // This runs over a wider span than for the clusters: with lightX 1 the right edge gives 1
        // and a shade of 0.45, the left edge 0 and a shade of 0.1.
        const double lit = 0.5 + 0.5 * (px - cx) / rx * lightX - 0.5 * (py - cy) / ry;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, std::min(rx, ry) * 0.07, std::min(rx, ry) * 0.035);
        setColor(cr, shade(base, 0.1 + lit * 0.35), 0.8);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void tree(cairo_t* cr, double x, double groundY, double height, Rgb leaves, double lightX,
          Rng& rng) {
    softShadow(cr, x + lightX * -height * 0.1, groundY, height * 0.35, height * 0.06, 0.35);
    // Half the trunk's width at the foot. A tree 200 high stands on a trunk 28 wide that narrows
    // to 8.4 at the top, where the crown hides its end.
    const double tw = height * 0.07;
    cairo_move_to(cr, x - tw, groundY);
    cairo_curve_to(cr, x - tw * 0.5, groundY - height * 0.3, x - tw * 0.6, groundY - height * 0.5,
                   x - tw * 0.3, groundY - height * 0.62);
    cairo_line_to(cr, x + tw * 0.3, groundY - height * 0.62);
    cairo_curve_to(cr, x + tw * 0.6, groundY - height * 0.5, x + tw * 0.5, groundY - height * 0.3,
                   x + tw, groundY);
    cairo_close_path(cr);
    fillLinear(cr, x - tw, 0, x + tw, 0, lightX < 0 ? hex(0x7a5638) : hex(0x3e2a1c),
               lightX < 0 ? hex(0x3e2a1c) : hex(0x7a5638));
    // fillLinear leaves the path in place; without this the trunk would be filled again along with
    // the first clump's shaded body.
    cairo_new_path(cr);
    // The two darker side clumps go first and the full-coloured one in front of them. Its top lies
    // at 0.68 + 0.08 + 0.25, or 1.01 times height, so the crown ends about where height says.
    const double cy = groundY - height * 0.68;
    foliage(cr, x - height * 0.16, cy + height * 0.08, height * 0.24, height * 0.2,
            shade(leaves, -0.15), lightX, rng);
    foliage(cr, x + height * 0.17, cy + height * 0.06, height * 0.24, height * 0.2,
            shade(leaves, -0.08), lightX, rng);
    foliage(cr, x, cy - height * 0.08, height * 0.3, height * 0.25, leaves, lightX, rng);
}

void pine(cairo_t* cr, double x, double groundY, double height, Rgb needles, bool snowy, Rng& rng) {
    softShadow(cr, x, groundY, height * 0.22, height * 0.04, 0.3);
    cairo_rectangle(cr, x - height * 0.03, groundY - height * 0.15, height * 0.06, height * 0.15);
    setColor(cr, hex(0x4a3322));
    cairo_fill(cr);
    const int tiers = 4;
    // Tiers are painted from the ground up, each over the one below. They start 0.2 of the height
    // apart but are 0.34 tall, so neighbours overlap by 0.14 and no trunk shows between them.
    for (int t = 0; t < tiers; ++t) {
        const double bottom = groundY - height * (0.1 + 0.2 * t);
        const double half = height * (0.3 - 0.06 * t) * rng.range(0.92, 1.05);
        const double top = bottom - height * 0.34;
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + half * 0.4, top + height * 0.15, x + half * 0.7, bottom - 4,
                       x + half, bottom);
        cairo_curve_to(cr, x + half * 0.3, bottom - height * 0.03, x - half * 0.3,
                       bottom - height * 0.03, x - half, bottom);
        cairo_curve_to(cr, x - half * 0.7, bottom - 4, x - half * 0.4, top + height * 0.15, x, top);
        cairo_close_path(cr);
        fillLinear(cr, x - half, 0, x + half, 0, shade(needles, 0.18), shade(needles, -0.3));
        cairo_new_path(cr);
        if (snowy) {
            // The snow starts at the tier's tip but stops short of its sides and lower edge, which
            // leaves a fringe of needles showing.
            cairo_move_to(cr, x, top);
            cairo_curve_to(cr, x + half * 0.35, top + height * 0.12, x + half * 0.5,
                           bottom - height * 0.12, x + half * 0.7, bottom - height * 0.05);
            cairo_curve_to(cr, x + half * 0.2, bottom - height * 0.1, x - half * 0.3,
                           bottom - height * 0.08, x - half * 0.75, bottom - height * 0.04);
            cairo_curve_to(cr, x - half * 0.5, bottom - height * 0.14, x - half * 0.3,
                           top + height * 0.12, x, top);
            cairo_close_path(cr);
            fillLinear(cr, x - half, top, x + half, bottom, {1, 1, 1}, hex(0xc8d6ea));
            cairo_new_path(cr);
        }
    }
}

void trunk(cairo_t* cr, double x, double top, double w, double bottom, Rgb bark, double lightX,
           Rng& rng) {
    // Here x is the left edge, whereas tree and pine take the middle of the trunk.
    cairo_rectangle(cr, x, top, w, bottom - top);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    const Rgb lit = shade(bark, 0.25), dark = shade(bark, -0.5);
    const Rgb left = lightX < 0 ? lit : dark, right = lightX < 0 ? dark : lit;
    cairo_pattern_add_color_stop_rgb(p, 0, left.r, left.g, left.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, bark.r, bark.g, bark.b);
    cairo_pattern_add_color_stop_rgb(p, 1, right.r, right.g, right.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    cairo_rectangle(cr, x, top, w, bottom - top);
    // Furrows start up to 40 above the top and waver sideways; the clip cuts off what leaves the
    // trunk.
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // furrows: long wavering dark lines with a lit edge beside each
    for (int i = 0; i < static_cast<int>(w / 6); ++i) {
        const double fx = x + rng.next() * w;
        double y = top + rng.range(-40, 0);
        const double len = rng.range(60, 200);
        cairo_move_to(cr, fx, y);
        for (double t = 0; t < len; t += 12) {
            cairo_line_to(cr, fx + rng.range(-2.5, 2.5), y + t);
        }
        cairo_set_line_width(cr, rng.range(2.0, 4.0));
        setColor(cr, shade(bark, -0.7), 0.85);
        cairo_stroke(cr);
        // y moves past the furrow's end by a random gap, and the light line is measured back from
        // there. A start at 0, a length of 100 and a gap of 30 put y at 130 and the line from 70
        // to 100.
        y += len + rng.range(10, 60);
        if (y < bottom) {
            cairo_move_to(cr, fx + 2, y - len * 0.6);
            cairo_line_to(cr, fx + 2, y - len * 0.3);
            cairo_set_line_width(cr, 1);
            setColor(cr, shade(bark, 0.35), 0.4);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // The fill and the strokes used up the earlier paths, so the rectangle is laid again for the
    // grain.
    cairo_rectangle(cr, x, top, w, bottom - top);
    grainPath(cr, 0.25, 0.4);
}

void fern(cairo_t* cr, double x, double baseY, double size, Rgb green, Rng& rng) {
    softShadow(cr, x, baseY, size * 0.7, size * 0.1, 0.35);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int fronds = 7;
    for (int f = 0; f < fronds; ++f) {
        // The seven fronds fan out around straight up, 0.32 radians apart, so the outermost lean
        // about 55 degrees to either side before the jitter.
        const double a = -M_PI / 2 + (f - (fronds - 1) / 2.0) * 0.32 + rng.range(-0.08, 0.08);
        const double len = size * rng.range(0.75, 1.0);
        const Rgb c = shade(green, rng.range(-0.2, 0.15));
        // the frond arches outwards and droops at its tip
        const double droop = (a + M_PI / 2) * len * 0.6;
        const double ex = x + std::cos(a) * len + droop * 0.4,
                     ey = baseY + std::sin(a) * len * 0.8 + std::abs(droop) * 0.5;
        const double mx = x + std::cos(a) * len * 0.5, my = baseY + std::sin(a) * len * 0.6;
        for (int k = 1; k <= 10; ++k) {
            // Leaflets sit on a quadratic curve through the base and the tip with (mx, my) as its
            // control point. Dividing by 11 skips both ends.
            const double t = k / 11.0, u = 1 - t;
            const double px = u * u * x + 2 * u * t * mx + t * t * ex;
            const double py = u * u * baseY + 2 * u * t * my + t * t * ey;
            const double dx = 2 * u * (mx - x) + 2 * t * (ex - mx),
                         dy = 2 * u * (my - baseY) + 2 * t * (ey - my);
            // The small addend avoids a division by zero when the curve has no length, as with
            // size 0.
            const double n = std::hypot(dx, dy) + 1e-9;
            const double leaf = size * 0.14 * (1 - t * 0.7);
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, px, py);
                // The direction is the curve's normal, flipped by side, plus half its tangent, so
                // both leaflets of a pair slant toward the tip.
                cairo_line_to(cr, px + (-dy / n * side + dx / n * 0.5) * leaf,
                              py + (dx / n * side + dy / n * 0.5) * leaf);
            }
        }
        cairo_set_line_width(cr, size * 0.035);
        setColor(cr, c);
        cairo_stroke(cr);
        cairo_move_to(cr, x, baseY);
        cairo_curve_to(cr, mx, my, mx, my, ex, ey);
        cairo_set_line_width(cr, size * 0.02);
        setColor(cr, shade(c, -0.3));
        cairo_stroke(cr);
    }
}

void vine(cairo_t* cr, double x, double y, double length, Rgb green, Rng& rng) {
    const double sway = rng.range(-30, 30);
    const double ex = x + sway, ey = y + length;
    cairo_move_to(cr, x, y);
    // The second control point, ex - sway, is x again, so the strand swings out, comes back and
    // ends at sway.
    cairo_curve_to(cr, x + sway * 1.5, y + length * 0.4, ex - sway, y + length * 0.7, ex, ey);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, shade(green, -0.4));
    cairo_stroke(cr);
    for (int k = 1; k <= 9; ++k) {
        const double t = k / 9.5, u = 1 - t;
        // Evaluates the same cubic as the stem above; a change to its control points has to be
        // made here too, or the leaves leave the strand. The last t is 9 / 9.5, just short of the
        // tip.
        const double px = u * u * u * x + 3 * u * u * t * (x + sway * 1.5) +
                          3 * u * t * t * (ex - sway) + t * t * t * ex;
        const double py = u * u * u * y + 3 * u * u * t * (y + length * 0.4) +
                          3 * u * t * t * (y + length * 0.7) + t * t * t * ey;
        // Odd leaves go left, even ones right, and they shrink from about 6.7 to 4.2 toward the
        // tip. Their size and number don't depend on length.
        const double side = k % 2 ? -1 : 1, leaf = 7 - t * 3;
        cairo_save(cr);
        cairo_translate(cr, px + side * leaf * 0.6, py);
        cairo_rotate(cr, side * 0.7);
        ellipse(cr, 0, 0, leaf, leaf * 0.55);
        fillLinear(cr, -leaf, -leaf, leaf, leaf, shade(green, 0.25), shade(green, -0.25));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

void grass(cairo_t* cr, double x, double y, double w, double h, Rgb base, int count, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double px = x + rng.next() * w, py = y + rng.next() * h;
        // Blades lower in the rectangle count as nearer and grow taller: the factor runs from 0.6
        // at the top to 1.6 at the bottom. h must not be zero.
        const double len = rng.range(6, 16) * (0.6 + (py - y) / h);
        const double bend = rng.range(-5, 5);
        setColor(cr, shade(base, rng.range(-0.3, 0.25)), 0.9);
        cairo_set_line_width(cr, rng.range(1.0, 2.2));
        cairo_move_to(cr, px, py);
        cairo_curve_to(cr, px, py - len * 0.5, px + bend * 0.5, py - len * 0.8, px + bend,
                       py - len);
        cairo_stroke(cr);
    }
}

void flower(cairo_t* cr, double x, double y, double r, Rgb petal) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        ellipse(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.5, r * 0.5);
        // The gradient spans the whole flower, not one petal, so the upper left petals come out
        // lighter than the lower right ones.
        fillLinear(cr, x - r, y - r, x + r, y + r, shade(petal, 0.3), shade(petal, -0.2));
        cairo_new_path(cr);
    }
    // Petals end 0.1 r short of the middle; this disc of 0.35 r covers that gap and must come
    // last.
    ellipse(cr, x, y, r * 0.35, r * 0.35);
    setColor(cr, hex(0xf2c230));
    cairo_fill(cr);
}

void stones(cairo_t* cr, double x, double y, double w, double h, Rgb base, int count, double size,
            Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const double px = x + rng.next() * w, py = y + rng.next() * h;
        // The height is derived from the width, so each stone lies flat: size 10 gives a
        // half-width of 5 to 12 and a half-height of 0.45 to 0.7 of that.
        const double rx = size * rng.range(0.5, 1.2), ry = rx * rng.range(0.45, 0.7);
        softShadow(cr, px + rx * 0.2, py + ry * 0.6, rx * 1.1, ry * 0.6, 0.3);
        ellipse(cr, px, py, rx, ry);
        const Rgb c = shade(base, rng.range(-0.15, 0.15));
        fillLinear(cr, px - rx, py - ry, px + rx * 0.5, py + ry, shade(c, 0.3), shade(c, -0.35));
        cairo_new_path(cr);
    }
}

void waves(cairo_t* cr, double x, double y, double w, double h, Rgb light, int count, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // The power crowds strokes toward the top, the far side of the water: a draw of 0.5 lands
        // at 0.38 of the height.
        const double py = y + std::pow(rng.next(), 1.4) * h;
        const double depth = (py - y) / h;
        // Strokes grow with depth, from 10 to 30 long at the top to 50 to 70 at the bottom, which
        // makes the surface recede.
        const double px = x + rng.next() * w, len = 10 + 40 * depth + rng.range(0, 20);
        setColor(cr, light, 0.25 + 0.35 * rng.next());
        cairo_set_line_width(cr, 1 + 1.5 * depth);
        cairo_move_to(cr, px, py);
        cairo_curve_to(cr, px + len * 0.3, py - 2 - depth * 2, px + len * 0.7, py - 2 - depth * 2,
                       px + len, py);
        cairo_stroke(cr);
    }
}

} // namespace art
