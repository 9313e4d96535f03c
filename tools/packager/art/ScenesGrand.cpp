// Places of making and growing, and the great hall: workshop, greenhouse and castle hall.
#include "Interior.hpp"
#include "Locations.hpp"
#include "Nature.hpp"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Picture size in pixels. The three painters below, workshop, greenhouse and castle hall, place
// their props by numbers in this frame, and the matching ...Places() functions at the end repeat
// those numbers as resting lines. Only the pegs and wall hooks share constants, so any other prop
// that moves needs its place changed as well.
constexpr double kW = 1200;
constexpr double kH = 800;

// Outlines of tools hanging on a board: saw, wrench, pliers and a mallet.
void toolBoard(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
    softShadow(cr, x + w / 2 + 8, y + h / 2 + 8, w * 0.55, h * 0.55, 0.35);
    cairo_rectangle(cr, x, y, w, h);
    fillLinear(cr, x, y, x + w, y + h, hex(0xc8a878), hex(0x9a7a4a));
    cairo_new_path(cr);
    // The holes sit on a 24 pixel grid and are gathered into one path, filled once after both
    // loops.
    for (double py = y + 14; py < y + h; py += 24) {
        for (double px = x + 14; px < x + w; px += 24) {
            ellipse(cr, px, py, 2.5, 2.5);
        }
    }
    setColor(cr, hex(0x5a4028), 0.7);
    cairo_fill(cr);
    double tx = x + 30;
    // Stopping 60 pixels before the edge leaves room for a tool, which reaches 44 to the right of
    // tx. On the workshop's board, 460 wide from x 60, tools hang at 90, 160, 230, 300, 370 and
    // 440.
    while (tx < x + w - 60) {
        const int kind = rng.below(3);
        const double ty = y + 40;
        setColor(cr, hex(0x2a2a2a));
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, tx + 20, y + 20);
        cairo_line_to(cr, tx + 20, ty);
        cairo_stroke(cr);
        if (kind == 0) {
            // The longest tool, ending 140 below ty. On the workshop's board that is y 240, which
            // keeps the tools clear of the pegs that start at 258; a longer one would run into the
            // row where items hang.
            cairo_move_to(cr, tx, ty);
            cairo_line_to(cr, tx + 40, ty);
            cairo_line_to(cr, tx + 34, ty + 140);
            cairo_line_to(cr, tx + 6, ty + 120);
            cairo_close_path(cr);
            fillLinear(cr, tx, 0, tx + 40, 0, hex(0xe0e4ea), hex(0x8a909a));
            cairo_new_path(cr);
            roundedRect(cr, tx - 4, ty - 10, 48, 26, 8);
            setColor(cr, hex(0x8a3a2a));
            cairo_fill(cr);
        } else if (kind == 1) {
            roundedRect(cr, tx + 14, ty, 12, 130, 5);
            fillLinear(cr, tx + 14, 0, tx + 26, 0, hex(0xd8dce4), hex(0x7a808a));
            cairo_new_path(cr);
            ellipse(cr, tx + 20, ty + 4, 18, 14);
            fillLinear(cr, tx, ty - 10, tx + 40, ty + 18, hex(0xd8dce4), hex(0x7a808a));
            cairo_new_path(cr);
        } else {
            // The handle goes first because the head, drawn next, overlaps its upper 10 pixels and
            // hides the joint.
            roundedRect(cr, tx + 16, ty + 20, 8, 110, 3);
            setColor(cr, hex(0xa87a4a));
            cairo_fill(cr);
            roundedRect(cr, tx - 4, ty, 48, 30, 6);
            fillLinear(cr, tx, ty, tx + 40, ty + 30, hex(0xb88a5a), hex(0x6a4a2a));
            cairo_new_path(cr);
        }
        tx += 70;
    }
}

// Paints the outdoors first, then a pale film over it, then the frame on top, so sky and trees
// look as if seen through glass while the iron stays crisp. It fills the whole picture and
// therefore has to come before anything else in the greenhouse.
void glassRoof(Brush& b, Rng& rng) {
    cairo_t* cr = b.cr;
    const Mood& mood = b.mood;
    // The sun is held at y 200 or higher, so that a low one does not sink behind the trees and
    // benches.
    sky(cr, kW, kH, mood.skyTop, mood.skyLow, mood.sunX, std::min(mood.sunY, 200.0), mood.sun);
    for (int i = 0; i < 4; ++i) {
        cloud(cr, 150 + i * 300, rng.range(60, 180), rng.range(30, 46), 0.7, rng);
    }
    for (int i = 0; i < 8; ++i) {
        tree(cr, i * 170 + rng.range(-30, 30), 560, rng.range(200, 300), b.leaf(hex(0x5a8a4a)), 1,
             rng);
    }
    cairo_rectangle(cr, 0, 0, kW, kH);
    setColor(cr, hex(0xe0f0e8), 0.25);
    cairo_fill(cr);
    // the white iron frame of the glasshouse
    setColor(cr, hex(0xf0f4f0));
    cairo_set_line_width(cr, 10);
    for (double x = 0; x <= kW; x += 150) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, kH);
    }
    cairo_move_to(cr, 0, 140);
    cairo_line_to(cr, kW, 140);
    cairo_move_to(cr, 0, 330);
    cairo_line_to(cr, kW, 330);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    // Thinner bars halfway between the posts, at x 75, 225 and so on to 1125. They share one path
    // and one stroke with the rafters of the next loop, which is why the line width is set only
    // once.
    for (double x = 75; x <= kW; x += 150) {
        cairo_move_to(cr, x, 140);
        cairo_line_to(cr, x, 560);
    }
    for (double x = 0; x < kW; x += 150) {
        cairo_move_to(cr, x, 140);
        cairo_line_to(cr, x + 75, 0);
        cairo_line_to(cr, x + 150, 140);
    }
    cairo_stroke(cr);
    for (double x = 0; x < kW; x += 150) {
        cairo_move_to(cr, x + 10, 150);
        cairo_line_to(cr, x + 50, 150);
        cairo_line_to(cr, x + 20, 320);
        cairo_close_path(cr);
        setColor(cr, {1, 1, 1}, 0.18);
        cairo_fill(cr);
    }
}

void column(cairo_t* cr, double x, double w, double top, double bottom) {
    cairo_rectangle(cr, x, top, w, bottom - top);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    const Rgb a = hex(0x6a625a), b = hex(0xc8c0b4), c = hex(0x4a423a);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    // The brightest stop sits at 0.35 rather than in the middle, which makes the flat rectangle
    // read as a round shaft lit from the left.
    cairo_pattern_add_color_stop_rgb(p, 0.35, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    // The outline is preserved because grainPath needs it afterwards; a plain fill would clear it.
    cairo_fill_preserve(cr);
    // cairo_set_source took its own reference, so this only gives up the one held here. Leaving it
    // out would leak a pattern per column.
    cairo_pattern_destroy(p);
    grainPath(cr, 0.6, 0.8);
    // The same 30 pixel block serves as capital and as base, 14 pixels wider than the shaft on
    // both sides. In the hall, with the shaft from 0 to 620, they cover 0 to 30 and 590 to 620.
    for (double y : {top, bottom - 30}) {
        cairo_rectangle(cr, x - 14, y, w + 28, 30);
        fillLinear(cr, 0, y, 0, y + 30, hex(0xb8b0a4), hex(0x5a524a));
        cairo_new_path(cr);
    }
}

void banner(cairo_t* cr, double x, double y, double w, double h, Rgb cloth) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    // The notch of the swallowtail. A banner 90 wide is cut 31.5 pixels up from its lower corners.
    cairo_line_to(cr, x + w / 2, y + h - w * 0.35);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    // Five stops at 0, 0.25, 0.5, 0.75 and 1 alternate between light and dark, giving the cloth
    // two soft folds. Dividing by 4.0 matters, as integer division would put the first four stops
    // at 0.
    for (int i = 0; i <= 4; ++i) {
        const Rgb c = shade(cloth, i % 2 ? -0.3 : 0.12);
        cairo_pattern_add_color_stop_rgb(p, i / 4.0, c.r, c.g, c.b);
    }
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    grainPath(cr, 0.4, 0.6);
    // the house emblem: a golden shield with a cross
    const double cx = x + w / 2, cy = y + h * 0.38, s = w * 0.3;
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy - s);
    cairo_line_to(cr, cx + s, cy);
    // The second control point coincides with the end point in this curve, and the first with the
    // start in the next, so the two sides meet in a point at the shield's foot. For a 90 by 300
    // banner s is 27 and the point lies 151.8 below the top.
    cairo_curve_to(cr, cx + s, cy + s, cx, cy + s * 1.4, cx, cy + s * 1.4);
    cairo_curve_to(cr, cx, cy + s * 1.4, cx - s, cy + s, cx - s, cy);
    cairo_close_path(cr);
    fillLinear(cr, cx - s, cy - s, cx + s, cy + s, hex(0xf8d870), hex(0xa87820));
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - s * 0.12, cy - s * 0.8, s * 0.24, s * 1.9);
    cairo_rectangle(cr, cx - s * 0.7, cy - s * 0.2, s * 1.4, s * 0.24);
    setColor(cr, shade(cloth, -0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, x - 10, y - 8, w + 20, 10);
    setColor(cr, hex(0x3a2a1a));
    cairo_fill(cr);
}

// Here y is the line where the flame meets the holder: the flame rises 62 pixels above it and the
// holder tapers 60 below. The glow is painted first so that it lies behind both.
void torch(cairo_t* cr, double x, double y) {
    glow(cr, x, y - 30, 200, hex(0xff9a40), 0.35);
    cairo_move_to(cr, x - 12, y);
    cairo_line_to(cr, x + 12, y);
    cairo_line_to(cr, x + 5, y + 60);
    cairo_line_to(cr, x - 5, y + 60);
    cairo_close_path(cr);
    setColor(cr, hex(0x3a2a1a));
    cairo_fill(cr);
    cairo_move_to(cr, x - 14, y);
    cairo_curve_to(cr, x - 18, y - 30, x - 2, y - 40, x, y - 62);
    cairo_curve_to(cr, x + 6, y - 40, x + 20, y - 28, x + 14, y);
    cairo_close_path(cr);
    fillLinear(cr, 0, y - 62, 0, y, hex(0xfff4a0), hex(0xf05a18));
    cairo_new_path(cr);
}

// Shared by the painter and the places list, so a peg and its hanging point cannot drift apart.
// The pegs are 96 apart and have to stay on the tool board, which spans x 60 to 520.
constexpr double kWorkshopPegX[5] = {98, 194, 290, 386, 482};
constexpr double kWorkshopPegY = 264;
constexpr double kCastleHookX[4] = {380, 450, 750, 820};
constexpr double kCastleHookY = 430;

} // namespace

// Paints wall and floor first, then the bench, what stands on and under it, and the storage at the
// right. Things an item may lie behind are drawn between coverBegin and coverEnd. The numbers used
// here for tops and shelves have their counterparts in workshopPlaces().
void paintWorkshop(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Indoor, 0.6);
    cairo_t* cr = brush.cr;
    Rng rng(101);
    Rng looks = brush.vary(101);
    planks(cr, 0, 0, kW, 560, 70, true, hex(0x8a6440), rng);
    window(cr, 820, 60, 300, 240, hex(0x5a4028), brush.mood.skyTop, brush.mood.skyLow, false);
    toolBoard(cr, 60, 60, 460, 260, rng);
    // Drawn after the tool board, which would otherwise cover them. The curl has radius 4, so its
    // lowest point is (hx + 4, 270), exactly the hanging point reported for the peg.
    for (double hx : kWorkshopPegX) {
        cairo_move_to(cr, hx, kWorkshopPegY - 6);
        cairo_line_to(cr, hx, kWorkshopPegY + 2);
        cairo_arc_negative(cr, hx + 4, kWorkshopPegY + 2, 4, M_PI, 0);
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0x2a2a2a));
        cairo_stroke(cr);
    }
    shelf(cr, 560, 160, 220, hex(0x6a4a2a));
    for (int i = 0; i < 4; ++i) {
        jar(cr, 590 + i * 52, 160, 38, rng.range(40, 60), hex(0xd0dce0),
            i % 2 ? hex(0x8a8a8a) : hex(0xc8a060));
    }
    shelf(cr, 560, 290, 220, hex(0x6a4a2a));
    books(cr, 570, 290, 120, 60, rng);
    bottle(cr, 730, 290, 28, 80, hex(0x4a5a8a));
    planks(cr, 0, 560, kW, 240, 30, false, hex(0xa88058), rng);
    // sawdust and shavings over the floor
    for (int i = 0; i < 60; ++i) {
        const double sx = rng.range(0, kW), sy = rng.range(580, 800);
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0xf0d8a8), 0.7);
        // The end angle is 3 to 6 radians, always short of a full turn of about 6.28, so each
        // shaving is an open curl and not a ring.
        cairo_arc(cr, sx, sy, rng.range(2, 5), 0, rng.range(3, 6));
        cairo_stroke(cr);
    }
    table(cr, 80, 470, 720, 700, hex(0xb08450), rng);
    // a vice and planks on the bench
    brush.coverBegin();
    cairo_rectangle(cr, 100, 440, 70, 30);
    cairo_rectangle(cr, 100, 410, 20, 34);
    cairo_rectangle(cr, 150, 410, 20, 34);
    fillLinear(cr, 100, 0, 170, 0, hex(0x6a8aa8), hex(0x2a3a4a));
    cairo_new_path(cr);
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0xc8ccd4));
    cairo_move_to(cr, 60, 426);
    cairo_line_to(cr, 150, 426);
    cairo_stroke(cr);
    // Ends the group that also goes into the cover mask. Only the vice is in it; the planks drawn
    // next belong to the picture alone, so items on the bench are not cut out by them.
    brush.coverEnd();
    // The stack grows upwards in steps of 14 pixels, with tops at 452, 438 and 424. The lowest
    // plank ends at 466, the line on which things stand on the workbench.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 260 + i * 10, 452 - i * 14, 300, 14);
        fillLinear(cr, 0, 452 - i * 14, 0, 466 - i * 14, hex(0xe0c090), hex(0xa07a4a));
        cairo_new_path(cr);
    }
    jar(cr, 640, 466, 50, 60, hex(0xc0c8d0), hex(0x8a4a2a));
    candleLight(cr, 730, 466, 36);
    // a tool box and paint tins under the bench
    softShadow(cr, 420, 690, 110, 10, 0.45);
    roundedRect(cr, 320, 620, 200, 70, 6);
    fillLinear(cr, 320, 620, 520, 690, hex(0xd84a3a), hex(0x7a1a12));
    cairo_new_path(cr);
    cairo_set_line_width(cr, 6);
    setColor(cr, hex(0x3a3a3a));
    cairo_move_to(cr, 380, 620);
    cairo_line_to(cr, 380, 600);
    cairo_line_to(cr, 460, 600);
    cairo_line_to(cr, 460, 620);
    cairo_stroke(cr);
    const Rgb paints[] = {hex(0x3a7ac8), hex(0xf0c030), hex(0x4aa05a)};
    brush.coverBegin();
    // The tins stand at x 580, 640 and 700 inside the zone under the workbench. Being in the cover
    // group, they hide part of an item lying there, while the red tool box drawn before them does
    // not.
    for (int i = 0; i < 3; ++i) {
        const double px = 580 + i * 60;
        softShadow(cr, px + 22, 690, 28, 5, 0.4);
        cairo_rectangle(cr, px, 640, 44, 50);
        fillLinear(cr, px, 0, px + 44, 0, hex(0xd8dce4), hex(0x6a707a));
        cairo_new_path(cr);
        cairo_rectangle(cr, px, 652, 44, 24);
        setColor(cr, paints[i]);
        cairo_fill(cr);
        // A drip from the rim in the tin's paint, whose colour is still the current source. The
        // drips are 10, 16 and 22 pixels long, so the tins do not look alike.
        cairo_move_to(cr, px + 6, 640);
        cairo_line_to(cr, px + 6, 650 + i * 6);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    brush.coverEnd();
    crate(cr, 860, 720, 160, 120, hex(0xb08a58), -1);
    // Stands on the crate before it: that one has its base at 720 and is 120 high, so its top,
    // 600, is this one's base.
    crate(cr, 890, 600, 110, 80, hex(0xa8804e), -1);
    // A barrel's top is its base minus its height: 720 - 150 = 570 here and 790 - 110 = 680 for
    // the next. workshopPlaces() reports 572 and 682, just inside the lids, so changing a height
    // means changing the place.
    barrel(cr, 1110, 720, 110, 150, hex(0x8a5a32));
    barrel(cr, 240, 790, 90, 110, hex(0x7a4a2a));
    cabinet(cr, 1040, 560, 150, 140, hex(0x6a4a30), 3, rng);
    hangingLamp(cr, 460, 330, 70, hex(0x4a6a4a));
    brush.lamp(460, 400, 260, hex(0xffc070));
    brush.lamp(730, 440, 120, hex(0xffb050));
    clutter(cr, 830, 296, 280, 0.8, looks);
    clutter(cr, 1045, 408, 140, 0.8, looks);
    clutter(cr, 180, 466, 70, 0.7, looks);
    // a broom leaning by the cabinet and a coil of rope on the floor
    cairo_set_line_width(cr, 7);
    setColor(cr, hex(0xa87a4a));
    cairo_move_to(cr, 1010, 330);
    cairo_line_to(cr, 1030, 640);
    cairo_stroke(cr);
    cairo_move_to(cr, 1005, 640);
    cairo_line_to(cr, 1055, 640);
    cairo_line_to(cr, 1065, 700);
    cairo_line_to(cr, 995, 700);
    cairo_close_path(cr);
    fillLinear(cr, 995, 640, 1065, 700, hex(0xe8c870), hex(0x8a6a2a));
    cairo_new_path(cr);
    // Four nested rings, from 60 by 18 down to 24 by 9, each darker than the one around it, so the
    // coil seems to deepen towards the middle where an item can lie.
    for (int r = 0; r < 4; ++r) {
        ellipse(cr, 640, 760, 60 - r * 12, 18 - r * 3);
        cairo_set_line_width(cr, 6);
        setColor(cr, shade(hex(0xc8a870), -0.1 * r));
        cairo_stroke(cr);
    }
    // The front pieces get their spots from the list that is also reported, so they follow a place
    // that moves. This comes after the other props, which would otherwise be painted over them.
    coverFront(brush, workshopPlaces(), FrontPiece::Jar, hex(0x7a8a8a), 305);
    vignette(cr, kW, kH, 0.55);
    brush.finish();
}

// Works forward from the glass to the staging, the hanging baskets, the table and the floor. The
// backdrop and the vines draw from rng, the plants on the staging and table from looks, so the
// stock varies while the building stays.
void paintGreenhouse(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Outdoor, 0.3);
    cairo_t* cr = brush.cr;
    Rng rng(103);
    Rng looks = brush.vary(103);
    glassRoof(brush, rng);
    // potting benches with rows of plants
    bricks(cr, 0, 600, kW, 200, 70, 30, hex(0xb86a4a), hex(0x8a7a6a), rng);
    for (double y : {560.0}) {
        cairo_rectangle(cr, 0, y, kW, 20);
        fillLinear(cr, 0, y, 0, y + 20, hex(0xb08a58), hex(0x6a4a2a));
        cairo_new_path(cr);
    }
    for (int i = 0; i < 9; ++i) {
        // Nine pots, 135 apart from x 60 to 1140, stand along the staging. Size and the blend
        // between the two greens are drawn anew for each pot.
        pottedPlant(cr, 60 + i * 135, 560, looks.range(90, 130), hex(0xc8744a),
                    brush.leaf(mix(hex(0x3f7a32), hex(0x7ab040), looks.next())), 1, looks);
    }
    for (int i = 0; i < 4; ++i) {
        // The same formula stands in greenhousePlaces() and in the lamp loop below, giving 150,
        // 450, 750 and 1050. Changing it in one place only would leave items or lights hanging in
        // empty air.
        const double hx = 150 + i * 300;
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0x3a3a3a));
        cairo_move_to(cr, hx, 140);
        cairo_line_to(cr, hx, 220);
        cairo_stroke(cr);
        foliage(cr, hx, 250, 60, 40, hex(0x4a8a3a), 1, rng);
        for (int v = 0; v < 6; ++v) {
            vine(cr, hx - 35 + v * 14, 250, rng.range(80, 170), hex(0x5a9a42), rng);
        }
        // The pot is painted after its foliage and vines, so they seem to grow out from behind it.
        // Its rim at y 220 is 80 wide, and the reported span is 2 pixels shorter at each end.
        cairo_move_to(cr, hx - 40, 220);
        cairo_line_to(cr, hx + 40, 220);
        cairo_line_to(cr, hx + 30, 260);
        cairo_line_to(cr, hx - 30, 260);
        cairo_close_path(cr);
        fillLinear(cr, hx - 40, 0, hx + 40, 0, hex(0xd88a5a), hex(0x8a4a2a));
        cairo_new_path(cr);
    }
    table(cr, 300, 680, 600, 800, hex(0x9a7452), rng);
    for (int i = 0; i < 5; ++i) {
        pottedPlant(cr, 350 + i * 120, 676, looks.range(70, 100), hex(0xb8643a),
                    brush.leaf(hex(0x4a9a3a)), 1, looks);
    }
    for (int i = 0; i < 14; ++i) {
        flower(cr, 340 + looks.range(0, 560), looks.range(590, 640), looks.range(5, 8),
               i % 2 ? hex(0xe84a6a) : hex(0xf4d040));
    }
    // seed trays and spare pots kept under the table
    for (int i = 0; i < 4; ++i) {
        const double px = 370 + i * 140 + looks.range(-10, 10);
        pottedPlant(cr, px, 796, looks.range(40, 60), hex(0xb8643a), brush.leaf(hex(0x5a9a42)), 1,
                    looks);
    }
    clutter(cr, 430, 796, 120, 0.7, looks);
    // ferns in the front, before the floor's resting spots
    brush.coverBegin();
    fern(cr, 60, 800, 140, hex(0x4a8a3a), rng);
    fern(cr, 1150, 800, 120, hex(0x5a9a42), rng);
    // The group closes before the jar and the crate, so only the two ferns are cut out of items on
    // the floor.
    brush.coverEnd();
    jar(cr, 150, 780, 70, 90, hex(0x8a9aa0), hex(0x6a5a4a));
    crate(cr, 1000, 790, 140, 90, hex(0xb08a58), 1);
    stones(cr, 0, 760, kW, 40, hex(0x9a9088), 14, 12, rng);
    if (!brush.mood.night) {
        lightShaft(cr, 900, 0, 200, 520, 800, -520, 0.14);
    }
    for (int i = 0; i < 4; ++i) {
        brush.lamp(150 + i * 300, 250, 110, hex(0xffd890));
    }
    coverFront(brush, greenhousePlaces(), FrontPiece::Leaves, brush.leaf(hex(0x4a8a3a)), 310);
    vignette(cr, kW, kH, 0.4);
    brush.finish();
}

// Paints the stone wall and its fittings, then the floor, then the throne, chests and smaller
// things standing on it. Lids, clutter and candles follow the furniture they rest on. The painted
// tops correspond to the lines in castleHallPlaces().
void paintCastleHall(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Indoor, 0.9);
    cairo_t* cr = brush.cr;
    Rng rng(107);
    Rng looks = brush.vary(107);
    bricks(cr, 0, 0, kW, 600, 90, 45, hex(0x8a8070), hex(0x4a443c), rng);
    for (double wx : {250.0, 830.0}) {
        window(cr, wx, 80, 120, 300, hex(0x5a524a), brush.mood.skyTop, brush.mood.skyLow, true);
        if (!brush.mood.night) {
            // Both shafts slant towards the middle of the hall: the window at x 250 gets +260 and
            // the one at 830 gets -260. There are none at night.
            lightShaft(cr, wx + 10, 100, 100, 320, 700, wx < 600 ? 260 : -260, 0.18);
        }
    }
    column(cr, 80, 80, 0, 620);
    column(cr, 1040, 80, 0, 620);
    banner(cr, 480, 60, 90, 300, hex(0xa82a2a));
    banner(cr, 630, 60, 90, 300, hex(0x2a4a98));
    torch(cr, 420, 300);
    torch(cr, 780, 300);
    for (double tx : {420.0, 780.0}) {
        brush.lamp(tx, 280, 220, hex(0xffa040));
    }
    brush.lamp(600, 120, 300, hex(0xffc060));
    // iron hooks along the wall for keys, cloaks and lanterns
    for (double hx : kCastleHookX) {
        // The curl reaches down to y 437, and the hanging point reported for it is 438, within the
        // 4 pixel stroke.
        cairo_move_to(cr, hx, kCastleHookY - 8);
        cairo_line_to(cr, hx, kCastleHookY + 2);
        cairo_arc_negative(cr, hx + 5, kCastleHookY + 2, 5, M_PI, 0);
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0x1a1a1a));
        cairo_stroke(cr);
    }
    tiles(cr, 0, 600, kW, 200, 100, hex(0x9a9080), hex(0x6a6258), rng);
    // a red carpet up to the throne
    cairo_move_to(cr, 520, 600);
    cairo_line_to(cr, 680, 600);
    cairo_line_to(cr, 820, 800);
    cairo_line_to(cr, 380, 800);
    cairo_close_path(cr);
    fillLinear(cr, 0, 600, 0, 800, hex(0x8a1a1a), hex(0xb82a2a));
    grainPath(cr, 0.5, 0.4);
    cairo_set_line_width(cr, 8);
    setColor(cr, hex(0xd8a840));
    // The gold edging runs inside the carpet's slanting sides, 10 pixels in at the throne and 15
    // at the front, following its widening from 160 to 440 pixels.
    cairo_move_to(cr, 530, 600);
    cairo_line_to(cr, 395, 800);
    cairo_move_to(cr, 670, 600);
    cairo_line_to(cr, 805, 800);
    cairo_stroke(cr);
    // the throne
    softShadow(cr, 600, 600, 140, 20, 0.5);
    cairo_move_to(cr, 530, 600);
    cairo_line_to(cr, 530, 380);
    cairo_curve_to(cr, 530, 330, 670, 330, 670, 380);
    cairo_line_to(cr, 670, 600);
    cairo_close_path(cr);
    fillLinear(cr, 530, 0, 670, 0, hex(0xf0c850), hex(0x8a6020));
    cairo_new_path(cr);
    roundedRect(cr, 548, 390, 104, 140, 10);
    setColor(cr, hex(0x8a1a2a));
    cairo_fill(cr);
    // The seat is wider than the back and painted over it. Its top edge at y 520 is the line
    // reported for the throne seat.
    roundedRect(cr, 510, 520, 180, 40, 8);
    fillLinear(cr, 0, 520, 0, 560, hex(0xb82a3a), hex(0x6a1020));
    cairo_new_path(cr);
    // chests and a suit of shields by the walls
    for (double cx : {150.0, 900.0}) {
        softShadow(cr, cx + 90, 740, 110, 14, 0.5);
        roundedRect(cr, cx, 640, 180, 100, 8);
        fillLinear(cr, cx, 640, cx + 180, 740, hex(0x7a4a2a), hex(0x3a2012));
        grainPath(cr, 0.5, 0.5);
        for (double bx : {cx + 30, cx + 140}) {
            cairo_rectangle(cr, bx, 640, 12, 100);
            fillLinear(cr, bx, 0, bx + 12, 0, hex(0xd8d8d0), hex(0x6a6a60));
            cairo_new_path(cr);
        }
    }
    for (double cx : {150.0, 900.0}) {
        cairo_move_to(cr, cx, 650);
        // The lid's curve peaks three quarters of the way to its control height: 650 - 0.75 * 50 =
        // 612.5. Items and clutter on the chests rest at 614, so a flatter lid would leave them
        // floating.
        cairo_curve_to(cr, cx, 600, cx + 180, 600, cx + 180, 650);
        cairo_close_path(cr);
        fillLinear(cr, 0, 610, 0, 650, hex(0x8a5a32), hex(0x4a2a18));
        cairo_new_path(cr);
        ellipse(cr, cx + 90, 680, 10, 12);
        setColor(cr, hex(0xd8a840));
        cairo_fill(cr);
    }
    clutter(cr, 250, 380, 110, 0.7, looks);
    clutter(cr, 830, 380, 110, 0.7, looks);
    // goblets, caskets and sacks left about the hall
    clutter(cr, 180, 614, 120, 0.7, looks);
    clutter(cr, 930, 614, 120, 0.7, looks);
    // This pile spreads with the level, from 160 pixels wide at level 0 to 310 at level 5.
    clutter(cr, 10, 792, 160 + 30 * brush.level, 1.1, looks);
    clutter(cr, 840, 792, 220, 1.1, looks);
    for (double sx : {180.0, 1000.0}) {
        for (int k = -1; k <= 1; k += 2) {
            // Each spear is drawn upright around the origin, then placed by translate and rotate,
            // one 0.7 radians to either side. Without the save and restore, the second would add
            // its turn to the first's and everything after it would be displaced.
            cairo_save(cr);
            cairo_translate(cr, sx, 470);
            cairo_rotate(cr, k * 0.7);
            cairo_rectangle(cr, -4, -110, 8, 220);
            setColor(cr, hex(0x5a3a22));
            cairo_fill(cr);
            cairo_move_to(cr, -10, -110);
            cairo_line_to(cr, 0, -140);
            cairo_line_to(cr, 10, -110);
            cairo_close_path(cr);
            fillLinear(cr, -10, 0, 10, 0, hex(0xe0e4ea), hex(0x6a707a));
            cairo_new_path(cr);
            cairo_restore(cr);
        }
        // Painted after the spears so that the shield hides where they cross.
        ellipse(cr, sx, 470, 50, 60);
        fillLinear(cr, sx - 50, 410, sx + 50, 530, hex(0xe0e0e8), hex(0x5a5a68));
        cairo_new_path(cr);
        ellipse(cr, sx, 470, 16, 16);
        setColor(cr, hex(0xd8a840));
        cairo_fill(cr);
    }
    // a sideboard under each window, set with the hall's plate
    for (double sx : {240.0, 820.0}) {
        cabinet(cr, sx, 600, 140, 96, hex(0x5a3a22), 2, rng);
        // Things stand 10 pixels above the cabinet's base minus its height: 600 - 96 = 504, while
        // the resting line is 494. The workshop's cabinet has the same gap, 420 against 410.
        clutter(cr, sx + 6, 494, 128, 0.65, looks);
        candleLight(cr, sx + 120, 494, 26);
        brush.lamp(sx + 120, 470, 90, hex(0xffb050));
    }
    barrel(cr, 1120, 780, 90, 120, hex(0x6a4a2a));
    brush.coverBegin();
    // Stands before the left end of the first floor row, at y 690, and is in the cover group so
    // that an item resting there passes behind it.
    jar(cr, 420, 700, 60, 80, hex(0xc8a070), hex(0x8a5a32));
    brush.coverEnd();
    candleLight(cr, 460, 640, 40);
    candleLight(cr, 740, 640, 40);
    // the chandelier
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x2a2a2a));
    cairo_move_to(cr, 600, 0);
    cairo_line_to(cr, 600, 110);
    cairo_stroke(cr);
    ellipse(cr, 600, 120, 120, 18);
    cairo_set_line_width(cr, 8);
    setColor(cr, hex(0x6a5a3a));
    cairo_stroke(cr);
    // Six candles from x 490 to 710 lie within the ring, which spans 480 to 720. The alternating 6
    // pixels suggest a near and a far side.
    for (int i = 0; i < 6; ++i) {
        candleLight(cr, 490 + i * 44, 118 + (i % 2) * 6, 22);
    }
    grain(cr, 0, 0, kW, kH, 0.25, 2.0);
    coverFront(brush, castleHallPlaces(), FrontPiece::Jar, hex(0x8a7a5a), 307);
    vignette(cr, kW, kH, 0.6);
    brush.finish();
}

// Gives the workshop's resting spots without painting and without regard to the level. Except for
// the pegs, the numbers repeat those of paintWorkshop() by hand: shelf 1, for example, is the
// shelf drawn at x 560, y 160 and 220 wide.
std::vector<Place> workshopPlaces() {
    std::vector<Place> places = {
        surfaceAt(560, 780, 160, 0.72, "shelf 1"),
        surfaceAt(560, 780, 290, 0.74, "shelf 2"),
        surfaceAt(824, 1116, 296, 0.74, "window sill"),
        surfaceAt(84, 796, 466, 0.82, "workbench"),
        zoneAt(300, 580, 800, 690, 0.9, "under the workbench"),
        surfaceAt(894, 996, 514, 0.84, "crate"),
        surfaceAt(1036, 1194, 410, 0.8, "cabinet top"),
        surfaceAt(1059, 1161, 572, 0.86, "barrel 1"),
        surfaceAt(200, 280, 682, 0.94, "barrel 2"),
        zoneAt(582, 734, 698, 782, 0.98, "in the rope coil"),
    };
    int n = 1;
    for (double hx : kWorkshopPegX) {
        places.push_back(hookAt(hx + 4, kWorkshopPegY + 6, 0.74, numbered("peg", n++)));
    }
    // the small barrel stands nearer than the back rows
    groundBands(places, "floor", 0, 190, 720, 755, 35, 560, 0.86);
    // The floor rows are split around the small barrel, which covers x 195 to 285: one part ends
    // at 190 and this one starts at 290. The front row at 792 lies below the barrel's foot at 790
    // and can run the full width.
    groundBands(places, "floor right", 290, kW, 720, 755, 35, 560, 0.86);
    places.push_back(surfaceAt(0, kW, 792, 1.0, "floor front"));
    return places;
}

std::vector<Place> greenhousePlaces() {
    std::vector<Place> places = {
        surfaceAt(0, kW, 556, 0.8, "staging"),
        surfaceAt(304, 896, 676, 0.9, "table"),
        zoneAt(310, 606, 890, 676, 0.9, "among the seedlings"),
        surfaceAt(1004, 1136, 694, 0.96, "crate"),
    };
    // One spot per hanging pot, using the same x as the painter, with names counted from 1.
    for (int i = 0; i < 4; ++i) {
        const double hx = 150 + i * 300;
        places.push_back(surfaceAt(hx - 38, hx + 38, 220, 0.72, numbered("hanging basket", i + 1)));
    }
    places.push_back(zoneAt(330, 712, 870, 794, 0.98, "under the table"));
    places.push_back(surfaceAt(0, kW, 794, 1.0, "floor"));
    return places;
}

// Gives the hall's resting spots, the same for every level. Sills, sideboards, chests and barrel
// repeat the painter's numbers, while the hooks come from the shared constants.
std::vector<Place> castleHallPlaces() {
    std::vector<Place> places = {
        surfaceAt(250, 370, 380, 0.7, "window sill 1"),
        surfaceAt(830, 950, 380, 0.7, "window sill 2"),
        surfaceAt(514, 686, 520, 0.8, "throne seat"),
        surfaceAt(236, 384, 494, 0.78, "sideboard 1"),
        surfaceAt(816, 964, 494, 0.78, "sideboard 2"),
        surfaceAt(170, 310, 614, 0.84, "chest 1"),
        surfaceAt(920, 1060, 614, 0.84, "chest 2"),
        surfaceAt(1079, 1161, 662, 0.9, "barrel"),
    };
    int n = 1;
    for (double hx : kCastleHookX) {
        places.push_back(hookAt(hx + 5, kCastleHookY + 8, 0.76, numbered("wall hook", n++)));
    }
    // the chests and the barrel stand on the floor: nothing rests behind them at their feet
    places.push_back(surfaceAt(400, 880, 690, groundDepth(690, 600, 0.84), "floor 1"));
    // This row lies below the chests' feet at 740 but above the barrel's at 780, so it passes in
    // front of the chests and stops at x 1060, short of the barrel. The next row, at 792, is in
    // front of both and spans the picture.
    places.push_back(surfaceAt(0, 1060, 750, groundDepth(750, 600, 0.84), "floor 2"));
    places.push_back(surfaceAt(0, kW, 792, 1.0, "floor 3"));
    return places;
}

} // namespace art
