// What travellers carry: for the camp, the road and the railway.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

// Private to this source file. drawCamera writes the value of kLeather as a literal, and
// drawOilCan in ItemsTools.cpp does the same with kBrassy, so neither follows a change made here.
const Rgb kLeather = hex(0x8a5430);
const Rgb kMetal = hex(0xc4cad4);
const Rgb kBrassy = hex(0xd9a935);

} // namespace

void drawCanteen(cairo_t* cr) {
    // The two strap curves mirror each other about x = 42.5. Their lower ends at y = 40 fall
    // inside the flask, which is painted later and hides them.
    cairo_move_to(cr, 14, 40);
    cairo_curve_to(cr, 4, 20, 20, 4, 34, 8);
    cairo_move_to(cr, 71, 40);
    cairo_curve_to(cr, 81, 20, 65, 4, 51, 8);
    detail(cr, kLeather, 1.8);
    roundedRect(cr, 33, 4, 19, 14, 3);
    ink(cr, hex(0x3a3a3a));
    ellipse(cr, 42.5, 58, 40, 38);
    ink(cr, hex(0x7a8a4a));
    ellipse(cr, 42.5, 58, 30, 28);
    detail(cr, hex(0xc8c090), 0.8);
    cairo_move_to(cr, 4, 58);
    cairo_line_to(cr, 81, 58);
    detail(cr, hex(0x4a5a2a), 1.0);
    ellipse(cr, 26, 42, 6, 9);
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_fill(cr);
}

void drawSandals(cairo_t* cr) {
    // a pair seen from above, the right one a little ahead
    for (double dx : {0.0, 44.0}) {
        // Since y grows downwards, the left sandal is pushed 4 units down and the right one stays
        // ahead.
        const double lift = dx > 0 ? 0 : 4;
        cairo_save(cr);
        cairo_translate(cr, dx, lift);
        cairo_move_to(cr, 20, 4);
        cairo_curve_to(cr, 34, 4, 40, 14, 38, 34);
        cairo_curve_to(cr, 36, 50, 40, 60, 40, 76);
        cairo_curve_to(cr, 40, 90, 32, 96, 22, 96);
        cairo_curve_to(cr, 10, 96, 4, 88, 4, 74);
        cairo_curve_to(cr, 4, 58, 8, 50, 6, 34);
        cairo_curve_to(cr, 4, 14, 8, 4, 20, 4);
        cairo_close_path(cr);
        ink(cr, dx > 0 ? hex(0xd88a3a) : hex(0xc87a30));
        // Two curves meeting at (21, 16) form the strap, and the stud below is placed on that same
        // point to cover the join.
        cairo_move_to(cr, 7, 46);
        cairo_curve_to(cr, 12, 30, 18, 20, 21, 16);
        cairo_curve_to(cr, 24, 20, 32, 30, 37, 46);
        rod(cr, kLeather, 5);
        ellipse(cr, 21, 16, 3.5, 3.5);
        ink(cr, kBrassy);
        cairo_restore(cr);
    }
}

void drawOilLamp(cairo_t* cr) {
    cairo_move_to(cr, 138, 30);
    cairo_curve_to(cr, 132, 22, 136, 12, 142, 4);
    cairo_curve_to(cr, 150, 14, 150, 24, 142, 30);
    cairo_close_path(cr);
    ink(cr, hex(0xffa630));
    cairo_move_to(cr, 34, 58);
    cairo_curve_to(cr, 4, 56, 2, 86, 26, 84);
    rod(cr, kBrassy, 6);
    // The spout's two inner corners, (96, 56) and (110, 76), lie within the oval body drawn next,
    // so the body hides where it is attached.
    cairo_move_to(cr, 96, 56);
    cairo_line_to(cr, 136, 34);
    cairo_line_to(cr, 146, 36);
    cairo_line_to(cr, 110, 76);
    cairo_close_path(cr);
    ink(cr, kBrassy);
    ellipse(cr, 70, 66, 48, 22);
    ink(cr, kBrassy);
    // The lid is centred on y = 44, which is the top of the body (66 - 22), so half of it overlaps
    // the bowl.
    ellipse(cr, 70, 44, 18, 6);
    ink(cr, shade(kBrassy, -0.15));
    ellipse(cr, 70, 36, 7, 6);
    ink(cr, shade(kBrassy, 0.1));
    roundedRect(cr, 50, 86, 40, 10, 3);
    ink(cr, shade(kBrassy, -0.25));
    cairo_move_to(cr, 32, 62);
    cairo_curve_to(cr, 50, 56, 80, 56, 106, 62);
    detail(cr, hex(0x8a5a10), 0.7);
}

void drawBinoculars(cairo_t* cr) {
    // Both barrels come from one set of offsets around x, and the loop values put them 30 units
    // either side of the middle at x = 60.
    for (double x : {30.0, 90.0}) {
        roundedRect(cr, x - 14, 4, 28, 30, 5);
        ink(cr, hex(0x3a3a3a));
        roundedRect(cr, x - 24, 28, 48, 58, 10);
        ink(cr, hex(0x2a2a2e));
        ellipse(cr, x, 84, 22, 12);
        ink(cr, kMetal);
        ellipse(cr, x, 84, 15, 8);
        ink(cr, hex(0x4a7aa8));
        ellipse(cr, x - 5, 82, 5, 3);
        setColor(cr, {1, 1, 1}, 0.6);
        cairo_fill(cr);
        cairo_rectangle(cr, x - 18, 38, 4, 36);
        setColor(cr, {1, 1, 1}, 0.18);
        cairo_fill(cr);
    }
    // The barrels end at x = 54 and begin again at 66. The bridge spans 50 to 70 and is drawn
    // after them, so it overlaps both by 4.
    roundedRect(cr, 50, 34, 20, 22, 4);
    ink(cr, hex(0x5a5a60));
    ellipse(cr, 60, 24, 8, 8);
    ink(cr, kMetal);
}

void drawTicket(cairo_t* cr) {
    cairo_move_to(cr, 4, 8);
    cairo_line_to(cr, 176, 8);
    cairo_line_to(cr, 176, 40);
    // The negative direction makes the notch cut inwards: from (176, 40) it passes through (166,
    // 50) and ends at (176, 60). A plain cairo_arc with these angles would bulge out of the
    // ticket. The left notch works the same way through (14, 50).
    cairo_arc_negative(cr, 176, 50, 10, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 176, 92);
    cairo_line_to(cr, 4, 92);
    cairo_line_to(cr, 4, 60);
    cairo_arc_negative(cr, 4, 50, 10, M_PI / 2, -M_PI / 2);
    cairo_close_path(cr);
    ink(cr, hex(0xf0c8a0));
    // Keeps the dash pattern to the tear line, so the printed lines and the ring below stay solid.
    cairo_save(cr);
    const double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 132, 12);
    cairo_line_to(cr, 132, 88);
    detail(cr, hex(0x8a5a3a), 0.8);
    cairo_restore(cr);
    roundedRect(cr, 24, 22, 90, 20, 3);
    ink(cr, hex(0xc0402a));
    cairo_move_to(cr, 24, 58);
    cairo_line_to(cr, 114, 58);
    cairo_move_to(cr, 24, 72);
    cairo_line_to(cr, 90, 72);
    detail(cr, hex(0x6a4a2a), 0.9);
    // Centred on the stub, midway between the tear line at 132 and the edge at 176.
    ellipse(cr, 154, 50, 10, 10);
    detail(cr, hex(0xc0402a), 1.0);
}

void drawSuitcase(cairo_t* cr) {
    // The handle goes first, and its feet at y = 24 vanish behind the case, whose top is at 22.
    cairo_move_to(cr, 46, 24);
    cairo_line_to(cr, 46, 10);
    cairo_line_to(cr, 84, 10);
    cairo_line_to(cr, 84, 24);
    rod(cr, hex(0x5a341e), 6);
    roundedRect(cr, 4, 22, 122, 74, 8);
    ink(cr, hex(0xa8643a));
    // The straps are 35 units either side of the middle at x = 65. The buckle is 14 wide on a
    // strap of 10, so it stands out 2 units on both sides.
    for (double x : {30.0, 100.0}) {
        cairo_rectangle(cr, x - 5, 22, 10, 74);
        ink(cr, hex(0x6a3a1e));
        roundedRect(cr, x - 7, 44, 14, 10, 2);
        ink(cr, kBrassy);
    }
    // The second x and y are the far edges less the size of the corner piece: 126 - 14 = 112 and
    // 96 - 14 = 82.
    for (double x : {4.0, 112.0}) {
        for (double y : {22.0, 82.0}) {
            roundedRect(cr, x, y, 14, 14, 4);
            ink(cr, kBrassy);
        }
    }
    roundedRect(cr, 50, 62, 30, 18, 2);
    ink(cr, hex(0xf4ecd8));
}

void drawPocketWatch(cairo_t* cr) {
    fillRing(cr, 40, 8, 7, 3.5, kBrassy);
    roundedRect(cr, 34, 14, 12, 10, 3);
    ink(cr, kBrassy);
    ellipse(cr, 40, 60, 38, 38);
    ink(cr, kBrassy);
    ellipse(cr, 40, 60, 30, 30);
    ink(cr, hex(0xfbf6ea));
    // Marks every 30 degrees, starting at three o'clock and going clockwise. They run from radius
    // 24 to 28, inside the dial's 30.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, 40 + std::cos(a) * 24, 60 + std::sin(a) * 24);
        cairo_line_to(cr, 40 + std::cos(a) * 28, 60 + std::sin(a) * 28);
    }
    detail(cr, hex(0x302020), 0.6);
    // The hands show four o'clock. The long one points straight up with length 20; the short one
    // is about 16 long and drops about 30 degrees below horizontal, in line with the mark for i =
    // 1.
    cairo_move_to(cr, 40, 60);
    cairo_line_to(cr, 40, 40);
    cairo_move_to(cr, 40, 60);
    cairo_line_to(cr, 54, 68);
    detail(cr, hex(0x201010), 1.0);
}

void drawWhistle(cairo_t* cr) {
    cairo_save(cr);
    // Together these map y to 1.15 * y - 15 and leave x alone. The body, from y = 24 to 88 below,
    // ends up between 12.6 and 86.2, and round shapes come out taller than wide.
    cairo_translate(cr, 0, -15);
    cairo_scale(cr, 1, 1.15);
    fillRing(cr, 126, 82, 12, 6, kMetal);
    roundedRect(cr, 4, 28, 24, 18, 4);
    ink(cr, shade(kMetal, -0.15));
    cairo_move_to(cr, 24, 26);
    cairo_line_to(cr, 100, 26);
    cairo_line_to(cr, 100, 60);
    cairo_line_to(cr, 24, 48);
    cairo_close_path(cr);
    ink(cr, kMetal);
    ellipse(cr, 104, 56, 34, 32);
    ink(cr, kMetal);
    // The slot shares the mouthpiece's top edge at y = 26, so it reads as a cut in that edge. It
    // must follow both metal shapes, or they would paint over it.
    cairo_move_to(cr, 66, 26);
    cairo_line_to(cr, 80, 26);
    cairo_line_to(cr, 76, 36);
    cairo_line_to(cr, 66, 36);
    cairo_close_path(cr);
    setColor(cr, hex(0x2a2e34));
    cairo_fill(cr);
    ellipse(cr, 94, 46, 10, 7);
    setColor(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
    cairo_move_to(cr, 30, 32);
    cairo_line_to(cr, 60, 32);
    detail(cr, hex(0xffffff), 1.0);
    cairo_restore(cr);
}

void drawNewspaper(cairo_t* cr) {
    cairo_move_to(cr, 10, 8);
    cairo_line_to(cr, 104, 4);
    cairo_line_to(cr, 106, 92);
    cairo_line_to(cr, 8, 96);
    cairo_close_path(cr);
    ink(cr, hex(0xece8dc));
    roundedRect(cr, 18, 14, 78, 14, 2);
    setColor(cr, hex(0x2a2a2a));
    cairo_fill(cr);
    cairo_rectangle(cr, 18, 36, 36, 28);
    ink(cr, hex(0x8a9aa8));
    // Seven lines of text. Those at 38, 45, 52 and 59 start at x = 60 to pass the picture; from y
    // = 66 on they start at the margin, since the picture ends at 64.
    for (double y = 38; y < 86; y += 7) {
        cairo_move_to(cr, y < 66 ? 60 : 18, y);
        cairo_line_to(cr, 96, y);
    }
    detail(cr, hex(0x6a6a6a), 0.6);
    // The fold runs through the gap between the picture's edge at 54 and the text at 60. Being
    // last, it crosses the heading and the full-width lines.
    cairo_move_to(cr, 57, 8);
    cairo_line_to(cr, 57, 94);
    detail(cr, hex(0xb8b4a8), 0.8);
}

void drawCamera(cairo_t* cr) {
    // The parts on top come before the body, which starts at y = 22 and so covers their lower
    // edges at 24.
    roundedRect(cr, 20, 8, 30, 16, 3);
    ink(cr, hex(0x3a3a3a));
    roundedRect(cr, 100, 12, 18, 12, 2);
    ink(cr, kMetal);
    roundedRect(cr, 4, 22, 132, 72, 8);
    ink(cr, hex(0x2e2e32));
    cairo_rectangle(cr, 4, 40, 132, 36);
    ink(cr, hex(0x8a5430));
    // Three circles on one centre, painted from large to small so that the outer ones remain as
    // rings. Their y = 58 is the middle of the leather band, which runs from 40 to 76.
    ellipse(cr, 74, 58, 30, 30);
    ink(cr, kMetal);
    ellipse(cr, 74, 58, 21, 21);
    ink(cr, hex(0x1a1a20));
    ellipse(cr, 74, 58, 11, 11);
    ink(cr, hex(0x3a5a8a));
    ellipse(cr, 68, 52, 4, 4);
    setColor(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
    roundedRect(cr, 110, 30, 18, 10, 2);
    ink(cr, hex(0xdce8f0));
}

void drawToyTrain(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 160, 167.6, 0, 1.048, 1.048);
    // Follows reframe, so the shift is measured in the frame that call leaves behind.
    cairo_translate(cr, 0, 0.50);
    roundedRect(cr, 22, 6, 18, 26, 3);
    ink(cr, hex(0x2a2a2a));
    // The boiler hides the foot of the chimney, and the cab drawn next covers the boiler's right
    // end from x = 100 to 106.
    roundedRect(cr, 16, 28, 90, 42, 10);
    ink(cr, hex(0xd0302a));
    roundedRect(cr, 100, 10, 54, 60, 4);
    ink(cr, hex(0x2a5ab0));
    roundedRect(cr, 96, 4, 62, 10, 3);
    ink(cr, hex(0x2a2a2a));
    roundedRect(cr, 112, 20, 30, 22, 3);
    ink(cr, hex(0xf4e0a0));
    cairo_move_to(cr, 4, 70);
    cairo_line_to(cr, 16, 48);
    cairo_line_to(cr, 16, 70);
    cairo_close_path(cr);
    ink(cr, hex(0x3a3a3a));
    cairo_rectangle(cr, 10, 66, 146, 10);
    ink(cr, hex(0x3a3a3a));
    // The wheels come last, so they stand in front of the chassis bar. They share the centre line
    // y = 80 and radius 15, which puts them all on the same ground at y = 95.
    for (double x : {34.0, 72.0, 128.0}) {
        ellipse(cr, x, 80, 15, 15);
        ink(cr, hex(0xf0c030));
        ellipse(cr, x, 80, 5, 5);
        ink(cr, hex(0x3a3a3a));
    }
    cairo_restore(cr);
}

} // namespace art
