// Fruit, vegetables and the basket they are carried in.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

// Paints fruit, vegetables and a basket as layered cairo shapes, from back to front. Two helpers
// serve the draw functions: smallLeaf draws a leaf in its own turned coordinates, and highlight
// lays a translucent white oval over a surface that is already painted. Most outlines are fixed
// curves mirrored about a centre line, while seeds, ribs, sepals and weave are computed in loops.
// Stems and roots that should look attached start inside the fruit and are painted before it, or
// are painted over it afterwards.
const Rgb kLeafGreen = hex(0x4a9a3a);

// A small leaf from its stalk end (x, y) pointing along angle (radians), length long.
void smallLeaf(cairo_t* cr, double x, double y, double angle, double length) {
    cairo_save(cr);
    // The stalk end becomes the origin and the rotation then turns the x axis along the leaf. In
    // the other order the position itself would be rotated. With y downward, a negative angle
    // points the leaf upward.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    // The leaf's half width comes to about 0.23 of its length, so a length of 28 gives 6.5 on
    // either side of the vein.
    cairo_curve_to(cr, length * 0.3, -length * 0.32, length * 0.75, -length * 0.3, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.3, length * 0.3, length * 0.32, 0, 0);
    cairo_close_path(cr);
    ink(cr, kLeafGreen);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, length * 0.85, 0);
    detail(cr, hex(0x2a6a22), 0.4);
    cairo_restore(cr);
}

// Call this after the surface below it is painted, because alpha mixes the white with what is
// already there.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cr, cx, cy, rx, ry);
    setColor(cr, {1, 1, 1}, alpha);
    cairo_fill(cr);
}

} // namespace

void drawOnion(cairo_t* cr) {
    // The three roots start at y 92 or 93, above the onion's lower edge at 94, so the bulb covers
    // their upper ends.
    cairo_move_to(cr, 38, 92);
    cairo_line_to(cr, 34, 99);
    cairo_move_to(cr, 45, 93);
    cairo_line_to(cr, 45, 99);
    cairo_move_to(cr, 52, 92);
    cairo_line_to(cr, 56, 99);
    detail(cr, hex(0xc8b89a), 0.7);
    cairo_move_to(cr, 45, 4);
    cairo_curve_to(cr, 48, 22, 56, 28, 70, 38);
    cairo_curve_to(cr, 96, 56, 88, 94, 45, 94);
    cairo_curve_to(cr, 2, 94, -6, 56, 20, 38);
    cairo_curve_to(cr, 34, 28, 42, 22, 45, 4);
    cairo_close_path(cr);
    ink(cr, hex(0xa8486a));
    for (double dx : {-22.0, -10.0, 10.0, 22.0}) {
        cairo_move_to(cr, 45, 12);
        // The lines fan out from one point near the tip and draw together again at the base. For
        // dx = 22 the x values are 45, 53.8, 73.6 and 60.4.
        cairo_curve_to(cr, 45 + dx * 0.4, 30, 45 + dx * 1.3, 50, 45 + dx * 0.7, 90);
    }
    detail(cr, hex(0x6a2040), 0.5);
    highlight(cr, 24, 56, 6, 12, 0.35);
}

void drawTomato(cairo_t* cr) {
    cairo_move_to(cr, 55, 20);
    cairo_curve_to(cr, 20, 14, 2, 36, 4, 58);
    cairo_curve_to(cr, 6, 86, 30, 97, 55, 97);
    cairo_curve_to(cr, 80, 97, 104, 86, 106, 58);
    cairo_curve_to(cr, 108, 36, 90, 14, 55, 20);
    cairo_close_path(cr);
    ink(cr, hex(0xe0302a));
    for (int i = 0; i < 5; ++i) {
        // Five sepals are spread 0.62 radians apart around straight up. The added 10 and 14 push
        // them down onto the fruit: the middle tip lands at (55, 26) and the outer ones near
        // (30.4, 30) and (79.6, 30).
        const double a = -M_PI / 2 + (i - 2) * 0.62;
        cairo_move_to(cr, 55, 20);
        cairo_line_to(cr, 55 + std::cos(a - 0.22) * 10, 20 + std::sin(a - 0.22) * 10 + 14);
        cairo_line_to(cr, 55 + std::cos(a) * 26, 22 + std::sin(a) * 6 + 10);
        cairo_line_to(cr, 55 + std::cos(a + 0.22) * 10, 20 + std::sin(a + 0.22) * 10 + 14);
        cairo_close_path(cr);
        ink(cr, kLeafGreen);
    }
    // The stem is drawn after the sepals, so its foot lies on top of their common point.
    cairo_move_to(cr, 55, 22);
    cairo_curve_to(cr, 55, 12, 58, 6, 62, 3);
    detail(cr, hex(0x2a6a22), 1.6);
    highlight(cr, 28, 46, 9, 12, 0.4);
}

void drawLemon(cairo_t* cr) {
    cairo_move_to(cr, 6, 60);
    cairo_curve_to(cr, 14, 56, 20, 30, 60, 26);
    cairo_curve_to(cr, 100, 22, 118, 48, 126, 54);
    cairo_curve_to(cr, 118, 62, 110, 94, 66, 96);
    cairo_curve_to(cr, 24, 98, 14, 66, 6, 60);
    cairo_close_path(cr);
    ink(cr, hex(0xf4d43a));
    // The leaf goes over the fruit's upper right edge, and its tip ends near (128.6, 16.6).
    smallLeaf(cr, 104, 30, -0.5, 28);
    highlight(cr, 46, 44, 16, 6, 0.45);
}

void drawBanana(cairo_t* cr) {
    // two fruits of a bunch, the far one higher, joined at the stalk
    for (double lift : {14.0, 0.0}) {
        cairo_save(cr);
        // The far fruit, with lift = 14, moves by 4.2 right and 19.6 up. It has to come first so
        // that the near one, which is not moved, covers it.
        cairo_translate(cr, lift * 0.3, -lift * 1.4);
        cairo_move_to(cr, 6, 62);
        cairo_curve_to(cr, 26, 108, 116, 108, 138, 40);
        cairo_curve_to(cr, 114, 66, 50, 76, 6, 62);
        cairo_close_path(cr);
        ink(cr, lift > 0 ? hex(0xe8bc30) : hex(0xf6d040));
        cairo_move_to(cr, 14, 70);
        cairo_curve_to(cr, 50, 94, 110, 90, 134, 48);
        detail(cr, hex(0xc09020), 0.5);
        ellipse(cr, 7, 63, 3.5, 3.5);
        setColor(cr, hex(0x4a3a1a));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The stalk is painted last and passes close to the upper ends of both fruits, at about
    // (142.2, 20.4) and (138, 40).
    cairo_move_to(cr, 138, 36);
    cairo_line_to(cr, 144, 16);
    detail(cr, hex(0x6a6a2a), 2.2);
}

void drawGrapes(cairo_t* cr) {
    cairo_move_to(cr, 40, 16);
    cairo_curve_to(cr, 40, 10, 42, 6, 46, 2);
    detail(cr, hex(0x5a3a1a), 1.4);
    smallLeaf(cr, 44, 14, -0.15, 30);
    const double berries[][2] = {{18, 28}, {40, 26}, {62, 28}, {28, 44}, {52, 44}, {16, 58},
                                 {40, 60}, {62, 56}, {28, 73}, {50, 74}, {39, 87}};
    // A berry gets its highlight before the next one is painted. Neighbours overlap, with the
    // first two centres 22.1 apart against a width of 23, so a later berry also covers any
    // highlight beneath it.
    for (const auto& b : berries) {
        ellipse(cr, b[0], b[1], 11.5, 11.5);
        ink(cr, hex(0x7a3a9a));
        highlight(cr, b[0] - 4, b[1] - 4, 3, 3, 0.5);
    }
}

void drawPumpkin(cairo_t* cr) {
    cairo_move_to(cr, 58, 26);
    cairo_curve_to(cr, 56, 14, 60, 6, 68, 2);
    cairo_line_to(cr, 74, 8);
    cairo_curve_to(cr, 68, 12, 66, 18, 68, 26);
    cairo_close_path(cr);
    ink(cr, hex(0x5a7a2a));
    cairo_move_to(cr, 62.5, 26);
    cairo_curve_to(cr, 100, 14, 124, 36, 122, 62);
    cairo_curve_to(cr, 120, 90, 90, 97, 62.5, 94);
    cairo_curve_to(cr, 35, 97, 5, 90, 3, 62);
    cairo_curve_to(cr, 1, 36, 25, 14, 62.5, 26);
    cairo_close_path(cr);
    ink(cr, hex(0xe8802a));
    for (double dx : {-44.0, -22.0, 22.0, 44.0}) {
        cairo_move_to(cr, 62.5 + dx * 0.25, 28);
        // The factors bend the ribs outward and bring them back in. For dx = 44 a rib starts at x
        // = 73.5, bulges to about 100 and ends at 75.7.
        cairo_curve_to(cr, 62.5 + dx * 1.05, 40, 62.5 + dx * 1.05, 82, 62.5 + dx * 0.3, 94);
    }
    detail(cr, hex(0xa04a14), 0.8);
    highlight(cr, 40, 48, 5, 14, 0.3);
}

void drawCherries(cairo_t* cr) {
    // Both stems start inside their cherries, at y 74 and 78, and meet at (54, 8), where the leaf
    // is attached. The cherries come later and hide the lower ends.
    cairo_move_to(cr, 24, 74);
    cairo_curve_to(cr, 26, 48, 40, 20, 54, 8);
    cairo_move_to(cr, 64, 78);
    cairo_curve_to(cr, 62, 50, 58, 24, 54, 8);
    detail(cr, hex(0x5a7a2a), 1.2);
    smallLeaf(cr, 54, 8, 0.3, 34);
    for (double x : {24.0, 64.0}) {
        const double y = x < 40 ? 80 : 82;
        ellipse(cr, x, y, 17, 16);
        ink(cr, hex(0xc8182a));
        highlight(cr, x - 6, y - 5, 4, 5, 0.5);
    }
}

void drawStrawberry(cairo_t* cr) {
    cairo_move_to(cr, 42.5, 97);
    cairo_curve_to(cr, 20, 84, 2, 56, 6, 34);
    cairo_curve_to(cr, 10, 18, 30, 18, 42.5, 22);
    cairo_curve_to(cr, 55, 18, 75, 18, 79, 34);
    cairo_curve_to(cr, 83, 56, 65, 84, 42.5, 97);
    cairo_close_path(cr);
    ink(cr, hex(0xe02a30));
    for (int row = 0; row < 5; ++row) {
        // Rows get shorter as the fruit narrows: row 0 has six seeds from 12.5 to 72.5 before the
        // shift, row 4 has two. Even rows shift left by 3 and odd ones right by 3, which staggers
        // them.
        const double y = 34 + row * 13, half = 30 - row * 5;
        for (double x = 42.5 - half; x <= 42.5 + half; x += 12) {
            ellipse(cr, x + (row % 2) * 6 - 3, y, 1.8, 2.6);
        }
    }
    setColor(cr, hex(0xf8e080));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI + (i + 0.5) * M_PI / 5;
        cairo_move_to(cr, 42.5, 20);
        // The sine is negative for these angles, so subtracting it moves the points down and the
        // sepals droop over the fruit. The middle tip is at (42.5, 30).
        cairo_line_to(cr, 42.5 + std::cos(a - 0.25) * 10, 20 - std::sin(a - 0.25) * 6);
        cairo_line_to(cr, 42.5 + std::cos(a) * 30, 22 - std::sin(a) * 8);
        cairo_line_to(cr, 42.5 + std::cos(a + 0.25) * 10, 20 - std::sin(a + 0.25) * 6);
        cairo_close_path(cr);
        ink(cr, kLeafGreen);
    }
    cairo_move_to(cr, 42.5, 18);
    cairo_line_to(cr, 44, 4);
    detail(cr, hex(0x2a6a22), 1.6);
}

void drawBasket(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 130, 138.8, 0, 1.067, 1.067);
    cairo_translate(cr, 0, -1.38);
    cairo_move_to(cr, 22, 48);
    cairo_curve_to(cr, 24, -2, 106, -2, 108, 48);
    detail(cr, hex(0x5a3414), 3.2);
    // The handle is traced again with the same points, so the lighter, thinner line keeps an even
    // dark edge on both sides.
    cairo_move_to(cr, 22, 48);
    cairo_curve_to(cr, 24, -2, 106, -2, 108, 48);
    detail(cr, hex(0xc8904a), 1.6);
    cairo_move_to(cr, 6, 44);
    cairo_line_to(cr, 124, 44);
    cairo_line_to(cr, 110, 96);
    cairo_line_to(cr, 20, 96);
    cairo_close_path(cr);
    ink(cr, hex(0xc08040));
    for (double y : {58.0, 72.0, 86.0}) {
        // The factor 0.27 follows the slope of the sides, 14 across in 52 down, and keeps the
        // strips 4 units inside them. At y = 86 a strip runs from about 21.3 to 108.7.
        cairo_move_to(cr, 10 + (y - 44) * 0.27, y);
        cairo_line_to(cr, 120 - (y - 44) * 0.27, y);
    }
    for (double x = 20; x < 120; x += 14) {
        cairo_move_to(cr, x, 46);
        // The lower ends are drawn towards the centre x = 65 to match the narrower base: 20 goes
        // to 29.9 and 118 to 106.3.
        cairo_line_to(cr, 65 + (x - 65) * 0.78, 94);
    }
    detail(cr, hex(0x7a4a1e), 0.6);
    // The rim covers y 38 to 50 and comes last, hiding the handle's ends at 48 and the top of the
    // weave.
    roundedRect(cr, 2, 38, 126, 12, 5);
    ink(cr, hex(0xa86a34));
    cairo_restore(cr);
}

void drawWatermelon(cairo_t* cr) {
    cairo_move_to(cr, 4, 10);
    // Going from pi down to 0 passes pi / 2, which points down, so this is the lower half circle.
    // cairo_arc with the same angles would take the upper half.
    cairo_arc_negative(cr, 90, 10, 86, M_PI, 0);
    cairo_close_path(cr);
    ink(cr, hex(0x3a8a3a));
    cairo_move_to(cr, 14, 10);
    cairo_arc_negative(cr, 90, 10, 76, M_PI, 0);
    cairo_close_path(cr);
    setColor(cr, hex(0xeaf4d0));
    cairo_fill(cr);
    // The radii 86, 76 and 70 share one centre, leaving a 10 unit rind and a 6 unit pale band. The
    // start point must be 90 minus the radius, or a stray line would join it to the arc.
    cairo_move_to(cr, 20, 10);
    cairo_arc_negative(cr, 90, 10, 70, M_PI, 0);
    cairo_close_path(cr);
    ink(cr, hex(0xe8404a));
    for (int i = 0; i < 7; ++i) {
        // The seeds fan across the lower half, with odd ones further out. Seed 3 has r = 44 and
        // lands near (91, 56).
        const double a = M_PI * (i + 0.7) / 7.5, r = i % 2 ? 44 : 30;
        ellipse(cr, 90 + std::cos(a) * r * 1.1, 12 + std::sin(a) * r, 2.5, 4);
    }
    setColor(cr, hex(0x201818));
    cairo_fill(cr);
}

} // namespace art
