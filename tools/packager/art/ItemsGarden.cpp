// Garden and greenhouse things: tools, pots, seeds and the small creatures among them.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

// Draws garden tools, plants, containers and small animals, one function to an object, straight
// into the context it is given. Shapes are stacked from back to front, and parts are made to
// overlap on purpose so that a later rim, collar or body hides the raw ends of earlier ones.
// Repeated parts such as petals, teeth, fingers and spots come from loops or small coordinate
// tables, often gathered into one path and painted in one go. Where a function moves the
// coordinate system or clips, it does so between cairo_save and cairo_restore, so its later steps
// work in the plain box again.
const Rgb kSteelBlade = hex(0xc4cad4);
const Rgb kHandleWood = hex(0xb07a44);
const Rgb kTerracotta = hex(0xc8643a);

} // namespace

void drawTrowel(cairo_t* cr) {
    roundedRect(cr, 17, 2, 16, 36, 7);
    ink(cr, kHandleWood);
    // Handle, collar and blade overlap by two units each, at y = 36 to 38 and 46 to 48, so no gap
    // opens between them.
    cairo_rectangle(cr, 21, 36, 8, 12);
    ink(cr, hex(0x7a7f88));
    cairo_move_to(cr, 25, 46);
    cairo_curve_to(cr, 40, 46, 48, 54, 47, 66);
    cairo_curve_to(cr, 46, 80, 34, 90, 25, 98);
    cairo_curve_to(cr, 16, 90, 4, 80, 3, 66);
    cairo_curve_to(cr, 2, 54, 10, 46, 25, 46);
    cairo_close_path(cr);
    ink(cr, kSteelBlade);
    cairo_move_to(cr, 25, 50);
    cairo_line_to(cr, 25, 90);
    detail(cr, hex(0x8a909a), 0.7);
}

void drawRake(cairo_t* cr) {
    roundedRect(cr, 53, 2, 14, 44, 6);
    ink(cr, kHandleWood);
    // Nine teeth, at x = 12 to 108, form one path for a single wire call. The tips lean away from
    // the middle: the tooth at 12 ends at 10.08, the one at 60 stays straight and the one at 108
    // ends at 109.92.
    for (double x = 12; x <= 108; x += 12) {
        cairo_move_to(cr, x, 52);
        cairo_line_to(cr, x, 90);
        cairo_line_to(cr, x + (x - 60) * 0.04, 96);
    }
    wire(cr, hex(0x7a808a), 1.6);
    // The bar is drawn after the teeth and handle because it covers the tops of the first and the
    // lower end of the second.
    roundedRect(cr, 4, 42, 112, 14, 5);
    ink(cr, hex(0x6a7078));
    cairo_move_to(cr, 52, 42);
    cairo_line_to(cr, 60, 34);
    cairo_line_to(cr, 68, 42);
    cairo_close_path(cr);
    ink(cr, hex(0x6a7078));
}

void drawFlowerPot(cairo_t* cr) {
    // Three copies of one leaf turn about (45, 46), a point the pot's rim later covers. The
    // upright leaf is last in the list so that it stands in front of the two leaning ones.
    for (double a : {-0.7, 0.7, 0.0}) {
        // Without this pair of save and restore the shift and turn would add up from leaf to leaf.
        cairo_save(cr);
        cairo_translate(cr, 45, 46);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -14, -12, -10, -32, 0, -40);
        cairo_curve_to(cr, 10, -32, 14, -12, 0, 0);
        cairo_close_path(cr);
        ink(cr, hex(0x4a9a3a));
        cairo_restore(cr);
    }
    for (int i = 0; i < 5; ++i) {
        // Petals are 72 degrees apart, and the -90 degree offset puts the first one straight up,
        // at (45, 10).
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        ellipse(cr, 45 + std::cos(a) * 10, 20 + std::sin(a) * 10, 8, 8);
        ink(cr, hex(0xe04a7a));
    }
    ellipse(cr, 45, 20, 6, 6);
    ink(cr, hex(0xf4c830));
    cairo_move_to(cr, 12, 56);
    cairo_line_to(cr, 78, 56);
    cairo_line_to(cr, 70, 97);
    cairo_line_to(cr, 20, 97);
    cairo_close_path(cr);
    ink(cr, kTerracotta);
    // The rim goes on last: it hides the leaf bases at y = 46 and the pot's upper edge at 56.
    roundedRect(cr, 6, 44, 78, 16, 3);
    ink(cr, shade(kTerracotta, 0.1));
}

void drawSeedPacket(cairo_t* cr) {
    // The top edge zigzags between y = 14 and y = 4 to look like pinked paper, and the sides and
    // bottom close the same outline.
    cairo_move_to(cr, 4, 14);
    cairo_line_to(cr, 12, 4);
    cairo_line_to(cr, 20, 14);
    cairo_line_to(cr, 28, 4);
    cairo_line_to(cr, 36, 14);
    cairo_line_to(cr, 44, 4);
    cairo_line_to(cr, 52, 14);
    cairo_line_to(cr, 60, 4);
    cairo_line_to(cr, 66, 14);
    cairo_line_to(cr, 66, 96);
    cairo_line_to(cr, 4, 96);
    cairo_close_path(cr);
    ink(cr, hex(0xf2e4bc));
    roundedRect(cr, 10, 22, 50, 50, 4);
    ink(cr, hex(0x8ac0e0));
    // The stem is laid before the flower, so the petals and centre cover its upper end.
    cairo_move_to(cr, 35, 70);
    cairo_line_to(cr, 35, 46);
    detail(cr, hex(0x3a8a2a), 1.2);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        ellipse(cr, 35 + std::cos(a) * 9, 40 + std::sin(a) * 9, 6, 6);
        ink(cr, hex(0xf0a020));
    }
    ellipse(cr, 35, 40, 6, 6);
    ink(cr, hex(0x8a4a1a));
    // Two strokes of unequal length stand in for lines of print.
    cairo_move_to(cr, 12, 82);
    cairo_line_to(cr, 58, 82);
    cairo_move_to(cr, 12, 89);
    cairo_line_to(cr, 44, 89);
    detail(cr, hex(0x6a4a2a), 0.8);
}

void drawGlove(cairo_t* cr) {
    cairo_move_to(cr, 20, 72);
    cairo_line_to(cr, 18, 40);
    // Each row holds a finger's centre x, the y of its tip and the y of its base.
    const double fingers[][3] = {{22, 12, 30}, {36, 4, 30}, {50, 6, 30}, {63, 16, 30}};
    for (const auto& f : fingers) {
        cairo_line_to(cr, f[0] - 6, f[2]);
        cairo_line_to(cr, f[0] - 6, f[1] + 6);
        // In cairo's y-down space, going from pi to 2 pi passes over the top, which rounds the
        // fingertip. For {22, 12, 30} the sides are at x = 16 and 28 and the arc is centred at y =
        // 18, so it peaks at 12.
        cairo_arc(cr, f[0], f[1] + 6, 6, M_PI, 2 * M_PI);
        cairo_line_to(cr, f[0] + 6, f[2]);
    }
    // The outline carries on from the last finger into the thumb and down to the wrist, whose
    // lower edge the cuff then covers.
    cairo_line_to(cr, 70, 48);
    cairo_line_to(cr, 80, 34);
    cairo_curve_to(cr, 86, 30, 88, 40, 82, 46);
    cairo_line_to(cr, 68, 72);
    cairo_close_path(cr);
    ink(cr, hex(0x6ab04a));
    roundedRect(cr, 14, 70, 60, 28, 5);
    ink(cr, hex(0xf0c040));
    for (double x = 22; x < 72; x += 10) {
        cairo_move_to(cr, x, 72);
        cairo_line_to(cr, x, 96);
    }
    detail(cr, hex(0xb08820), 0.6);
}

void drawLadybug(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        for (int leg = 0; leg < 3; ++leg) {
            // Legs start inside the body, which is painted later and hides those ends. The front
            // pair rises from y = 44 to 38, the middle pair stays level at 60 and the rear pair
            // drops from 76 to 82.
            cairo_move_to(cr, 60 + side * 30, 44 + leg * 16);
            cairo_line_to(cr, 60 + side * 48, 38 + leg * 22);
        }
    }
    detail(cr, hex(0x1a1a1a), 1.2);
    ellipse(cr, 20, 56, 16, 16);
    ink(cr, hex(0x222222));
    // The body overlaps the back of the head, so the head must already be there.
    ellipse(cr, 62, 56, 42, 38);
    ink(cr, hex(0xe0282a));
    // The wing seam runs sideways because the beetle is seen from above, facing left.
    cairo_move_to(cr, 22, 56);
    cairo_line_to(cr, 104, 56);
    detail(cr, hex(0x1a1a1a), 1.0);
    // Each row is a spot's centre and radius; all of them are filled as one path.
    const double spots[][3] = {{46, 38, 7}, {78, 38, 7}, {40, 72, 6}, {84, 72, 6},
                               {62, 44, 5}, {62, 74, 5}, {96, 56, 5}};
    for (const auto& s : spots) {
        ellipse(cr, s[0], s[1], s[2], s[2]);
    }
    setColor(cr, hex(0x1a1a1a));
    cairo_fill(cr);
    for (double y : {50.0, 62.0}) {
        ellipse(cr, 12, y, 3, 3);
    }
    setColor(cr, hex(0xf8f8f8));
    cairo_fill(cr);
}

void drawTulip(cairo_t* cr) {
    // The stem reaches up to y = 40, inside the bloom that ends at 44, so the two join once the
    // bloom is painted.
    cairo_move_to(cr, 27.5, 98);
    cairo_curve_to(cr, 27, 80, 28, 60, 27.5, 40);
    detail(cr, hex(0x2a7a2a), 1.8);
    cairo_move_to(cr, 27, 96);
    cairo_curve_to(cr, 6, 86, 2, 60, 6, 46);
    cairo_curve_to(cr, 14, 60, 22, 76, 27, 96);
    cairo_close_path(cr);
    ink(cr, hex(0x4aa03a));
    cairo_move_to(cr, 28, 96);
    cairo_curve_to(cr, 46, 88, 52, 68, 50, 54);
    cairo_curve_to(cr, 42, 66, 34, 80, 28, 96);
    cairo_close_path(cr);
    ink(cr, hex(0x4aa03a));
    // Three petal tips and the two notches between them, mirrored around x = 27.5 like the rest of
    // the bloom.
    cairo_move_to(cr, 10, 12);
    cairo_line_to(cr, 19, 20);
    cairo_line_to(cr, 27.5, 4);
    cairo_line_to(cr, 36, 20);
    cairo_line_to(cr, 45, 12);
    cairo_curve_to(cr, 48, 32, 44, 44, 27.5, 44);
    cairo_curve_to(cr, 11, 44, 7, 32, 10, 12);
    cairo_close_path(cr);
    ink(cr, hex(0xe0304a));
    cairo_move_to(cr, 19, 22);
    cairo_curve_to(cr, 20, 32, 24, 40, 27.5, 42);
    detail(cr, hex(0x9a1a2a), 0.6);
}

void drawBirdhouse(cairo_t* cr) {
    // fitted so its base or hanging top meets the box
    cairo_save(cr);
    // The width of 82.7 is 80 times the 1.034 scale, so the sides keep their proportions.
    reframe(cr, 80, 82.7, 0, 1.034, 1.034);
    // Coming after reframe, this shift is measured in the drawing's own units. The hanger's top at
    // y = 4 lands at 50 + (4 - 1.88 - 50) * 1.034, about 0.5, and the base at 98 lands near 97.7.
    cairo_translate(cr, 0, -1.88);
    cairo_move_to(cr, 40, 4);
    cairo_line_to(cr, 40, 10);
    detail(cr, hex(0x3a3a3a), 1.0);
    cairo_rectangle(cr, 14, 36, 52, 56);
    ink(cr, hex(0xe0b060));
    cairo_move_to(cr, 2, 42);
    cairo_line_to(cr, 40, 8);
    cairo_line_to(cr, 78, 42);
    cairo_line_to(cr, 70, 46);
    cairo_line_to(cr, 40, 20);
    cairo_line_to(cr, 10, 46);
    cairo_close_path(cr);
    ink(cr, hex(0xc0402a));
    ellipse(cr, 40, 54, 10, 10);
    ink(cr, hex(0x2a1a10));
    cairo_move_to(cr, 40, 74);
    cairo_line_to(cr, 40, 82);
    detail(cr, hex(0x5a3a1a), 1.4);
    cairo_move_to(cr, 30, 74);
    cairo_line_to(cr, 50, 74);
    detail(cr, hex(0x5a3a1a), 1.6);
    // The floor board overlaps the bottom of the wall, which ends at y = 92, and covers its lower
    // outline.
    roundedRect(cr, 8, 90, 64, 8, 2);
    ink(cr, hex(0x9a6a34));
    cairo_restore(cr);
}

void drawFrog(cairo_t* cr) {
    const Rgb green = hex(0x5aa83a);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, 65 + side * 42, 80, 20, 14);
        ink(cr, shade(green, -0.1));
        cairo_move_to(cr, 65 + side * 42, 92);
        cairo_line_to(cr, 65 + side * 60, 96);
        detail(cr, hex(0x2a5a1a), 1.2);
    }
    // Painted over the hind legs, so just their outer parts stick out.
    ellipse(cr, 65, 64, 46, 32);
    ink(cr, green);
    ellipse(cr, 65, 78, 28, 16);
    ink(cr, hex(0xd8e8a0));
    for (int side = -1; side <= 1; side += 2) {
        // The eyes follow the body because their lower part overlaps its top edge and should look
        // raised from it.
        ellipse(cr, 65 + side * 22, 30, 14, 14);
        ink(cr, green);
        ellipse(cr, 65 + side * 22, 30, 8, 8);
        ink(cr, hex(0xf8f4d0));
        ellipse(cr, 65 + side * 22, 31, 4, 5);
        setColor(cr, hex(0x101010));
        cairo_fill(cr);
        cairo_move_to(cr, 65 + side * 12, 88);
        cairo_line_to(cr, 65 + side * 16, 97);
        detail(cr, hex(0x2a5a1a), 1.4);
    }
    cairo_move_to(cr, 46, 56);
    cairo_curve_to(cr, 56, 62, 74, 62, 84, 56);
    detail(cr, hex(0x2a5a1a), 0.9);
}

void drawSprayBottle(cairo_t* cr) {
    cairo_move_to(cr, 10, 16);
    cairo_line_to(cr, 4, 20);
    detail(cr, hex(0x3a3a3a), 1.0);
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 44, 8);
    cairo_line_to(cr, 48, 26);
    cairo_line_to(cr, 16, 26);
    cairo_line_to(cr, 8, 20);
    cairo_close_path(cr);
    ink(cr, hex(0xf0f0f0));
    // The trigger is stroked before the collar, which then covers its right-hand end.
    cairo_move_to(cr, 26, 26);
    cairo_line_to(cr, 20, 42);
    cairo_line_to(cr, 28, 42);
    detail(cr, hex(0x3a3a3a), 1.2);
    roundedRect(cr, 28, 24, 20, 16, 3);
    ink(cr, hex(0xe8e8e8));
    cairo_move_to(cr, 30, 40);
    cairo_line_to(cr, 46, 40);
    cairo_curve_to(cr, 58, 48, 58, 60, 58, 70);
    cairo_line_to(cr, 58, 96);
    cairo_line_to(cr, 18, 96);
    cairo_line_to(cr, 18, 70);
    cairo_curve_to(cr, 18, 60, 20, 48, 30, 40);
    cairo_close_path(cr);
    ink(cr, hex(0x3aa0b8));
    cairo_rectangle(cr, 24, 54, 6, 36);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
}

void drawBee(cairo_t* cr) {
    for (double dx : {-12.0, 10.0}) {
        // The wings come before the body, which hides their roots. At 0.85 opacity the first still
        // shows faintly through the second where they overlap.
        ellipse(cr, 60 + dx, 26, 20, 16);
        setColor(cr, hex(0xdcf0fa), 0.85);
        cairo_fill_preserve(cr);
        setColor(cr, hex(0x5a7a8a));
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 112, 66);
    cairo_line_to(cr, 118, 64);
    detail(cr, hex(0x1a1a1a), 1.2);
    ellipse(cr, 62, 64, 46, 28);
    ink(cr, hex(0xf4c030));
    cairo_save(cr);
    ellipse(cr, 62, 64, 46, 28);
    cairo_clip(cr);
    // The stripes are taller than the body, from y = 30 to 100 against 36 to 92, and the clip
    // bends their ends to its curve.
    for (double x : {46.0, 70.0, 94.0}) {
        cairo_rectangle(cr, x, 30, 12, 70);
    }
    setColor(cr, hex(0x2a2218));
    cairo_fill(cr);
    cairo_restore(cr);
    // The head is painted after the clip is lifted, since it reaches out past the front of the
    // body.
    ellipse(cr, 22, 62, 18, 18);
    ink(cr, hex(0x2a2218));
    ellipse(cr, 16, 58, 4, 4);
    setColor(cr, hex(0xf8f8f8));
    cairo_fill(cr);
    cairo_move_to(cr, 16, 46);
    cairo_curve_to(cr, 12, 36, 6, 32, 4, 30);
    cairo_move_to(cr, 24, 45);
    cairo_curve_to(cr, 24, 36, 20, 30, 16, 26);
    detail(cr, hex(0x1a1a1a), 0.8);
}

void drawCactus(cairo_t* cr) {
    const Rgb green = hex(0x4a9a4a);
    // Both arms run in under the trunk, to x = 28 and 52, while the trunk spans 24 to 56, so their
    // cut ends vanish when it is inked.
    cairo_move_to(cr, 22, 54);
    cairo_curve_to(cr, 8, 54, 6, 44, 6, 30);
    cairo_curve_to(cr, 6, 22, 18, 22, 18, 30);
    cairo_line_to(cr, 18, 42);
    cairo_line_to(cr, 28, 42);
    cairo_close_path(cr);
    ink(cr, green);
    cairo_move_to(cr, 56, 46);
    cairo_curve_to(cr, 72, 46, 74, 34, 74, 20);
    cairo_curve_to(cr, 74, 12, 62, 12, 62, 20);
    cairo_line_to(cr, 62, 34);
    cairo_line_to(cr, 52, 34);
    cairo_close_path(cr);
    ink(cr, green);
    roundedRect(cr, 24, 8, 32, 66, 15);
    ink(cr, green);
    for (double x : {32.0, 40.0, 48.0}) {
        cairo_move_to(cr, x, 14);
        cairo_line_to(cr, x, 70);
    }
    detail(cr, hex(0x2a6a2a), 0.6);
    // Centres of small crosses, each 6 units across; the last two sit on the left and right arms.
    const double spines[][2] = {{28, 24}, {52, 30}, {30, 50}, {50, 56},
                                {40, 16}, {10, 34}, {70, 24}};
    for (const auto& p : spines) {
        cairo_move_to(cr, p[0] - 3, p[1] - 3);
        cairo_line_to(cr, p[0] + 3, p[1] + 3);
        cairo_move_to(cr, p[0] + 3, p[1] - 3);
        cairo_line_to(cr, p[0] - 3, p[1] + 3);
    }
    detail(cr, hex(0xf0f0d0), 0.5);
    ellipse(cr, 40, 8, 7, 5);
    ink(cr, hex(0xe05a8a));
    // The pot follows the plant so that it hides the trunk's rounded foot at y = 74, and its own
    // rim then covers the pot's top edge.
    cairo_move_to(cr, 16, 70);
    cairo_line_to(cr, 64, 70);
    cairo_line_to(cr, 58, 97);
    cairo_line_to(cr, 22, 97);
    cairo_close_path(cr);
    ink(cr, kTerracotta);
    roundedRect(cr, 12, 66, 56, 10, 2);
    ink(cr, shade(kTerracotta, 0.1));
}

} // namespace art
