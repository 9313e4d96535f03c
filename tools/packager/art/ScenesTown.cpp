// The town locations: harbour, market, winter village and station.
#include "Interior.hpp"
#include "Locations.hpp"
#include "Nature.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

namespace {

// Paints four fixed 1200 by 800 scenes with cairo and, beside each painter, lists the spots in
// that picture where things can rest, lie or hang. A painter wraps the canvas in a Brush, works
// from the far background to the front, darkens the edges with vignette and ends with
// brush.finish. Small helpers draw the repeated props from a ground or water row upwards. Fixed
// layout is drawn from rng and changeable details from looks. The place lists repeat the painted
// coordinates, partly through shared tables and partly as bare numbers, so moving a prop means
// changing both sides.
constexpr double kW = 1200;
constexpr double kH = 800;

// Builds the house upwards from baseY: wall, windows, roof, optional snow, then the door. The
// random generator is used only for the snow edge, so a house without snow takes no draws and
// leaves the caller's later random layout unchanged.
void house(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, Rgb roof, bool snowy,
           bool lit, Rng& rng) {
    softShadow(cr, x + w / 2, baseY, w * 0.6, 10, 0.35);
    cairo_rectangle(cr, x, baseY - h, w, h);
    fillLinear(cr, x, 0, x + w, 0, shade(wall, 0.1), shade(wall, -0.2));
    // grainPath is given no shape of its own; it works on the wall rectangle, which is still the
    // current path after the gradient fill. A cairo_new_path between the two calls would leave it
    // nothing to work on.
    grainPath(cr, 0.4, 0.8);
    const Rgb glass = lit ? hex(0xffd880) : hex(0x9ab8d0);
    // Wide walls get three window columns and tall ones two rows, both with a strict limit of 140.
    // An 80 wide, 110 high harbour house gets two windows, a 230 by 260 market house six.
    const int cols = w > 140 ? 3 : 2;
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < (h > 140 ? 2 : 1); ++r) {
            // Centres a 28 wide pane in its column, hence the 14 taken off. With x 120, w 200 and
            // three columns, the first centre is 153.3 and the pane starts at 139.3. The cream
            // rectangle drawn first is 3 pixels larger all round and stays visible as the frame.
            const double wx = x + w * (c + 0.5) / cols - 14, wy = baseY - h + 24 + r * 70;
            cairo_rectangle(cr, wx - 3, wy - 3, 34, 46);
            setColor(cr, hex(0xf4f0e8));
            cairo_fill(cr);
            cairo_rectangle(cr, wx, wy, 28, 40);
            setColor(cr, glass);
            cairo_fill(cr);
            if (lit) {
                glow(cr, wx + 14, wy + 20, 50, hex(0xffc860), 0.25);
            }
            cairo_set_line_width(cr, 2);
            setColor(cr, hex(0xf4f0e8));
            cairo_move_to(cr, wx + 14, wy);
            cairo_line_to(cr, wx + 14, wy + 40);
            cairo_move_to(cr, wx, wy + 20);
            cairo_line_to(cr, wx + 28, wy + 20);
            cairo_stroke(cr);
        }
    }
    // The gable overhangs the wall by 16 on both sides and rises 0.45 of the width above it, so a
    // wider house gets a higher roof whatever its wall height.
    cairo_move_to(cr, x - 16, baseY - h);
    cairo_line_to(cr, x + w / 2, baseY - h - w * 0.45);
    cairo_line_to(cr, x + w + 16, baseY - h);
    cairo_close_path(cr);
    fillLinear(cr, x, baseY - h - w * 0.45, x + w, baseY - h, shade(roof, 0.2), shade(roof, -0.35));
    // Drops the roof outline, which survives the gradient fill; otherwise the snow or the door
    // would be added to the same path and filled along with it.
    cairo_new_path(cr);
    if (snowy) {
        cairo_move_to(cr, x - 18, baseY - h + 2);
        cairo_line_to(cr, x + w / 2, baseY - h - w * 0.45 - 6);
        cairo_line_to(cr, x + w + 18, baseY - h + 2);
        // Walks back from the right eave to the left in eleven steps to close the snow with an
        // uneven edge. For w 200 the ridge lies 96 above the wall top, while this edge passes 70
        // to 78 above it in the middle, which leaves a band of snow along the ridge. The random
        // part costs eleven draws for each snowy house.
        for (double t = 1; t >= 0; t -= 0.1) {
            cairo_line_to(cr, x - 18 + (w + 36) * t,
                          baseY - h - 10 - rng.range(0, 8) - (0.5 - std::abs(t - 0.5)) * w * 0.6);
        }
        cairo_close_path(cr);
        fillLinear(cr, 0, baseY - h - w * 0.45, 0, baseY - h, hex(0xffffff), hex(0xc8d8ec));
        cairo_new_path(cr);
    }
    roundedRect(cr, x + w / 2 - 16, baseY - 56, 32, 56, 4);
    setColor(cr, shade(roof, -0.3));
    cairo_fill(cr);
}

// Every measure is a share of w, so one number scales the boat. The deck lies 0.2 w above waterY,
// the keel 0.05 w below it and the mast top 0.9 w above. For w 260 at row 470 that gives rows 418,
// 483 and 236.
void boat(cairo_t* cr, double x, double waterY, double w, Rgb hull, Rng& rng) {
    cairo_move_to(cr, x, waterY - w * 0.2);
    cairo_line_to(cr, x + w, waterY - w * 0.2);
    cairo_curve_to(cr, x + w * 0.95, waterY, x + w * 0.8, waterY + w * 0.05, x + w * 0.7,
                   waterY + w * 0.05);
    cairo_line_to(cr, x + w * 0.2, waterY + w * 0.05);
    cairo_curve_to(cr, x + w * 0.1, waterY + w * 0.05, x + w * 0.02, waterY, x, waterY - w * 0.2);
    cairo_close_path(cr);
    fillLinear(cr, 0, waterY - w * 0.2, 0, waterY + w * 0.05, shade(hull, 0.2), shade(hull, -0.4));
    cairo_new_path(cr);
    cairo_rectangle(cr, x, waterY - w * 0.2, w, w * 0.03);
    setColor(cr, hex(0xf4f0e8));
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.48, waterY - w * 0.9, w * 0.025, w * 0.7);
    setColor(cr, hex(0x6a4a2a));
    cairo_fill(cr);
    cairo_move_to(cr, x + w * 0.52, waterY - w * 0.86);
    cairo_curve_to(cr, x + w * 0.8, waterY - w * 0.6, x + w * 0.85, waterY - w * 0.4, x + w * 0.85,
                   waterY - w * 0.26);
    cairo_line_to(cr, x + w * 0.52, waterY - w * 0.26);
    cairo_close_path(cr);
    fillLinear(cr, x + w * 0.5, 0, x + w * 0.85, 0, hex(0xf8f4ea), hex(0xc8c0b0));
    cairo_new_path(cr);
    // The waves come last and reach 20 pixels past both ends, so they lie over the part of the
    // hull below the waterline and seat the boat in the sea.
    waves(cr, x - 20, waterY, w + 40, 20, hex(0xe8f8ff), 10, rng);
}

// Stacks the stall from baseY: posts of 260, a counter of 130, produce boxes over its upper edge
// and an awning from 260 to 300 above the ground. marketPlaces takes its produce zones and hooks
// from these same heights, so a change here must be carried over there.
void stall(cairo_t* cr, double x, double baseY, double w, Rgb awning, Rng& rng) {
    softShadow(cr, x + w / 2, baseY, w * 0.6, 14, 0.45);
    for (double px : {x + 6, x + w - 14}) {
        cairo_rectangle(cr, px, baseY - 260, 8, 260);
        setColor(cr, hex(0x5a3a22));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x - 6, baseY - 130, w + 12, 130);
    fillLinear(cr, 0, baseY - 130, 0, baseY, hex(0xa87a4a), hex(0x5a3a22));
    grainPath(cr, 0.5, 0.6);
    const Rgb produce[] = {hex(0xd83a2a), hex(0xf0a030), hex(0x8ab83a), hex(0x6a3a8a),
                           hex(0xf0d040)};
    for (int b = 0; b < 3; ++b) {
        // Splits the counter, less 10 at each end, into three equal boxes with a gap of 10 after
        // each. For w 300 each share is 93.3 and each box 83.3 wide.
        const double bx = x + 10 + b * (w - 20) / 3, bw = (w - 20) / 3 - 10;
        cairo_rectangle(cr, bx, baseY - 160, bw, 40);
        setColor(cr, hex(0xc89a60));
        cairo_fill(cr);
        // One colour is drawn for each box, so its twelve fruits match. The 5 must stay equal to
        // the number of entries in produce.
        const Rgb c = produce[rng.below(5)];
        for (int i = 0; i < 12; ++i) {
            // Fruit centres keep 8 pixels from the box sides and lie 2 to 18 above its top edge.
            // With a radius of 10 the lowest ones dip behind nothing and simply overlap the box
            // front, which makes the heap look full.
            const double fx = bx + 8 + rng.next() * (bw - 16), fy = baseY - 162 - rng.next() * 16;
            ellipse(cr, fx, fy, 10, 10);
            fillLinear(cr, fx - 10, fy - 10, fx + 10, fy + 10, shade(c, 0.35), shade(c, -0.4));
            cairo_new_path(cr);
        }
    }
    const double top = baseY - 300;
    cairo_move_to(cr, x - 20, top + 40);
    cairo_line_to(cr, x + 10, top);
    cairo_line_to(cr, x + w - 10, top);
    cairo_line_to(cr, x + w + 20, top + 40);
    cairo_close_path(cr);
    setColor(cr, awning);
    cairo_fill(cr);
    const int stripes = 8;
    for (int i = 0; i < stripes; ++i) {
        // The awning is wider at its front edge than at the top, so each stripe needs two widths.
        // For w 300 the lower edge is 340 wide and the upper 280, giving stripes of 42.5 narrowing
        // to 35.
        const double sx = x - 20 + (w + 40) * i / stripes, sw = (w + 40) / stripes;
        if (i % 2 == 0) {
            cairo_move_to(cr, sx, top + 40);
            cairo_line_to(cr, sx + sw, top + 40);
            cairo_line_to(cr, x + 10 + (w - 20) * (i + 1.0) / stripes, top);
            cairo_line_to(cr, x + 10 + (w - 20) * i / stripes, top);
            cairo_close_path(cr);
            setColor(cr, hex(0xf4f0e8));
            cairo_fill(cr);
        }
        // In cairo y grows downwards, so an arc from 0 to pi is the lower half circle and hangs
        // from the awning's edge.
        cairo_arc(cr, sx + sw / 2, top + 40, sw / 2, 0, M_PI);
        // The scallop takes the colour its stripe does not have: a cream stripe ends in an
        // awning-coloured scallop and the other way round.
        setColor(cr, i % 2 ? hex(0xf4f0e8) : awning);
        cairo_fill(cr);
    }
    // the awning's shade on what stands below it
    cairo_rectangle(cr, x - 6, top + 52, w + 12, 70);
    // The shade fades from 0.35 to nothing over the same 70 rows as the rectangle. Keep the
    // gradient's end rows in step with the rectangle, or the shade will end in a hard line.
    cairo_pattern_t* shadePattern = cairo_pattern_create_linear(0, top + 52, 0, top + 122);
    cairo_pattern_add_color_stop_rgba(shadePattern, 0, 0.05, 0.03, 0.02, 0.35);
    cairo_pattern_add_color_stop_rgba(shadePattern, 1, 0.05, 0.03, 0.02, 0);
    cairo_set_source(cr, shadePattern);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so this only gives
    // up the one made here.
    cairo_pattern_destroy(shadePattern);
}

// Draws a cord as a cubic curve and hangs fifteen flags on it. The cord passes below the straight
// line by three quarters of sag in its middle: from 120 to 140 with sag 90 it reaches 130 + 67.5 =
// 197.5.
void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag) {
    const Rgb flags[] = {hex(0xe04a4a), hex(0xf0c030), hex(0x3a8ad0), hex(0x4aa05a)};
    cairo_set_line_width(cr, 1.5);
    setColor(cr, hex(0x3a3a3a));
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag, x0 + 2 * (x1 - x0) / 3, y1 + sag, x1, y1);
    cairo_stroke(cr);
    for (int i = 1; i < 16; ++i) {
        const double t = i / 16.0, u = 1 - t;
        // Evaluates the curve stroked above at t, with the same control points written out again;
        // change one and the flags leave the cord. As the points lie at thirds in x, flags are
        // evenly spaced, 75 apart on a cord 1200 wide.
        const double px = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) / 3) +
                          3 * u * t * t * (x0 + 2 * (x1 - x0) / 3) + t * t * t * x1;
        const double py = u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y1 + sag) +
                          t * t * t * y1;
        cairo_move_to(cr, px - 12, py);
        cairo_line_to(cr, px + 12, py);
        cairo_line_to(cr, px, py + 28);
        cairo_close_path(cr);
        setColor(cr, flags[i % 4]);
        cairo_fill(cr);
    }
}

// Stacks three balls from baseY, then places face, hat and scarf from the radii, so the order of
// the entries in radii, from bottom to top, matters.
void snowman(cairo_t* cr, double x, double baseY, double size) {
    softShadow(cr, x + 20, baseY, size * 0.7, 10, 0.3);
    const double radii[] = {size * 0.5, size * 0.36, size * 0.26};
    double y = baseY;
    for (double r : radii) {
        ellipse(cr, x, y - r, r, r);
        fillLinear(cr, x - r, y - 2 * r, x + r, y, hex(0xffffff), hex(0xa8b8d0));
        cairo_new_path(cr);
        // Climbing 1.8 radii instead of 2 sinks the next ball a little into this one. For size 120
        // the ball feet are at 720, 612 and 534.24.
        y -= r * 1.8;
    }
    // After the loop y lies 1.8 head radii above the head's foot, so adding 0.8 of a radius gives
    // the head's centre. For size 120 at row 720: 478.08 + 24.96 = 503.04.
    const double headY = y + radii[2] * 0.8;
    cairo_move_to(cr, x, headY);
    cairo_line_to(cr, x + size * 0.3, headY + 4);
    cairo_line_to(cr, x, headY + 8);
    cairo_close_path(cr);
    setColor(cr, hex(0xf08a2a));
    cairo_fill(cr);
    cairo_rectangle(cr, x - size * 0.2, headY - radii[2] * 1.6, size * 0.4, size * 0.25);
    cairo_rectangle(cr, x - size * 0.3, headY - radii[2] * 1.6 + size * 0.22, size * 0.6, 6);
    setColor(cr, hex(0x2a2a30));
    cairo_fill(cr);
    // The scarf spans the head's full width. At size 120 and base 720 it covers rows 524.24 to
    // 534.24 and so ends exactly at the foot of the head.
    cairo_rectangle(cr, x - radii[2], baseY - 2 * radii[0] - radii[1] * 1.8 + 2, radii[2] * 2, 10);
    setColor(cr, hex(0xc83a3a));
    cairo_fill(cr);
}

// h is the height of the post alone; the lantern adds 34 and its cap another 14. Callers must
// allow for that when they set a light at the lantern: a post of 200 on row 620 has its glass
// between 386 and 420.
void lampPost(cairo_t* cr, double x, double baseY, double h, bool lit) {
    cairo_rectangle(cr, x - 4, baseY - h, 8, h);
    setColor(cr, hex(0x2a2a30));
    cairo_fill(cr);
    cairo_rectangle(cr, x - 12, baseY - 12, 24, 12);
    cairo_fill(cr);
    // The glow goes down before the glass, so the lantern stays crisp in front of its own halo.
    if (lit) {
        glow(cr, x, baseY - h - 20, 120, hex(0xffd070), 0.45);
    }
    cairo_move_to(cr, x - 16, baseY - h);
    cairo_line_to(cr, x + 16, baseY - h);
    cairo_line_to(cr, x + 10, baseY - h - 34);
    cairo_line_to(cr, x - 10, baseY - h - 34);
    cairo_close_path(cr);
    setColor(cr, lit ? hex(0xffe8a0) : hex(0xc8d0d8));
    cairo_fill(cr);
    cairo_move_to(cr, x - 14, baseY - h - 34);
    cairo_line_to(cr, x, baseY - h - 48);
    cairo_line_to(cr, x + 14, baseY - h - 34);
    cairo_close_path(cr);
    setColor(cr, hex(0x2a2a30));
    cairo_fill(cr);
}

void gull(cairo_t* cr, double x, double y, double size) {
    cairo_set_line_width(cr, size * 0.18);
    // The round cap stays set in the context after this returns, so later strokes in the scene can
    // have round ends too unless the cap is set again.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0x3a3a44), 0.8);
    cairo_move_to(cr, x - size, y);
    cairo_curve_to(cr, x - size * 0.6, y - size * 0.5, x - size * 0.2, y - size * 0.4, x, y);
    cairo_curve_to(cr, x + size * 0.2, y - size * 0.4, x + size * 0.6, y - size * 0.5, x + size, y);
    cairo_stroke(cr);
}

// Builds the ring from eight wedges in alternating red and cream, then outlines its outer edge
// only.
void lifebuoy(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 8; ++i) {
        // cairo_arc joins itself to any current point with a line, so each wedge has to begin with
        // an empty path.
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, i * M_PI / 4, (i + 1) * M_PI / 4);
        // Returns along the inner circle in the opposite direction, which makes the wedge a closed
        // piece of ring. For r 34 the hole has a radius of 18.7.
        cairo_arc_negative(cr, x, y, r * 0.55, (i + 1) * M_PI / 4, i * M_PI / 4);
        cairo_close_path(cr);
        setColor(cr, i % 2 ? hex(0xf4f0e8) : hex(0xe04030));
        cairo_fill(cr);
    }
    ellipse(cr, x, y, r, r);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, hex(0x5a2a20), 0.6);
    cairo_stroke(cr);
}

// The case stands on baseY and its flat top is at baseY - h; stacked cases use that row as their
// own base. The handle rises above it and does not count in h.
void suitcase(cairo_t* cr, double x, double baseY, double w, double h, Rgb c) {
    softShadow(cr, x + w / 2, baseY, w * 0.6, 8, 0.4);
    roundedRect(cr, x, baseY - h, w, h, 8);
    fillLinear(cr, x, 0, x + w, 0, shade(c, 0.2), shade(c, -0.35));
    grainPath(cr, 0.4, 0.6);
    cairo_rectangle(cr, x + 8, baseY - h + 10, w - 16, 6);
    cairo_rectangle(cr, x + 8, baseY - 20, w - 16, 6);
    setColor(cr, hex(0xc8a060));
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0x2a1a12));
    cairo_new_path(cr);
    cairo_arc(cr, x + w / 2, baseY - h, 12, M_PI, 2 * M_PI);
    cairo_stroke(cr);
}

} // namespace

// Paints sky, town and lighthouse, then the sea, then boats and pier. The order does the hiding:
// the sea covers what reaches below row 340, and the pier covers the water. harbourPlaces repeats
// many of these numbers, so the two belong together.
void paintHarbour(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Outdoor, 0.3);
    cairo_t* cr = brush.cr;
    const Mood& mood = brush.mood;
    // A fixed seed gives the same house heights, waves and gulls at each run. Adding or removing a
    // draw from rng shifts everything drawn from it afterwards.
    Rng rng(79);
    Rng looks = brush.vary(79);
    sky(cr, kW, 380, mood.skyTop, mood.skyLow, mood.sunX, std::min(mood.sunY, 300.0), mood.sun);
    // The number of clouds depends on the mood, so they draw from looks; taken from rng, a cloudy
    // sky would change the houses and gulls as well.
    for (int i = 0; i < (mood.clouds ? 9 : 5); ++i) {
        cloud(cr, looks.range(60, 1140), looks.range(50, 150), looks.range(24, 40), 0.8, looks);
    }
    for (int i = 0; i < 6; ++i) {
        house(cr, 20 + i * 90, 340, 80, 70 + rng.range(0, 40),
              mix(hex(0xe8d8c0), hex(0x8ab0c8), rng.next()), hex(0x9a4a3a), false, mood.night, rng);
    }
    // lighthouse on the far breakwater
    cairo_move_to(cr, 900, 340);
    cairo_line_to(cr, 930, 120);
    cairo_line_to(cr, 970, 120);
    cairo_line_to(cr, 1000, 340);
    cairo_close_path(cr);
    fillLinear(cr, 900, 0, 1000, 0, hex(0xf8f4ee), hex(0xb8b0a8));
    cairo_new_path(cr);
    for (double y : {160.0, 240.0, 310.0}) {
        cairo_rectangle(cr, 900, y, 100, 24);
    }
    cairo_save(cr);
    cairo_move_to(cr, 900, 340);
    cairo_line_to(cr, 930, 120);
    cairo_line_to(cr, 970, 120);
    cairo_line_to(cr, 1000, 340);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double y : {160.0, 240.0, 310.0}) {
        cairo_rectangle(cr, 900, y, 100, 24);
    }
    setColor(cr, hex(0xd83a3a));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, 926, 90, 48, 32);
    setColor(cr, hex(0xfff0a0));
    cairo_fill(cr);
    glow(cr, 950, 105, 90, hex(0xfff0a0), 0.4);
    brush.lamp(950, 105, 160, hex(0xfff0a0));
    stones(cr, 700, 330, 500, 20, hex(0x8a8a88), 30, 14, rng);
    // Painted after houses, lighthouse and stones, so their feet end at a clean waterline on row
    // 340, and before the boats that float on it.
    fillVertical(cr, 0, 340, kW, 460, {{0, hex(0x3a7aa8)}, {1, hex(0x1a4a6a)}});
    waves(cr, 0, 345, kW, 455, hex(0xd8f0ff), 420, rng);
    boat(cr, 80, 470, 260, hex(0xd84a3a), rng);
    boat(cr, 560, 420, 180, hex(0x3a6ab8), rng);
    // a steamer on the horizon, buoys and gulls
    cairo_move_to(cr, 700, 330);
    cairo_line_to(cr, 860, 330);
    cairo_line_to(cr, 845, 345);
    cairo_line_to(cr, 712, 345);
    cairo_close_path(cr);
    setColor(cr, hex(0x3a4a5a));
    cairo_fill(cr);
    cairo_rectangle(cr, 740, 310, 70, 20);
    setColor(cr, hex(0xe8e4dc));
    cairo_fill(cr);
    cairo_rectangle(cr, 770, 290, 14, 22);
    setColor(cr, hex(0xc83a2a));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        const double bx = 420 + i * 190, by = 500 + (i % 2) * 40;
        ellipse(cr, bx, by, 14, 16);
        fillLinear(cr, bx - 14, by - 16, bx + 14, by + 16, hex(0xf06a4a), hex(0x8a2a1a));
        cairo_new_path(cr);
        cairo_rectangle(cr, bx - 14, by - 3, 28, 6);
        setColor(cr, hex(0xf4f0e8));
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) {
        gull(cr, rng.range(100, 1100), rng.range(60, 260), rng.range(10, 20));
    }
    boat(cr, 860, 520, 220, hex(0x3a8a5a), rng);
    // the wooden pier in the front, on posts
    for (double px = 20; px < kW; px += 140) {
        cairo_rectangle(cr, px, 560, 22, 240);
        fillLinear(cr, px, 0, px + 22, 0, hex(0x7a5a3a), hex(0x3a2818));
        cairo_new_path(cr);
    }
    // The planks start at row 600 and the edge board at 590, so of the posts, which run from 560
    // to the bottom, only the top 30 rows remain visible.
    planks(cr, 0, 600, kW, 200, 40, false, hex(0x9a7452), rng);
    cairo_rectangle(cr, 0, 590, kW, 14);
    setColor(cr, hex(0x5a3a22));
    cairo_fill(cr);
    // The second crate stands on the first: its base row 620 is 720 less the lower crate's height
    // of 100. Moving the lower one means moving the upper one and its entry in harbourPlaces.
    crate(cr, 760, 720, 130, 100, hex(0xb08a58), 1);
    crate(cr, 800, 620, 90, 70, hex(0xa8804e), 1);
    barrel(cr, 960, 740, 90, 120, hex(0x8a5a32));
    barrel(cr, 1080, 740, 90, 120, hex(0x7a4a2a));
    // coiled rope and a fishing net
    for (int r = 0; r < 5; ++r) {
        // Five turns shrink from 70 by 24 to 26 by 8 and darken inwards, which gives the coil its
        // depth. The front arc near the end of this function retraces the outermost turn.
        ellipse(cr, 200, 700, 70 - r * 11, 24 - r * 4);
        cairo_set_line_width(cr, 7);
        setColor(cr, shade(hex(0xc8a870), -0.1 * r));
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 1.5);
    setColor(cr, hex(0x3a3a2a), 0.7);
    // Fifteen strands lean right and fifteen lean left, crossing to form the mesh. They are
    // gathered into one path and stroked once, so the crossings do not darken under the partly
    // clear colour.
    for (double t = 0; t < 200; t += 14) {
        cairo_move_to(cr, 360 + t, 630);
        cairo_line_to(cr, 360 + t + 60, 760);
        cairo_move_to(cr, 560 - t, 630);
        cairo_line_to(cr, 500 - t, 760);
    }
    cairo_stroke(cr);
    // buckets, floats and tackle left along the front boards
    clutter(cr, 720, 796, 180, 1.0, looks);
    clutter(cr, 1010, 796, 180, 1.0, looks);
    lampPost(cr, 680, 620, 200, mood.night);
    // The post's glass follows the mood, but this light is given to the brush by day as well as by
    // night. Row 400 falls inside the glass, which spans 386 to 420.
    brush.lamp(680, 400, 140, hex(0xffd070));
    // a rack where nets and floats are hung to dry
    for (double px : {330.0, 556.0}) {
        cairo_rectangle(cr, px, 500, 10, 100);
        fillLinear(cr, px, 0, px + 10, 0, hex(0x8a6a4a), hex(0x3a2818));
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, 324, 492, 248, 10);
    fillLinear(cr, 0, 492, 0, 502, hex(0xa88a62), hex(0x4a3420));
    cairo_new_path(cr);
    for (double hx : {372.0, 420.0, 468.0, 516.0}) {
        cairo_move_to(cr, hx, 500);
        cairo_line_to(cr, hx, 508);
        // Running the arc backwards from pi to 0 goes through the bottom, so the hook is a cup
        // open at the top. Its lowest point is 4 right of hx on row 512, the very point
        // harbourPlaces gives to hookAt.
        cairo_arc_negative(cr, hx + 4, 508, 4, M_PI, 0);
        cairo_set_line_width(cr, 2.5);
        setColor(cr, hex(0x2a2a2a));
        cairo_stroke(cr);
    }
    for (double px : {20.0, 300.0, 580.0}) {
        cairo_rectangle(cr, px, 520, 26, 90);
        fillLinear(cr, px, 0, px + 26, 0, hex(0x8a6a4a), hex(0x3a2818));
        cairo_new_path(cr);
    }
    // The ring hangs on the middle post, whose span of 300 to 326 has its centre at 313.
    lifebuoy(cr, 313, 560, 34);
    // crates of fish and a lobster pot
    for (int i = 0; i < 2; ++i) {
        const double cx = 40 + i * 150;
        crate(cr, cx, 790, 130, 60, hex(0x9a8058), 1);
        for (int f = 0; f < 5; ++f) {
            ellipse(cr, cx + 20 + f * 22, 730, 14, 6);
            fillLinear(cr, cx, 722, cx, 738, hex(0xd8e0e8), hex(0x6a7a8a));
            cairo_new_path(cr);
        }
    }
    cairo_move_to(cr, 560, 780);
    cairo_curve_to(cr, 560, 700, 700, 700, 700, 780);
    cairo_close_path(cr);
    setColor(cr, hex(0x8a6a3a), 0.3);
    // Keeps the pot's outline as the current path so the same shape can be stroked after its faint
    // fill.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x6a4a2a));
    cairo_stroke(cr);
    // the lobster pot's bars stand before whatever lies inside it
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x6a4a2a));
    // Six bars from 580 to 680 are left as an open path for the brush call below, which takes the
    // place of cairo_stroke; the width and colour must therefore be set before it.
    for (double t = 580; t < 700; t += 20) {
        cairo_move_to(cr, t, 780);
        cairo_line_to(cr, t, 725);
    }
    brush.coverStroke();
    // the coil's front turn lies over things dropped into it
    cairo_set_line_width(cr, 7);
    setColor(cr, hex(0xc8a870));
    // The scale turns a unit arc into the outer turn's 70 by 24 ellipse. Restoring before the
    // stroke matters: the path keeps its shape, while the pen of 7 stays round and even instead of
    // being stretched with it.
    cairo_save(cr);
    cairo_translate(cr, 200, 700);
    cairo_scale(cr, 70, 24);
    cairo_arc(cr, 0, 0, 1, 0.2 * M_PI, 0.55 * M_PI);
    cairo_restore(cr);
    brush.coverStroke();
    if (!mood.night) {
        lightShaft(cr, 900, 0, 200, 400, 800, -500, 0.08);
    }
    vignette(cr, kW, kH, 0.45);
    // Comes last in each painter, after the vignette and the cover pieces.
    brush.finish();
}

namespace {

// stall: x, ground row, width
constexpr double kMarketStalls[3][3] = {{60, 620, 300}, {460, 590, 280}, {840, 640, 320}};
// Shared by paintMarket and marketPlaces, like the stall table, so a crate and the surface on top
// of it move together.
constexpr double kMarketCrateX[4] = {300, 480, 660, 840};
constexpr double kMarketCrateBase = 776;

} // namespace

// Paints the row of houses, the square and the stalls, then adds hooks, signs and lights. Stalls
// and crates come from the shared tables; barrels, baskets and clutter have their positions
// written out and must be matched by hand in marketPlaces.
void paintMarket(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Outdoor, 0.4);
    cairo_t* cr = brush.cr;
    const Mood& mood = brush.mood;
    Rng rng(83);
    Rng looks = brush.vary(83);
    sky(cr, kW, 440, mood.skyTop, mood.skyLow, mood.sunX, std::min(mood.sunY, 200.0), mood.sun);
    const Rgb walls[] = {hex(0xe8c8a0), hex(0xd89a7a), hex(0xf0e0b8), hex(0xc8b098)};
    for (int i = 0; i < 5; ++i) {
        // Houses are 230 wide at steps of 250, starting 20 left of the picture, so gaps of 20 stay
        // open between them. The fifth one takes the first wall colour again through i % 4.
        house(cr, i * 250 - 20, 440, 230, 260 + rng.range(0, 60), walls[i % 4], hex(0x8a3a2a),
              false, mood.night, rng);
    }
    bunting(cr, 0, 120, kW, 140, 90);
    // cobbled square
    fillVertical(cr, 0, 440, kW, 360, {{0, hex(0xa89a88)}, {1, hex(0x7a6a5a)}});
    for (double y = 450; y < kH; y += 22) {
        // Staggers the rows. Starting at 450 and stepping 22, y % 44 alternates between 10 and 32,
        // so rows begin at -5 and -16 in turn. Starting left of the picture avoids a bare strip at
        // the edge.
        for (double x = -(static_cast<int>(y) % 44) / 2.0; x < kW; x += 36) {
            roundedRect(cr, x + 2, y + 2, 32, 18, 7);
            setColor(cr, shade(hex(0xa89a88), rng.range(-0.2, 0.12)));
            cairo_fill(cr);
        }
    }
    grain(cr, 0, 440, kW, 360, 0.5, 0.8);
    const Rgb awnings[] = {hex(0xd83a3a), hex(0x3a7ac8), hex(0x4aa05a)};
    for (int i = 0; i < 3; ++i) {
        // The stalls draw from looks, so the kinds of produce can vary without shifting the plants
        // and flowers that take from rng afterwards.
        stall(cr, kMarketStalls[i][0], kMarketStalls[i][1], kMarketStalls[i][2], awnings[i], looks);
    }
    for (double x : kMarketCrateX) {
        crate(cr, x, kMarketCrateBase, 110, 80, hex(0xb08a58), 1);
    }
    barrel(cr, 420, 700, 80, 110, hex(0x8a5a32));
    barrel(cr, 790, 720, 80, 110, hex(0x7a4a2a));
    // woven baskets of produce
    for (double bx : {140.0, 660.0, 1080.0}) {
        softShadow(cr, bx, 770, 70, 10, 0.4);
        cairo_move_to(cr, bx - 60, 720);
        cairo_line_to(cr, bx + 60, 720);
        cairo_line_to(cr, bx + 48, 770);
        cairo_line_to(cr, bx - 48, 770);
        cairo_close_path(cr);
        fillLinear(cr, bx - 60, 0, bx + 60, 0, hex(0xd8b070), hex(0x8a6a3a));
        grainPath(cr, 0.8, 0.3);
        const Rgb fruit = looks.next() < 0.5 ? hex(0xf8c050) : hex(0xd83a2a);
        for (int i = 0; i < 8; ++i) {
            const double fx = bx - 45 + i * 13, fy = 714 - (i % 2) * 8;
            ellipse(cr, fx, fy, 11, 11);
            fillLinear(cr, fx - 11, fy - 11, fx + 11, fy + 11, shade(fruit, 0.2),
                       shade(fruit, -0.4));
            cairo_new_path(cr);
        }
        // the basket's rim in front of what lies in it
        cairo_rectangle(cr, bx - 62, 718, 124, 9);
        fillLinear(cr, 0, 718, 0, 727, hex(0xe0c080), hex(0x8a6a3a));
        // The rim covers rows 718 to 727, while the basket's zone in marketPlaces reaches from 676
        // to 724, so its lowest part falls behind the rim. coverFill uses the rectangle still
        // current after the gradient.
        brush.coverFill();
    }
    pottedPlant(cr, 1160, 450, 90, hex(0xb8643a), hex(0x4a8a3a), 1, rng);
    for (double px : {240.0, 730.0, 990.0}) {
        pottedPlant(cr, px, 440, 70, hex(0xc8744a), hex(0x5a9a42), 1, rng);
        for (int i = 0; i < 5; ++i) {
            flower(cr, px + rng.range(-25, 25), 440 - rng.range(40, 70), 6, hex(0xe84a6a));
        }
    }
    // These three calls repeat the stalls' own numbers, 10 in from each side: 60 and 300 become 70
    // and 280. They do not follow kMarketStalls, so edit them with it.
    clutter(cr, 70, 620, 280, 1.0, looks);
    clutter(cr, 470, 590, 260, 1.0, looks);
    clutter(cr, 850, 640, 300, 1.0, looks);
    // hooks under the awnings, where the traders hang their wares
    for (const auto& s : kMarketStalls) {
        for (int i = 0; i < 3; ++i) {
            // Puts hooks at a quarter, half and three quarters of the stall's width. The first
            // stall gives x 135, 210 and 285 on row 376. The arc below adds 4 to both, which is
            // where marketPlaces hangs things.
            const double hx = s[0] + s[2] * (i + 1) / 4.0, hy = s[1] - 300 + 56;
            cairo_move_to(cr, hx, hy - 6);
            cairo_line_to(cr, hx, hy);
            cairo_arc_negative(cr, hx + 4, hy, 4, M_PI, 0);
            cairo_set_line_width(cr, 2.5);
            setColor(cr, hex(0x2a2a2a));
            cairo_stroke(cr);
        }
    }
    // shop signs hanging from the facades
    for (double sx : {150.0, 620.0, 1070.0}) {
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0x2a2a2a));
        cairo_move_to(cr, sx - 40, 250);
        cairo_line_to(cr, sx + 40, 250);
        cairo_stroke(cr);
        roundedRect(cr, sx - 34, 258, 68, 44, 6);
        fillLinear(cr, sx - 34, 258, sx + 34, 302, hex(0xe8c870), hex(0x8a5a20));
        cairo_new_path(cr);
        ellipse(cr, sx, 280, 12, 12);
        setColor(cr, hex(0x7a2a1a));
        cairo_fill(cr);
    }
    lampPost(cr, 400, 460, 220, mood.night);
    brush.lamp(400, 220, 160, hex(0xffd070));
    for (const auto& s : kMarketStalls) {
        brush.lamp(s[0] + s[2] / 2, s[1] - 200, 150, hex(0xffb060));
    }
    if (!mood.night) {
        lightShaft(cr, 900, 0, 240, 500, 800, -500, 0.1);
    }
    // Passes the scene's own list of places back into the painting, so edits to marketPlaces can
    // change the picture too. It has to come before brush.finish.
    coverFront(brush, marketPlaces(), FrontPiece::Leaves, brush.leaf(hex(0x5a8a3a)), 309);
    vignette(cr, kW, kH, 0.4);
    brush.finish();
}

// Layers far hills, a line of pines, nearer hills, houses and the snowy foreground. House windows
// and lamp post are lit whatever the mood. The fence, snowman and sledge bound the open snow that
// winterVillagePlaces lists.
void paintWinterVillage(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Outdoor, 0.1);
    cairo_t* cr = brush.cr;
    const Mood& mood = brush.mood;
    Rng rng(89);
    Rng looks = brush.vary(89);
    sky(cr, kW, 420, mood.skyTop, mix(mood.skyLow, hex(0xd8c8d8), 0.4), mood.sunX,
        std::min(mood.sunY, 280.0), mood.sun);
    hills(cr, kW, 300, 40, 460, hex(0xe0e8f4), hex(0xb8c8e0), rng);
    for (int i = 0; i < 16; ++i) {
        pine(cr, i * 80 + rng.range(-20, 20), 330 + rng.range(0, 30), rng.range(90, 140),
             hex(0x3a5a4a), true, rng);
    }
    // The nearer hills run down to the bottom of the picture and cover the feet of the pines,
    // which would otherwise stand on nothing.
    hills(cr, kW, 420, 16, kH, hex(0xf4f8ff), hex(0xc0d0e8), rng);
    house(cr, 120, 470, 200, 160, hex(0xb85a3a), hex(0x5a3a2a), true, true, rng);
    house(cr, 480, 440, 160, 130, hex(0xe8d0a0), hex(0x4a4a5a), true, true, rng);
    house(cr, 820, 480, 240, 180, hex(0x7a9ab8), hex(0x5a3a2a), true, true, rng);
    // snow drifts and footprints in the front
    for (int i = 0; i < 6; ++i) {
        ellipse(cr, rng.range(0, kW), rng.range(560, 760), rng.range(120, 220), rng.range(30, 50));
        fillLinear(cr, 0, 520, 0, 800, hex(0xffffff), hex(0xc8d8ee));
        cairo_new_path(cr);
    }
    // the snow's crust: lumps, hollows and tracks, so it never lies blank
    grain(cr, 0, 440, kW, 360, 0.7, 0.5);
    for (int i = 0; i < 220; ++i) {
        const double x = rng.range(0, kW), y = rng.range(480, 798), w = rng.range(5, 16);
        // Each lump is a bluish ellipse with a smaller white one set one pixel left and two up, so
        // a thin shadow shows along its lower right.
        ellipse(cr, x, y + 2, w, w * 0.25);
        setColor(cr, hex(0x8aa0c8), 0.35);
        cairo_fill(cr);
        ellipse(cr, x - 1, y, w * 0.8, w * 0.2);
        setColor(cr, hex(0xffffff), 0.8);
        cairo_fill(cr);
    }
    for (int i = 0; i < 30; ++i) {
        const double x = rng.range(100, 1100), y = rng.range(540, 790);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-6, 6), y - rng.range(8, 18));
        cairo_set_line_width(cr, 1.5);
        setColor(cr, hex(0x6a5a3a), 0.8);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 14; ++i) {
        // Fourteen prints climb from (560, 780) towards the right-hand house and end at (960,
        // 554). Odd ones are moved by 10 and 8, which splits the line into left and right feet.
        ellipse(cr, 560 + i * 30 + (i % 2) * 10, 780 - i * 18 + (i % 2) * 8, 7, 4);
        setColor(cr, hex(0x9ab0d0), 0.7);
        cairo_fill(cr);
    }
    pine(cr, 1120, 760, 380, hex(0x2a4a3a), true, rng);
    pine(cr, 40, 790, 300, hex(0x2a4a3a), true, rng);
    for (double x = 120; x < 420; x += 28) {
        cairo_rectangle(cr, x, 560, 14, 70);
        fillLinear(cr, x, 0, x + 14, 0, hex(0x8a5a3a), hex(0x4a2a1a));
        cairo_new_path(cr);
        ellipse(cr, x + 7, 560, 10, 5);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
    }
    snowman(cr, 400, 720, 120);
    // a woodpile by the blue house and wreaths on the doors
    for (int r = 0; r < 3; ++r) {
        // Rows of five, four and three logs. Each row starts half a log further right and sits 20
        // higher, less than the log's 22, so the logs nest. The top row's upper edge is 390 - 11 =
        // 379.
        for (int i = 0; i < 5 - r; ++i) {
            const double lx = 660 + i * 22 + r * 11, ly = 430 - r * 20;
            ellipse(cr, lx, ly, 11, 11);
            fillLinear(cr, lx - 11, ly - 11, lx + 11, ly + 11, hex(0xd8b080), hex(0x7a5030));
            cairo_new_path(cr);
        }
    }
    // The snow begins at row 376 and overlaps the top logs by 5. winterVillagePlaces puts the
    // woodpile surface on that same row.
    cairo_rectangle(cr, 650, 376, 120, 8);
    setColor(cr, hex(0xffffff));
    cairo_fill(cr);
    for (double wx : {220.0, 560.0, 940.0}) {
        ellipse(cr, wx, 440 - (wx == 560.0 ? -0 : 0), 13, 13);
        cairo_set_line_width(cr, 7);
        setColor(cr, hex(0x2a6a3a));
        cairo_stroke(cr);
    }

    lampPost(cr, 720, 640, 220, true);
    brush.lamp(720, 400, 180, hex(0xffd070));
    // These are the middles of the three houses, such as 120 + 200 / 2 = 220; a house that moves
    // has to take its light and wreath along.
    for (double hx : {220.0, 560.0, 940.0}) {
        brush.lamp(hx, 400, 120, hex(0xffc060));
    }
    crate(cr, 900, 700, 110, 80, hex(0xa8804e), -1);
    barrel(cr, 1010, 700, 70, 90, hex(0x7a4a2a));
    // a sledge
    roundedRect(cr, 500, 690, 160, 22, 6);
    fillLinear(cr, 0, 690, 0, 712, hex(0xc8402a), hex(0x7a1a12));
    cairo_new_path(cr);
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0x3a3a3a));
    cairo_move_to(cr, 490, 726);
    cairo_line_to(cr, 660, 726);
    cairo_curve_to(cr, 680, 726, 680, 706, 668, 700);
    cairo_stroke(cr);
    // drifts heaped before a few of the resting spots
    for (auto [x, y, rx] :
         {std::array<double, 3>{300, 586, 26}, {700, 792, 34}, {1000, 742, 28}, {160, 692, 30}}) {
        // These drifts have fixed positions because they must meet fixed places: the one at (700,
        // 792) lies on the front row of snow and the one at (160, 692) just below the row at 690.
        // Drawing them at random would lose that.
        ellipse(cr, x, y, rx, 11);
        fillLinear(cr, 0, y - 11, 0, y + 11, hex(0xffffff), hex(0xd0dcee));
        brush.coverFill();
    }
    // A cloudy mood gives 420 flakes; otherwise the count is 160 plus a draw below 120, so at most
    // 279. The extra draw happens only in the second case. Painted late, the flakes fall in front
    // of houses and props.
    const int flakes = mood.clouds ? 420 : 160 + looks.below(120);
    for (int i = 0; i < flakes; ++i) {
        const double r = looks.range(1, 3.5);
        ellipse(cr, looks.range(0, kW), looks.range(0, kH), r, r);
        setColor(cr, {1, 1, 1}, looks.range(0.5, 0.9));
        cairo_fill(cr);
    }
    vignette(cr, kW, kH, 0.5);
    brush.finish();
}

namespace {

// Each ledge starts 2 pixels inside a carriage window; the windows begin at 40 and repeat every
// 150. The windows at 340 and 790 are left out, since doors are painted over them.
constexpr double kTrainLedgeX[5] = {42, 192, 492, 642, 942};
// Heights of the six cases standing on row 760, shared with stationPlaces, which gets their tops
// from them: 760 - 80 = 680 for the first.
constexpr double kCaseHeights[6] = {80, 64, 96, 72, 88, 60};

} // namespace

// Works from the back wall and glazed roof through the train to the platform and its luggage. The
// train hides the bricks behind it, the platform covers the floor, and the trolley is painted over
// the right-hand bench. Fixed furniture and the entries in stationPlaces must agree.
void paintStation(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Indoor, 0.5);
    cairo_t* cr = brush.cr;
    const Mood& mood = brush.mood;
    Rng rng(97);
    Rng looks = brush.vary(97);
    bricks(cr, 0, 0, kW, 520, 60, 26, hex(0x9a5a42), hex(0x6a5a50), rng);
    // the glazed arch of the hall roof
    cairo_move_to(cr, 0, 300);
    // The curve joins the picture's top corners to enclose what lies above the arch, so this fills
    // the spandrels and not the opening. At its middle it reaches row 300 / 4 - 60 * 3 / 4 = 30.
    cairo_curve_to(cr, 0, -60, kW, -60, kW, 300);
    cairo_line_to(cr, kW, 0);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    setColor(cr, hex(0x3a3a40));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_move_to(cr, 40, 300);
    cairo_curve_to(cr, 40, -20, kW - 40, -20, kW - 40, 300);
    cairo_close_path(cr);
    // Limits the sky and glazing bars to the inner arch, so the bars can be drawn as plain
    // straight lines across it. The matching cairo_restore has to come before the train, or the
    // train would be cut off at row 300.
    cairo_clip(cr);
    // The sky in the glass takes the mood's colours, so the hall shows the time of day although
    // the scene is indoors.
    fillVertical(cr, 0, 0, kW, 300, {{0, mood.skyTop}, {1, mood.skyLow}});
    cairo_set_line_width(cr, 6);
    setColor(cr, hex(0x3a3a40));
    for (double x = 40; x < kW; x += 80) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 300);
    }
    for (double y = 40; y < 300; y += 60) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // a waiting train
    cairo_rectangle(cr, 0, 300, kW, 240);
    fillLinear(cr, 0, 300, 0, 540, hex(0x2a5a3a), hex(0x1a3a22));
    grainPath(cr, 0.3, 1);
    for (double x = 40; x < kW; x += 150) {
        roundedRect(cr, x, 340, 110, 90, 8);
        fillLinear(cr, x, 340, x + 110, 430, hex(0xf0e0b0), hex(0xc8a060));
        cairo_new_path(cr);
        brush.lamp(x + 55, 385, 70, hex(0xffd890));
        // the compartment inside: a luggage rack, seat backs and tied curtains
        cairo_rectangle(cr, x + 8, 352, 94, 3);
        setColor(cr, hex(0x5a4a3a), 0.8);
        cairo_fill(cr);
        roundedRect(cr, x + 14, 392, 36, 40, 6);
        roundedRect(cr, x + 60, 392, 36, 40, 6);
        fillLinear(cr, 0, 392, 0, 432, hex(0x7a3a2a), hex(0x4a2018));
        cairo_new_path(cr);
        // The curtains are 12 wide and sit 4 in from each side of the 110 wide window.
        for (double cx : {x + 4, x + 94}) {
            cairo_rectangle(cr, cx, 344, 12, 80);
            fillLinear(cr, cx, 0, cx + 12, 0, hex(0xa83a3a), hex(0x6a1a1a));
            cairo_new_path(cr);
        }
    }
    // window ledges inside the carriages
    for (double x : kTrainLedgeX) {
        cairo_rectangle(cr, x, 426, 106, 8);
        fillLinear(cr, 0, 426, 0, 434, hex(0xa87a4a), hex(0x4a3020));
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, 0, 450, kW, 12);
    setColor(cr, hex(0xd8b050));
    cairo_fill(cr);
    // carriage joints, doors and the curved roof line
    for (double x = 0; x < kW; x += 450) {
        // Joints and doors repeat every 450. In the third round they start at 1330 and 1260,
        // beyond the right edge, so two of each are seen.
        cairo_rectangle(cr, x + 430, 300, 20, 240);
        setColor(cr, hex(0x1a1a1a));
        cairo_fill(cr);
        roundedRect(cr, x + 360, 330, 60, 200, 6);
        fillLinear(cr, x + 360, 0, x + 420, 0, hex(0x3a6a4a), hex(0x1a3a22));
        cairo_new_path(cr);
        ellipse(cr, x + 410, 440, 4, 4);
        setColor(cr, hex(0xd8b050));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 296, kW, 10);
    setColor(cr, hex(0x1a2a1a));
    cairo_fill(cr);
    fillVertical(cr, 0, 540, kW, 260, {{0, hex(0xb8b0a0)}, {1, hex(0x8a8070)}});
    tiles(cr, 0, 560, kW, 240, 80, hex(0xb8b0a0), hex(0xa09888), rng);
    // The yellow edge runs from 540 to 562 and is laid after the tiles, which start at 560, so it
    // covers the seam between train and floor.
    cairo_rectangle(cr, 0, 540, kW, 22);
    setColor(cr, hex(0xe8d060));
    cairo_fill(cr);
    // the hanging clock
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x2a2a2a));
    cairo_move_to(cr, 600, 0);
    cairo_line_to(cr, 600, 150);
    cairo_stroke(cr);
    ellipse(cr, 600, 200, 56, 56);
    setColor(cr, hex(0x2a2a30));
    cairo_fill(cr);
    ellipse(cr, 600, 200, 46, 46);
    setColor(cr, hex(0xf8f4e8));
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    setColor(cr, hex(0x1a1a1a));
    cairo_move_to(cr, 600, 200);
    cairo_line_to(cr, 600, 166);
    cairo_move_to(cr, 600, 200);
    cairo_line_to(cr, 626, 212);
    cairo_stroke(cr);
    // benches, luggage and lamps on the platform
    for (double bx : {80.0, 860.0}) {
        softShadow(cr, bx + 120, 690, 140, 12, 0.4);
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, bx, 600 + i * 18, 240, 12);
            fillLinear(cr, 0, 600 + i * 18, 0, 612 + i * 18, hex(0xa87a4a), hex(0x5a3a22));
            cairo_new_path(cr);
        }
        // The seat's upper edge, row 654, is the surface given for both benches in stationPlaces.
        cairo_rectangle(cr, bx - 4, 654, 248, 12);
        setColor(cr, hex(0x8a5a32));
        cairo_fill(cr);
        for (double lx : {bx + 10, bx + 220}) {
            cairo_rectangle(cr, lx, 600, 10, 90);
            setColor(cr, hex(0x2a2a30));
            cairo_fill(cr);
        }
    }
    // a luggage trolley with a stack of cases
    softShadow(cr, 1000, 770, 130, 12, 0.45);
    cairo_rectangle(cr, 880, 730, 240, 14);
    setColor(cr, hex(0x5a5a60));
    cairo_fill(cr);
    for (double wx : {900.0, 1100.0}) {
        ellipse(cr, wx, 760, 16, 16);
        setColor(cr, hex(0x2a2a2a));
        cairo_fill(cr);
    }
    // The lower cases come first and the upper two stand on their tops: 730 - 60 = 670 and 730 -
    // 70 = 660. Changing a height here means changing the base above it and the surface rows 620
    // and 616 in stationPlaces.
    suitcase(cr, 890, 730, 110, 60, hex(0x7a3a2a));
    suitcase(cr, 1000, 730, 110, 70, hex(0x3a5a6a));
    suitcase(cr, 910, 670, 90, 50, hex(0x8a6a3a));
    suitcase(cr, 1010, 660, 80, 44, hex(0x5a3a5a));
    clutter(cr, 90, 600, 220, 0.9, looks);
    clutter(cr, 870, 600, 220, 0.9, looks);
    const Rgb cases[] = {hex(0x8a3a2a), hex(0x3a4a6a), hex(0x6a5a3a), hex(0x2a5a4a)};
    for (int i = 0; i < 6; ++i) {
        // Cases are 64 wide at steps of 70, which leaves 6 between them. They hold the floor from
        // 400 to 814, and the open rows in stationPlaces stop at 396 for that reason.
        const double sx = 400 + i * 70, h = kCaseHeights[i];
        softShadow(cr, sx + 30, 760, 40, 8, 0.4);
        roundedRect(cr, sx, 760 - h, 64, h, 8);
        const Rgb c = cases[i % 4];
        fillLinear(cr, sx, 0, sx + 64, 0, shade(c, 0.2), shade(c, -0.35));
        cairo_new_path(cr);
        cairo_rectangle(cr, sx + 8, 760 - h + 10, 48, 6);
        cairo_rectangle(cr, sx + 8, 760 - 20, 48, 6);
        setColor(cr, hex(0xc8a060));
        cairo_fill(cr);
        cairo_set_line_width(cr, 5);
        setColor(cr, hex(0x2a1a12));
        cairo_arc(cr, sx + 32, 760 - h, 12, M_PI, 2 * M_PI);
        cairo_stroke(cr);
    }
    lampPost(cr, 360, 600, 240, true);
    lampPost(cr, 800, 600, 240, true);
    for (double lx : {360.0, 800.0}) {
        brush.lamp(lx, 330, 160, hex(0xffd070));
        // a bracket with a hook on each side of the post
        for (double side : {-1.0, 1.0}) {
            // The arm reaches 22 to the side and its tip drops to row 460; the hook places lie 2
            // below, at x 338, 382, 778 and 822.
            cairo_move_to(cr, lx, 452);
            cairo_line_to(cr, lx + side * 22, 452);
            cairo_line_to(cr, lx + side * 22, 460);
            cairo_set_line_width(cr, 3);
            setColor(cr, hex(0x2a2a30));
            cairo_stroke(cr);
        }
    }
    // pigeons strutting about; two of them stand before resting spots
    for (int i = 0; i < 4; ++i) {
        // These birds wander with looks and are painted straight into the scene. The next two have
        // fixed spots because they go through the cover call, before known places.
        const double px = looks.range(60, 860), py = looks.range(720, 790);
        ellipse(cr, px, py, 14, 9);
        ellipse(cr, px + 12, py - 8, 6, 6);
        fillLinear(cr, px - 14, py - 14, px + 18, py + 9, hex(0xb8bcc8), hex(0x5a5e6a));
        cairo_new_path(cr);
    }
    for (auto [px, py] : {std::array<double, 2>{300, 702}, {700, 792}}) {
        ellipse(cr, px, py - 4, 14, 9);
        ellipse(cr, px + 12, py - 12, 6, 6);
        fillLinear(cr, px - 14, py - 18, px + 18, py + 5, hex(0xb8bcc8), hex(0x5a5e6a));
        brush.coverFill();
    }
    if (!mood.night) {
        lightShaft(cr, 200, 0, 160, 400, 800, 300, 0.12);
    }
    // As in the market, the scene's own places go back into the painting, so stationPlaces affects
    // the picture as well as what its callers receive.
    coverFront(brush, stationPlaces(), FrontPiece::Books, hex(0x8a6a44), 301);
    vignette(cr, kW, kH, 0.5);
    brush.finish();
}

// The fixed entries come from painted props. Both barrels are centred on their x and give 42 to
// each side, while the upper crate starts at its x and gives 4 to 86. Crate surfaces lie 6 above
// the painted box, barrel surfaces 2 below the nominal top.
std::vector<Place> harbourPlaces() {
    std::vector<Place> places = {
        surfaceAt(804, 886, 544, 0.84, "crate"),
        surfaceAt(918, 1002, 622, 0.88, "barrel 1"),
        surfaceAt(1038, 1122, 622, 0.88, "barrel 2"),
        zoneAt(44, 694, 316, 736, 0.95, "among the fish"),
        zoneAt(140, 672, 262, 716, 0.92, "in the rope coil"),
        zoneAt(576, 718, 690, 780, 0.96, "in the lobster pot"),
    };
    // the pier's open boards, clear of the crates, barrels and fish boxes standing nearer
    for (auto [x0, x1, y] :
         {std::array<double, 3>{330, 750, 640}, {330, 750, 690}, {330, 556, 740}, {330, kW, 792}}) {
        // The number is the list's length before the push, so the pier rows get 6 to 9. A fixed
        // entry added above renumbers them.
        places.push_back(surfaceAt(x0, x1, y, groundDepth(y, 560, 0.8),
                                   numbered("pier", static_cast<int>(places.size()))));
    }
    int n = 1;
    for (double hx : {372.0, 420.0, 468.0, 516.0}) {
        places.push_back(hookAt(hx + 4, 512, 0.84, numbered("net rack hook", n++)));
    }
    return places;
}

// Adds produce zone, ground row and hooks stall by stall from the shared table, then crates,
// barrels, baskets and the square. Everything belonging to one stall has the same depth, worked
// out from its ground row.
std::vector<Place> marketPlaces() {
    std::vector<Place> places;
    int n = 1;
    for (const auto& s : kMarketStalls) {
        const double depth = groundDepth(s[1], 440, 0.7);
        // The zone spans 124 to 186 above the ground. It starts just below the counter's top edge
        // at 130 and takes in most of the fruit heap, whose centres lie 162 to 178 up.
        places.push_back(zoneAt(s[0] + 10, s[1] - 186, s[0] + s[2] - 10, s[1] - 124, depth,
                                numbered("among the produce", n)));
        places.push_back(surfaceAt(s[0], s[0] + s[2], s[1], depth, numbered("before stall", n)));
        for (int i = 0; i < 3; ++i) {
            // The stall number fills the tens and the hook number the units, so the numbers stay
            // distinct: 10 to 12, 20 to 22 and 30 to 32.
            places.push_back(hookAt(s[0] + s[2] * (i + 1) / 4.0 + 4, s[1] - 300 + 60, depth,
                                    numbered("awning hook", n * 10 + i)));
        }
        ++n;
    }
    n = 1;
    for (double x : kMarketCrateX) {
        // The crates are 80 high, and the surface lies 6 above that, on row 690. It stays 4 clear
        // of each side of the 110 wide crate.
        places.push_back(
            surfaceAt(x + 4, x + 106, kMarketCrateBase - 86, 0.95, numbered("crate", n++)));
    }
    places.push_back(surfaceAt(384, 456, 592, 0.85, "barrel 1"));
    places.push_back(surfaceAt(754, 826, 612, 0.86, "barrel 2"));
    n = 1;
    for (double bx : {140.0, 660.0, 1080.0}) {
        places.push_back(zoneAt(bx - 54, 676, bx + 54, 724, 0.96, numbered("in the basket", n++)));
    }
    groundBands(places, "square", 0, kW, 792, 792, 50, 440, 0.7);
    return places;
}

// Fixed surfaces come first, then rows of open snow whose ends are cut to fit the props. The row
// from 140 to 330 stops before the snowman's left side at 340, and the one from 700 to 890 lies
// between sledge and crate.
std::vector<Place> winterVillagePlaces() {
    std::vector<Place> places = {
        surfaceAt(652, 768, 376, 0.72, "woodpile"),
        surfaceAt(904, 1006, 614, 0.9, "crate"),
        surfaceAt(978, 1042, 612, 0.9, "barrel"),
        surfaceAt(504, 656, 690, 0.94, "sledge"),
    };
    // open snow, clear of the fence, the sledge, the snowman and the pines standing nearer
    for (auto [x0, x1, y] : {std::array<double, 3>{430, 1000, 530},
                             {430, 1000, 580},
                             {100, 890, 636},
                             {140, 330, 690},
                             {700, 890, 690},
                             {140, 1000, 760},
                             {140, kW, 792}}) {
        places.push_back(surfaceAt(x0, x1, y, groundDepth(y, 420, 0.68),
                                   numbered("snow", static_cast<int>(places.size()))));
    }
    return places;
}

// Combines bare numbers for benches and stacked suitcases with the shared tables for ledges and
// standing cases. Platform rows come last because their numbers follow the length of the list,
// beginning at 19.
std::vector<Place> stationPlaces() {
    std::vector<Place> places = {
        surfaceAt(80, 320, 654, 0.88, "bench 1"),
        surfaceAt(860, 1100, 654, 0.88, "bench 2"),
        surfaceAt(914, 996, 620, 0.9, "suitcase 1"),
        surfaceAt(1012, 1088, 616, 0.9, "suitcase 2"),
    };
    int n = 1;
    for (double x : kTrainLedgeX) {
        places.push_back(surfaceAt(x + 2, x + 104, 426, 0.72, numbered("window ledge", n++)));
    }
    for (int i = 0; i < 6; ++i) {
        // Takes 2 off each side of the 64 wide case, so the first spans 402 to 462. The step of 70
        // is repeated from paintStation and has to stay the same there.
        places.push_back(surfaceAt(402 + i * 70, 462 + i * 70, 760 - kCaseHeights[i], 0.94,
                                   numbered("case", i + 1)));
    }
    n = 1;
    for (double lx : {360.0, 800.0}) {
        for (double side : {-1.0, 1.0}) {
            places.push_back(hookAt(lx + side * 22, 462, 0.86, numbered("lamp hook", n++)));
        }
    }
    // open platform, clear of the benches, cases and trolley standing nearer
    for (auto [x0, x1, y] :
         {std::array<double, 3>{372, 788, 598}, {0, 396, 704}, {0, 396, 748}, {0, kW, 792}}) {
        // The back row runs from 372 to 788, exactly between the feet of the two lamp posts, which
        // reach 12 to each side of 360 and 800. Depth is measured from row 540, where the platform
        // begins.
        places.push_back(surfaceAt(x0, x1, y, groundDepth(y, 540, 0.8),
                                   numbered("platform", static_cast<int>(places.size()))));
    }
    return places;
}

} // namespace art
