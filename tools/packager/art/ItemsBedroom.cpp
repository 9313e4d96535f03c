// Bedroom things: toys, slippers and what stands on the dressing table.
#include "Items.hpp"

#include <cmath>

namespace art {

namespace {

// Draws toys, slippers and dressing-table things, each in its own function that takes only the
// cairo context and leaves its picture there. Every function works from back to front: it builds a
// path, hands it to ink, detail, rod or a plain cairo fill, then lays the next opaque shape over
// the last, so the order of the blocks decides what is hidden. Patterns on the ball, the sock and
// the framed picture are cut to shape with a clip held between cairo_save and cairo_restore. The
// functions do not call one another and share just the two colours below.
const Rgb kFur = hex(0xb07a44);
const Rgb kGilt = hex(0xd9a935);

} // namespace

void drawTeddyBear(cairo_t* cr) {
    // Limbs and ears come first so that the body and head painted later cover their inner edges.
    // Mirroring around x = 42.5 puts the feet at 16.5 and 68.5.
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, 42.5 + side * 26, 84, 15, 13);
        ink(cr, kFur);
        ellipse(cr, 42.5 + side * 28, 86, 8, 7);
        ink(cr, hex(0xe8c890));
        ellipse(cr, 42.5 + side * 32, 56, 10, 16);
        ink(cr, kFur);
        ellipse(cr, 42.5 + side * 20, 12, 11, 11);
        ink(cr, kFur);
        ellipse(cr, 42.5 + side * 20, 12, 5, 5);
        ink(cr, hex(0xe8c890));
    }
    ellipse(cr, 42.5, 66, 27, 28);
    ink(cr, kFur);
    ellipse(cr, 42.5, 70, 15, 16);
    ink(cr, hex(0xe0b880));
    ellipse(cr, 42.5, 28, 24, 22);
    ink(cr, kFur);
    ellipse(cr, 42.5, 36, 11, 8);
    ink(cr, hex(0xe8c890));
    ellipse(cr, 42.5, 33, 4, 3);
    setColor(cr, hex(0x2a1a10));
    cairo_fill(cr);
    // The eyes need no setColor: cairo_fill clears the path but keeps the source, so the nose
    // colour is still set.
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, 42.5 + side * 9, 24, 3, 3);
    }
    cairo_fill(cr);
    // A single outline passes through the knot at (42.5, 54) twice, which makes two triangles
    // meeting at a point. It comes last to lie over both chin and chest.
    cairo_move_to(cr, 30, 48);
    cairo_line_to(cr, 42.5, 54);
    cairo_line_to(cr, 55, 48);
    cairo_line_to(cr, 55, 58);
    cairo_line_to(cr, 42.5, 54);
    cairo_line_to(cr, 30, 58);
    cairo_close_path(cr);
    ink(cr, hex(0xd0302a));
}

void drawSlipper(cairo_t* cr) {
    cairo_move_to(cr, 6, 78);
    cairo_curve_to(cr, 6, 46, 40, 40, 70, 40);
    cairo_curve_to(cr, 100, 18, 150, 12, 176, 50);
    cairo_curve_to(cr, 188, 68, 186, 82, 170, 86);
    cairo_line_to(cr, 20, 86);
    cairo_curve_to(cr, 10, 86, 6, 84, 6, 78);
    cairo_close_path(cr);
    ink(cr, hex(0xd05a8a));
    // The trim follows the upper's top edge about two units inside it, starting at y = 42 where
    // the edge is at 40.
    cairo_move_to(cr, 70, 42);
    cairo_curve_to(cr, 100, 22, 150, 16, 174, 52);
    detail(cr, hex(0xf6e6ee), 2.0);
    // The sole starts at y = 84, above the upper's lower edge at 86, so it hides that seam.
    roundedRect(cr, 6, 84, 180, 12, 5);
    ink(cr, hex(0x6a3a4a));
    // Seven circles of radius 8 on a ring of radius 9 overlap their neighbours and merge into one
    // pompom when filled as a single path.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        ellipse(cr, 116 + std::cos(a) * 9, 20 + std::sin(a) * 9, 8, 8);
    }
    setColor(cr, hex(0xf6e6ee));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xb88a9a));
    // The narrower width stays set in the context, so this stroke has to follow every ink and
    // detail here, which take their widths from it.
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 0.6);
    cairo_stroke(cr);
}

void drawComb(cairo_t* cr) {
    cairo_move_to(cr, 10, 40);
    // The teeth belong to the comb's outline, walked left to right. Centres run from 14 to 204,
    // giving 20 teeth 6 wide with gaps of 4; the five with x below 60 are ten units longer.
    for (double x = 14; x <= 206; x += 10) {
        cairo_line_to(cr, x - 3, 40);
        cairo_line_to(cr, x - 3, x < 60 ? 94 : 84);
        cairo_line_to(cr, x + 3, x < 60 ? 94 : 84);
        cairo_line_to(cr, x + 3, 40);
    }
    cairo_line_to(cr, 212, 40);
    cairo_line_to(cr, 212, 12);
    cairo_curve_to(cr, 212, 8, 208, 6, 204, 6);
    cairo_line_to(cr, 18, 6);
    cairo_curve_to(cr, 12, 6, 8, 8, 8, 12);
    cairo_close_path(cr);
    ink(cr, hex(0x3a9aa0));
    cairo_move_to(cr, 16, 16);
    cairo_line_to(cr, 204, 16);
    detail(cr, hex(0xb8f0f0), 1.0);
}

void drawPerfume(cairo_t* cr) {
    cairo_move_to(cr, 52, 14);
    cairo_curve_to(cr, 62, 14, 66, 20, 66, 26);
    detail(cr, hex(0x8a6a30), 1.0);
    ellipse(cr, 66, 32, 8, 9);
    ink(cr, hex(0xc8303a));
    roundedRect(cr, 30, 6, 22, 24, 4);
    ink(cr, kGilt);
    cairo_move_to(cr, 36, 30);
    cairo_line_to(cr, 46, 30);
    cairo_line_to(cr, 68, 50);
    cairo_line_to(cr, 62, 96);
    cairo_line_to(cr, 20, 96);
    cairo_line_to(cr, 14, 50);
    cairo_close_path(cr);
    ink(cr, hex(0xd890d0));
    cairo_move_to(cr, 41, 32);
    cairo_line_to(cr, 41, 94);
    cairo_move_to(cr, 15, 52);
    cairo_line_to(cr, 67, 52);
    detail(cr, hex(0xf8e0f4), 0.8);
    // A translucent strip laid over the finished bottle lightens what is beneath it, so it reads
    // as a reflection on glass.
    cairo_rectangle(cr, 22, 58, 6, 30);
    setColor(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
}

void drawRubberDuck(cairo_t* cr) {
    const Rgb yellow = hex(0xf6d030);
    cairo_move_to(cr, 6, 50);
    cairo_curve_to(cr, 20, 60, 40, 56, 50, 50);
    cairo_curve_to(cr, 80, 44, 112, 50, 108, 78);
    cairo_curve_to(cr, 104, 96, 80, 98, 56, 96);
    cairo_curve_to(cr, 24, 96, 4, 82, 6, 50);
    cairo_close_path(cr);
    ink(cr, yellow);
    cairo_move_to(cr, 60, 62);
    cairo_curve_to(cr, 76, 58, 92, 64, 96, 76);
    cairo_curve_to(cr, 80, 80, 66, 76, 60, 62);
    cairo_close_path(cr);
    ink(cr, shade(yellow, -0.1));
    // The head is painted over the body to hide the neck join, and the beak then overlaps the
    // head's left edge at x = 14.
    ellipse(cr, 38, 30, 24, 24);
    ink(cr, yellow);
    cairo_move_to(cr, 14, 32);
    cairo_curve_to(cr, 6, 30, 2, 36, 2, 40);
    cairo_curve_to(cr, 8, 44, 16, 42, 20, 40);
    cairo_close_path(cr);
    ink(cr, hex(0xf08a2a));
    ellipse(cr, 32, 24, 4, 4);
    setColor(cr, hex(0x101010));
    cairo_fill(cr);
    // The glint sits up and left of the pupil's centre, agreeing with the top-left light that ink
    // uses.
    ellipse(cr, 30, 22, 1.5, 1.5);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

void drawBall(cairo_t* cr) {
    ellipse(cr, 50, 52, 46, 45);
    ink(cr, hex(0xf4f0e8));
    const Rgb colours[] = {hex(0xd0302a), hex(0x2a6ac8), hex(0xf0c030)};
    cairo_save(cr);
    ellipse(cr, 50, 52, 46, 45);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // The wedges point at -90, 30 and 150 degrees, each 1 radian wide, so the pale ground
        // shows between them. Their straight outer edge is still about 61 units from the centre,
        // beyond the 46 radius, and the clip gives it the ball's curve.
        const double a = i * 2 * M_PI / 3 - M_PI / 2;
        cairo_move_to(cr, 50, 52);
        cairo_line_to(cr, 50 + std::cos(a - 0.5) * 70, 52 + std::sin(a - 0.5) * 70);
        cairo_line_to(cr, 50 + std::cos(a + 0.5) * 70, 52 + std::sin(a + 0.5) * 70);
        cairo_close_path(cr);
        setColor(cr, colours[i]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The wedges painted over the inner half of ink's outline, so the rim is stroked again once
    // the clip is gone.
    ellipse(cr, 50, 52, 46, 45);
    setColor(cr, hex(0x3a3a3a));
    cairo_stroke(cr);
    // The hub covers the point where the three wedges meet.
    ellipse(cr, 50, 52, 8, 8);
    ink(cr, hex(0xf4f0e8));
    ellipse(cr, 34, 32, 10, 7);
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
}

void drawSock(cairo_t* cr) {
    // Fill, clip and final outline each use up the path, so the lambda rebuilds the same shape for
    // all three.
    auto sock = [cr] {
        cairo_move_to(cr, 12, 4);
        cairo_line_to(cr, 46, 4);
        cairo_line_to(cr, 46, 58);
        cairo_line_to(cr, 64, 70);
        cairo_curve_to(cr, 76, 78, 74, 98, 56, 96);
        cairo_line_to(cr, 30, 92);
        cairo_curve_to(cr, 12, 90, 10, 80, 12, 66);
        cairo_close_path(cr);
    };
    sock();
    ink(cr, hex(0x3a6ab8));
    cairo_save(cr);
    sock();
    cairo_clip(cr);
    // Bands start at y = 22, 36, 50 and 64. They span the full 80 units and rely on the clip to
    // end at the sock's edge.
    for (double y = 22; y < 66; y += 14) {
        cairo_rectangle(cr, 0, y, 80, 6);
    }
    setColor(cr, hex(0xf4f0e4));
    cairo_fill(cr);
    // Cuff and toe patch share one path and colour; the patch is cut roughly and overshoots the
    // foot, again trimmed by the clip.
    cairo_rectangle(cr, 0, 4, 80, 12);
    cairo_move_to(cr, 44, 76);
    cairo_curve_to(cr, 54, 74, 60, 82, 58, 100);
    cairo_line_to(cr, 80, 100);
    cairo_line_to(cr, 80, 60);
    cairo_close_path(cr);
    setColor(cr, hex(0xd0302a));
    cairo_fill(cr);
    cairo_restore(cr);
    sock();
    setColor(cr, hex(0x1a2a4a));
    cairo_stroke(cr);
}

void drawHandMirror(cairo_t* cr) {
    roundedRect(cr, 23, 60, 14, 38, 6);
    ink(cr, kGilt);
    ellipse(cr, 30, 32, 28, 30);
    ink(cr, kGilt);
    // Radii 7 less than the gilt ellipse leave an even rim around the glass.
    ellipse(cr, 30, 32, 21, 23);
    ink(cr, hex(0xc8e0f0));
    cairo_move_to(cr, 18, 28);
    cairo_line_to(cr, 30, 14);
    cairo_move_to(cr, 20, 40);
    cairo_line_to(cr, 38, 18);
    detail(cr, hex(0xffffff), 1.4);
    ellipse(cr, 30, 4, 4, 3);
    ink(cr, hex(0xc83a6a));
}

void drawRockingHorse(cairo_t* cr) {
    cairo_move_to(cr, 6, 78);
    cairo_curve_to(cr, 40, 100, 90, 100, 124, 78);
    rod(cr, hex(0x8a5430), 7);
    // The legs splay outwards, from x = 36 to 28 and from 92 to 100. They end at y = 86 on the
    // rocker, whose centre line is near 88.6 at x = 28, and the body drawn next hides their tops.
    for (double x : {36.0, 92.0}) {
        cairo_move_to(cr, x, 58);
        cairo_line_to(cr, x + (x < 60 ? -8 : 8), 86);
    }
    rod(cr, hex(0xe8e0d0), 7);
    roundedRect(cr, 30, 40, 68, 24, 12);
    ink(cr, hex(0xe8e0d0));
    cairo_move_to(cr, 86, 44);
    cairo_line_to(cr, 96, 14);
    cairo_curve_to(cr, 100, 4, 118, 4, 124, 18);
    cairo_line_to(cr, 124, 28);
    cairo_line_to(cr, 108, 26);
    cairo_line_to(cr, 100, 50);
    cairo_close_path(cr);
    ink(cr, hex(0xe8e0d0));
    cairo_move_to(cr, 96, 12);
    cairo_curve_to(cr, 88, 20, 86, 34, 84, 44);
    detail(cr, hex(0x8a3a1a), 2.4);
    cairo_move_to(cr, 30, 46);
    cairo_curve_to(cr, 18, 44, 14, 56, 10, 62);
    detail(cr, hex(0x8a3a1a), 2.2);
    roundedRect(cr, 50, 36, 26, 10, 3);
    ink(cr, hex(0xc0302a));
    ellipse(cr, 108, 14, 2.5, 2.5);
    setColor(cr, hex(0x101010));
    cairo_fill(cr);
}

void drawPictureFrame(cairo_t* cr) {
    roundedRect(cr, 4, 4, 77, 92, 4);
    ink(cr, kGilt);
    cairo_rectangle(cr, 16, 16, 53, 68);
    ink(cr, hex(0x9ad0f0));
    cairo_save(cr);
    cairo_rectangle(cr, 16, 16, 53, 68);
    cairo_clip(cr);
    // The hills run on to x = 72 and y = 86, past the opening's 69 and 84, so no sky shows along
    // the edge after clipping.
    cairo_move_to(cr, 16, 70);
    cairo_line_to(cr, 36, 44);
    cairo_line_to(cr, 50, 60);
    cairo_line_to(cr, 58, 50);
    cairo_line_to(cr, 72, 68);
    cairo_line_to(cr, 72, 86);
    cairo_line_to(cr, 16, 86);
    cairo_close_path(cr);
    setColor(cr, hex(0x5a9a4a));
    cairo_fill(cr);
    ellipse(cr, 56, 30, 7, 7);
    setColor(cr, hex(0xf8e060));
    cairo_fill(cr);
    cairo_restore(cr);
    // Restores the inner edge of the frame, which the hills partly covered.
    cairo_rectangle(cr, 16, 16, 53, 68);
    detail(cr, hex(0x8a6a20), 1.2);
    for (double x : {4.0, 81.0}) {
        for (double y : {4.0, 96.0}) {
            // Moves each stud 5 units inwards from its corner: 4 becomes 9, 81 becomes 76 and 96
            // becomes 91.
            ellipse(cr, x + (x < 40 ? 5 : -5), y + (y < 50 ? 5 : -5), 4, 4);
            ink(cr, shade(kGilt, 0.2));
        }
    }
}

} // namespace art
