// Winter things: warm clothes, sleds and skates, and what decorates the season.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

const Rgb kWool = hex(0xc8302e);
const Rgb kCream = hex(0xf6f0e2);

} // namespace

void drawMitten(cairo_t* cr) {
    cairo_move_to(cr, 18, 72);
    cairo_line_to(cr, 14, 36);
    cairo_curve_to(cr, 12, 10, 30, 2, 42, 2);
    cairo_curve_to(cr, 58, 2, 68, 14, 66, 36);
    cairo_line_to(cr, 64, 72);
    cairo_close_path(cr);
    ink(cr, kWool);
    cairo_move_to(cr, 16, 56);
    cairo_curve_to(cr, 4, 52, 0, 38, 6, 30);
    cairo_curve_to(cr, 10, 26, 14, 30, 16, 36);
    cairo_close_path(cr);
    ink(cr, kWool);
    // Two rows of four V stitches, at x 26, 36, 46 and 56. Each V is 8 wide, so the step of 10
    // leaves a gap of 2 between neighbours.
    for (double y : {24.0, 44.0}) {
        for (double x = 26; x <= 56; x += 10) {
            cairo_move_to(cr, x - 4, y);
            cairo_line_to(cr, x, y + 5);
            cairo_line_to(cr, x + 4, y);
        }
    }
    detail(cr, kCream, 0.9);
    roundedRect(cr, 12, 70, 56, 26, 6);
    ink(cr, kCream);
    for (double x = 20; x < 64; x += 8) {
        cairo_move_to(cr, x, 73);
        cairo_line_to(cr, x, 93);
    }
    detail(cr, hex(0xc8bca0), 0.6);
}

void drawSled(cairo_t* cr) {
    cairo_save(cr);
    // The scale is the ratio of the two sizes before it: 170 times 1.289 is about 219. The save
    // and restore around the drawing keep this change of frame from reaching the caller.
    reframe(cr, 170, 219, 0, 1.289, 1.289);
    cairo_translate(cr, 0, -9.8);
    cairo_move_to(cr, 150, 40);
    cairo_curve_to(cr, 162, 54, 166, 76, 156, 96);
    detail(cr, hex(0xc8a468), 1.4);
    cairo_move_to(cr, 6, 90);
    cairo_line_to(cr, 136, 90);
    cairo_curve_to(cr, 168, 90, 170, 40, 146, 30);
    cairo_curve_to(cr, 132, 26, 128, 46, 142, 48);
    rod(cr, hex(0x9aa2ac), 7);
    // The posts run from y 46 to 88, between the deck and the runner at 90. The deck is drawn
    // after them and covers their upper ends.
    for (double x : {24.0, 58.0, 92.0, 122.0}) {
        cairo_move_to(cr, x, 46);
        cairo_line_to(cr, x, 88);
    }
    rod(cr, hex(0x8a5430), 7);
    roundedRect(cr, 8, 44, 138, 9, 3);
    ink(cr, hex(0x8a5430));
    roundedRect(cr, 8, 24, 138, 20, 5);
    ink(cr, hex(0xc8382e));
    for (double x = 31; x < 140; x += 23) {
        cairo_move_to(cr, x, 27);
        cairo_line_to(cr, x, 41);
    }
    detail(cr, hex(0x7a1a14), 0.8);
    cairo_restore(cr);
}

void drawIceSkate(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 110, 130, 0, 1.182, 1.182);
    cairo_translate(cr, 0, 1.88);
    cairo_move_to(cr, 14, 84);
    cairo_line_to(cr, 96, 84);
    cairo_curve_to(cr, 104, 84, 104, 74, 98, 72);
    rod(cr, hex(0xc4cad4), 5);
    // The supports fill the space from y 70 to the blade at 84. Boot and sole come later and hide
    // their tops.
    for (double x : {28.0, 80.0}) {
        cairo_rectangle(cr, x, 70, 8, 14);
        ink(cr, hex(0x9aa2ac));
    }
    cairo_move_to(cr, 14, 72);
    cairo_line_to(cr, 18, 8);
    cairo_line_to(cr, 56, 8);
    cairo_line_to(cr, 58, 42);
    cairo_curve_to(cr, 76, 46, 98, 52, 98, 64);
    cairo_line_to(cr, 98, 72);
    cairo_close_path(cr);
    ink(cr, kCream);
    roundedRect(cr, 12, 66, 88, 8, 3);
    ink(cr, hex(0x5a3a2a));
    for (double y = 18; y < 52; y += 9) {
        cairo_move_to(cr, 44, y);
        cairo_line_to(cr, 60, y + 8);
        cairo_move_to(cr, 60, y);
        cairo_line_to(cr, 44, y + 8);
    }
    detail(cr, hex(0xc0302a), 0.7);
    cairo_restore(cr);
}

void drawGingerbread(cairo_t* cr) {
    cairo_move_to(cr, 42.5, 4);
    // Angles grow clockwise because y points down. This arc runs from the top of the head to 36
    // degrees below its right side, and the closing arc comes back up the left, leaving the neck
    // open. Body points mirror about x 42.5: the arm at 74 pairs with 11.
    cairo_arc(cr, 42.5, 20, 17, -M_PI / 2, M_PI * 0.2);
    cairo_line_to(cr, 74, 38);
    cairo_curve_to(cr, 84, 40, 84, 54, 74, 54);
    cairo_line_to(cr, 60, 52);
    cairo_line_to(cr, 66, 84);
    cairo_curve_to(cr, 68, 96, 54, 98, 50, 88);
    cairo_line_to(cr, 42.5, 72);
    cairo_line_to(cr, 35, 88);
    cairo_curve_to(cr, 31, 98, 17, 96, 19, 84);
    cairo_line_to(cr, 25, 52);
    cairo_line_to(cr, 11, 54);
    cairo_curve_to(cr, 1, 54, 1, 40, 11, 38);
    cairo_line_to(cr, 29, 34);
    cairo_arc(cr, 42.5, 20, 17, M_PI * 0.8, M_PI * 1.5);
    cairo_close_path(cr);
    ink(cr, hex(0xb86a2a));
    for (double x : {36.0, 49.0}) {
        ellipse(cr, x, 17, 2.6, 2.6);
    }
    setColor(cr, hex(0x2a1a10));
    cairo_fill(cr);
    cairo_arc(cr, 42.5, 23, 7, 0.3, M_PI - 0.3);
    cairo_move_to(cr, 8, 46);
    cairo_line_to(cr, 20, 46);
    cairo_move_to(cr, 65, 46);
    cairo_line_to(cr, 77, 46);
    detail(cr, kCream, 1.0);
    for (double y : {46.0, 58.0}) {
        ellipse(cr, 42.5, y, 3.5, 3.5);
        ink(cr, y < 50 ? hex(0xd02a3a) : hex(0x3a9a4a));
    }
}

void drawCandyCane(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 55, 60.2, 0, 1.094, 1.094);
    cairo_translate(cr, 0, 1.25);
    // Runs from the foot up, over the arc and down to the hook's end. It is called twice because
    // the solid cane and its stripes each need the same path.
    auto cane = [cr] {
        cairo_move_to(cr, 16, 94);
        cairo_line_to(cr, 16, 30);
        cairo_arc(cr, 30, 28, 14, M_PI, 2 * M_PI);
        cairo_line_to(cr, 44, 40);
    };
    cane();
    rod(cr, kCream, 14);
    cane();
    cairo_save(cr);
    // Six units on and six off, counted from the foot along a path of about 122 units, give some
    // ten stripes. The inner save and restore keep the dash pattern from later strokes.
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 14);
    setColor(cr, hex(0xd8242e));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

void drawBauble(cairo_t* cr) {
    fillRing(cr, 42.5, 8, 6, 3, hex(0xd9a935));
    roundedRect(cr, 32, 12, 21, 12, 2);
    ink(cr, hex(0xd9a935));
    ellipse(cr, 42.5, 60, 38, 37);
    ink(cr, hex(0x2a6ac8));
    // The zigzag's last tooth ends at x 95, past the ball's right edge at 80.5, and the clip trims
    // it. The restore lifts the clip again before the highlight.
    cairo_save(cr);
    ellipse(cr, 42.5, 60, 38, 37);
    cairo_clip(cr);
    cairo_move_to(cr, 4, 56);
    for (double x = 4; x <= 82; x += 13) {
        cairo_line_to(cr, x + 6.5, 48);
        cairo_line_to(cr, x + 13, 56);
    }
    cairo_move_to(cr, 4, 72);
    cairo_line_to(cr, 82, 72);
    detail(cr, hex(0xf4d050), 1.6);
    cairo_restore(cr);
    ellipse(cr, 28, 42, 8, 10);
    setColor(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
}

void drawBeanie(cairo_t* cr) {
    ellipse(cr, 60, 14, 13, 11);
    ink(cr, kCream);
    cairo_move_to(cr, 12, 74);
    cairo_curve_to(cr, 8, 40, 30, 22, 60, 22);
    cairo_curve_to(cr, 90, 22, 112, 40, 108, 74);
    cairo_close_path(cr);
    ink(cr, hex(0x3a8a6a));
    // Seven ribs gather toward the crown: the upper end lies at 0.4 of the lower end's distance
    // from x 60. The rib from 24 ends at 45.6, and the one from 60 runs straight up.
    for (double x = 24; x < 100; x += 12) {
        cairo_move_to(cr, x, 70);
        cairo_curve_to(cr, x + (x - 60) * 0.05, 50, 60 + (x - 60) * 0.6, 34, 60 + (x - 60) * 0.4,
                       26);
    }
    detail(cr, hex(0x245a44), 0.6);
    roundedRect(cr, 6, 66, 108, 30, 8);
    ink(cr, hex(0x4aa080));
    for (double x = 14; x < 110; x += 8) {
        cairo_move_to(cr, x, 70);
        cairo_line_to(cr, x, 92);
    }
    detail(cr, hex(0x2a6a50), 0.6);
}

} // namespace art
