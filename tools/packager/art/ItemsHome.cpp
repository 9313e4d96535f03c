// Household objects, tools and instruments of the catalogue.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

// Also the base for shade() in several items here, so changing it shifts their tinted parts as
// well as the plain brass ones.
const Rgb kBrass = hex(0xd9a935);
const Rgb kSilver = hex(0xc4cad4);
const Rgb kIron = hex(0x5f6670);

} // namespace

// Draws the shaft and teeth first, then the bow over the shaft's left end: the shaft starts at x =
// 78 and the ring reaches 83, so no gap shows.
void drawKey(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 220, 230, 0, 1.046, 1.245);
    cairo_rectangle(cr, 78, 42, 132, 16);
    // The teeth start at y = 56, two units inside the shaft, and share its path. The three
    // rectangles are then inked as one shape.
    cairo_rectangle(cr, 168, 56, 14, 28);
    cairo_rectangle(cr, 192, 56, 14, 20);
    ink(cr, kBrass);
    fillRing(cr, 45, 50, 38, 16, kBrass);
    // Radius 27 is halfway between the bow's radii of 38 and 16, which puts the groove in the
    // middle of the metal.
    cairo_arc(cr, 45, 50, 27, 0, 2 * M_PI);
    detail(cr, shade(kBrass, -0.4), 0.5);
    cairo_restore(cr);
}

// Works from back to front: saucer, handle, body, band and drink. The body hides the inner part of
// the handle ring, which reaches in to x = 74 while the body's rim ends at 96.
void drawCup(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 125, 143.1, 0, 1.145, 1.145);
    cairo_translate(cr, 0, -7.50);
    ellipse(cr, 52, 92, 50, 7);
    ink(cr, hex(0xdfe6ee));
    fillRing(cr, 96, 52, 22, 11, hex(0xe8eef5));
    cairo_move_to(cr, 8, 22);
    cairo_line_to(cr, 96, 22);
    cairo_curve_to(cr, 96, 60, 86, 88, 60, 90);
    cairo_line_to(cr, 44, 90);
    cairo_curve_to(cr, 18, 88, 8, 60, 8, 22);
    cairo_close_path(cr);
    ink(cr, hex(0xeef2f8));
    cairo_rectangle(cr, 12, 34, 80, 10);
    ink(cr, hex(0x3a6ab0));
    // The half-width of 44 around x = 52 gives 8 to 96, the same as the rim's corners. Widening
    // the cup means widening this too.
    ellipse(cr, 52, 22, 44, 6);
    ink(cr, hex(0x7a4a2a));
    cairo_restore(cr);
}

void drawUmbrella(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 45, 40);
    cairo_line_to(cr, 45, 84);
    cairo_arc_negative(cr, 35, 84, 10, 0, M_PI);
    cairo_save(cr);
    // Multiplying the current width, rather than setting a fixed one, keeps the line in proportion
    // to what the caller chose. The save and restore stop the factor from carrying over.
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 2.6);
    setColor(cr, hex(0x3a2418));
    // Keeps the path for the narrower stroke that follows. The path is not part of the state that
    // cairo_restore puts back, so it survives, and the dark stroke is left showing as an outline.
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    detail(cr, hex(0x8a5a34), 1.2);
    cairo_move_to(cr, 2, 44);
    cairo_curve_to(cr, 2, 10, 30, 4, 45, 4);
    cairo_curve_to(cr, 60, 4, 88, 10, 88, 44);
    // Counts down because the dome curve has just ended at the right. With i = 4 the scallop runs
    // from x = 88 to 66.5, and the last one ends at 2, where the outline began.
    for (int i = 4; i > 0; --i) {
        const double x1 = 2 + 86 * i / 4.0, x0 = 2 + 86 * (i - 1) / 4.0;
        cairo_curve_to(cr, x1 - 5, 36, x0 + 5, 36, x0, 44);
    }
    cairo_close_path(cr);
    ink(cr, hex(0xd2383a));
    // These are the inner joints of the four scallops, 21.5 units apart, so the ribs must be moved
    // if the number of scallops changes.
    for (double x : {23.5, 45.0, 66.5}) {
        cairo_move_to(cr, 45, 5);
        cairo_curve_to(cr, x * 0.8 + 9, 14, x, 26, x, 39);
    }
    detail(cr, hex(0x7a1a1c), 0.5);
    ellipse(cr, 45, 3, 3, 3);
    ink(cr, hex(0x3a2418));
}

void drawBell(cairo_t* cr) {
    // The clapper goes first so that the body, which ends at y = 84, hides its upper half.
    ellipse(cr, 45, 88, 9, 9);
    ink(cr, shade(kBrass, -0.2));
    fillRing(cr, 45, 12, 9, 4, kBrass);
    cairo_move_to(cr, 28, 22);
    // The left side is mirrored about x = 45 by the curves that follow, for instance 12 against
    // 78. Edit the points in pairs to keep the bell even.
    cairo_curve_to(cr, 18, 30, 18, 60, 12, 72);
    cairo_curve_to(cr, 8, 78, 2, 80, 3, 84);
    cairo_line_to(cr, 87, 84);
    cairo_curve_to(cr, 88, 80, 82, 78, 78, 72);
    cairo_curve_to(cr, 72, 60, 72, 30, 62, 22);
    cairo_curve_to(cr, 55, 16, 35, 16, 28, 22);
    cairo_close_path(cr);
    ink(cr, kBrass);
    // Drawn at y = 72, where the side curves meet the flare on both sides.
    cairo_move_to(cr, 12, 72);
    cairo_line_to(cr, 78, 72);
    detail(cr, shade(kBrass, -0.45));
    cairo_move_to(cr, 30, 30);
    cairo_curve_to(cr, 26, 45, 25, 58, 22, 68);
    cairo_save(cr);
    // The wider line is kept between save and restore so that it affects the shine alone.
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 1.5);
    setColor(cr, {1, 1, 0.85}, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The feet are stroked first because they begin inside the case, whose circle then covers their
// upper ends.
void drawClock(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 22, 82);
    cairo_line_to(cr, 12, 96);
    cairo_move_to(cr, 68, 82);
    cairo_line_to(cr, 78, 96);
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 2.5);
    setColor(cr, hex(0x3a2a2a));
    cairo_stroke(cr);
    cairo_restore(cr);
    for (double x : {17.0, 73.0}) {
        // With y growing downwards, the angles from pi to two pi trace the upper half of the
        // circle, and closing the path gives each bell a flat base at y = 20.
        cairo_arc(cr, x, 20, 14, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        ink(cr, kBrass);
    }
    ellipse(cr, 45, 57, 40, 40);
    ink(cr, hex(0xc83c32));
    ellipse(cr, 45, 57, 31, 31);
    ink(cr, hex(0xfbf6ea));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // The ticks stand 30 degrees apart between radii 25 and 28, inside the dial's radius of
        // 31.
        cairo_move_to(cr, 45 + std::cos(a) * 25, 57 + std::sin(a) * 25);
        cairo_line_to(cr, 45 + std::cos(a) * 28, 57 + std::sin(a) * 28);
    }
    detail(cr, hex(0x302020), 0.6);
    cairo_move_to(cr, 45, 57);
    cairo_line_to(cr, 45, 35);
    cairo_move_to(cr, 45, 57);
    cairo_line_to(cr, 61, 63);
    detail(cr, hex(0x201010), 1.1);
}

void drawLamp(cairo_t* cr) {
    ellipse(cr, 37.5, 90, 30, 8);
    ink(cr, shade(kBrass, -0.1));
    // The stem starts at y = 48, and the shade, painted afterwards down to 52, hides its top.
    cairo_rectangle(cr, 33, 48, 9, 42);
    ink(cr, kBrass);
    cairo_move_to(cr, 20, 4);
    cairo_line_to(cr, 55, 4);
    cairo_line_to(cr, 72, 52);
    cairo_line_to(cr, 3, 52);
    cairo_close_path(cr);
    ink(cr, hex(0xeec874));
    // At y = 42 the sloping sides are at about 6.5 and 68.5, so the trim stops some 1.5 units
    // inside each edge.
    cairo_move_to(cr, 8, 42);
    cairo_line_to(cr, 67, 42);
    detail(cr, hex(0xb04a30), 1.4);
}

void drawBook(cairo_t* cr) {
    // The page block is the same size as the cover but sits 6 units right and 4 down, so once the
    // cover is painted over it just a strip shows at the right and the bottom.
    roundedRect(cr, 10, 8, 66, 88, 4);
    ink(cr, hex(0xf3ead2));
    roundedRect(cr, 4, 4, 66, 88, 5);
    ink(cr, hex(0x2f5f9c));
    cairo_rectangle(cr, 4, 4, 12, 88);
    ink(cr, hex(0x24487a));
    roundedRect(cr, 26, 22, 34, 20, 3);
    ink(cr, kBrass);
    cairo_move_to(cr, 26, 70);
    cairo_line_to(cr, 60, 70);
    detail(cr, kBrass, 0.8);
}

void drawCandle(cairo_t* cr) {
    // The glow has to be first, or it would tint the candle and flame instead of lying behind
    // them.
    glow(cr, 22.5, 20, 22, hex(0xffd070), 0.45);
    ellipse(cr, 22.5, 92, 21, 6);
    ink(cr, kBrass);
    cairo_rectangle(cr, 12, 36, 21, 54);
    ink(cr, hex(0xe8c478));
    // The wick ends at y = 30 and the flame comes down to 31, so the two join without a gap.
    cairo_move_to(cr, 22.5, 36);
    cairo_line_to(cr, 22.5, 30);
    detail(cr, hex(0x302010), 0.8);
    cairo_move_to(cr, 22.5, 4);
    cairo_curve_to(cr, 30, 16, 30, 28, 22.5, 31);
    cairo_curve_to(cr, 15, 28, 15, 16, 22.5, 4);
    cairo_close_path(cr);
    ink(cr, hex(0xffa630));
    ellipse(cr, 22.5, 24, 3, 5);
    setColor(cr, hex(0xfff6c0));
    cairo_fill(cr);
}

void drawTeapot(cairo_t* cr) {
    // The handle and spout are painted before the body. The ring reaches x = 48 while the body
    // begins at 25, so the body hides its inner side.
    fillRing(cr, 26, 56, 22, 12, hex(0x3f8f7f));
    cairo_move_to(cr, 104, 70);
    cairo_curve_to(cr, 120, 60, 124, 36, 142, 26);
    cairo_line_to(cr, 140, 36);
    cairo_curve_to(cr, 130, 44, 126, 66, 108, 82);
    cairo_close_path(cr);
    ink(cr, hex(0x3f8f7f));
    ellipse(cr, 70, 62, 45, 34);
    ink(cr, hex(0x48a08e));
    // Centred on y = 28, the top of the body ellipse (62 - 34), so the lid hides the body's curved
    // top.
    ellipse(cr, 70, 28, 25, 7);
    ink(cr, hex(0x3f8f7f));
    ellipse(cr, 70, 18, 7, 6);
    ink(cr, kBrass);
    for (double x : {52.0, 70.0, 88.0}) {
        ellipse(cr, x, 62, 5, 5);
        ink(cr, hex(0xf4f0e4));
    }
    ellipse(cr, 70, 94, 30, 4);
    ink(cr, hex(0x347a6c));
}

void drawScissors(cairo_t* cr) {
    // The blades mirror each other about x = 30: points 24, 44 and 32 here become 36, 16 and 28 in
    // the second, so each blade crosses to the side opposite its own handle.
    cairo_move_to(cr, 24, 68);
    cairo_line_to(cr, 44, 4);
    cairo_line_to(cr, 32, 62);
    cairo_close_path(cr);
    ink(cr, kSilver);
    cairo_move_to(cr, 36, 68);
    cairo_line_to(cr, 16, 4);
    cairo_line_to(cr, 28, 62);
    cairo_close_path(cr);
    // A slightly different shade separates this blade from the one it crosses.
    ink(cr, shade(kSilver, 0.1));
    fillRing(cr, 16, 82, 14, 7, hex(0xd04040));
    fillRing(cr, 44, 82, 14, 7, hex(0xd04040));
    // Painted last so that the pivot covers the place where the blades cross.
    ellipse(cr, 30, 50, 4, 4);
    ink(cr, kIron);
}

void drawGlasses(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 240, 204, 0, 0.85, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {62.0, 178.0}) {
        // The glass has the same radii as the opening in the rim below, 36 by 32, so the two must
        // be resized together.
        ellipse(cr, x, 55, 36, 32);
        setColor(cr, hex(0xbfe0f4), 0.55);
        cairo_fill(cr);
        ellipse(cr, x - 10, 45, 10, 7);
        setColor(cr, {1, 1, 1}, 0.6);
        cairo_fill(cr);
    }
    for (double x : {62.0, 178.0}) {
        // Even-odd leaves the inner ellipse open. Under the winding rule, two ellipses traced the
        // same way would fill solid and hide the tinted glass.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(cr, x, 55, 44, 40);
        ellipse(cr, x, 55, 36, 32);
        ink(cr, hex(0x4a2a1a));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    // The bridge runs from 104 to 136, a little way into both rims, whose outer edges are at 106
    // and 134 at their widest.
    cairo_move_to(cr, 104, 46);
    cairo_curve_to(cr, 112, 34, 128, 34, 136, 46);
    cairo_move_to(cr, 18, 42);
    cairo_line_to(cr, 4, 30);
    cairo_move_to(cr, 222, 42);
    cairo_line_to(cr, 236, 30);
    detail(cr, hex(0x4a2a1a), 2.2);
    cairo_restore(cr);
}

void drawHat(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 160, 179, 0, 1.119, 1.119);
    cairo_translate(cr, 0, -4.50);
    ellipse(cr, 80, 80, 77, 17);
    ink(cr, hex(0x7a5234));
    cairo_move_to(cr, 38, 80);
    cairo_curve_to(cr, 36, 50, 40, 14, 80, 12);
    cairo_curve_to(cr, 120, 14, 124, 50, 122, 80);
    // The lower edge sags by the same amount as both edges of the band: control points lie 8 below
    // the ends, which lowers the middle by 6. That shared curve makes the band look wrapped around
    // the crown.
    cairo_curve_to(cr, 100, 88, 60, 88, 38, 80);
    cairo_close_path(cr);
    ink(cr, hex(0x8a6040));
    cairo_move_to(cr, 38, 62);
    cairo_curve_to(cr, 60, 70, 100, 70, 122, 62);
    cairo_line_to(cr, 122, 76);
    cairo_curve_to(cr, 100, 84, 60, 84, 38, 76);
    cairo_close_path(cr);
    ink(cr, hex(0xc03a30));
    cairo_move_to(cr, 80, 16);
    cairo_line_to(cr, 80, 34);
    detail(cr, hex(0x4a3020));
    cairo_restore(cr);
}

void drawBoot(cairo_t* cr) {
    cairo_move_to(cr, 18, 4);
    cairo_line_to(cr, 56, 4);
    cairo_line_to(cr, 56, 56);
    cairo_curve_to(cr, 66, 62, 82, 66, 82, 80);
    cairo_line_to(cr, 82, 86);
    cairo_line_to(cr, 12, 86);
    cairo_curve_to(cr, 14, 60, 20, 30, 18, 4);
    cairo_close_path(cr);
    ink(cr, hex(0x8a5a32));
    // The sole starts at y = 84, two units above the bottom of the upper, so the seam is covered.
    roundedRect(cr, 10, 84, 74, 12, 3);
    ink(cr, hex(0x3a2a20));
    cairo_rectangle(cr, 15, 4, 44, 12);
    ink(cr, hex(0x6a4428));
    for (double y : {28.0, 40.0, 52.0}) {
        cairo_move_to(cr, 42, y);
        // The laces end on the front edge of the shaft at x = 56. The last one finishes at (56,
        // 56), exactly where the outline turns out into the foot.
        cairo_line_to(cr, 56, y + 4);
    }
    detail(cr, hex(0xf0e0c0), 0.7);
}

// Paints from back to front: neck, scroll, body, sound holes, bridge and strings. The body begins
// at y = 32 and covers the lower end of the neck, while the strings come last so that they cross
// neck, body and bridge.
void drawViolin(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 42, 56, 0.35, 0.95, 0.95);
    cairo_rectangle(cr, 18, 8, 6, 38);
    ink(cr, hex(0x2a1a12));
    fillRing(cr, 21, 7, 6, 2.5, hex(0x8a4a1a));
    cairo_move_to(cr, 21, 32);
    cairo_curve_to(cr, 4, 32, 2, 52, 10, 58);
    cairo_curve_to(cr, 0, 66, 0, 96, 21, 97);
    cairo_curve_to(cr, 42, 96, 42, 66, 32, 58);
    cairo_curve_to(cr, 40, 52, 38, 32, 21, 32);
    cairo_close_path(cr);
    ink(cr, hex(0xb5651d));
    // The two holes mirror each other about x = 21, so paired x values add up to 42.
    cairo_move_to(cr, 13, 62);
    cairo_curve_to(cr, 10, 68, 16, 72, 13, 78);
    cairo_move_to(cr, 29, 62);
    cairo_curve_to(cr, 32, 68, 26, 72, 29, 78);
    detail(cr, hex(0x2a1208), 0.7);
    cairo_rectangle(cr, 15, 82, 12, 4);
    ink(cr, hex(0x2a1a12));
    // The strings lie 1.5 units either side of the centre line and stop at y = 84, halfway down
    // the bridge.
    cairo_move_to(cr, 19.5, 12);
    cairo_line_to(cr, 19.5, 84);
    cairo_move_to(cr, 22.5, 12);
    cairo_line_to(cr, 22.5, 84);
    detail(cr, hex(0xe8e0d0), 0.3);
    cairo_restore(cr);
}

void drawCrown(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 130, 137.6, 0, 1.059, 1.059);
    cairo_translate(cr, 0, 3.00);
    cairo_move_to(cr, 16, 72);
    cairo_line_to(cr, 6, 20);
    cairo_line_to(cr, 40, 48);
    cairo_line_to(cr, 65, 8);
    cairo_line_to(cr, 90, 48);
    cairo_line_to(cr, 124, 20);
    cairo_line_to(cr, 114, 72);
    cairo_close_path(cr);
    ink(cr, hex(0xf0c030));
    // The band starts at y = 70 and covers the bottom edge of the points at 72.
    roundedRect(cr, 12, 70, 106, 22, 3);
    ink(cr, hex(0xe0a820));
    for (double x : {6.0, 65.0, 124.0}) {
        // Places a bead on each tip: y = 8 for the middle point and 20 for the outer two. The
        // exact comparison works because x is the unchanged literal 65.0.
        ellipse(cr, x, x == 65.0 ? 8 : 20, 6, 6);
        ink(cr, hex(0xf6f0e0));
    }
    const Rgb gems[] = {hex(0xd02040), hex(0x2050d0), hex(0x20a050)};
    // The bound must match the number of gems. They fall at x = 35, 65 and 95, evenly spread about
    // the middle point.
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 35 + 30 * i, 81, 6, 6);
        ink(cr, gems[i]);
    }
    cairo_restore(cr);
}

void drawRing(cairo_t* cr) {
    // The hole depends on this rule, as both ellipses are filled as one path.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, 45, 64, 36, 30);
    ellipse(cr, 45, 64, 27, 22);
    ink(cr, hex(0xe8b830));
    // There is no save here to undo the change, so the rule is put back by hand; otherwise it
    // would apply to the shapes below and stay set after the return.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, 35, 28, 20, 10);
    ink(cr, hex(0xd8a828));
    // The stone comes last and reaches y = 34, over the setting that starts at 28.
    cairo_move_to(cr, 45, 2);
    cairo_line_to(cr, 62, 16);
    cairo_line_to(cr, 45, 34);
    cairo_line_to(cr, 28, 16);
    cairo_close_path(cr);
    ink(cr, hex(0x58b8f0));
    cairo_move_to(cr, 28, 16);
    cairo_line_to(cr, 62, 16);
    detail(cr, hex(0xe0f6ff), 0.5);
}

// Three faces share the corner at (76, 24), and the hidden depth is drawn as a shift of 20 right
// and 18 up. The front face goes on last, over the inner edges of the other two.
void drawDice(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 100, 108.2, 0, 1.082, 1.082);
    cairo_move_to(cr, 6, 24);
    cairo_line_to(cr, 26, 6);
    cairo_line_to(cr, 96, 6);
    cairo_line_to(cr, 76, 24);
    cairo_close_path(cr);
    ink(cr, hex(0xfaf6ee));
    cairo_move_to(cr, 76, 24);
    cairo_line_to(cr, 96, 6);
    cairo_line_to(cr, 96, 76);
    cairo_line_to(cr, 76, 94);
    cairo_close_path(cr);
    ink(cr, hex(0xcfc8bc));
    roundedRect(cr, 6, 24, 70, 70, 6);
    ink(cr, hex(0xf4f0e8));
    // The pips step by 19 from the middle of the front face, (41, 59), where 41 is 6 + 35 and 59
    // is 24 + 35.
    const double pips[][2] = {{22, 40}, {60, 40}, {41, 59}, {22, 78}, {60, 78}};
    for (const auto& p : pips) {
        ellipse(cr, p[0], p[1], 6, 6);
        setColor(cr, hex(0xb02028));
        cairo_fill(cr);
    }
    // These pips are halved along the direction that recedes: 3 high on the top face and 3 wide on
    // the side.
    ellipse(cr, 61, 15, 6, 3);
    ellipse(cr, 86, 50, 3, 6);
    setColor(cr, hex(0xb02028));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBottle(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 40, 48, 0, 1.2, 1);
    // The cork extends to y = 14 and the glass starts at 12, so the neck overlaps its lower end.
    cairo_rectangle(cr, 13, 2, 14, 12);
    ink(cr, hex(0xb08050));
    cairo_move_to(cr, 4, 96);
    cairo_line_to(cr, 4, 48);
    cairo_curve_to(cr, 4, 36, 14, 34, 14, 24);
    cairo_line_to(cr, 14, 12);
    cairo_line_to(cr, 26, 12);
    cairo_line_to(cr, 26, 24);
    cairo_curve_to(cr, 26, 34, 36, 36, 36, 48);
    cairo_line_to(cr, 36, 96);
    cairo_close_path(cr);
    ink(cr, hex(0x3c8c4c));
    cairo_rectangle(cr, 4, 58, 32, 22);
    ink(cr, hex(0xf0e4c4));
    // The streak follows the label so that it runs across both glass and paper, from y = 40 to 92.
    cairo_rectangle(cr, 8, 40, 4, 52);
    setColor(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawHammer(cairo_t* cr) {
    cairo_save(cr);
    // Moves the origin to the turning point, then tilts by about 34 degrees and shrinks. The parts
    // below use coordinates around that origin: the handle's end at (0, 48) lands near (79, 91).
    cairo_translate(cr, 53.2, 53.4);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 0.94, 0.94);
    roundedRect(cr, -6, -22, 12, 70, 5);
    ink(cr, hex(0xb07a44));
    cairo_move_to(cr, -34, -44);
    cairo_line_to(cr, 22, -44);
    cairo_line_to(cr, 34, -36);
    cairo_line_to(cr, 34, -26);
    cairo_line_to(cr, 22, -22);
    cairo_line_to(cr, -34, -22);
    cairo_close_path(cr);
    ink(cr, kIron);
    cairo_restore(cr);
}

void drawBrush(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 35, 52, 0.4, 1.17, 0.9);
    cairo_move_to(cr, 10, 46);
    cairo_line_to(cr, 25, 46);
    cairo_line_to(cr, 20, 97);
    cairo_curve_to(cr, 18, 99, 16, 99, 14, 97);
    cairo_close_path(cr);
    ink(cr, hex(0xc03028));
    // The ferrule overlaps the handle and the bristles by one unit each, which keeps the joints
    // closed.
    cairo_rectangle(cr, 9, 32, 17, 15);
    ink(cr, kSilver);
    cairo_move_to(cr, 9, 33);
    cairo_curve_to(cr, 6, 20, 14, 10, 17.5, 2);
    cairo_curve_to(cr, 21, 10, 29, 20, 26, 33);
    cairo_close_path(cr);
    ink(cr, hex(0x6a4a2a));
    // The paint shares the point (17.5, 2) with the bristles, so it must move with them if their
    // length changes.
    cairo_move_to(cr, 12, 14);
    cairo_curve_to(cr, 14, 8, 16, 5, 17.5, 2);
    cairo_curve_to(cr, 19, 5, 21, 8, 23, 14);
    cairo_close_path(cr);
    ink(cr, hex(0x3070d0));
    cairo_restore(cr);
}

void drawCompass(cairo_t* cr) {
    fillRing(cr, 45, 10, 8, 4, kBrass);
    // The case reaches up to y = 14 and so covers the lower part of the hanging ring, which ends
    // at 18.
    ellipse(cr, 45, 56, 42, 42);
    ink(cr, kBrass);
    ellipse(cr, 45, 56, 33, 33);
    ink(cr, hex(0xf6efdc));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, 45 + std::cos(a) * 27, 56 + std::sin(a) * 27);
        cairo_line_to(cr, 45 + std::cos(a) * 31, 56 + std::sin(a) * 31);
    }
    detail(cr, hex(0x403020), 0.5);
    // Both halves of the needle use the base from 38 to 52 at y = 56, the dial's centre, and both
    // are 28 long. Moving the dial means moving all six points.
    cairo_move_to(cr, 45, 28);
    cairo_line_to(cr, 52, 56);
    cairo_line_to(cr, 38, 56);
    cairo_close_path(cr);
    ink(cr, hex(0xd03030));
    cairo_move_to(cr, 45, 84);
    cairo_line_to(cr, 52, 56);
    cairo_line_to(cr, 38, 56);
    cairo_close_path(cr);
    ink(cr, hex(0x3050a0));
}

void drawSpoon(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 35, 54, 0.4, 0.9, 0.9);
    cairo_move_to(cr, 14, 40);
    cairo_curve_to(cr, 14, 60, 12, 80, 11, 94);
    cairo_curve_to(cr, 12, 99, 23, 99, 24, 94);
    cairo_curve_to(cr, 23, 80, 21, 60, 21, 40);
    cairo_close_path(cr);
    ink(cr, kSilver);
    // The bowl ends at y = 42, two units below the top of the handle, and is painted after it to
    // hide the join.
    ellipse(cr, 17.5, 22, 15, 20);
    ink(cr, kSilver);
    ellipse(cr, 14, 18, 5, 9);
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawKettle(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 38, 36);
    cairo_curve_to(cr, 40, 4, 78, 4, 80, 36);
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 3);
    setColor(cr, hex(0x2a2a2a));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The root of the spout, at (26, 70) and (34, 58), lies inside the body outline, so the body
    // painted next hides it.
    cairo_move_to(cr, 26, 70);
    cairo_curve_to(cr, 14, 62, 8, 46, 2, 38);
    cairo_line_to(cr, 10, 36);
    cairo_curve_to(cr, 18, 44, 26, 54, 34, 58);
    cairo_close_path(cr);
    ink(cr, hex(0xc87838));
    cairo_move_to(cr, 20, 94);
    cairo_curve_to(cr, 18, 50, 36, 30, 60, 30);
    cairo_curve_to(cr, 84, 30, 102, 50, 100, 94);
    cairo_close_path(cr);
    ink(cr, hex(0xd4843e));
    ellipse(cr, 60, 30, 14, 5);
    ink(cr, hex(0xb06830));
    ellipse(cr, 60, 24, 5, 4);
    ink(cr, hex(0x2a2a2a));
    // Covers the flat bottom of the body at y = 94 by spanning 90 to 98.
    roundedRect(cr, 16, 90, 88, 8, 3);
    ink(cr, hex(0x8a4a20));
}

void drawLantern(cairo_t* cr) {
    fillRing(cr, 30, 8, 7, 3.5, hex(0x3a3a40));
    cairo_move_to(cr, 8, 28);
    cairo_line_to(cr, 30, 12);
    cairo_line_to(cr, 52, 28);
    cairo_close_path(cr);
    ink(cr, hex(0x3a3a40));
    cairo_rectangle(cr, 12, 28, 36, 56);
    ink(cr, hex(0xfcd870));
    // Unlike the candle's, this glow lies on top of the pane and under the flame, so the glass
    // itself seems lit.
    glow(cr, 30, 56, 20, hex(0xffffff), 0.7);
    ellipse(cr, 30, 58, 5, 10);
    ink(cr, hex(0xff9a30));
    cairo_rectangle(cr, 6, 82, 48, 14);
    ink(cr, hex(0x3a3a40));
    // The bars stand at both edges and the middle of the pane. Drawn last, the middle one passes
    // in front of the flame.
    for (double x : {12.0, 30.0, 48.0}) {
        cairo_move_to(cr, x, 28);
        cairo_line_to(cr, x, 82);
    }
    detail(cr, hex(0x2a2a30), 1.4);
}

void drawHourglass(cairo_t* cr) {
    cairo_move_to(cr, 10, 12);
    cairo_curve_to(cr, 10, 40, 28, 42, 28, 50);
    cairo_curve_to(cr, 28, 58, 10, 60, 10, 88);
    cairo_line_to(cr, 52, 88);
    cairo_curve_to(cr, 52, 60, 34, 58, 34, 50);
    cairo_curve_to(cr, 34, 42, 52, 40, 52, 12);
    cairo_close_path(cr);
    ink(cr, hex(0xd8ecf4));
    cairo_move_to(cr, 14, 88);
    // The lower heap and the sand in the upper bulb are two closed shapes in one path, so a single
    // ink call paints both.
    cairo_curve_to(cr, 18, 70, 26, 66, 31, 64);
    cairo_curve_to(cr, 36, 66, 44, 70, 48, 88);
    cairo_close_path(cr);
    cairo_move_to(cr, 18, 32);
    cairo_line_to(cr, 44, 32);
    cairo_curve_to(cr, 40, 40, 32, 44, 31, 50);
    cairo_curve_to(cr, 30, 44, 22, 40, 18, 32);
    cairo_close_path(cr);
    ink(cr, hex(0xe8b860));
    // The caps cover 2 to 12 and 88 to 98, and so meet the glass at its ends, 12 and 88.
    for (double y : {2.0, 88.0}) {
        roundedRect(cr, 2, y, 58, 10, 3);
        ink(cr, hex(0x8a5a32));
    }
    for (double x : {5.0, 53.0}) {
        // The posts are 76 high because that is the space between the caps. Both keep the same
        // distance from the centre line at x = 31.
        cairo_rectangle(cr, x, 12, 4, 76);
        ink(cr, hex(0x7a4a28));
    }
}

void drawMagnifier(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 78, 78);
    // Tilts the handle along the diagonal through the lens centre. Its upper end lands near (62,
    // 62), about 34.5 from the lens centre and so under the rim, which is painted last and reaches
    // 36.
    cairo_rotate(cr, -M_PI / 4);
    roundedRect(cr, -8, -22, 16, 48, 6);
    ink(cr, hex(0x5a3422));
    cairo_restore(cr);
    // Matches the rim's inner radius of 28, so the tint fills the opening exactly.
    ellipse(cr, 38, 38, 28, 28);
    setColor(cr, hex(0xcfeaf8), 0.6);
    cairo_fill(cr);
    ellipse(cr, 30, 28, 9, 6);
    setColor(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
    fillRing(cr, 38, 38, 36, 28, hex(0xb0b8c0));
}

void drawPencil(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 240, 165, -0.4, 0.68, 1.25);
    roundedRect(cr, 2, 36, 24, 28, 5);
    ink(cr, hex(0xf08aa0));
    // The ferrule laps over the eraser by 4 units, and the barrel over the ferrule by 2.
    cairo_rectangle(cr, 22, 34, 18, 32);
    ink(cr, kSilver);
    cairo_rectangle(cr, 38, 34, 152, 32);
    ink(cr, hex(0xf4c430));
    cairo_move_to(cr, 40, 46);
    cairo_line_to(cr, 190, 46);
    cairo_move_to(cr, 40, 55);
    cairo_line_to(cr, 190, 55);
    detail(cr, hex(0xc89010), 0.6);
    cairo_move_to(cr, 190, 34);
    cairo_line_to(cr, 236, 50);
    cairo_line_to(cr, 190, 66);
    cairo_close_path(cr);
    ink(cr, hex(0xecc898));
    // At x = 222 the wood is about 4.9 units high on each side of the axis, so a lead of 5 just
    // covers it, and it runs 2 units past the wooden tip.
    cairo_move_to(cr, 222, 45);
    cairo_line_to(cr, 238, 50);
    cairo_line_to(cr, 222, 55);
    cairo_close_path(cr);
    ink(cr, hex(0x303030));
    cairo_restore(cr);
}

void drawCoin(cairo_t* cr) {
    ellipse(cr, 50, 50, 46, 46);
    ink(cr, hex(0xe8b830));
    ellipse(cr, 50, 50, 36, 36);
    detail(cr, hex(0xa87810), 0.8);
    cairo_move_to(cr, 50, 26);
    for (int i = 1; i < 10; ++i) {
        // Turns 36 degrees per step, with odd steps on the inner radius of 10 and even ones on the
        // outer 22. For i = 2 the angle is -18 degrees and the point is about (70.9, 45.2).
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 10 : 22;
        cairo_line_to(cr, 50 + std::cos(a) * r, 52 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    ink(cr, hex(0xf6d060));
}

void drawTrumpet(cairo_t* cr) {
    cairo_save(cr);
    reframe(cr, 200, 170, -0.25, 0.78, 0.78);
    // Cuts the smaller rounded shape out of the larger, leaving a tube wall 8 units thick at the
    // ends and 7 along the top and bottom.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, 40, 50, 100, 34, 16);
    roundedRect(cr, 48, 57, 84, 20, 10);
    ink(cr, kBrass);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, 14, 42, 126, 12);
    ink(cr, kBrass);
    // The flare starts at x = 136 and the straight tube ends at 140, so the overlap hides the
    // joint.
    cairo_move_to(cr, 136, 42);
    cairo_curve_to(cr, 160, 40, 180, 22, 196, 12);
    cairo_line_to(cr, 196, 84);
    cairo_curve_to(cr, 180, 74, 160, 56, 136, 54);
    cairo_close_path(cr);
    ink(cr, hex(0xe8b840));
    // Centred on y = 48 with a half-height of 36, the mouth spans 12 to 84, the same as the open
    // end of the flare.
    ellipse(cr, 196, 48, 5, 36);
    ink(cr, hex(0xb08020));
    roundedRect(cr, 2, 40, 14, 16, 4);
    ink(cr, kSilver);
    for (double x : {70.0, 88.0, 106.0}) {
        cairo_rectangle(cr, x, 24, 10, 20);
        ink(cr, shade(kBrass, 0.1));
        // The offset of 5 is half the valve's width, which centres the cap on it.
        ellipse(cr, x + 5, 22, 7, 4);
        ink(cr, hex(0xf4eedc));
    }
    cairo_restore(cr);
}

// The spout and rear handle are painted before the body because both begin inside its outline, and
// the body then covers their ends. The top handle and the band come afterwards.
void drawWateringCan(cairo_t* cr) {
    cairo_move_to(cr, 94, 72);
    cairo_line_to(cr, 122, 26);
    cairo_line_to(cr, 128, 30);
    cairo_line_to(cr, 96, 86);
    cairo_close_path(cr);
    ink(cr, hex(0x4f8f5a));
    cairo_save(cr);
    // Moves the origin close to the spout's tip so that the nozzle can be drawn around zero and
    // tilted in place.
    cairo_translate(cr, 126, 24);
    cairo_rotate(cr, 0.6);
    roundedRect(cr, -9, -5, 18, 10, 3);
    ink(cr, kSilver);
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 30, 44);
    cairo_curve_to(cr, 10, 40, 6, 70, 30, 78);
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 3);
    setColor(cr, hex(0x2f5f3a));
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRect(cr, 28, 36, 70, 60, 8);
    ink(cr, hex(0x5a9f64));
    cairo_move_to(cr, 40, 36);
    cairo_curve_to(cr, 44, 10, 82, 10, 86, 36);
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 2.4);
    setColor(cr, hex(0x2f5f3a));
    cairo_stroke(cr);
    cairo_restore(cr);
    // Uses the same x and width as the body, 28 and 70, so the band has to follow any change to
    // the body.
    cairo_rectangle(cr, 28, 52, 70, 8);
    ink(cr, hex(0x3f7a48));
}

} // namespace art
