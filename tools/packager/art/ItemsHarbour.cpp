// Things of the shore and the quay: rope, floats, boats' gear and sea creatures.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

// Shared by the coil tiers, the loose rope end and the ring on the net float, so one edit here
// recolours them together.
const Rgb kRope = hex(0xcaa468);
// Holds the same value as kBrass in ItemsHome.cpp, but each constant is local to its own file, so
// a change to one does not reach the other.
const Rgb kBrassTone = hex(0xd9a935);
const Rgb kTimber = hex(0x9a6434);

} // namespace

// Builds the coil from the bottom tier upwards, then lays the dark centre and the loose end on
// top. The paint order alone makes the tiers look stacked.
void drawRopeCoil(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 140, 164.5, 0, 1.175, 1.175);
    // cairo applies a later transform to the coordinates first, so this shift is in the drawing's
    // own units and then passes through the matrix set before it.
    cairo_translate(cr, 0, -9.38);
    for (int tier = 0; tier < 4; ++tier) {
        // The tiers sit at cy 80, 65, 50 and 35 with rx 64, 62, 60 and 58. Each is 32 tall but
        // steps up by only 15, so it covers the upper part of the one below; running the loop
        // downwards would bury the top tier.
        const double cy = 80 - tier * 15, rx = 64 - tier * 2;
        ellipse(cr, 70, cy, rx, 16);
        // The amount goes from -0.15 on the bottom tier to 0 on the top one, so the top tier keeps
        // the plain rope colour.
        ink(cr, shade(kRope, -0.05 * (3 - tier)));
        for (int i = 1; i < 12; ++i) {
            const double a = M_PI * i / 12;
            // Negating the cosine walks the marks from left to right, and adding the sine keeps
            // them on the front edge, since y grows downwards. In tier 0, i = 6 gives (70, 96).
            // Steps 0 and 12 are skipped because their slanted marks would stick out past the
            // sides.
            const double x = 70 - std::cos(a) * rx, y = cy + std::sin(a) * 16;
            cairo_move_to(cr, x - 3, y - 5);
            cairo_line_to(cr, x + 3, y + 5);
        }
        // Stroking inside the loop lets the next tier paint over the upper ends of these marks.
        detail(cr, hex(0x8a6a38), 0.5);
    }
    // Centred on the top tier, whose cy is 35. Changing the tier count or the step of 15 means
    // moving this ellipse by hand.
    ellipse(cr, 70, 35, 30, 7);
    ink(cr, hex(0x5a4224));
    cairo_move_to(cr, 126, 74);
    cairo_curve_to(cr, 136, 80, 134, 92, 122, 96);
    wire(cr, kRope, 2.4);
    cairo_restore(cr);
}

void drawBuoy(cairo_t* cr) {
    // The ring's outer radius of 8 around y = 10 ends at 18, exactly where the body outline
    // starts.
    fillRing(cr, 40, 10, 8, 4, hex(0x5a5a5a));
    cairo_move_to(cr, 40, 18);
    // The two curves mirror each other about x = 40. Their control points reach 82 and -2, but the
    // body itself only spans about 9 to 71.
    cairo_curve_to(cr, 82, 18, 80, 96, 40, 96);
    cairo_curve_to(cr, 0, 96, -2, 18, 40, 18);
    cairo_close_path(cr);
    ink(cr, hex(0xe0402a));
    cairo_save(cr);
    // Same outline as the body above, traced again to serve as the clip. The two copies must be
    // changed together or the white band will no longer follow the body.
    cairo_move_to(cr, 40, 18);
    cairo_curve_to(cr, 82, 18, 80, 96, 40, 96);
    cairo_curve_to(cr, 0, 96, -2, 18, 40, 18);
    cairo_clip(cr);
    // Deliberately wider than the body: the clip trims the band to the curved sides.
    cairo_rectangle(cr, 0, 48, 80, 20);
    setColor(cr, hex(0xf6f2ea));
    cairo_fill(cr);
    // A clip can only be narrowed, so restoring the saved state is what lets the later strokes
    // show outside the body.
    cairo_restore(cr);
    cairo_move_to(cr, 4, 48);
    cairo_line_to(cr, 76, 48);
    cairo_move_to(cr, 4, 68);
    cairo_line_to(cr, 76, 68);
    detail(cr, hex(0x7a2010), 0.6);
    ellipse(cr, 24, 36, 5, 9);
    setColor(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
}

// Paints a pale ring, adds four red panels on the diagonals, strokes both rims over the panel
// edges and finishes with four rope arcs in the gaps between panels.
void drawLifebuoy(cairo_t* cr) {
    fillRing(cr, 50, 50, 46, 22, hex(0xf4f0e8));
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 4 + i * M_PI / 2;
        // Without a new sub-path, cairo_arc would draw a line from the current point to the start
        // of the arc.
        cairo_new_sub_path(cr);
        // Radii 45 and 23 stay one unit inside the ring's 46 and 22, which leaves a thin pale
        // margin around the red.
        cairo_arc(cr, 50, 50, 45, a - 0.38, a + 0.38);
        // The inner arc has to run backwards. cairo_arc would raise the smaller end angle by a
        // full turn and sweep the long way round the ring.
        cairo_arc_negative(cr, 50, 50, 23, a + 0.38, a - 0.38);
        cairo_close_path(cr);
    }
    setColor(cr, hex(0xe0302a));
    cairo_fill(cr);
    cairo_restore(cr);
    for (double r : {46.0, 22.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50, 50, r, 0, 2 * M_PI);
    }
    setColor(cr, hex(0x5a1a14));
    // Uses whatever line width the context already has, as nothing in this function sets one.
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        cairo_new_sub_path(cr);
        // Radius 34 is midway between 22 and 46. The arcs end 0.3 rad from their centres and the
        // panels begin at about 0.405, so rope and red never touch.
        cairo_arc(cr, 50, 50, 34, a - 0.3, a + 0.3);
    }
    detail(cr, hex(0x8a7050), 1.4);
}

void drawCrab(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The step of 2 gives just -1 and 1. Multiplying x offsets by side mirrors the limbs about x =
    // 75.
    for (int side = -1; side <= 1; side += 2) {
        for (int leg = 0; leg < 3; ++leg) {
            const double x0 = 75 + side * (22 + leg * 8), y0 = 70 + leg * 3;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + side * 22, y0 + 8);
            // The shrinking drop offsets the lower start of the outer legs: the feet land at y =
            // 92, 93 and 94, nearly level.
            cairo_line_to(cr, x0 + side * 30, y0 + 22 - leg * 2);
        }
        wire(cr, hex(0xd84a2a), 1.8);
        cairo_move_to(cr, 75 + side * 30, 54);
        cairo_curve_to(cr, 75 + side * 48, 50, 75 + side * 52, 42, 75 + side * 50, 34);
        wire(cr, hex(0xd84a2a), 2.6);
        cairo_save(cr);
        cairo_translate(cr, 75 + side * 52, 24);
        // A scale of -1 flips the claw for the left side, so one outline serves both. It comes
        // after the translate so that only the shape is mirrored, not its position.
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, 14);
        cairo_curve_to(cr, -18, 10, -18, -14, -2, -20);
        cairo_line_to(cr, -2, -4);
        cairo_line_to(cr, 8, -16);
        cairo_curve_to(cr, 20, -8, 16, 12, 0, 14);
        cairo_close_path(cr);
        ink(cr, hex(0xe05a30));
        cairo_restore(cr);
        cairo_move_to(cr, 75 + side * 12, 46);
        cairo_line_to(cr, 75 + side * 14, 32);
        detail(cr, hex(0x8a2a10), 1.0);
        ellipse(cr, 75 + side * 14, 30, 4.5, 4.5);
        ink(cr, hex(0xf8f8f8));
        ellipse(cr, 75 + side * 14, 30, 2, 2);
        setColor(cr, hex(0x101010));
        cairo_fill(cr);
    }
    // Painted after both sides so that it hides the inner ends of the arms and the feet of the eye
    // stalks.
    ellipse(cr, 75, 62, 40, 24);
    ink(cr, hex(0xe8603a));
    cairo_move_to(cr, 58, 72);
    cairo_curve_to(cr, 66, 78, 84, 78, 92, 72);
    detail(cr, hex(0x9a3010), 0.7);
}

void drawOars(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        // Turns each oar about 41 degrees around (50, 50), so the pair crosses there. With side =
        // 1 the blade end at (0, 54) lands near (14, 91), the lower left, and that oar lies on top
        // because it is painted last.
        cairo_rotate(cr, side * 0.72);
        roundedRect(cr, -4, -50, 8, 74, 4);
        ink(cr, kTimber);
        roundedRect(cr, -6, -50, 12, 14, 4);
        ink(cr, hex(0x5a3a1e));
        // The blade starts at y = 20 while the shaft runs to 24, so the overlap hides the joint.
        cairo_move_to(cr, -4, 20);
        cairo_curve_to(cr, -14, 30, -13, 50, -9, 54);
        cairo_curve_to(cr, -4, 58, 4, 58, 9, 54);
        cairo_curve_to(cr, 13, 50, 14, 30, 4, 20);
        cairo_close_path(cr);
        ink(cr, hex(0xc88a4a));
        cairo_restore(cr);
    }
}

void drawNetFloat(cairo_t* cr) {
    fillRing(cr, 45, 8, 6, 3, kRope);
    ellipse(cr, 45, 56, 41, 41);
    ink(cr, hex(0x5aa8a0));
    // The highlight goes on before the net, so the cords cross over it as if they lay outside the
    // glass.
    ellipse(cr, 30, 40, 10, 14);
    setColor(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    cairo_save(cr);
    ellipse(cr, 45, 56, 41, 41);
    cairo_clip(cr);
    // Eleven steps, each adding two diagonals that cross at (45 + d, 56). The lines run from y = 6
    // to 106, past the globe, and rely on the clip to cut them to its edge.
    for (double d = -90; d <= 90; d += 18) {
        cairo_move_to(cr, 45 + d - 50, 6);
        cairo_line_to(cr, 45 + d + 50, 106);
        cairo_move_to(cr, 45 + d + 50, 6);
        cairo_line_to(cr, 45 + d - 50, 106);
    }
    detail(cr, hex(0x6a4a24), 1.1);
    // The clip has to go before the neck is drawn, because the neck starts at y = 14, above the
    // globe's top at 15.
    cairo_restore(cr);
    cairo_move_to(cr, 45, 14);
    cairo_line_to(cr, 45, 18);
    detail(cr, hex(0x6a4a24), 1.4);
}

void drawStarfish(cairo_t* cr) {
    const double cx = 52.5, cy = 54;
    for (int i = 0; i < 5; ++i) {
        // The arms are 72 degrees apart, starting straight up. The sine term bends each by at most
        // 0.08 rad, and as it depends only on i the uneven shape is the same on every run.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5 + 0.08 * std::sin(i * 2.3);
        const double tipX = cx + std::cos(a) * 48, tipY = cy + std::sin(a) * 45;
        const double l = a - 0.6, r = a + 0.6;
        // Only the first arm needs its left valley l. Later arms start where the previous curve
        // ended, at that arm's right valley.
        if (i == 0) {
            cairo_move_to(cr, cx + std::cos(l) * 16, cy + std::sin(l) * 16);
        }
        cairo_curve_to(cr, cx + std::cos(a - 0.12) * 36, cy + std::sin(a - 0.12) * 34,
                       tipX + std::cos(a - 1.4) * 6, tipY + std::sin(a - 1.4) * 6, tipX, tipY);
        cairo_curve_to(cr, tipX + std::cos(a + 1.4) * 6, tipY + std::sin(a + 1.4) * 6,
                       cx + std::cos(a + 0.12) * 36, cy + std::sin(a + 0.12) * 34,
                       cx + std::cos(r) * 16, cy + std::sin(r) * 16);
    }
    // Joins the last valley to the first with a very short straight edge, as the two points do not
    // quite coincide.
    cairo_close_path(cr);
    ink(cr, hex(0xe8743a));
    for (int i = 0; i < 5; ++i) {
        // The spots ignore the small bend of the arms. At the farthest spot, 33 units out, that
        // moves them at most about 2.6 units off the arm's axis.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        for (double d : {14.0, 24.0, 33.0}) {
            ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.94, 2.6, 2.6);
        }
    }
    setColor(cr, hex(0xfad0a0));
    cairo_fill(cr);
}

void drawBucket(cairo_t* cr) {
    cairo_move_to(cr, 10, 40);
    cairo_curve_to(cr, 12, -6, 83, -6, 85, 40);
    detail(cr, hex(0x3a3e44), 1.8);
    cairo_move_to(cr, 10, 38);
    cairo_line_to(cr, 85, 38);
    // Each side moves in by 10 over a height of 58, a slope of about 0.17. The hoops below use
    // that figure, so both must change together.
    cairo_line_to(cr, 75, 96);
    cairo_line_to(cr, 20, 96);
    cairo_close_path(cr);
    ink(cr, hex(0x4a7ab8));
    for (double y : {56.0, 80.0}) {
        // For y = 56 the inset is 3.06, giving a hoop from 13.06 to 81.94 that follows the tapered
        // sides.
        cairo_move_to(cr, 10 + (y - 38) * 0.17, y);
        cairo_line_to(cr, 85 - (y - 38) * 0.17, y);
    }
    detail(cr, hex(0x2a4a80), 0.8);
    ellipse(cr, 47.5, 38, 38, 7);
    ink(cr, hex(0x6a9ad0));
    ellipse(cr, 47.5, 39, 31, 4);
    setColor(cr, hex(0x1a2a48));
    cairo_fill(cr);
}

void drawSpade(cairo_t* cr) {
    cairo_move_to(cr, 16, 6);
    cairo_line_to(cr, 44, 6);
    detail(cr, hex(0xa07010), 3.4);
    // The same line is drawn twice, broad and dark, then narrower and yellow, so that the dark
    // colour is left as an outline.
    cairo_move_to(cr, 16, 6);
    cairo_line_to(cr, 44, 6);
    detail(cr, hex(0xf4c030), 1.6);
    roundedRect(cr, 25, 8, 10, 48, 3);
    ink(cr, hex(0xf4c030));
    cairo_move_to(cr, 8, 54);
    cairo_line_to(cr, 52, 54);
    cairo_line_to(cr, 52, 74);
    cairo_curve_to(cr, 52, 88, 40, 96, 30, 98);
    cairo_curve_to(cr, 20, 96, 8, 88, 8, 74);
    cairo_close_path(cr);
    ink(cr, hex(0xf4a830));
}

void drawSailboat(cairo_t* cr) {
    // The mast reaches y = 76 and the hull, painted later, begins at 72, so the foot of the mast
    // is hidden.
    cairo_rectangle(cr, 52, 6, 5, 70);
    ink(cr, kTimber);
    cairo_move_to(cr, 50, 10);
    cairo_curve_to(cr, 34, 30, 18, 52, 10, 70);
    cairo_line_to(cr, 50, 70);
    cairo_close_path(cr);
    ink(cr, hex(0xf6f0e0));
    cairo_move_to(cr, 59, 14);
    cairo_curve_to(cr, 78, 34, 94, 52, 98, 66);
    cairo_line_to(cr, 59, 66);
    cairo_close_path(cr);
    ink(cr, hex(0xe04a3a));
    cairo_move_to(cr, 57, 6);
    cairo_line_to(cr, 74, 10);
    cairo_line_to(cr, 57, 14);
    cairo_close_path(cr);
    ink(cr, hex(0x3a6ac0));
    cairo_move_to(cr, 2, 72);
    cairo_line_to(cr, 108, 72);
    cairo_curve_to(cr, 100, 90, 88, 96, 70, 96);
    cairo_line_to(cr, 30, 96);
    cairo_curve_to(cr, 16, 96, 8, 88, 2, 72);
    cairo_close_path(cr);
    ink(cr, hex(0x3a5aa0));
    cairo_move_to(cr, 8, 82);
    cairo_line_to(cr, 102, 82);
    detail(cr, hex(0xf6f0e0), 1.2);
}

void drawSpyglass(cairo_t* cr) {
    cairo_save(cr);
    // Placed before reframe, unlike in drawRopeCoil, so this shift stays in the caller's units and
    // is not turned or scaled by what follows.
    cairo_translate(cr, 0, 7.4);
    reframe(cr, 240, 172, -0.3, 0.7, 0.7);
    // The four tubes go from the broad end to the narrow one, each overlapping its neighbour by 4
    // units, and all are centred on y = 50.
    roundedRect(cr, 160, 16, 76, 68, 7);
    ink(cr, hex(0x5a3a22));
    roundedRect(cr, 88, 26, 76, 48, 4);
    ink(cr, kBrassTone);
    roundedRect(cr, 30, 34, 62, 32, 4);
    ink(cr, shade(kBrassTone, 0.15));
    roundedRect(cr, 4, 38, 30, 24, 5);
    ink(cr, shade(kBrassTone, -0.1));
    const double collars[][2] = {{88, 24}, {160, 14}};
    for (const auto& c : collars) {
        // Each entry holds a seam's x and a top edge. A height of 100 - 2 * top keeps the collar
        // centred on y = 50: a top of 24 gives 24 to 76.
        cairo_rectangle(cr, c[0] - 4, c[1], 8, 100 - 2 * c[1]);
        ink(cr, shade(kBrassTone, -0.3));
    }
    ellipse(cr, 232, 50, 5, 30);
    ink(cr, hex(0x9ad0e8));
    cairo_rectangle(cr, 170, 22, 56, 7);
    cairo_rectangle(cr, 96, 31, 60, 6);
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawShipWheel(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // The spokes meet at the centre and stop at radius 40. The knobs, reaching in to 37.5,
        // cover the outer ends, and the hub, painted last, covers the meeting point.
        cairo_move_to(cr, 50, 50);
        cairo_line_to(cr, 50 + std::cos(a) * 40, 50 + std::sin(a) * 40);
    }
    wire(cr, kTimber, 2.0);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        ellipse(cr, 50 + std::cos(a) * 43, 50 + std::sin(a) * 43, 5.5, 5.5);
        ink(cr, kTimber);
    }
    fillRing(cr, 50, 50, 35, 27, hex(0xa86e3a));
    ellipse(cr, 50, 50, 10, 10);
    ink(cr, kBrassTone);
}

} // namespace art
