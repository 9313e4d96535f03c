// Living things, fruit and finds from the shore of the catalogue.
#include "Items.hpp"

#include <algorithm>
#include <cmath>

namespace art {

// Paints animals, plants and other natural objects as layered cairo shapes, from back to front, so
// that joints such as the roots of legs, tails and stems lie under the part painted after them.
// Outlines are written out as fixed curves, while repeated marks such as ribs, veins, scales and
// legs come from short loops that compute their positions. Marks of one colour are often gathered
// in a single path and painted by one call after the loop. Paired parts come from a loop over side
// = -1 and 1 or over two x values. State changes such as a clip or a mirrored axis sit between
// cairo_save and cairo_restore, so they end before the next part.
void drawShell(cairo_t* cr) {
    cairo_move_to(cr, 40, 96);
    cairo_line_to(cr, 30, 84);
    cairo_line_to(cr, 80, 84);
    cairo_line_to(cr, 70, 96);
    cairo_close_path(cr);
    ink(cr, hex(0xe8a088));
    cairo_move_to(cr, 55, 90);
    cairo_curve_to(cr, 20, 80, 2, 60, 6, 40);
    cairo_curve_to(cr, 14, 10, 96, 10, 104, 40);
    cairo_curve_to(cr, 108, 60, 90, 80, 55, 90);
    cairo_close_path(cr);
    ink(cr, hex(0xf4bca4));
    for (int i = 0; i < 7; ++i) {
        // The half step keeps the seven ribs evenly spread inside the upper half circle, with none
        // lying flat. Rib 3 points straight up and ends at (55, 18), just below the top of the
        // shell at 17.5.
        const double a = M_PI + M_PI * (i + 0.5) / 7;
        cairo_move_to(cr, 55, 88);
        cairo_line_to(cr, 55 + std::cos(a) * 52, 46 + std::sin(a) * 34 + 6);
    }
    detail(cr, hex(0xb86a50), 0.7);
}

void drawFeather(cairo_t* cr) {
    cairo_save(cr);
    // This shift comes before reframe, so it is measured in the caller's units and the size
    // factors passed to reframe do not alter it.
    cairo_translate(cr, -8, 0);
    reframe(cr, 45, 50, 0.45, 1.05, 0.95);
    cairo_move_to(cr, 34, 98);
    // This curve is the feather's spine. The vane bulges to the right of it down to (32, 80), then
    // returns to the tip on the left.
    cairo_curve_to(cr, 28, 70, 24, 40, 22, 3);
    cairo_curve_to(cr, 44, 20, 46, 50, 32, 80);
    cairo_curve_to(cr, 20, 66, 2, 40, 22, 3);
    cairo_close_path(cr);
    ink(cr, hex(0x5a8ad0));
    // The shaft repeats the first curve of the outline point for point. If one is edited alone,
    // the light line leaves the spine.
    cairo_move_to(cr, 34, 98);
    cairo_curve_to(cr, 28, 70, 24, 40, 22, 3);
    detail(cr, hex(0xf0f0f0), 0.8);
    for (int i = 1; i < 6; ++i) {
        // Barbs start near the shaft and rise outward in pairs. For i = 1 they leave (24.8, 25)
        // for (37.5, 18) and (12.9, 19); further down the right ones get shorter as the vane
        // narrows.
        const double y = 14 + i * 11;
        cairo_move_to(cr, 24 + i * 0.8, y);
        cairo_line_to(cr, 38 - i * 0.5, y - 7);
        cairo_move_to(cr, 24 + i * 0.8, y);
        cairo_line_to(cr, 12 + i * 0.9, y - 6);
    }
    detail(cr, hex(0x2a4a8a), 0.4);
    cairo_restore(cr);
}

void drawApple(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 95, 100.1, 0, 1.053, 1.053);
    cairo_translate(cr, 0, 2.50);
    cairo_move_to(cr, 47, 22);
    // The outline runs from the upper notch at (47, 22) round to the lower one at (47, 90) and
    // back. The right half is the left one in reverse with x replaced by 94 - x, so 4 becomes 90.
    cairo_curve_to(cr, 30, 10, 2, 18, 4, 50);
    cairo_curve_to(cr, 6, 82, 30, 100, 47, 90);
    cairo_curve_to(cr, 64, 100, 88, 82, 90, 50);
    cairo_curve_to(cr, 92, 18, 64, 10, 47, 22);
    cairo_close_path(cr);
    ink(cr, hex(0xd0302a));
    // The stem starts 2 units below the notch, over the fruit, so no gap opens between them.
    cairo_move_to(cr, 47, 24);
    cairo_curve_to(cr, 46, 14, 48, 8, 52, 2);
    detail(cr, hex(0x5a3a1a), 1.4);
    cairo_move_to(cr, 52, 12);
    cairo_curve_to(cr, 60, 2, 76, 2, 82, 8);
    cairo_curve_to(cr, 74, 16, 60, 18, 52, 12);
    cairo_close_path(cr);
    ink(cr, hex(0x5aa03a));
    ellipse(cr, 24, 42, 7, 11);
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawFish(cairo_t* cr) {
    // The tail starts at x = 140, but the body reaches 148 and is painted later, so the joint is
    // hidden. The base of the back fin is covered in the same way.
    cairo_move_to(cr, 140, 50);
    cairo_line_to(cr, 186, 16);
    cairo_curve_to(cr, 178, 40, 178, 60, 186, 84);
    cairo_close_path(cr);
    ink(cr, hex(0xe07a28));
    cairo_move_to(cr, 70, 24);
    cairo_curve_to(cr, 80, 4, 110, 6, 120, 26);
    cairo_close_path(cr);
    ink(cr, hex(0xe07a28));
    cairo_move_to(cr, 4, 52);
    cairo_curve_to(cr, 30, 8, 110, 4, 148, 50);
    cairo_curve_to(cr, 110, 96, 30, 92, 4, 52);
    cairo_close_path(cr);
    ink(cr, hex(0xf59a3a));
    for (int i = 0; i < 4; ++i) {
        const double x = 60 + i * 20;
        cairo_arc(cr, x, 50, 12, -M_PI / 3, M_PI / 3);
        // cairo_arc draws a line from the current point to the start of the arc. Starting a new
        // subpath drops that point, so the four scales stay separate instead of being strung
        // together.
        cairo_new_sub_path(cr);
    }
    detail(cr, hex(0xb0581a), 0.6);
    cairo_move_to(cr, 44, 30);
    cairo_curve_to(cr, 52, 44, 52, 60, 44, 74);
    detail(cr, hex(0xb0581a), 0.8);
    ellipse(cr, 26, 46, 6, 6);
    ink(cr, hex(0xf8f8f8));
    ellipse(cr, 27, 46, 3, 3);
    setColor(cr, hex(0x101010));
    cairo_fill(cr);
}

void drawStar(cairo_t* cr) {
    const double cx = 52.5, cy = 54;
    for (int i = 0; i < 10; ++i) {
        // Even corners are tips at radius 50 and odd ones are inner corners at 21. Starting at -pi
        // / 2 puts the first tip at the top, (52.5, 4); the next corner is at about (64.8, 37.0).
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 21 : 50;
        const double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
        i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    // Saving after the path is built works because cairo keeps the path outside the saved state.
    // The round joins then apply to this one shape.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ink(cr, hex(0xf5c030));
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) {
        // The step is twice that of the outline loop, so the rays point at the five tips. Their
        // length of 36 ends them short of the tips at 50.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 36, cy + std::sin(a) * 36);
    }
    detail(cr, hex(0xfff0a0), 0.6);
}

void drawAnchor(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Under the even-odd rule the inner circle is cut out of the outer one, giving a ring. With
    // the winding rule two circles drawn in the same direction would fill as a solid disc.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, 45, 12, 10, 10);
    ellipse(cr, 45, 12, 5, 5);
    ink(cr, hex(0x5a6a7a));
    // The rule stays in force until it is changed, so it is set back before the next shapes are
    // built.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, 40, 20, 10, 68);
    ink(cr, hex(0x5a6a7a));
    roundedRect(cr, 20, 28, 50, 9, 4);
    ink(cr, hex(0x6a7a8a));
    cairo_move_to(cr, 4, 58);
    cairo_curve_to(cr, 8, 84, 26, 96, 45, 96);
    cairo_curve_to(cr, 64, 96, 82, 84, 86, 58);
    // The path turns back here along a shallower curve, ending at y = 86 against 96 for the outer
    // one, which makes the arms a crescent that tapers towards its ends.
    cairo_line_to(cr, 76, 66);
    cairo_curve_to(cr, 72, 80, 60, 86, 45, 86);
    cairo_curve_to(cr, 30, 86, 18, 80, 14, 66);
    cairo_close_path(cr);
    ink(cr, hex(0x5a6a7a));
    for (double x : {4.0, 86.0}) {
        cairo_move_to(cr, x, 50);
        // The sign depends on the side of the centre line x = 45, so the flukes mirror each other:
        // 4 gives corners at x 16 and 0, while 86 gives 74 and 90.
        cairo_line_to(cr, x + (x < 45 ? 12 : -12), 62);
        cairo_line_to(cr, x + (x < 45 ? -4 : 4), 66);
        cairo_close_path(cr);
        ink(cr, hex(0x5a6a7a));
    }
}

void drawLeaf(cairo_t* cr) {
    // The stem ends at y = 74, inside the blade, which is painted next and covers the joint.
    cairo_move_to(cr, 20, 96);
    cairo_curve_to(cr, 26, 86, 30, 80, 34, 74);
    detail(cr, hex(0x6a3a10), 1.4);
    cairo_move_to(cr, 34, 76);
    cairo_curve_to(cr, -4, 66, 0, 20, 70, 3);
    cairo_curve_to(cr, 76, 50, 60, 84, 34, 76);
    cairo_close_path(cr);
    ink(cr, hex(0xd8862a));
    cairo_move_to(cr, 34, 76);
    cairo_curve_to(cr, 44, 56, 56, 30, 68, 6);
    for (int i = 1; i < 5; ++i) {
        // The divisor must be a floating-point number, because i / 5 would be 0 for these values
        // of i.
        const double t = i / 5.0;
        // Side veins start on the straight line from (34, 76) to (68, 6), which stays close to the
        // curved midrib. For t = 0.2 the start is (40.8, 62) and the ends are (24, 58) and (50,
        // 66). Both sides get shorter towards the tip.
        const double px = 34 + 34 * t, py = 76 - 70 * t;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px - 18 + t * 6, py - 4);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + 10 - t * 4, py + 4);
    }
    detail(cr, hex(0x8a4a10), 0.6);
}

void drawMushroom(cairo_t* cr) {
    cairo_move_to(cr, 34, 50);
    cairo_curve_to(cr, 30, 70, 28, 88, 30, 96);
    cairo_line_to(cr, 64, 96);
    cairo_curve_to(cr, 66, 88, 64, 70, 60, 50);
    cairo_close_path(cr);
    ink(cr, hex(0xf2e6cc));
    cairo_move_to(cr, 2, 54);
    cairo_curve_to(cr, 2, 14, 30, 4, 47.5, 4);
    cairo_curve_to(cr, 65, 4, 93, 14, 93, 54);
    // The cap's lower edge sags to y = 58.5 in the middle, so it covers the top of the stalk at y
    // = 50.
    cairo_curve_to(cr, 70, 60, 25, 60, 2, 54);
    cairo_close_path(cr);
    ink(cr, hex(0xd8322a));
    // Entries are x, y and horizontal radius; the height is 0.8 of the width.
    const double spots[][3] = {{30, 24, 7}, {60, 18, 6}, {74, 38, 6}, {18, 42, 5}, {48, 40, 6}};
    for (const auto& s : spots) {
        ellipse(cr, s[0], s[1], s[2], s[2] * 0.8);
        setColor(cr, hex(0xfaf4e8));
        cairo_fill(cr);
    }
}

void drawButterfly(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // The origin moves to the body's axis before the scale, so side = -1 flips x about that
        // axis. A wing is thus written once with x growing outward: the spot at 38 lands at 103 on
        // the right and at 27 on the left.
        cairo_translate(cr, 65, 50);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, -6);
        cairo_curve_to(cr, 20, -50, 64, -52, 60, -20);
        cairo_curve_to(cr, 58, -4, 30, 2, 0, 0);
        cairo_close_path(cr);
        ink(cr, hex(0x6a4ac8));
        cairo_move_to(cr, 0, 2);
        cairo_curve_to(cr, 30, 4, 50, 20, 40, 40);
        cairo_curve_to(cr, 30, 50, 8, 36, 0, 8);
        cairo_close_path(cr);
        ink(cr, hex(0x8a5ad8));
        ellipse(cr, 38, -22, 9, 9);
        ink(cr, hex(0xf4d040));
        ellipse(cr, 26, 24, 6, 6);
        ink(cr, hex(0xf4d040));
        // Without this restore the second pass would add its translation and flip to those of the
        // first.
        cairo_restore(cr);
    }
    // The body is centred on x = 65 and painted after both wings, which hides their roots.
    roundedRect(cr, 61, 22, 8, 58, 4);
    ink(cr, hex(0x2a2030));
    cairo_move_to(cr, 64, 24);
    cairo_curve_to(cr, 60, 12, 54, 6, 48, 4);
    cairo_move_to(cr, 66, 24);
    cairo_curve_to(cr, 70, 12, 76, 6, 82, 4);
    detail(cr, hex(0x2a2030), 0.7);
}

void drawBird(cairo_t* cr) {
    cairo_move_to(cr, 30, 56);
    cairo_line_to(cr, 2, 40);
    cairo_line_to(cr, 6, 66);
    cairo_close_path(cr);
    ink(cr, hex(0x3a6ab8));
    // The legs start at y = 82, above the body's lowest point at 88, so the body painted next
    // covers their upper ends.
    cairo_move_to(cr, 70, 82);
    cairo_line_to(cr, 66, 96);
    cairo_move_to(cr, 82, 82);
    cairo_line_to(cr, 80, 96);
    detail(cr, hex(0xd08a30), 1.2);
    ellipse(cr, 68, 60, 44, 28);
    ink(cr, hex(0x4a8ad8));
    ellipse(cr, 84, 70, 22, 14);
    ink(cr, hex(0xf08a3a));
    ellipse(cr, 100, 32, 20, 20);
    ink(cr, hex(0x4a8ad8));
    cairo_move_to(cr, 118, 28);
    cairo_line_to(cr, 129, 34);
    cairo_line_to(cr, 117, 38);
    cairo_close_path(cr);
    ink(cr, hex(0xf0b030));
    // The wing comes after the body and belly because it lies over both of them.
    cairo_move_to(cr, 38, 50);
    cairo_curve_to(cr, 52, 36, 74, 40, 80, 56);
    cairo_curve_to(cr, 66, 66, 48, 64, 38, 50);
    cairo_close_path(cr);
    ink(cr, hex(0x3a6ab8));
    ellipse(cr, 106, 28, 4, 4);
    setColor(cr, hex(0x101010));
    cairo_fill(cr);
}

void drawPear(cairo_t* cr) {
    cairo_move_to(cr, 38, 16);
    // Left and right halves mirror about x = 38, so 20 pairs with 56 and 4 with 72. The points at
    // y = 46 form the waist between neck and belly.
    cairo_curve_to(cr, 26, 16, 24, 34, 20, 46);
    cairo_curve_to(cr, 4, 58, 2, 96, 38, 96);
    cairo_curve_to(cr, 74, 96, 72, 58, 56, 46);
    cairo_curve_to(cr, 52, 34, 50, 16, 38, 16);
    cairo_close_path(cr);
    ink(cr, hex(0xc8c440));
    cairo_move_to(cr, 38, 18);
    cairo_curve_to(cr, 38, 10, 40, 6, 44, 2);
    detail(cr, hex(0x5a3a1a), 1.4);
    cairo_move_to(cr, 42, 10);
    cairo_curve_to(cr, 50, 0, 66, 2, 70, 8);
    cairo_curve_to(cr, 62, 16, 48, 16, 42, 10);
    cairo_close_path(cr);
    ink(cr, hex(0x5aa03a));
    ellipse(cr, 22, 66, 6, 12);
    setColor(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
}

void drawSnail(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 118, 62);
    cairo_line_to(cr, 124, 36);
    cairo_move_to(cr, 130, 64);
    cairo_line_to(cr, 142, 42);
    detail(cr, hex(0x8a7a5a), 1.0);
    // These dots sit exactly on the ends of the two stalks above, so stalk and dot have to be
    // moved together.
    ellipse(cr, 124, 36, 4, 4);
    ellipse(cr, 142, 42, 4, 4);
    setColor(cr, hex(0x3a2a1a));
    cairo_fill(cr);
    cairo_move_to(cr, 4, 94);
    cairo_curve_to(cr, 30, 84, 100, 84, 116, 64);
    cairo_curve_to(cr, 126, 56, 142, 62, 140, 76);
    cairo_curve_to(cr, 138, 92, 110, 96, 4, 96);
    cairo_close_path(cr);
    ink(cr, hex(0xd8c8a0));
    ellipse(cr, 62, 52, 42, 40);
    ink(cr, hex(0xc88a4a));
    cairo_move_to(cr, 62, 52);
    // The angle runs through three full turns in steps of 0.2, small enough for the straight
    // pieces to look curved. The radius grows by about 11.9 a turn and ends near 38.7, inside the
    // shell's smaller radius of 40.
    for (double t = 0; t < 3 * 2 * M_PI; t += 0.2) {
        const double r = 3 + t * 1.9;
        cairo_line_to(cr, 62 + std::cos(t) * r, 52 + std::sin(t) * r);
    }
    detail(cr, hex(0x7a4a20), 0.9);
}

void drawAcorn(cairo_t* cr) {
    cairo_move_to(cr, 12, 40);
    cairo_curve_to(cr, 10, 76, 30, 96, 37.5, 98);
    cairo_curve_to(cr, 45, 96, 65, 76, 63, 40);
    cairo_close_path(cr);
    ink(cr, hex(0xc08a40));
    cairo_move_to(cr, 2, 44);
    cairo_curve_to(cr, 2, 18, 20, 10, 37.5, 10);
    cairo_curve_to(cr, 55, 10, 73, 18, 73, 44);
    cairo_close_path(cr);
    ink(cr, hex(0x7a5230));
    cairo_save(cr);
    // The cap's outline is built a second time to serve as the clip. It has to equal the painted
    // outline, or the lattice would spill over the edge or stop short of it.
    cairo_move_to(cr, 2, 44);
    cairo_curve_to(cr, 2, 18, 20, 10, 37.5, 10);
    cairo_curve_to(cr, 55, 10, 73, 18, 73, 44);
    cairo_close_path(cr);
    cairo_clip(cr);
    // The lines slope at 45 degrees and run well past the cap on both sides, from x = -60 to 104.
    // The clip trims them, so the loop needs no end points on the curved edge.
    for (double d = -60; d < 80; d += 10) {
        cairo_move_to(cr, d, 44);
        cairo_line_to(cr, d + 34, 10);
        cairo_move_to(cr, d + 34, 44);
        cairo_line_to(cr, d, 10);
    }
    detail(cr, hex(0x4a3018), 0.5);
    // A clip can be narrowed but not widened, so the restore is what removes it. The stem below
    // rises above the cap and would otherwise be cut off.
    cairo_restore(cr);
    cairo_move_to(cr, 37.5, 12);
    cairo_curve_to(cr, 38, 6, 42, 2, 46, 1);
    detail(cr, hex(0x4a3018), 1.5);
}

void drawCarrot(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, -5.5, 0);
    reframe(cr, 50, 56, 0.4, 0.95, 0.95);
    for (double dx : {-12.0, 0.0, 12.0}) {
        cairo_move_to(cr, 25, 30);
        // The tip of a leaf is at 25 + dx, giving 13, 25 and 37. With dx = 0 the first side is a
        // straight line, so the middle leaf is a thin blade.
        cairo_curve_to(cr, 25 + dx * 0.5, 20, 25 + dx * 1.2, 10, 25 + dx, 2);
        cairo_curve_to(cr, 25 + dx * 1.5, 10, 25 + dx * 0.6, 22, 28, 30);
        cairo_close_path(cr);
        ink(cr, hex(0x4a9a3a));
    }
    // The root's top edge rises to y = 27.5 and covers the foot of the leaves at y = 30.
    cairo_move_to(cr, 8, 32);
    cairo_curve_to(cr, 8, 26, 42, 26, 42, 32);
    cairo_curve_to(cr, 40, 56, 30, 84, 25, 98);
    cairo_curve_to(cr, 20, 84, 10, 56, 8, 32);
    cairo_close_path(cr);
    ink(cr, hex(0xf0822a));
    for (double y : {44.0, 58.0, 72.0}) {
        // The start moves right as y grows, from 14 to 18.2, to follow the narrowing root.
        cairo_move_to(cr, 14 + (y - 44) * 0.15, y);
        cairo_line_to(cr, 24, y + 2);
    }
    detail(cr, hex(0xb05a18), 0.6);
    cairo_restore(cr);
}

void drawPinecone(cairo_t* cr) {
    cairo_move_to(cr, 37.5, 10);
    cairo_line_to(cr, 38, 2);
    detail(cr, hex(0x5a3a1a), 1.6);
    ellipse(cr, 37.5, 54, 33, 44);
    ink(cr, hex(0x8a5a2a));
    for (int row = 0; row < 7; ++row) {
        const double y = 22 + row * 11;
        // This is the half width of the cone's oval at height y: 33 at the middle and about 22.6
        // at y = 22. The max keeps the square root from a negative number if a row is ever placed
        // outside y 10 to 98.
        const double half = 33 * std::sqrt(std::max(0.0, 1 - std::pow((y - 54) / 44, 2)));
        const int scales = row % 2 ? 3 : 4;
        for (int i = 0; i < scales; ++i) {
            // A row covers 0.8 of the half width on either side and is split evenly, so
            // neighbouring scales meet at their ends. Rows of four and three alternate, which
            // staggers the scales.
            const double x = 37.5 - half * 0.8 + (i + 0.5) * half * 1.6 / scales;
            cairo_move_to(cr, x - half * 0.8 / scales, y);
            cairo_curve_to(cr, x - 4, y + 10, x + 4, y + 10, x + half * 0.8 / scales, y);
        }
    }
    detail(cr, hex(0x4a2a10), 0.7);
}

void drawOwl(cairo_t* cr) {
    const Rgb brown = hex(0x8a6038);
    cairo_move_to(cr, 14, 14);
    cairo_line_to(cr, 24, 24);
    cairo_line_to(cr, 56, 24);
    cairo_line_to(cr, 66, 14);
    cairo_curve_to(cr, 80, 40, 78, 92, 40, 94);
    cairo_curve_to(cr, 2, 92, 0, 40, 14, 14);
    cairo_close_path(cr);
    ink(cr, brown);
    ellipse(cr, 40, 68, 20, 24);
    ink(cr, hex(0xe8d0a0));
    for (int row = 0; row < 3; ++row) {
        for (int i = -1; i <= 1; ++i) {
            // Odd rows move right by 5, half the spacing of 10: row 0 has feathers at 27.5, 37.5
            // and 47.5, row 1 at 32.5, 42.5 and 52.5.
            const double x = 40 + i * 10 + (row % 2) * 5 - 2.5, y = 58 + row * 10;
            cairo_move_to(cr, x - 3, y);
            cairo_curve_to(cr, x - 1, y + 3, x + 1, y + 3, x + 3, y);
        }
    }
    detail(cr, hex(0x8a6038), 0.6);
    for (int side = -1; side <= 1; side += 2) {
        // The three discs of an eye share one centre and shrink from 13 to 7 to 3.5, so they must
        // be painted from large to small.
        ellipse(cr, 40 + side * 14, 38, 13, 13);
        ink(cr, hex(0xf0e4c0));
        ellipse(cr, 40 + side * 14, 38, 7, 7);
        ink(cr, hex(0xf4b820));
        ellipse(cr, 40 + side * 14, 38, 3.5, 3.5);
        setColor(cr, hex(0x101010));
        cairo_fill(cr);
        cairo_move_to(cr, 40 + side * 24, 52);
        cairo_curve_to(cr, 40 + side * 34, 64, 40 + side * 32, 80, 40 + side * 22, 88);
        detail(cr, hex(0x4a3018), 0.9);
        cairo_move_to(cr, 40 + side * 8, 93);
        cairo_line_to(cr, 40 + side * 8, 98);
        detail(cr, hex(0xd09a30), 1.6);
    }
    // The beak comes after the loop so that it lies over the inner edges of both eye discs.
    cairo_move_to(cr, 36, 44);
    cairo_line_to(cr, 44, 44);
    cairo_line_to(cr, 40, 54);
    cairo_close_path(cr);
    ink(cr, hex(0xe0a020));
}

void drawLog(cairo_t* cr) {
    cairo_move_to(cr, 30, 18);
    cairo_line_to(cr, 160, 18);
    cairo_curve_to(cr, 182, 18, 182, 88, 160, 88);
    cairo_line_to(cr, 30, 88);
    cairo_close_path(cr);
    ink(cr, hex(0x6a4a2a));
    for (double y : {32.0, 48.0, 64.0, 78.0}) {
        // The lines start at x = 59.6 or further right, clear of the cut end, which reaches x =
        // 56.
        cairo_move_to(cr, 50 + y * 0.3, y);
        cairo_curve_to(cr, 80, y - 3, 120, y + 3, 168 - y * 0.1, y);
    }
    detail(cr, hex(0x3a2612), 0.8);
    // The oval is as high as the trunk, y 18 to 88, and hides the straight edge at x = 30.
    ellipse(cr, 30, 53, 26, 35);
    ink(cr, hex(0xe0b878));
    for (double r : {0.25, 0.5, 0.75}) {
        ellipse(cr, 30, 53, 26 * r, 35 * r);
    }
    detail(cr, hex(0xa87a40), 0.6);
    cairo_move_to(cr, 120, 18);
    cairo_curve_to(cr, 124, 10, 132, 6, 140, 6);
    cairo_curve_to(cr, 134, 12, 130, 16, 130, 18);
    cairo_close_path(cr);
    ink(cr, hex(0x5a9a3a));
}

void drawSpider(cairo_t* cr) {
    // The thread runs on to y = 36, while the head painted later begins at 33, so the two join
    // without a gap.
    cairo_move_to(cr, 60, 0);
    cairo_line_to(cr, 60, 36);
    detail(cr, hex(0xe8e8e8), 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        for (int leg = 0; leg < 4; ++leg) {
            // Lower legs start lower and reach further out. On the right, leg 0 goes (68, 50),
            // (88, 28), (108, 46) with its knee raised; leg 3 goes (68, 68), (94, 76), (114, 91)
            // and bends downward.
            const double y0 = 50 + leg * 6, spread = 28 + leg * 2;
            cairo_move_to(cr, 60 + side * 8, y0);
            cairo_line_to(cr, 60 + side * spread, y0 - 22 + leg * 10);
            cairo_line_to(cr, 60 + side * (spread + 20), y0 - 4 + leg * 9);
        }
        wire(cr, hex(0x3a3038), 1.4);
    }
    ellipse(cr, 60, 70, 20, 22);
    ink(cr, hex(0x3a3038));
    ellipse(cr, 60, 44, 12, 11);
    ink(cr, hex(0x2a2228));
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, 60 + side * 5, 42, 3, 3);
    }
    setColor(cr, hex(0xf0f0f0));
    cairo_fill(cr);
    ellipse(cr, 60, 72, 6, 8);
    setColor(cr, hex(0xc83a30));
    cairo_fill(cr);
}

void drawMouse(cairo_t* cr) {
    // The tail starts inside the body, which is painted after it and hides the root.
    cairo_move_to(cr, 128, 84);
    cairo_curve_to(cr, 150, 80, 148, 56, 134, 50);
    detail(cr, hex(0xc08080), 1.2);
    cairo_move_to(cr, 8, 72);
    cairo_curve_to(cr, 30, 36, 80, 28, 112, 50);
    cairo_curve_to(cr, 136, 66, 134, 90, 110, 92);
    cairo_line_to(cr, 40, 92);
    cairo_curve_to(cr, 24, 92, 12, 82, 8, 72);
    cairo_close_path(cr);
    ink(cr, hex(0x9a9aa4));
    ellipse(cr, 46, 40, 16, 18);
    ink(cr, hex(0xa8a8b2));
    ellipse(cr, 46, 41, 10, 12);
    ink(cr, hex(0xe8a8b0));
    ellipse(cr, 8, 71, 5, 4);
    ink(cr, hex(0xe07a8a));
    ellipse(cr, 28, 58, 4, 4);
    setColor(cr, hex(0x101010));
    cairo_fill(cr);
    cairo_move_to(cr, 14, 68);
    cairo_line_to(cr, 2, 60);
    cairo_move_to(cr, 14, 72);
    cairo_line_to(cr, 2, 76);
    detail(cr, hex(0x3a3a3a), 0.4);
    // The feet span y 89 to 97 and are painted last, so they overlap the belly line at 92.
    for (double x : {56.0, 98.0}) {
        ellipse(cr, x, 93, 7, 4);
        ink(cr, hex(0xe8a8b0));
    }
}

void drawScorpion(cairo_t* cr) {
    const Rgb shell = hex(0xb07a3a);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int leg = 0; leg < 4; ++leg) {
        const double x = 58 + leg * 12;
        // The legs start at y = 74, inside the body oval of y 53 to 83, which later covers their
        // upper ends.
        cairo_move_to(cr, x, 74);
        cairo_line_to(cr, x - 8, 88);
        cairo_line_to(cr, x - 14, 96);
    }
    wire(cr, shade(shell, -0.1), 1.4);
    for (int side = -1; side <= 1; side += 2) {
        // For side = -1 the elbow is at y = 54 and the arm's end at 58; for 1 they are at 78 and
        // 74. The arms spread and then turn slightly inward.
        const double y = 66 + side * 12;
        cairo_move_to(cr, 50, 66);
        cairo_line_to(cr, 30, y);
        cairo_line_to(cr, 16, y - side * 4);
        wire(cr, shell, 2.8);
        cairo_save(cr);
        // The claw has its own origin at x = 12. Its root at 6, scaled by 1.2, falls at x = 19.2
        // and so overlaps the arm's end at 16.
        cairo_translate(cr, 12, y - side * 4);
        cairo_scale(cr, 1.2, 1.2);
        cairo_move_to(cr, 6, 0);
        cairo_curve_to(cr, 0, -12, -12, -10, -10, -2);
        cairo_line_to(cr, -2, -1);
        cairo_line_to(cr, -10, 4);
        cairo_curve_to(cr, -10, 12, 2, 10, 6, 0);
        cairo_close_path(cr);
        ink(cr, shell);
        cairo_restore(cr);
    }
    ellipse(cr, 76, 68, 34, 15);
    ink(cr, shell);
    // Entries are x, y and radius, from the root of the tail to its end. Spacing goes with size:
    // the first two centres are 17.0 apart, against radii of 9 and 8.
    const double tail[][3] = {
        {108, 66, 9}, {120, 54, 8}, {126, 40, 7}, {124, 26, 6.5}, {114, 16, 6}};
    for (const auto& t : tail) {
        ellipse(cr, t[0], t[1], t[2], t[2]);
        ink(cr, shell);
    }
    cairo_move_to(cr, 108, 14);
    cairo_curve_to(cr, 98, 10, 96, 18, 100, 24);
    cairo_line_to(cr, 106, 19);
    cairo_close_path(cr);
    ink(cr, hex(0x5a3a1a));
    for (double x : {64.0, 76.0, 88.0}) {
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x, 80);
    }
    detail(cr, hex(0x6a4420), 0.6);
}

} // namespace art
