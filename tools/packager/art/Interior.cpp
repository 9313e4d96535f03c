/*
 * Paints room surfaces and furnishings straight onto a cairo context, each piece built back to
 * front from flat fills, gradients and a little noise. Surfaces take a top-left box, while
 * standing pieces rest on a baseY with y growing downwards; their x is the centre for some and the
 * left edge for others. Variation comes from the caller's Rng, which is advanced as pieces are
 * drawn, so the order of calls and the number of draws inside each piece shape everything painted
 * after it. Pieces that clip do so between a save and a restore, so the clip does not leak to the
 * next one.
 */
#include "Interior.hpp"

#include <cmath>

namespace art {

// Lays boards side by side across the span and clips them to the box. The board width must be
// above zero because the loop steps by it. Each board takes 16 draws from rng, or 17 when
// horizontal, so changing the size or the direction shifts the random sequence for whatever is
// drawn next.
void planks(cairo_t* cr, double x, double y, double w, double h, double board, bool vertical,
            Rgb wood, Rng& rng) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // an opaque base under the boards, so seams at fractional edges never let light through
    setColor(cr, shade(wood, -0.3));
    cairo_paint(cr);
    const double span = vertical ? w : h, length = vertical ? h : w;
    // The last board may overhang and is cut by the clip: a span of 100 with boards of 30 starts
    // them at 0, 30, 60 and 90, the last reaching 120.
    for (double s = 0; s < span; s += board) {
        const Rgb c = shade(wood, rng.range(-0.12, 0.1));
        double bx = vertical ? x + s : x, by = vertical ? y : y + s;
        double bw = vertical ? board : w, bh = vertical ? h : board;
        cairo_rectangle(cr, bx, by, bw, bh);
        if (vertical) {
            fillLinear(cr, bx, 0, bx + bw, 0, shade(c, 0.06), shade(c, -0.1));
        } else {
            fillLinear(cr, 0, by, 0, by + bh, shade(c, 0.06), shade(c, -0.1));
        }
        // The board's rectangle must not be in the path when the grain is stroked, or it would get
        // an outline too.
        cairo_new_path(cr);
        // grain: long wavy lines along the board
        cairo_set_line_width(cr, 0.8);
        for (int g = 0; g < 5; ++g) {
            const double off = rng.range(0.1, 0.9) * board;
            // These frequencies give waves roughly 210 to 630 units long, so the 12-unit steps
            // below still look like smooth curves. Adding g to the phase keeps the five lines of a
            // board from waving in step.
            const double amp = rng.range(0.5, 2.5), freq = rng.range(0.01, 0.03);
            setColor(cr, shade(c, -0.3), 0.35);
            for (double t = 0; t <= length; t += 12) {
                const double o = off + amp * std::sin(t * freq + g);
                if (vertical) {
                    t == 0 ? cairo_move_to(cr, bx + o, y + t) : cairo_line_to(cr, bx + o, y + t);
                } else {
                    t == 0 ? cairo_move_to(cr, x + t, by + o) : cairo_line_to(cr, x + t, by + o);
                }
            }
            cairo_stroke(cr);
        }
        // joints between boards and the odd butt joint along them
        setColor(cr, shade(wood, -0.6), 0.7);
        cairo_set_line_width(cr, 1.5);
        if (vertical) {
            cairo_move_to(cr, bx, y);
            cairo_line_to(cr, bx, y + h);
        } else {
            cairo_move_to(cr, x, by);
            cairo_line_to(cr, x + w, by);
            // Only horizontal boards get a butt joint, placed away from both ends; this is the
            // extra draw that vertical boards do not make.
            const double joint = x + rng.range(0.1, 0.9) * w;
            cairo_move_to(cr, joint, by);
            cairo_line_to(cr, joint, by + bh);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The noise goes on after the clip is lifted, over the same box, so it covers boards and seams
    // alike and ties them together.
    grain(cr, x, y, w, h, 0.35, 2.0);
}

void tiles(cairo_t* cr, double x, double y, double w, double h, double side, Rgb a, Rgb b,
           Rng& rng) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, shade(mix(a, b, 0.5), -0.35));
    cairo_paint(cr);
    int row = 0;
    for (double ty = y; ty < y + h; ty += side, ++row) {
        int col = 0;
        for (double tx = x; tx < x + w; tx += side, ++col) {
            // The colour follows the parity of row plus column: the top-left tile is 0 + 0 and
            // takes b, its right and lower neighbours take a.
            const Rgb c = shade((row + col) % 2 ? a : b, rng.range(-0.05, 0.05));
            roundedRect(cr, tx + 1.5, ty + 1.5, side - 3, side - 3, 2);
            fillLinear(cr, tx, ty, tx + side, ty + side, shade(c, 0.12), shade(c, -0.08));
            cairo_new_path(cr);
        }
    }
    cairo_restore(cr);
    grain(cr, x, y, w, h, 0.25, 1.0);
}

// Fills the box with mortar and lays bricks over it, each shrunk by 2 on every edge so that a
// joint 4 wide shows through. Both bw and bh must be more than 4 for a brick to have any size.
void bricks(cairo_t* cr, double x, double y, double w, double h, double bw, double bh, Rgb base,
            Rgb mortar, Rng& rng) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, mortar);
    cairo_paint(cr);
    int row = 0;
    for (double by = y; by < y + h; by += bh, ++row) {
        // Odd rows start half a brick to the left to break the vertical joints: with x 0 and bw 40
        // they begin at -20, 20, 60. The clip cuts the part that sticks out.
        for (double bx = x - (row % 2) * bw / 2; bx < x + w; bx += bw) {
            const Rgb c = shade(base, rng.range(-0.15, 0.12));
            roundedRect(cr, bx + 2, by + 2, bw - 4, bh - 4, 3);
            fillLinear(cr, bx, by, bx, by + bh, shade(c, 0.1), shade(c, -0.15));
            cairo_new_path(cr);
        }
    }
    cairo_restore(cr);
    grain(cr, x, y, w, h, 0.5, 1.5);
}

// Repeats a pattern 60 units wide in fixed units, so a larger box shows more stripes, not wider
// ones. It uses no random numbers and looks the same on each call with the same arguments.
void wallpaper(cairo_t* cr, double x, double y, double w, double h, Rgb base, Rgb stripe) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, base);
    cairo_paint(cr);
    for (double sx = x; sx < x + w; sx += 60) {
        cairo_rectangle(cr, sx, y, 18, h);
        setColor(cr, stripe, 0.35);
        cairo_fill(cr);
        for (double sy = y + 30; sy < y + h; sy += 60) {
            // The stripe takes 18 of the 60 units and leaves a gap of 42, so 18 + 21 = 39 centres
            // the motif in it. Every other column drops by 30, half the vertical step: sx 0 gives
            // no drop, sx 60 gives 30.
            ellipse(cr, sx + 39, sy + ((static_cast<int>(sx) / 60) % 2) * 30, 5, 7);
            setColor(cr, stripe, 0.3);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    grain(cr, x, y, w, h, 0.25, 1.0);
}

// Works from back to front: shadow, frame, view, sheen, glazing bars, sill. The view is confined
// to the glass by a clip, which is lifted before the bars and the sill because those lie on or
// beyond the frame.
void window(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rgb skyTop, Rgb skyLow,
            bool arched) {
    // Adds the window's outline, shrunk by inset, to the path. For the arch r + inset is always w
    // / 2, so the outer and inner arcs share a centre and the frame keeps an even width round the
    // top: with w 100 and inset 8, r is 42 and the centre is 50 below y. An arched window
    // therefore needs h of more than half of w.
    auto opening = [&](double inset) {
        if (arched) {
            const double r = (w - 2 * inset) / 2;
            cairo_move_to(cr, x + inset, y + h - inset);
            cairo_line_to(cr, x + inset, y + r + inset);
            cairo_arc(cr, x + w / 2, y + r + inset, r, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + w - inset, y + h - inset);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset);
        }
    };
    softShadow(cr, x + w / 2 + 6, y + h / 2 + 6, w * 0.62, h * 0.6, 0.25);
    opening(0);
    fillLinear(cr, x, y, x + w, y + h, shade(frame, 0.25), shade(frame, -0.3));
    cairo_new_path(cr);
    opening(w * 0.08);
    cairo_save(cr);
    // The clip keeps the path because the same outline is filled with the sky on the next step.
    cairo_clip_preserve(cr);
    fillLinear(cr, 0, y, 0, y + h, skyTop, skyLow);
    cairo_new_path(cr);
    // a distant treeline and a sheen across the glass
    cairo_move_to(cr, x, y + h);
    // The two sines have different periods so the treetops do not visibly repeat. Together they
    // move the line at most 16 units either way from 78% of the height.
    for (double t = 0; t <= w; t += 8) {
        cairo_line_to(cr, x + t, y + h * 0.78 - 10 * std::sin(t * 0.07) - 6 * std::sin(t * 0.19));
    }
    cairo_line_to(cr, x + w, y + h);
    setColor(cr, mix(skyLow, hex(0x4d7a4a), 0.6), 0.8);
    cairo_fill(cr);
    // The sheen is a slanted band over the full height; it ignores the frame and the arch and
    // leaves the clip to trim it.
    cairo_move_to(cr, x + w * 0.1, y + h);
    cairo_line_to(cr, x + w * 0.45, y);
    cairo_line_to(cr, x + w * 0.7, y);
    cairo_line_to(cr, x + w * 0.35, y + h);
    setColor(cr, {1, 1, 1}, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    const double bar = w * 0.05;
    cairo_rectangle(cr, x + w / 2 - bar / 2, y + w * 0.05, bar, h - w * 0.1);
    // Both bars go into one path and one fill, so the gradient runs unbroken through the place
    // where they cross.
    cairo_rectangle(cr, x + w * 0.05, y + h * 0.52 - bar / 2, w * 0.9, bar);
    fillLinear(cr, x, y, x + w, y + h, shade(frame, 0.15), shade(frame, -0.2));
    cairo_new_path(cr);
    // The sill sticks out 6% of the width on each side, hence 1.12 in all, and covers the frame's
    // lower edge.
    cairo_rectangle(cr, x - w * 0.06, y + h - w * 0.03, w * 1.12, w * 0.07);
    fillLinear(cr, 0, y + h, 0, y + h + w * 0.06, shade(frame, 0.3), shade(frame, -0.3));
    cairo_new_path(cr);
}

// Here y is the top face of the board, which is 10 thick. The shadow under it is painted first and
// fades out over the next 14 units.
void shelf(cairo_t* cr, double x, double y, double w, Rgb wood) {
    cairo_rectangle(cr, x, y + 10, w, 14);
    // Gradient ends are absolute positions, not relative to the rectangle, so they have to match
    // its top and bottom edges.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 10, 0, y + 24);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, x, y, w, 10);
    fillLinear(cr, 0, y, 0, y + 10, shade(wood, 0.25), shade(wood, -0.3));
    cairo_new_path(cr);
    grain(cr, x, y, w, 10, 0.5, 0.7);
}

// Fills a run from x to at most x + w with books standing on baseY. The number of books, and so of
// draws, depends on w and on the widths that come up.
void books(cairo_t* cr, double x, double baseY, double w, double maxHeight, Rng& rng) {
    static const Rgb colours[] = {hex(0x8c2f2f), hex(0x2f4f7c), hex(0x3f6b3a), hex(0x7c5a2f),
                                  hex(0x5b3a6b), hex(0xa8893a), hex(0x2f6b6b), hex(0x6b2f4a)};
    double bx = x;
    while (bx < x + w - 8) {
        // The last book is narrowed to the room left. The loop only runs while more than 8 units
        // remain, so a book is never thinner than 8 and the bands below, bw - 3 wide, keep a
        // positive width.
        const double bw = std::min(rng.range(9, 20), x + w - bx);
        const double bh = maxHeight * rng.range(0.65, 1.0);
        const Rgb c = colours[rng.below(8)];
        // The draw comes first in the condition, so it is spent on every book whether or not there
        // is room to lay one down. Lying, the book's height becomes its length along the shelf and
        // its thickness becomes its height.
        if (rng.next() < 0.08 && bx + bh < x + w) {
            // a book lying flat
            cairo_rectangle(cr, bx, baseY - bw, bh, bw);
            fillLinear(cr, 0, baseY - bw, 0, baseY, shade(c, 0.2), shade(c, -0.3));
            cairo_new_path(cr);
            bx += bh + 2;
            continue;
        }
        // One unit less than the step leaves a thin gap between neighbouring spines.
        cairo_rectangle(cr, bx, baseY - bh, bw - 1, bh);
        fillLinear(cr, bx, 0, bx + bw, 0, shade(c, 0.25), shade(c, -0.35));
        cairo_new_path(cr);
        setColor(cr, hex(0xe0c070), 0.7);
        cairo_rectangle(cr, bx + 1, baseY - bh * 0.85, bw - 3, 2);
        cairo_rectangle(cr, bx + 1, baseY - bh * 0.2, bw - 3, 2);
        cairo_fill(cr);
        bx += bw;
    }
}

// Here x is the centre. The translucent body goes down first, then the contents inset by 2, the
// lid and finally the highlight, which must come last to read as a reflection on the glass in
// front of the contents.
void jar(cairo_t* cr, double x, double baseY, double w, double h, Rgb glass, Rgb content) {
    softShadow(cr, x, baseY, w * 0.6, 4, 0.3);
    roundedRect(cr, x - w / 2, baseY - h * 0.85, w, h * 0.85, w * 0.2);
    setColor(cr, glass, 0.35);
    cairo_fill(cr);
    roundedRect(cr, x - w / 2 + 2, baseY - h * 0.55, w - 4, h * 0.55 - 2, w * 0.15);
    fillLinear(cr, x - w / 2, 0, x + w / 2, 0, shade(content, 0.2), shade(content, -0.3));
    cairo_new_path(cr);
    // The lid overlaps the body slightly so no gap shows: with h 100 it spans 100 to 83 above the
    // base, while the glass starts at 85.
    cairo_rectangle(cr, x - w * 0.42, baseY - h, w * 0.84, h * 0.17);
    fillLinear(cr, x - w / 2, 0, x + w / 2, 0, hex(0xd8b060), hex(0x7a5a20));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - w * 0.32, baseY - h * 0.78, w * 0.1, h * 0.6);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
}

// Traces one closed outline, up the left side and down the right, around the centre x. The body is
// w wide and the neck 0.3 of w.
void bottle(cairo_t* cr, double x, double baseY, double w, double h, Rgb glass) {
    softShadow(cr, x, baseY, w * 0.6, 4, 0.3);
    cairo_move_to(cr, x - w / 2, baseY);
    cairo_line_to(cr, x - w / 2, baseY - h * 0.55);
    // The shoulder's control points sit straight above and straight below its two ends, so the
    // curve leaves the body and enters the neck vertically, without a kink.
    cairo_curve_to(cr, x - w / 2, baseY - h * 0.7, x - w * 0.15, baseY - h * 0.7, x - w * 0.15,
                   baseY - h * 0.8);
    cairo_line_to(cr, x - w * 0.15, baseY - h);
    cairo_line_to(cr, x + w * 0.15, baseY - h);
    cairo_line_to(cr, x + w * 0.15, baseY - h * 0.8);
    cairo_curve_to(cr, x + w * 0.15, baseY - h * 0.7, x + w / 2, baseY - h * 0.7, x + w / 2,
                   baseY - h * 0.55);
    cairo_line_to(cr, x + w / 2, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x - w / 2, 0, x + w / 2, 0, shade(glass, 0.3), shade(glass, -0.45));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - w * 0.3, baseY - h * 0.5, w * 0.1, h * 0.42);
    setColor(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
}

// Draws nine leaves and then the pot over their roots. Each leaf takes three draws whatever the
// size, so resizing a plant does not disturb the random sequence of later pieces.
void pottedPlant(cairo_t* cr, double x, double baseY, double size, Rgb pot, Rgb leaves,
                 double lightX, Rng& rng) {
    softShadow(cr, x, baseY, size * 0.45, size * 0.07, 0.35);
    for (int i = 0; i < 9; ++i) {
        // With y down, -M_PI / 2 points straight up. The spread of 1.2 radians is about 69
        // degrees, so each tip ends above the root.
        const double a = -M_PI / 2 + rng.range(-1.2, 1.2);
        const double len = size * rng.range(0.5, 0.9);
        const double tx = x + std::cos(a) * len, ty = baseY - size * 0.4 + std::sin(a) * len;
        // All leaves spring from 0.4 of the size above the base. For size 100 that is 40, hidden
        // behind the pot, whose top edge is at 42 and whose rim spans 48 to 40.
        cairo_move_to(cr, x, baseY - size * 0.4);
        cairo_curve_to(cr, x + (tx - x) * 0.2 - 6, ty + (baseY - ty) * 0.3, tx - 8, ty + 6, tx, ty);
        cairo_curve_to(cr, tx + 6, ty + 10, x + (tx - x) * 0.4 + 6, ty + (baseY - ty) * 0.5, x,
                       baseY - size * 0.4);
        const Rgb c = shade(leaves, rng.range(-0.2, 0.15));
        fillLinear(cr, x, baseY, tx, ty, shade(c, -0.25), shade(c, 0.2));
        cairo_new_path(cr);
    }
    cairo_move_to(cr, x - size * 0.3, baseY - size * 0.42);
    cairo_line_to(cr, x + size * 0.3, baseY - size * 0.42);
    cairo_line_to(cr, x + size * 0.22, baseY);
    cairo_line_to(cr, x - size * 0.22, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x - size * 0.3, 0, x + size * 0.3, 0,
               lightX < 0 ? shade(pot, 0.25) : shade(pot, -0.35),
               lightX < 0 ? shade(pot, -0.35) : shade(pot, 0.25));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - size * 0.33, baseY - size * 0.48, size * 0.66, size * 0.08);
    setColor(cr, shade(pot, 0.1));
    cairo_fill(cr);
}

// Here x is the left edge of the front face. The top and right faces are drawn obliquely, so the
// crate takes up w + depth by h + depth, more than the size passed in. The right face is dark
// wherever the light is; lightX only moves the shadow.
void crate(cairo_t* cr, double x, double baseY, double w, double h, Rgb wood, double lightX) {
    // The shadow shifts away from the light: lightX of -1, light from the left, moves it right by
    // 0.15 of w.
    softShadow(cr, x + w / 2 - lightX * w * 0.15, baseY, w * 0.65, h * 0.1, 0.4);
    const double depth = h * 0.18;
    cairo_move_to(cr, x, baseY - h);
    cairo_line_to(cr, x + depth, baseY - h - depth);
    cairo_line_to(cr, x + w + depth, baseY - h - depth);
    cairo_line_to(cr, x + w, baseY - h);
    cairo_close_path(cr);
    setColor(cr, shade(wood, 0.2));
    cairo_fill(cr);
    cairo_move_to(cr, x + w, baseY - h);
    cairo_line_to(cr, x + w + depth, baseY - h - depth);
    cairo_line_to(cr, x + w + depth, baseY - depth);
    cairo_line_to(cr, x + w, baseY);
    cairo_close_path(cr);
    setColor(cr, shade(wood, -0.35));
    cairo_fill(cr);
    const int slats = 4;
    for (int i = 0; i < slats; ++i) {
        const double sy = baseY - h + i * h / slats;
        // Each slat loses 1 at the top and at the bottom, so a 2-unit strip of what lies behind
        // shows between neighbours.
        cairo_rectangle(cr, x, sy + 1, w, h / slats - 2);
        fillLinear(cr, 0, sy, 0, sy + h / slats, shade(wood, 0.05 * (i % 2)), shade(wood, -0.15));
        cairo_new_path(cr);
    }
    setColor(cr, shade(wood, -0.25));
    cairo_rectangle(cr, x, baseY - h, w * 0.1, h);
    cairo_rectangle(cr, x + w * 0.9, baseY - h, w * 0.1, h);
    cairo_fill(cr);
    // The brace runs from post to post and keeps the colour set for them above.
    cairo_set_line_width(cr, w * 0.07);
    cairo_move_to(cr, x + w * 0.1, baseY - h * 0.05);
    cairo_line_to(cr, x + w * 0.9, baseY - h * 0.95);
    cairo_stroke(cr);
    grain(cr, x, baseY - h - depth, w + depth, h + depth, 0.45, 0.8);
}

// Here x is the centre. The sides are curves whose control points lie at 0.56 of w but which only
// reach 0.525 at mid height, so the barrel bulges to about 1.05 of w from 0.84 at its ends.
void barrel(cairo_t* cr, double x, double baseY, double w, double h, Rgb wood) {
    softShadow(cr, x, baseY, w * 0.65, h * 0.07, 0.4);
    cairo_move_to(cr, x - w * 0.42, baseY - h);
    cairo_curve_to(cr, x - w * 0.56, baseY - h * 0.65, x - w * 0.56, baseY - h * 0.35, x - w * 0.42,
                   baseY);
    cairo_line_to(cr, x + w * 0.42, baseY);
    cairo_curve_to(cr, x + w * 0.56, baseY - h * 0.35, x + w * 0.56, baseY - h * 0.65, x + w * 0.42,
                   baseY - h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    const Rgb lo = shade(wood, -0.45), hi = shade(wood, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so this gives up
    // only the one taken at creation.
    cairo_pattern_destroy(p);
    setColor(cr, shade(wood, -0.55), 0.6);
    cairo_set_line_width(cr, 1);
    for (int i = 1; i < 6; ++i) {
        const double sx = x - w * 0.5 + i * w / 6;
        cairo_move_to(cr, sx, baseY - h + 2);
        // The bend grows with the distance from the centre, which makes the staves follow the
        // round body: the middle one, at x, stays straight, while the outermost, a third of w
        // away, has its control points pushed 0.05 of w further out.
        cairo_curve_to(cr, sx + (sx - x) * 0.15, baseY - h * 0.6, sx + (sx - x) * 0.15,
                       baseY - h * 0.4, sx, baseY - 2);
    }
    cairo_stroke(cr);
    for (double t : {0.15, 0.82}) {
        cairo_rectangle(cr, x - w * 0.53, baseY - h * t - 4, w * 1.06, 8);
        fillLinear(cr, x - w / 2, 0, x + w / 2, 0, hex(0x3a3a3a), hex(0x8a8a8a));
        cairo_new_path(cr);
    }
    // The lid has the same half width as the outline's top edge and is drawn last, which turns
    // that straight edge into a round one.
    ellipse(cr, x, baseY - h, w * 0.42, h * 0.06);
    setColor(cr, shade(wood, -0.2));
    cairo_fill(cr);
}

// The tabletop's planks start at topY and are 18 thick, and the legs end at floorY. Legs and apron
// are painted before the top so that it covers their upper ends.
void table(cairo_t* cr, double x, double topY, double w, double floorY, Rgb wood, Rng& rng) {
    softShadow(cr, x + w / 2, floorY, w * 0.6, 14, 0.45);
    const double legW = w * 0.05;
    // The offsets are symmetric once the leg width is counted: the right leg starts at 0.89 and
    // ends at 0.94 of w, leaving the same 0.06 as on the left.
    for (double lx : {x + w * 0.06, x + w * 0.89}) {
        cairo_rectangle(cr, lx, topY + 10, legW, floorY - topY - 10);
        fillLinear(cr, lx, 0, lx + legW, 0, shade(wood, 0.1), shade(wood, -0.45));
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, x + w * 0.05, topY + 16, w * 0.9, 18);
    setColor(cr, shade(wood, -0.3));
    cairo_fill(cr);
    // The draws planks makes depend on its size and direction, so it gets a generator of its own.
    // The caller's rng is asked just once, and resizing the table leaves the sequence for later
    // pieces alone.
    Rng grainRng(static_cast<std::uint32_t>(rng.below(1000)));
    planks(cr, x, topY, w, 18, 18, false, wood, grainRng);
    cairo_rectangle(cr, x, topY - 4, w, 5);
    setColor(cr, shade(wood, 0.3));
    cairo_fill(cr);
}

// Here x is the left edge. Plank front, overhanging cap and drawer fronts are painted in that
// order. The height must be well over 20, because 10 is kept free above and below the drawers.
void cabinet(cairo_t* cr, double x, double baseY, double w, double h, Rgb wood, int drawers,
             Rng& rng) {
    softShadow(cr, x + w / 2, baseY, w * 0.6, 12, 0.45);
    Rng grainRng(static_cast<std::uint32_t>(rng.below(1000)));
    planks(cr, x, baseY - h, w, h, w / 3, true, wood, grainRng);
    cairo_rectangle(cr, x - 6, baseY - h - 10, w + 12, 12);
    fillLinear(cr, 0, baseY - h - 10, 0, baseY - h + 2, shade(wood, 0.3), shade(wood, -0.3));
    cairo_new_path(cr);
    // With h 200 and three drawers each gets 60, starting 10, 70 and 130 below the top and ending
    // at 190. The 4-unit inset of each outline then leaves 8 between neighbours.
    const double dh = (h - 20) / drawers;
    for (int i = 0; i < drawers; ++i) {
        const double dy = baseY - h + 10 + i * dh;
        roundedRect(cr, x + 10, dy + 4, w - 20, dh - 8, 3);
        setColor(cr, shade(wood, -0.5), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ellipse(cr, x + w / 2, dy + dh / 2, 6, 4);
        fillLinear(cr, x + w / 2 - 6, dy, x + w / 2 + 6, dy + dh, hex(0xf0d890), hex(0x806020));
        cairo_new_path(cr);
    }
}

// Takes a centre and two radii; a smaller ry makes the rug look flat on the floor. The border is a
// full ellipse that the field covers except for its rim, so the order of the two fills matters.
void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb field, Rgb border) {
    softShadow(cr, cx, cy + 4, rx * 1.05, ry * 1.1, 0.3);
    ellipse(cr, cx, cy, rx, ry);
    setColor(cr, border);
    cairo_fill(cr);
    ellipse(cr, cx, cy, rx * 0.88, ry * 0.82);
    setColor(cr, field);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    for (double s : {0.7, 0.5, 0.3}) {
        ellipse(cr, cx, cy, rx * s, ry * s);
        setColor(cr, border, 0.6);
        cairo_stroke(cr);
    }
    // The earlier fills and strokes used up their paths, so the full outline is laid again for the
    // noise to cover border and field together.
    ellipse(cr, cx, cy, rx, ry);
    grainPath(cr, 0.6, 0.6);
}

// Folds are only suggested by alternating light and dark stops in one gradient; the hem is then
// cut to match them.
void curtain(cairo_t* cr, double x, double y, double w, double h, Rgb cloth) {
    const int folds = 5;
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    for (int i = 0; i <= folds * 2; ++i) {
        const Rgb c = shade(cloth, i % 2 ? -0.35 : 0.15);
        // The divisor is a double on purpose: in whole numbers every stop but the last would land
        // on 0. Five folds give eleven stops, 0, 0.1, 0.2 and so on, beginning and ending light.
        cairo_pattern_add_color_stop_rgb(p, i / (folds * 2.0), c.r, c.g, c.b);
    }
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_curve_to(cr, x + w * 0.9, y + h * 0.5, x + w * 1.1, y + h * 0.8, x + w, y + h);
    for (int i = folds; i > 0; --i) {
        // The hem is notched from right to left. Notches fall at 0.9, 0.7 and so on, where the
        // gradient is dark, and the points between them at 0.8, 0.6 and so on, where it is light,
        // so changing one spacing means changing the other.
        cairo_line_to(cr, x + w * (i - 0.5) / folds, y + h - 6);
        cairo_line_to(cr, x + w * (i - 1.0) / folds, y + h);
    }
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    // The outline is kept because the noise below needs it as its path.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    grainPath(cr, 0.4, 0.7);
    cairo_rectangle(cr, x - 10, y - 8, w + 20, 10);
    fillLinear(cr, 0, y - 8, 0, y + 2, hex(0xe8c878), hex(0x7a5a20));
    cairo_new_path(cr);
}

void painting(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rng& rng) {
    softShadow(cr, x + w / 2 + 5, y + h / 2 + 7, w * 0.6, h * 0.6, 0.3);
    cairo_rectangle(cr, x, y, w, h);
    fillLinear(cr, x, y, x + w, y + h, shade(frame, 0.35), shade(frame, -0.35));
    cairo_new_path(cr);
    // Taking the margin from the shorter side gives the frame one width all round: a 200 by 100
    // painting gets 12 on each edge.
    const double m = std::min(w, h) * 0.12;
    cairo_save(cr);
    cairo_rectangle(cr, x + m, y + m, w - 2 * m, h - 2 * m);
    cairo_clip(cr);
    fillVertical(cr, x, y, w, h, {{0, hex(0x8fb4d8)}, {0.6, hex(0xe8d8b0)}, {1, hex(0x6a8a4a)}});
    cairo_move_to(cr, x, y + h);
    for (double t = 0; t <= w; t += 6) {
        // Each point draws its own phase shift, which roughens the hills. The number of draws
        // follows the width, 11 for a width of 60, so resizing a painting changes the random
        // pieces drawn after it.
        cairo_line_to(cr, x + t, y + h * 0.62 - h * 0.12 * std::sin(t / w * 5 + rng.range(0, 0.3)));
    }
    cairo_line_to(cr, x + w, y + h);
    setColor(cr, hex(0x4a6a3a));
    cairo_fill(cr);
    cairo_restore(cr);
    grain(cr, x, y, w, h, 0.4, 0.6);
}

// Places random objects from left to right until the next one has no room. The scale must be above
// zero, since both the object widths and the gaps depend on it and nothing else moves cx forward.
void clutter(cairo_t* cr, double x, double baseY, double w, double scale, Rng& rng) {
    static const Rgb colours[] = {hex(0xc8643a), hex(0x3a6aa8), hex(0xe8d8b0), hex(0x6a8a4a),
                                  hex(0xa83a4a), hex(0xd8a840), hex(0x7a5a8a), hex(0x5a9a9a)};
    double cx = x;
    while (cx < x + w) {
        const double s = scale * rng.range(0.7, 1.2);
        const Rgb c = colours[rng.below(8)];
        const int kind = rng.below(7);
        double width = 30 * s;
        // With x 0, w 100, cx 80 and s 1 the object would end at 110, so the row stops. Its size,
        // colour and kind have been drawn from rng by then and stay spent.
        if (cx + width > x + w) {
            break;
        }
        softShadow(cr, cx + width / 2, baseY, width * 0.6, 4 * s, 0.35);
        // The cases only build a path and set the width; the filling and outlining after the
        // switch are shared. A new kind has to leave its shape in the path and its width in the
        // variable, because the gradient and the step to the next object use them.
        switch (kind) {
        case 0: // vase
            cairo_move_to(cr, cx + width * 0.3, baseY);
            cairo_curve_to(cr, cx - width * 0.1, baseY - 20 * s, cx + width * 0.2, baseY - 32 * s,
                           cx + width * 0.35, baseY - 44 * s);
            cairo_line_to(cr, cx + width * 0.65, baseY - 44 * s);
            cairo_curve_to(cr, cx + width * 0.8, baseY - 32 * s, cx + width * 1.1, baseY - 20 * s,
                           cx + width * 0.7, baseY);
            cairo_close_path(cr);
            break;
        case 1: // lidded box
            cairo_rectangle(cr, cx, baseY - 22 * s, width, 22 * s);
            cairo_rectangle(cr, cx - 2 * s, baseY - 27 * s, width + 4 * s, 6 * s);
            break;
        case 2: // ball
            ellipse(cr, cx + width / 2, baseY - width / 2, width / 2, width / 2);
            break;
        case 3: // jug with a handle
            cairo_rectangle(cr, cx + width * 0.15, baseY - 34 * s, width * 0.7, 34 * s);
            cairo_move_to(cr, cx + width * 0.85, baseY - 28 * s);
            cairo_curve_to(cr, cx + width * 1.2, baseY - 28 * s, cx + width * 1.2, baseY - 10 * s,
                           cx + width * 0.85, baseY - 10 * s);
            cairo_line_to(cr, cx + width * 0.85, baseY - 15 * s);
            cairo_curve_to(cr, cx + width * 1.05, baseY - 15 * s, cx + width * 1.05, baseY - 23 * s,
                           cx + width * 0.85, baseY - 23 * s);
            cairo_close_path(cr);
            // Widened only after the points are placed, since they are measured from the body's
            // width. The extra fifth makes room for the handle before the next object.
            width *= 1.2;
            break;
        case 4: // bowl
            width = 42 * s;
            cairo_move_to(cr, cx, baseY - 16 * s);
            cairo_curve_to(cr, cx, baseY, cx + width, baseY, cx + width, baseY - 16 * s);
            cairo_close_path(cr);
            break;
        case 5: // stack of plates
            width = 40 * s;
            for (int i = 0; i < 4; ++i) {
                ellipse(cr, cx + width / 2, baseY - 4 * s - i * 5 * s, width / 2, 4 * s);
            }
            break;
        default: // basket
            width = 44 * s;
            cairo_move_to(cr, cx, baseY - 22 * s);
            cairo_line_to(cr, cx + width, baseY - 22 * s);
            cairo_line_to(cr, cx + width * 0.85, baseY);
            cairo_line_to(cr, cx + width * 0.15, baseY);
            cairo_close_path(cr);
            break;
        }
        const Rgb fill = kind == 6 ? hex(0xc8a060) : kind == 5 ? hex(0xf0ece4) : c;
        // The vase is the tallest shape at 44 * s, so starting the gradient there keeps the
        // shading consistent between kinds, light at the upper left.
        fillLinear(cr, cx, baseY - 44 * s, cx + width, baseY, shade(fill, 0.3), shade(fill, -0.4));
        cairo_set_line_width(cr, 1);
        setColor(cr, shade(fill, -0.6), 0.6);
        // This outlines the very path that was just filled, so the path must not be cleared in
        // between, as it is after fillLinear elsewhere.
        cairo_stroke(cr);
        if (kind == 6) {
            // The handle is an open arc over the top half, from M_PI to 2 * M_PI with y down. It
            // is added after the shared fill so that it stays a line and is not filled in.
            cairo_arc(cr, cx + width / 2, baseY - 22 * s, width * 0.4, M_PI, 2 * M_PI);
            cairo_set_line_width(cr, 3 * s);
            setColor(cr, hex(0x8a6a3a));
            cairo_stroke(cr);
        }
        cx += width + rng.range(4, 16) * scale;
    }
}

// The glow grows with the candle's height, while the flame keeps a fixed size. It is painted first
// so that wax and flame stay crisp on top of it.
void candleLight(cairo_t* cr, double x, double baseY, double h) {
    glow(cr, x, baseY - h - 8, h * 3.5, hex(0xffc060), 0.35);
    cairo_rectangle(cr, x - h * 0.12, baseY - h, h * 0.24, h);
    fillLinear(cr, x - h * 0.12, 0, x + h * 0.12, 0, hex(0xfff4dc), hex(0xc8b090));
    cairo_new_path(cr);
    // The flame reaches from 15 above the wax to 1 below its top, which closes the gap between
    // them.
    ellipse(cr, x, baseY - h - 7, 3.5, 8);
    fillLinear(cr, x, baseY - h - 15, x, baseY - h, hex(0xfff8c0), hex(0xff8a20));
    cairo_new_path(cr);
}

// Here y is the top of the shade. The cord always starts at y 0, so the context's origin has to be
// at the ceiling or the top edge of the picture.
void hangingLamp(cairo_t* cr, double x, double y, double size, Rgb shadeColour) {
    setColor(cr, hex(0x2a2a2a));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
    glow(cr, x, y + size * 0.6, size * 4, hex(0xffd890), 0.3);
    cairo_move_to(cr, x - size * 0.25, y);
    cairo_line_to(cr, x + size * 0.25, y);
    cairo_line_to(cr, x + size * 0.6, y + size * 0.55);
    cairo_line_to(cr, x - size * 0.6, y + size * 0.55);
    cairo_close_path(cr);
    fillLinear(cr, x - size * 0.6, 0, x + size * 0.6, 0, shade(shadeColour, 0.3),
               shade(shadeColour, -0.4));
    cairo_new_path(cr);
    // The lit opening straddles the shade's lower edge at 0.55 of the size and is drawn last, so
    // it shows in front of the shade.
    ellipse(cr, x, y + size * 0.56, size * 0.25, size * 0.08);
    setColor(cr, hex(0xfff6d0));
    cairo_fill(cr);
}

} // namespace art
