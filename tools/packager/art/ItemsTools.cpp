// Tools of the workshop, the quay and the forge.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

// Private to this source file, like the palettes of the other two. The drawings also use literal
// colours, so changing a constant here does not recolour every part.
const Rgb kToolSteel = hex(0xb8c0ca);
const Rgb kDarkSteel = hex(0x5f6670);
const Rgb kGripRed = hex(0xd0382e);
const Rgb kAsh = hex(0xc08a4e);

} // namespace

void drawAxe(cairo_t* cr) {
    // Axe coordinates are local, with the handle along the y axis and the blade to the left. After
    // the scale of 0.9 and the turn of 0.62 radians, the butt at (0, 52) lands near (6.5, 95).
    cairo_save(cr);
    cairo_translate(cr, 33.7, 56.8);
    cairo_rotate(cr, 0.62);
    cairo_scale(cr, 0.9, 0.9);
    roundedRect(cr, -5, -44, 10, 96, 5);
    ink(cr, kAsh);
    cairo_move_to(cr, -4, -48);
    cairo_line_to(cr, -22, -56);
    cairo_curve_to(cr, -40, -46, -42, -20, -26, -10);
    cairo_line_to(cr, -4, -24);
    cairo_close_path(cr);
    ink(cr, kDarkSteel);
    cairo_move_to(cr, -24, -54);
    cairo_curve_to(cr, -38, -44, -40, -22, -27, -12);
    detail(cr, hex(0xe8eef4), 1.2);
    // The socket is drawn last to hide both joins: the handle's top at y = -44 and the blade's
    // inner side at x = -4.
    roundedRect(cr, -6, -50, 18, 28, 3);
    ink(cr, kDarkSteel);
    cairo_restore(cr);
}

void drawSaw(cairo_t* cr) {
    cairo_move_to(cr, 6, 50);
    cairo_line_to(cr, 140, 26);
    cairo_line_to(cr, 140, 82);
    // Cuts sixteen teeth from right to left, each 8 wide and 5 deep, with x going from 136 down to
    // 16. The y formula follows the sloping lower edge from (140, 82) to (6, 70): at x = 136 it
    // gives about 81.6, so the point is at (132, 86.6) and the tooth ends at (128, 81.6).
    for (double x = 136; x > 8; x -= 8) {
        const double y = 70 + (x - 6) * (82 - 70) / 134.0;
        cairo_line_to(cr, x - 4, y + 5);
        cairo_line_to(cr, x - 8, y);
    }
    cairo_line_to(cr, 6, 70);
    cairo_close_path(cr);
    ink(cr, kToolSteel);
    // The handle starts at x = 134 and is painted after the blade, which ends at 140, so it covers
    // the blade's square end.
    cairo_move_to(cr, 134, 14);
    cairo_curve_to(cr, 170, 8, 196, 20, 196, 40);
    cairo_line_to(cr, 196, 76);
    cairo_curve_to(cr, 196, 92, 180, 96, 166, 90);
    cairo_line_to(cr, 134, 92);
    cairo_close_path(cr);
    ink(cr, hex(0xa84a2a));
    // The opening for the hand is a pale shape painted on the handle, not a hole, so the
    // background does not show through.
    roundedRect(cr, 156, 34, 26, 40, 12);
    ink(cr, hex(0xe8dcc8));
    for (double y : {34.0, 70.0}) {
        ellipse(cr, 145, y, 3, 3);
    }
    setColor(cr, hex(0xf0e0a0));
    cairo_fill(cr);
}

void drawWrench(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, 0.78);
    cairo_scale(cr, 0.86, 0.86);
    roundedRect(cr, -7, -34, 14, 70, 6);
    ink(cr, kToolSteel);
    // The jaw is symmetric about x = 0. The floor of its mouth is 14 wide at y = -52, and it opens
    // to 24 between the tips at y = -68.
    cairo_move_to(cr, -7, -36);
    cairo_curve_to(cr, -24, -40, -26, -62, -12, -68);
    cairo_line_to(cr, -7, -52);
    cairo_line_to(cr, 7, -52);
    cairo_line_to(cr, 12, -68);
    cairo_curve_to(cr, 26, -62, 24, -40, 7, -36);
    cairo_close_path(cr);
    ink(cr, kToolSteel);
    cairo_restore(cr);
    // The state is restored and the same three transforms are set again for the ring and the
    // highlight. Any change to the angle, scale or position must be made in both places, or the
    // ring will no longer line up with the shaft.
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, 0.78);
    cairo_scale(cr, 0.86, 0.86);
    fillRing(cr, 0, 44, 16, 7, kToolSteel);
    cairo_move_to(cr, -2, -26);
    cairo_line_to(cr, -2, 24);
    detail(cr, hex(0xf4f8fc), 0.8);
    cairo_restore(cr);
}

void drawPliers(cairo_t* cr) {
    // Draws one half of the tool per pass. The grip uses + side and the jaw mostly - side, because
    // the halves cross at the pivot: with side = -1 the grip ends at x = 12.5 while the jaw bulges
    // out to x = 49.5.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 37.5 + side * 3, 46);
        cairo_curve_to(cr, 37.5 + side * 12, 60, 37.5 + side * 22, 76, 37.5 + side * 25, 91);
        rod(cr, kGripRed, 12);
        cairo_move_to(cr, 37.5 - side * 1, 48);
        cairo_line_to(cr, 37.5 - side * 12, 30);
        cairo_line_to(cr, 37.5 - side * 4, 2);
        cairo_line_to(cr, 37.5 + side * 3, 30);
        cairo_close_path(cr);
        ink(cr, side < 0 ? kToolSteel : shade(kToolSteel, -0.12));
    }
    // The pivot comes after both halves, so it covers the place where they cross.
    ellipse(cr, 37.5, 40, 7, 7);
    ink(cr, kDarkSteel);
}

void drawScrewdriver(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 33.6, 50);
    cairo_rotate(cr, 0.42);
    cairo_scale(cr, 0.84, 0.84);
    // Applied after the turn and the scale, so it shifts along the tool's own axis. The tool runs
    // from y = -50 to 66, whose middle is 8, and moving it by -8 leaves 58 on either side of the
    // turning point.
    cairo_translate(cr, 0, -8);
    cairo_move_to(cr, -4, -50);
    cairo_line_to(cr, 4, -50);
    cairo_line_to(cr, 3, -44);
    cairo_line_to(cr, 3, 0);
    cairo_line_to(cr, -3, 0);
    cairo_line_to(cr, -3, -44);
    cairo_close_path(cr);
    ink(cr, kToolSteel);
    // The collar spans y = -4 to 6 and bridges the joint between the blade, which ends at 0, and
    // the handle, which starts at 4.
    roundedRect(cr, -7, -4, 14, 10, 2);
    ink(cr, kDarkSteel);
    roundedRect(cr, -15, 4, 30, 62, 11);
    ink(cr, hex(0xf0b020));
    for (double x : {-7.0, 0.0, 7.0}) {
        cairo_move_to(cr, x, 12);
        cairo_line_to(cr, x, 58);
    }
    detail(cr, hex(0xa06a10), 0.8);
    cairo_restore(cr);
}

void drawNails(cairo_t* cr) {
    // Position and angle in radians for each nail. The first two lean outwards at the head and
    // their points nearly meet around x = 51; the third, at 1.35 (about 77 degrees), is drawn last
    // and lies across them.
    const double nails[][3] = {{36, 50, -0.35}, {64, 52, 0.3}, {50, 58, 1.35}};
    for (const auto& n : nails) {
        // Saved and restored per nail, since otherwise each move and turn would add to the one
        // before.
        cairo_save(cr);
        cairo_translate(cr, n[0], n[1]);
        cairo_rotate(cr, n[2]);
        cairo_move_to(cr, -4, -36);
        cairo_line_to(cr, 4, -36);
        cairo_line_to(cr, 4, 30);
        cairo_line_to(cr, 0, 42);
        cairo_line_to(cr, -4, 30);
        cairo_close_path(cr);
        ink(cr, kToolSteel);
        roundedRect(cr, -12, -44, 24, 9, 3);
        ink(cr, kDarkSteel);
        cairo_restore(cr);
    }
}

void drawSpiritLevel(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 250, 185, -0.3, 0.737, 0.737);
    roundedRect(cr, 4, 18, 242, 64, 6);
    ink(cr, hex(0xf0c020));
    // The right cap starts at 226 because it is 20 wide and must end flush with the body at 246.
    for (double x : {4.0, 226.0}) {
        roundedRect(cr, x, 18, 20, 64, 5);
        ink(cr, hex(0x2a2a2a));
    }
    roundedRect(cr, 91, 28, 68, 44, 7);
    ink(cr, hex(0x3a3a3a));
    roundedRect(cr, 98, 35, 54, 30, 12);
    ink(cr, hex(0x8ad84a));
    // Housing, tube and bubble share the centre x = 125. The bubble reaches from 114 to 136, which
    // leaves 2 units to the marks at 112 and 138, so the level reads true.
    ellipse(cr, 125, 45, 11, 6);
    setColor(cr, hex(0xf4fff0));
    cairo_fill(cr);
    for (double x : {112.0, 138.0}) {
        cairo_move_to(cr, x, 35);
        cairo_line_to(cr, x, 65);
    }
    detail(cr, hex(0x2a4a1a), 0.6);
    cairo_move_to(cr, 32, 30);
    cairo_line_to(cr, 82, 30);
    cairo_move_to(cr, 168, 30);
    cairo_line_to(cr, 218, 30);
    detail(cr, hex(0xfff0a0), 1.2);
    cairo_restore(cr);
}

void drawClamp(cairo_t* cr) {
    cairo_move_to(cr, 62, 16);
    cairo_line_to(cr, 26, 16);
    cairo_curve_to(cr, 14, 16, 12, 22, 12, 30);
    cairo_line_to(cr, 12, 58);
    cairo_curve_to(cr, 12, 66, 14, 72, 26, 72);
    cairo_line_to(cr, 62, 72);
    rod(cr, hex(0xd04a2a), 14);
    // The screw is drawn over the frame, so it seems to pass in front of the lower arm at y = 72
    // on its way up to the pad, which is centred on the same x = 56.
    cairo_move_to(cr, 56, 92);
    cairo_line_to(cr, 56, 40);
    wire(cr, kToolSteel, 2.2);
    roundedRect(cr, 44, 32, 24, 8, 2);
    ink(cr, kDarkSteel);
    cairo_move_to(cr, 38, 93);
    cairo_line_to(cr, 76, 93);
    rod(cr, kToolSteel, 6);
}

void drawTapeMeasure(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 110, 121.7, 0, 1.106, 1.106);
    cairo_translate(cr, 0, -1.00);
    cairo_rectangle(cr, 64, 78, 38, 12);
    ink(cr, hex(0xf8e070));
    // Ticks fall at 70, 76, 82, 88 and 94, with longer ones at 82 and 94. The equality test works
    // because whole-number steps are exact in a double; a fractional step could miss it. The case
    // painted later hides the first two ticks.
    for (double x = 70; x < 100; x += 6) {
        cairo_move_to(cr, x, 78);
        cairo_line_to(cr, x, x == 82.0 || x == 94.0 ? 86 : 83);
    }
    detail(cr, hex(0x2a2a2a), 0.5);
    cairo_rectangle(cr, 101, 72, 6, 22);
    ink(cr, kDarkSteel);
    roundedRect(cr, 4, 14, 80, 80, 20);
    ink(cr, hex(0xf0c020));
    ellipse(cr, 44, 54, 22, 22);
    ink(cr, hex(0x3a3a3a));
    ellipse(cr, 44, 54, 8, 8);
    ink(cr, kToolSteel);
    roundedRect(cr, 60, 8, 18, 12, 3);
    ink(cr, hex(0x3a3a3a));
    cairo_restore(cr);
}

void drawPaintCan(cairo_t* cr) {
    // The bail is laid first and its ends at y = 34 disappear behind the can, which starts at 30.
    // The control points at y = -4 are not reached: the curve peaks at (34 * 2 - 4 * 6) / 8 = 5.5.
    cairo_move_to(cr, 12, 34);
    cairo_curve_to(cr, 14, -4, 82, -4, 84, 34);
    detail(cr, hex(0x3a3e44), 1.6);
    cairo_rectangle(cr, 10, 30, 76, 66);
    ink(cr, kToolSteel);
    roundedRect(cr, 10, 50, 76, 30, 2);
    ink(cr, hex(0xf4ead0));
    ellipse(cr, 48, 65, 12, 10);
    ink(cr, hex(0x3a7ad0));
    // Runs of paint, reaching y = 54 on the right and 60 on the left. They come after the label,
    // whose top is at 50, so they drip over it.
    cairo_move_to(cr, 10, 28);
    cairo_line_to(cr, 86, 28);
    cairo_line_to(cr, 86, 40);
    cairo_curve_to(cr, 82, 40, 82, 54, 78, 54);
    cairo_curve_to(cr, 74, 54, 74, 42, 70, 40);
    cairo_line_to(cr, 34, 40);
    cairo_curve_to(cr, 30, 40, 30, 60, 26, 60);
    cairo_curve_to(cr, 22, 60, 22, 40, 18, 40);
    cairo_line_to(cr, 10, 40);
    cairo_close_path(cr);
    ink(cr, hex(0x3a7ad0));
    // Centred on the straight top edge of the paint at y = 28 and as wide as the can, so it turns
    // that edge into a round opening.
    ellipse(cr, 48, 28, 38, 7);
    ink(cr, hex(0x2a5aa8));
}

void drawOilCan(cairo_t* cr) {
    // The spout is drawn before the can and its root reaches inside the sloping side, so the can's
    // body hides the join.
    cairo_move_to(cr, 56, 34);
    cairo_line_to(cr, 104, 4);
    cairo_line_to(cr, 107, 9);
    cairo_line_to(cr, 62, 42);
    cairo_close_path(cr);
    ink(cr, kDarkSteel);
    cairo_move_to(cr, 26, 52);
    cairo_curve_to(cr, 2, 50, 2, 82, 22, 84);
    rod(cr, kDarkSteel, 6);
    cairo_move_to(cr, 40, 30);
    cairo_line_to(cr, 60, 30);
    cairo_line_to(cr, 88, 86);
    cairo_line_to(cr, 12, 86);
    cairo_close_path(cr);
    ink(cr, hex(0x4a8a4a));
    roundedRect(cr, 6, 84, 88, 12, 4);
    ink(cr, hex(0x3a6a3a));
    roundedRect(cr, 40, 24, 20, 8, 2);
    ink(cr, hex(0xd9a935));
}

void drawHorseshoe(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 90, 97.4, 0, 1.082, 1.082);
    cairo_translate(cr, 0, -5.75);
    cairo_move_to(cr, 77, 10);
    cairo_line_to(cr, 77, 56);
    // With y pointing down, increasing angles from 0 to pi go through the bottom of the shoe. The
    // arc begins exactly where the line ends, at (77, 56), so cairo adds no extra joining line.
    cairo_arc(cr, 45, 56, 32, 0, M_PI);
    cairo_line_to(cr, 13, 10);
    rod(cr, hex(0x7a828c), 20);
    for (int i = 0; i < 7; ++i) {
        // Spreads seven holes evenly from -0.35 to pi + 0.35. Between 0 and pi the value is an
        // angle on the arc, so i = 3 gives the bottom at (45, 88). Outside that range it becomes a
        // distance up a straight side at 60 units per radian: i = 0 gives (77, 35) and i = 6 gives
        // (13, 35).
        const double a = -0.35 + i * (M_PI + 0.7) / 6;
        // Must equal the radius of the arc above; the sides at 77 and 13 are 45 plus and minus
        // this value.
        const double r = 32;
        const double x = a < 0 ? 77 : a > M_PI ? 13 : 45 + std::cos(a) * r;
        const double y = a < 0      ? 56 + a * 60
                         : a > M_PI ? 56 - (a - M_PI) * 60
                                    : 56 + std::sin(a) * r;
        ellipse(cr, x, y, 2.6, 2.6);
    }
    setColor(cr, hex(0x2a2e34));
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace art
