// Kitchen things of the catalogue: utensils, pots and what is cooked.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

// Paints single objects as layered cairo shapes, on a canvas about 100 units high with y growing
// downward. A draw function builds a path, hands it to a paint call such as ink, detail, wire or
// cairo_fill, and then starts the next shape, so later parts cover earlier ones and the order of
// the blocks is part of the picture. Functions that call reframe work between cairo_save and
// cairo_restore, which gives the caller back its own transform. The draw functions do not call one
// another and share just the two colours below.
const Rgb kSteel = hex(0xc4cad4);
const Rgb kWood = hex(0xc08a4e);

} // namespace

void drawWhisk(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 50, 52.4, 0, 1.048, 1.048);
    cairo_translate(cr, 0, -2.50);
    // Each w is the half width of one wire loop: 21 gives a loop from x = 4 to x = 46. The three
    // loops start and end at (25, 62) and reach the same top, y = 8, because w changes x alone.
    for (double w : {21.0, 13.0, 5.0}) {
        cairo_move_to(cr, 25, 62);
        cairo_curve_to(cr, 25 - w * 0.4, 50, 25 - w, 32, 25 - w, 20);
        cairo_curve_to(cr, 25 - w, 4, 25 + w, 4, 25 + w, 20);
        cairo_curve_to(cr, 25 + w, 32, 25 + w * 0.4, 50, 25, 62);
        wire(cr, kSteel);
    }
    roundedRect(cr, 18, 58, 14, 40, 6);
    ink(cr, hex(0xc83a32));
    // The collar spans y 56 to 64 and goes on last, so it hides both the point where the loops
    // meet and the top of the handle.
    roundedRect(cr, 17, 56, 16, 8, 3);
    ink(cr, kSteel);
    cairo_restore(cr);
}

void drawLadle(cairo_t* cr) {
    roundedRect(cr, 21, 4, 9, 72, 4.5);
    ink(cr, kSteel);
    ellipse(cr, 25.5, 11, 2.5, 3.5);
    setColor(cr, hex(0x30343a));
    cairo_fill(cr);
    // The bowl is closed by a straight edge from (47, 70) to (3, 70). It covers the handle's lower
    // end, which runs on to y = 76.
    cairo_move_to(cr, 3, 70);
    cairo_curve_to(cr, 3, 100, 47, 100, 47, 70);
    cairo_close_path(cr);
    ink(cr, kSteel);
    // The radius of 22 around x = 25 spans 3 to 47, the exact width of the bowl's straight edge,
    // so the opening hides that edge.
    ellipse(cr, 25, 70, 22, 6);
    ink(cr, shade(kSteel, -0.25));
}

void drawJar(cairo_t* cr) {
    roundedRect(cr, 8, 18, 64, 78, 12);
    ink(cr, hex(0xb8402a));
    roundedRect(cr, 16, 46, 48, 28, 3);
    ink(cr, hex(0xf4ead0));
    cairo_move_to(cr, 22, 56);
    cairo_line_to(cr, 58, 56);
    cairo_move_to(cr, 22, 64);
    cairo_line_to(cr, 50, 64);
    detail(cr, hex(0x8a3a28), 0.6);
    cairo_rectangle(cr, 14, 24, 6, 64);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    roundedRect(cr, 12, 4, 56, 18, 4);
    ink(cr, hex(0xe8e0d0));
    // The stripes start at x = 18, 28, 38, 48 and 58. The last one ends at 63, inside the lid's
    // right edge at 68.
    for (double x = 18; x < 66; x += 10) {
        cairo_rectangle(cr, x, 6, 5, 14);
    }
    setColor(cr, hex(0xd03a3a), 0.8);
    cairo_fill(cr);
}

void drawRollingPin(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 240, 162, -0.35, 0.656, 0.82);
    // The pin is laid out level and symmetric about x = 120. Handles come first, then the rod over
    // their inner ends, then the roller over the rod, which leaves 8 units of rod showing on each
    // side.
    for (double x : {4.0, 194.0}) {
        roundedRect(cr, x, 38, 42, 24, 10);
        ink(cr, shade(kWood, -0.15));
    }
    cairo_rectangle(cr, 36, 45, 168, 10);
    ink(cr, shade(kWood, -0.3));
    roundedRect(cr, 44, 20, 152, 60, 16);
    ink(cr, hex(0xe4b678));
    for (double y : {36.0, 52.0, 64.0}) {
        cairo_move_to(cr, 60, y);
        // The control points pull 4 up and then 4 down, so a grain line waves by about 1.2 units
        // and still ends at its starting height.
        cairo_curve_to(cr, 100, y - 4, 140, y + 4, 180, y);
    }
    detail(cr, hex(0xb88048), 0.5);
    cairo_restore(cr);
}

void drawGrater(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 70, 75.1, 0, 1.073, 1.073);
    cairo_translate(cr, 0, -1.62);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y downward, the sweep from pi to 2 pi passes over the top, at y = 10. The arc's ends at
    // y = 24 disappear under the body, whose top edge is at 22.
    cairo_arc(cr, 35, 24, 14, M_PI, 2 * M_PI);
    // The path is not part of the state cairo saves, so the arc is still there to stroke, while
    // the wider line and its colour end with the restore.
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 2.6);
    setColor(cr, hex(0x2a2a2a));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 20, 22);
    cairo_line_to(cr, 50, 22);
    cairo_line_to(cr, 64, 96);
    cairo_line_to(cr, 6, 96);
    cairo_close_path(cr);
    ink(cr, kSteel);
    for (int row = 0; row < 6; ++row) {
        // Rows widen with the body. Row 0 has half = 13 and holes at x = 26, 34 and 42; row 5 has
        // half = 29 and seven holes, from 10 to 58.
        const double y = 32 + row * 11, half = 13 + row * 3.2;
        for (double x = 35 - half + 4; x < 35 + half - 2; x += 8) {
            ellipse(cr, x, y, 2.4, 1.6);
        }
    }
    setColor(cr, hex(0x3a4048));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawPepperMill(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 45, 52, 0, 1.15, 1);
    ellipse(cr, 22.5, 7, 5, 5);
    ink(cr, kSteel);
    roundedRect(cr, 7, 11, 31, 18, 6);
    ink(cr, hex(0x6a3e22));
    cairo_move_to(cr, 10, 29);
    cairo_line_to(cr, 35, 29);
    // The left side repeats these curves in reverse order with x replaced by 45 - x, so 29 becomes
    // 16 and 40 becomes 5. Change both sides together.
    cairo_curve_to(cr, 35, 46, 29, 52, 29, 62);
    cairo_curve_to(cr, 29, 74, 40, 80, 40, 96);
    cairo_line_to(cr, 5, 96);
    cairo_curve_to(cr, 5, 80, 16, 74, 16, 62);
    cairo_curve_to(cr, 16, 52, 10, 46, 10, 29);
    cairo_close_path(cr);
    ink(cr, hex(0x8a5430));
    for (double y : {36.0, 86.0}) {
        cairo_move_to(cr, 10, y);
        cairo_line_to(cr, 35, y);
    }
    detail(cr, hex(0x4a2a14), 0.8);
    cairo_rectangle(cr, 13, 40, 4, 16);
    setColor(cr, {1, 1, 1}, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawEgg(cairo_t* cr) {
    cairo_move_to(cr, 39, 3);
    // The widest point is at y = 62, below the middle, which makes the lower end blunt. The
    // handles there are vertical, so the curves join without a corner.
    cairo_curve_to(cr, 62, 3, 76, 44, 76, 62);
    cairo_curve_to(cr, 76, 86, 60, 97, 39, 97);
    cairo_curve_to(cr, 18, 97, 2, 86, 2, 62);
    cairo_curve_to(cr, 2, 44, 16, 3, 39, 3);
    cairo_close_path(cr);
    ink(cr, hex(0xeccaa0));
    ellipse(cr, 24, 36, 7, 13);
    setColor(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
    const double specks[][2] = {{50, 50}, {58, 70}, {40, 80}, {30, 62}, {55, 30}};
    for (const auto& s : specks) {
        ellipse(cr, s[0], s[1], 1.8, 1.4);
    }
    setColor(cr, hex(0xa0704a), 0.7);
    cairo_fill(cr);
}

void drawCheese(cairo_t* cr) {
    cairo_move_to(cr, 8, 48);
    cairo_line_to(cr, 132, 48);
    cairo_line_to(cr, 132, 94);
    cairo_line_to(cr, 8, 94);
    cairo_close_path(cr);
    ink(cr, hex(0xf0b830));
    cairo_move_to(cr, 8, 48);
    cairo_line_to(cr, 98, 8);
    cairo_line_to(cr, 132, 48);
    cairo_close_path(cr);
    ink(cr, hex(0xf8d460));
    // Entries are x, y and horizontal radius; the vertical radius is 0.85 of that, so 8 gives 6.8.
    const double holes[][3] = {{30, 66, 8}, {62, 80, 6}, {92, 62, 9}, {116, 82, 5}, {50, 58, 4}};
    for (const auto& h : holes) {
        ellipse(cr, h[0], h[1], h[2], h[2] * 0.85);
        ink(cr, hex(0xc88a18));
    }
    ellipse(cr, 90, 30, 7, 3.5);
    ink(cr, hex(0xd8a028));
}

void drawBread(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 180, 218.7, 0, 1.215, 1.215);
    cairo_translate(cr, 0, -3.00);
    cairo_move_to(cr, 10, 92);
    cairo_curve_to(cr, 0, 42, 40, 14, 90, 14);
    cairo_curve_to(cr, 140, 14, 180, 42, 170, 92);
    cairo_close_path(cr);
    ink(cr, hex(0xc8843a));
    for (double x : {48.0, 82.0, 116.0}) {
        cairo_move_to(cr, x, 54);
        cairo_curve_to(cr, x + 6, 42, x + 14, 32, x + 24, 28);
    }
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    detail(cr, hex(0x7a4a1a), 2.2);
    cairo_restore(cr);
    // These curves must match the loop above exactly, so that the narrow light line lies centred
    // on the wide dark one and keeps a dark border.
    for (double x : {48.0, 82.0, 116.0}) {
        cairo_move_to(cr, x, 54);
        cairo_curve_to(cr, x + 6, 42, x + 14, 32, x + 24, 28);
    }
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    detail(cr, hex(0xf6dca0), 1.0);
    cairo_restore(cr);
    cairo_restore(cr);
}

void drawFryingPan(cairo_t* cr) {
    roundedRect(cr, 126, 44, 90, 18, 9);
    ink(cr, hex(0x3a2a22));
    ellipse(cr, 204, 53, 4, 4);
    setColor(cr, hex(0xd8d0c0));
    cairo_fill(cr);
    ellipse(cr, 70, 54, 66, 42);
    ink(cr, hex(0x4a5058));
    // The inner oval sits 4 higher than the outer one. That leaves 6 units of rim at the back and
    // 14 at the front, which gives the pan depth.
    ellipse(cr, 70, 50, 54, 32);
    ink(cr, hex(0x2a2e34));
    ellipse(cr, 50, 38, 18, 8);
    setColor(cr, {1, 1, 1}, 0.18);
    cairo_fill(cr);
}

void drawJug(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 72, 26);
    cairo_curve_to(cr, 98, 22, 98, 70, 76, 74);
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 3.4);
    setColor(cr, hex(0x24407a));
    cairo_stroke_preserve(cr);
    // The width read here is the one already widened, so the light core is 3.4 * 0.45 = 1.53 times
    // the original line and the dark stroke shows on both sides.
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 0.45);
    setColor(cr, hex(0x4a6ab0));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 24, 12);
    cairo_line_to(cr, 6, 6);
    cairo_line_to(cr, 20, 26);
    cairo_close_path(cr);
    ink(cr, hex(0x4a6ab0));
    cairo_move_to(cr, 22, 12);
    cairo_line_to(cr, 70, 12);
    cairo_curve_to(cr, 68, 30, 86, 48, 82, 76);
    cairo_curve_to(cr, 80, 92, 70, 96, 48, 96);
    cairo_curve_to(cr, 26, 96, 16, 92, 14, 76);
    cairo_curve_to(cr, 10, 48, 26, 30, 22, 12);
    cairo_close_path(cr);
    ink(cr, hex(0x4a6ab0));
    cairo_move_to(cr, 16, 54);
    cairo_curve_to(cr, 40, 60, 60, 60, 82, 54);
    cairo_line_to(cr, 82, 66);
    cairo_curve_to(cr, 60, 72, 40, 72, 15, 66);
    cairo_close_path(cr);
    ink(cr, hex(0xf2ecd8));
    ellipse(cr, 46, 13, 24, 4);
    ink(cr, hex(0xf6f6f0));
}

void drawBowl(cairo_t* cr) {
    roundedRect(cr, 56, 84, 48, 12, 4);
    ink(cr, hex(0xa84a28));
    cairo_move_to(cr, 6, 34);
    cairo_curve_to(cr, 10, 80, 50, 90, 80, 90);
    cairo_curve_to(cr, 110, 90, 150, 80, 154, 34);
    cairo_close_path(cr);
    ink(cr, hex(0xd06a3a));
    cairo_move_to(cr, 18, 58);
    cairo_curve_to(cr, 60, 70, 100, 70, 142, 58);
    detail(cr, hex(0xf4e0b0), 1.4);
    // The rim spans x 6 to 154 and so hides the straight edge that closes the bowl.
    ellipse(cr, 80, 34, 74, 12);
    ink(cr, hex(0xe08450));
    ellipse(cr, 80, 36, 64, 7);
    ink(cr, hex(0x8a3a1c));
}

void drawFork(cairo_t* cr) {
    cairo_save(cr);
    // Placed before reframe, this shift is in the caller's units, not in those of the fork's own
    // coordinates.
    cairo_translate(cr, -5.3, 0);
    reframe(cr, 50, 58, 0.35, 0.9, 0.9);
    cairo_move_to(cr, 7, 4);
    cairo_line_to(cr, 7, 30);
    cairo_curve_to(cr, 7, 42, 18, 46, 20, 50);
    cairo_line_to(cr, 19, 94);
    cairo_curve_to(cr, 19, 99, 31, 99, 31, 94);
    cairo_line_to(cr, 30, 50);
    cairo_curve_to(cr, 32, 46, 43, 42, 43, 30);
    cairo_line_to(cr, 43, 4);
    // The outline goes on from right to left, cutting a slot 5 wide down to y = 28 at each x. The
    // descending order matters, since another order would make the outline cross itself.
    for (double x : {34.5, 26.0, 17.5}) {
        cairo_line_to(cr, x + 2.5, 4);
        cairo_line_to(cr, x + 2.5, 28);
        cairo_line_to(cr, x - 2.5, 28);
        cairo_line_to(cr, x - 2.5, 4);
    }
    cairo_close_path(cr);
    ink(cr, kSteel);
    cairo_rectangle(cr, 22, 56, 3, 34);
    setColor(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawMug(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 120, 127.1, 0, 1.059, 1.059);
    cairo_translate(cr, 0, -1.00);
    // The ring goes first, so the body, which reaches x = 90, hides the ring's left half.
    fillRing(cr, 88, 52, 26, 13, hex(0xc8302a));
    roundedRect(cr, 8, 10, 82, 86, 9);
    ink(cr, hex(0xd8382e));
    for (double y : {34.0, 54.0, 74.0}) {
        // The middle row starts 10 further right, so its three dots at 30, 50 and 70 fall between
        // the four of the other rows.
        for (double x = (y == 54.0 ? 30 : 20); x < 84; x += 20) {
            ellipse(cr, x, y, 4.5, 4.5);
        }
    }
    setColor(cr, hex(0xfaf0e0));
    cairo_fill(cr);
    ellipse(cr, 49, 12, 39, 6);
    ink(cr, hex(0x5a3420));
    cairo_restore(cr);
}

} // namespace art
