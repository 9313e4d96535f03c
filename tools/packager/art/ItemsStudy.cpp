// Things of the study and the great hall: writing, maps, games and arms.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

// These constants sit in the unnamed namespace, so they are private to this source file. kArmour
// has the same value as kToolSteel in ItemsTools.cpp, but changing one leaves the other as it is.
const Rgb kGold = hex(0xe8b830);
const Rgb kParchment = hex(0xd8bc84);
const Rgb kArmour = hex(0xb8c0ca);

// Lines of writing across a page, from x0 to x1 starting at y, gap apart.
void writing(cairo_t* cr, double x0, double x1, double y, double gap, int lines, Rgb c) {
    for (int i = 0; i < lines; ++i) {
        // The last line stops at 60% of the width, like the end of a paragraph. The scroll passes
        // 22 to 68 with five lines, so four reach 68 and the fifth ends at 22 + 46 * 0.6 = 49.6. A
        // single line counts as the last and is short too.
        const double end = i == lines - 1 ? x0 + (x1 - x0) * 0.6 : x1;
        cairo_move_to(cr, x0, y + i * gap);
        cairo_line_to(cr, end, y + i * gap);
    }
    // The loop only gathers segments, so one call here strokes all the lines together.
    detail(cr, c, 0.6);
}

} // namespace

void drawQuill(cairo_t* cr) {
    cairo_save(cr);
    // The feather is drawn upright around its own origin, then turned 0.42 radians (about 24
    // degrees) clockwise. Its top at (-4, -48) lands near (42, 5) and the nib's point at (0.5, 50)
    // near (6, 96).
    cairo_translate(cr, 25.85, 50);
    cairo_rotate(cr, 0.42);
    cairo_move_to(cr, 0, 48);
    cairo_curve_to(cr, -2, 20, -6, -10, -4, -48);
    cairo_curve_to(cr, 22, -30, 20, 10, 2, 30);
    cairo_curve_to(cr, -14, 14, -26, -24, -4, -48);
    cairo_close_path(cr);
    ink(cr, hex(0xb8a890));
    // Six pairs of barbs, from y = -30 down to y = 20. The factors on i shorten them towards the
    // nib: the right one reaches 14.1 units sideways at i = 1 and 9.6 at i = 6.
    for (int i = 1; i < 7; ++i) {
        const double y = -40 + i * 10;
        cairo_move_to(cr, -3 + i * 0.3, y);
        cairo_line_to(cr, 12 - i * 0.6, y - 8);
        cairo_move_to(cr, -3 + i * 0.3, y);
        cairo_line_to(cr, -16 + i * 1.2, y - 7);
    }
    detail(cr, hex(0x7a6a52), 0.45);
    // Repeats the first curve of the outline, so the pale shaft follows the feather's bend. Change
    // both together.
    cairo_move_to(cr, 0, 48);
    cairo_curve_to(cr, -2, 20, -6, -10, -4, -48);
    detail(cr, hex(0xece4d0), 0.8);
    cairo_move_to(cr, -3, 34);
    cairo_line_to(cr, 3, 34);
    cairo_line_to(cr, 0.5, 50);
    cairo_close_path(cr);
    ink(cr, hex(0x2a2a3a));
    cairo_restore(cr);
}

void drawInkpot(cairo_t* cr) {
    roundedRect(cr, 34, 4, 32, 14, 3);
    ink(cr, hex(0x2a2a2a));
    cairo_rectangle(cr, 38, 16, 24, 16);
    ink(cr, hex(0x2a3a6a));
    // The glass starts at y = 30 and is drawn after the neck, which runs down to 32, so the two
    // overlap without a gap.
    cairo_move_to(cr, 38, 30);
    cairo_line_to(cr, 62, 30);
    cairo_curve_to(cr, 80, 36, 92, 44, 92, 60);
    cairo_line_to(cr, 92, 88);
    cairo_curve_to(cr, 92, 94, 88, 96, 82, 96);
    cairo_line_to(cr, 18, 96);
    cairo_curve_to(cr, 12, 96, 8, 94, 8, 88);
    cairo_line_to(cr, 8, 60);
    cairo_curve_to(cr, 8, 44, 20, 36, 38, 30);
    cairo_close_path(cr);
    ink(cr, hex(0x243a7a));
    roundedRect(cr, 22, 58, 56, 26, 3);
    ink(cr, kParchment);
    writing(cr, 28, 72, 66, 9, 2, hex(0x4a3a2a));
    // The highlight fits between the glass edge at x = 8 and the label, which starts at x = 22.
    cairo_rectangle(cr, 14, 50, 5, 38);
    setColor(cr, {1, 1, 1}, 0.3);
    cairo_fill(cr);
}

void drawScroll(cairo_t* cr) {
    cairo_rectangle(cr, 14, 16, 62, 68);
    ink(cr, kParchment);
    writing(cr, 22, 68, 32, 9, 5, hex(0x6a4a2a));
    // The rollers are centred on y = 14 and 86 and are 18 tall, so they cover the cut ends of the
    // sheet at 16 and 84. The inner loop caps both ends with knobs of the same half height, 9.
    for (double y : {14.0, 86.0}) {
        roundedRect(cr, 6, y - 9, 78, 18, 9);
        ink(cr, shade(kParchment, -0.1));
        for (double x : {6.0, 84.0}) {
            ellipse(cr, x, y, 4, 9);
            ink(cr, hex(0xc8a060));
        }
    }
    roundedRect(cr, 38, 72, 14, 24, 2);
    ink(cr, hex(0xc0302a));
    ellipse(cr, 45, 90, 8, 8);
    ink(cr, hex(0xa82020));
}

void drawGlobe(cairo_t* cr) {
    ellipse(cr, 40, 94, 26, 5);
    ink(cr, hex(0x6a4428));
    cairo_rectangle(cr, 36, 76, 8, 18);
    ink(cr, hex(0x8a5a34));
    ellipse(cr, 40, 42, 29, 29);
    ink(cr, hex(0x4a8ad0));
    // Clipping can only be narrowed, so the save and restore around it are what free the later
    // strokes from the ball's edge. The clip is needed because the left land starts at (14, 26),
    // about 30.5 from the centre, while the ball's radius is 29.
    cairo_save(cr);
    ellipse(cr, 40, 42, 29, 29);
    cairo_clip(cr);
    cairo_move_to(cr, 14, 26);
    cairo_curve_to(cr, 26, 16, 40, 22, 36, 36);
    cairo_curve_to(cr, 32, 48, 22, 42, 22, 58);
    cairo_curve_to(cr, 14, 54, 8, 40, 14, 26);
    cairo_close_path(cr);
    cairo_move_to(cr, 48, 20);
    cairo_curve_to(cr, 62, 18, 72, 30, 66, 44);
    cairo_curve_to(cr, 60, 56, 56, 68, 48, 64);
    cairo_curve_to(cr, 52, 50, 44, 36, 48, 20);
    cairo_close_path(cr);
    ink(cr, hex(0x6ab04a));
    cairo_restore(cr);
    ellipse(cr, 28, 30, 8, 6);
    setColor(cr, {1, 1, 1}, 0.3);
    cairo_fill(cr);
    // The angles run clockwise from 108 to 432 degrees, over the left, top and right. That leaves
    // a gap of 36 degrees at the bottom, where the post stands. The fill just before has emptied
    // the path, so no stray line leads into the arc.
    cairo_arc(cr, 40, 42, 34, M_PI * 0.6, M_PI * 2.4);
    rod(cr, kGold, 4);
}

void drawLetter(cairo_t* cr) {
    roundedRect(cr, 4, 14, 132, 76, 4);
    ink(cr, hex(0xdcc49a));
    cairo_move_to(cr, 6, 16);
    cairo_line_to(cr, 70, 58);
    cairo_line_to(cr, 134, 16);
    cairo_move_to(cr, 6, 88);
    cairo_line_to(cr, 54, 50);
    cairo_move_to(cr, 134, 88);
    cairo_line_to(cr, 86, 50);
    detail(cr, hex(0xa89878), 0.7);
    // The wax edge has eight corners, 45 degrees apart, with radius 16 for even i and 13 for odd.
    // So i = 0 gives (86, 58) and i = 1 about (79.2, 67.2). The centre (70, 58) is the point of
    // the flap, which the seal covers.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4, r = i % 2 ? 13 : 16;
        const double x = 70 + std::cos(a) * r, y = 58 + std::sin(a) * r;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    ink(cr, hex(0xc0202a));
    ellipse(cr, 70, 58, 8, 8);
    detail(cr, hex(0x7a1018), 0.6);
}

void drawChessKnight(cairo_t* cr) {
    const Rgb boxwood = hex(0xd8a860);
    roundedRect(cr, 4, 84, 62, 13, 4);
    ink(cr, boxwood);
    roundedRect(cr, 12, 72, 46, 14, 3);
    ink(cr, boxwood);
    // The head starts and ends at y = 72, the top edge of the upper step, so moving that step
    // means moving both ends of this path.
    cairo_move_to(cr, 18, 72);
    cairo_curve_to(cr, 20, 62, 26, 56, 22, 50);
    cairo_line_to(cr, 10, 46);
    cairo_curve_to(cr, 4, 44, 4, 36, 8, 32);
    cairo_line_to(cr, 24, 14);
    cairo_line_to(cr, 28, 3);
    cairo_line_to(cr, 36, 10);
    cairo_curve_to(cr, 54, 12, 64, 30, 62, 50);
    cairo_curve_to(cr, 61, 60, 58, 66, 56, 72);
    cairo_close_path(cr);
    ink(cr, boxwood);
    cairo_move_to(cr, 38, 12);
    cairo_curve_to(cr, 50, 18, 56, 34, 54, 62);
    detail(cr, hex(0x8a7a5a), 0.8);
    ellipse(cr, 26, 26, 3, 3);
    setColor(cr, hex(0x2a2218));
    cairo_fill(cr);
    // cairo_fill empties the path but keeps the source colour, so this second spot needs no
    // setColor of its own.
    ellipse(cr, 10, 39, 1.8, 1.8);
    cairo_fill(cr);
}

void drawMap(cairo_t* cr) {
    const double xs[] = {4, 46, 88, 126};
    // Neighbouring panels must share their fold edge. Panel 0 has lift 6 and its right edge runs
    // from (46, 10) to (46, 90); panel 1 has lift 0 and starts with the same two points. The
    // alternating lift gives the zigzag of a folded sheet.
    for (int i = 0; i < 3; ++i) {
        const double lift = i % 2 ? 0 : 6;
        cairo_move_to(cr, xs[i], 10 + lift);
        cairo_line_to(cr, xs[i + 1], 16 - lift);
        cairo_line_to(cr, xs[i + 1], 96 - lift);
        cairo_line_to(cr, xs[i], 90 + lift);
        cairo_close_path(cr);
        ink(cr, shade(kParchment, i % 2 ? -0.12 : 0.05));
    }
    cairo_move_to(cr, 20, 76);
    cairo_curve_to(cr, 40, 60, 50, 80, 70, 56);
    cairo_curve_to(cr, 84, 40, 96, 50, 104, 34);
    // The path is not part of the state that cairo saves, so the route laid above is still there
    // to be stroked. The dash pattern is part of it, and the restore keeps the cross and the blue
    // line solid.
    cairo_save(cr);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    detail(cr, hex(0xc0302a), 1.0);
    cairo_restore(cr);
    cairo_move_to(cr, 100, 26);
    cairo_line_to(cr, 112, 38);
    cairo_move_to(cr, 112, 26);
    cairo_line_to(cr, 100, 38);
    detail(cr, hex(0xc0302a), 1.5);
    cairo_move_to(cr, 14, 30);
    cairo_curve_to(cr, 24, 22, 34, 34, 40, 26);
    detail(cr, hex(0x4a8ad0), 1.2);
}

void drawShield(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    reframe(cr, 85, 89, 0, 1.048, 1.048);
    cairo_translate(cr, 0, -1.50);
    // Lays the path without painting it, under whatever transform is current. The same shape can
    // thus serve as gold border, blue field and clip.
    auto outline = [cr] {
        cairo_move_to(cr, 4, 6);
        cairo_line_to(cr, 81, 6);
        cairo_curve_to(cr, 82, 56, 70, 80, 42.5, 97);
        cairo_curve_to(cr, 15, 80, 3, 56, 4, 6);
        cairo_close_path(cr);
    };
    outline();
    ink(cr, kGold);
    cairo_save(cr);
    // Scales about (42.5, 50) instead of the origin, so the field shrinks evenly inside the
    // border: the left edge moves from x = 4 to about 10.9 and the top from y = 6 to about 13.
    cairo_translate(cr, 42.5, 50);
    cairo_scale(cr, 0.82, 0.84);
    cairo_translate(cr, -42.5, -50);
    outline();
    ink(cr, hex(0x2a4aa0));
    outline();
    cairo_clip(cr);
    // The upper right and lower left quarters. Both rectangles run past the field and rely on the
    // clip to trim them to its outline.
    cairo_rectangle(cr, 42.5, 0, 50, 44);
    cairo_rectangle(cr, 0, 44, 42.5, 60);
    setColor(cr, hex(0xc8282a));
    cairo_fill(cr);
    cairo_restore(cr);
    // Drawn after the restore, so these ends are in the full-size shield's coordinates, without
    // the inset scale or the clip.
    cairo_move_to(cr, 42.5, 10);
    cairo_line_to(cr, 42.5, 88);
    cairo_move_to(cr, 10, 44);
    cairo_line_to(cr, 75, 44);
    detail(cr, kGold, 1.6);
    cairo_restore(cr);
}

void drawGoblet(cairo_t* cr) {
    ellipse(cr, 30, 92, 24, 6);
    ink(cr, kGold);
    cairo_move_to(cr, 24, 90);
    cairo_curve_to(cr, 28, 80, 27, 64, 27, 56);
    cairo_line_to(cr, 33, 56);
    cairo_curve_to(cr, 33, 64, 32, 80, 36, 90);
    cairo_close_path(cr);
    ink(cr, kGold);
    ellipse(cr, 30, 64, 7, 5);
    ink(cr, shade(kGold, -0.1));
    // The bowl comes after the stem and hides its top edge, as both reach y = 56.
    cairo_move_to(cr, 4, 8);
    cairo_line_to(cr, 56, 8);
    cairo_curve_to(cr, 56, 36, 46, 54, 30, 56);
    cairo_curve_to(cr, 14, 54, 4, 36, 4, 8);
    cairo_close_path(cr);
    ink(cr, kGold);
    // The centre and half width match the rim, which runs from x = 4 to 56 at y = 8.
    ellipse(cr, 30, 8, 26, 5);
    ink(cr, hex(0x8a1a2a));
    for (double x : {18.0, 30.0, 42.0}) {
        ellipse(cr, x, 30, 4, 5);
        // The exact comparison is sound because x is copied from the same literal in the list.
        ink(cr, x == 30.0 ? hex(0x2a8a4a) : hex(0xc02040));
    }
}

void drawHelmet(cairo_t* cr) {
    // The plume goes first so that the shell, whose crown is also at (45, 14), is painted over its
    // root.
    cairo_move_to(cr, 45, 14);
    cairo_curve_to(cr, 50, 4, 66, 0, 78, 4);
    cairo_curve_to(cr, 70, 8, 62, 12, 56, 20);
    cairo_close_path(cr);
    ink(cr, hex(0xc8282a));
    cairo_move_to(cr, 10, 96);
    cairo_line_to(cr, 10, 44);
    cairo_curve_to(cr, 10, 22, 26, 14, 45, 14);
    cairo_curve_to(cr, 64, 14, 80, 22, 80, 44);
    cairo_line_to(cr, 80, 96);
    cairo_close_path(cr);
    ink(cr, kArmour);
    cairo_move_to(cr, 45, 16);
    cairo_line_to(cr, 45, 94);
    detail(cr, hex(0x6a7078), 0.8);
    for (double y : {46.0, 58.0}) {
        roundedRect(cr, 16, y, 58, 6, 3);
        setColor(cr, hex(0x1a1e24));
        cairo_fill(cr);
    }
    // Nine breathing holes, at x = 56, 63, 70 and y = 72, 79, 86, all right of the centre ridge at
    // 45. The loops lay the shapes and a single fill follows.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, 56 + i * 7, 72 + row * 7, 1.8, 1.8);
        }
    }
    setColor(cr, hex(0x1a1e24));
    cairo_fill(cr);
    cairo_rectangle(cr, 18, 26, 6, 60);
    setColor(cr, {1, 1, 1}, 0.3);
    cairo_fill(cr);
}

} // namespace art
