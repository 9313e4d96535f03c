// The rooms of a house: kitchen, attic, library and bedroom.
#include "Interior.hpp"
#include "Locations.hpp"
#include "Nature.hpp"

#include <array>
#include <cmath>

namespace art {

namespace {

// Scene coordinates run 1200 across and 800 down, with y growing downwards. Most positions below
// are plain numbers within that space, so changing these constants would resize backgrounds and
// the vignette but leave the furniture where it is.
constexpr double kW = 1200;
constexpr double kH = 800;

// Here x is the bowl's centre and baseY the surface it stands on. The fruit is painted first and
// the bowl over it, so the bowl hides the lower fruit. At w = 140 fruit centres lie 35 to 63 above
// baseY and the rim at 39.2. Each fruit draws from the caller's rng, so changing the count of
// seven shifts whatever that caller draws next.
void fruitBowl(cairo_t* cr, double x, double baseY, double w, Rng& rng) {
    softShadow(cr, x, baseY, w * 0.55, 6, 0.4);
    const Rgb fruit[] = {hex(0xd8402a), hex(0xf0a030), hex(0xb8c040), hex(0x8a3a6a)};
    for (int i = 0; i < 7; ++i) {
        const double fx = x + rng.range(-0.35, 0.35) * w,
                     fy = baseY - w * 0.25 - rng.range(0, 0.2) * w;
        const double r = w * rng.range(0.12, 0.16);
        ellipse(cr, fx, fy, r, r);
        const Rgb c = fruit[rng.below(4)];
        fillLinear(cr, fx - r, fy - r, fx + r, fy + r, shade(c, 0.35), shade(c, -0.4));
        // fillLinear leaves its path in place, which globe relies on when it clips straight after
        // a fill. It has to be cleared here, or the next fruit's outline would be added to this
        // one and both filled with the next colour.
        cairo_new_path(cr);
    }
    cairo_move_to(cr, x - w / 2, baseY - w * 0.28);
    cairo_curve_to(cr, x - w / 2, baseY, x + w / 2, baseY, x + w / 2, baseY - w * 0.28);
    cairo_close_path(cr);
    fillLinear(cr, x - w / 2, 0, x + w / 2, 0, hex(0xe8e8f0), hex(0x8a90a8));
    cairo_new_path(cr);
}

// The pan hangs down from y, where the handle starts; the cord reaches 30 above it. The handle is
// 1.4r long and the disc's centre sits r below its end. With y = 60 and r = 22 the centre is at
// 112.8 and the lowest edge at 134.8, which is the room to leave below a pan.
void hangingPan(cairo_t* cr, double x, double y, double r, Rgb metal) {
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x3a3a3a));
    cairo_move_to(cr, x, y - 30);
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 5, y, 10, r * 1.4);
    fillLinear(cr, x - 5, 0, x + 5, 0, shade(metal, -0.3), shade(metal, -0.6));
    cairo_new_path(cr);
    ellipse(cr, x, y + r * 1.4 + r, r, r);
    fillLinear(cr, x - r, y, x + r, y + 3 * r, shade(metal, 0.35), shade(metal, -0.45));
    cairo_new_path(cr);
    ellipse(cr, x - r * 0.3, y + r * 2.1, r * 0.35, r * 0.6);
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_fill(cr);
}

// Unlike the bowl and globe, x is the left edge here. Parts go from back to front: backrest, seat
// cushion, arms, legs. Sizes scale with w but corner radii do not, so a much smaller chair would
// look rounder. At w = 200 and baseY = 780 the backrest's top is at 570.
void armchair(cairo_t* cr, double x, double baseY, double w, Rgb cloth) {
    softShadow(cr, x + w / 2, baseY, w * 0.6, 14, 0.5);
    roundedRect(cr, x + w * 0.1, baseY - w * 1.05, w * 0.8, w * 0.8, 24);
    fillLinear(cr, x, baseY - w, x + w, baseY, shade(cloth, 0.2), shade(cloth, -0.35));
    // No cairo_new_path follows because grainPath is given the outline that fillLinear left and
    // the cushion then starts afresh. Clearing the path before this call would leave it no shape
    // to grain.
    grainPath(cr, 0.5, 0.5);
    roundedRect(cr, x + w * 0.12, baseY - w * 0.42, w * 0.76, w * 0.25, 12);
    fillLinear(cr, 0, baseY - w * 0.42, 0, baseY - w * 0.17, shade(cloth, 0.3), shade(cloth, -0.2));
    cairo_new_path(cr);
    for (double ax : {x, x + w * 0.78}) {
        roundedRect(cr, ax, baseY - w * 0.6, w * 0.22, w * 0.52, 14);
        fillLinear(cr, ax, 0, ax + w * 0.22, 0, shade(cloth, 0.15), shade(cloth, -0.4));
        cairo_new_path(cr);
    }
    for (double lx : {x + w * 0.08, x + w * 0.86}) {
        cairo_rectangle(cr, lx, baseY - w * 0.1, w * 0.06, w * 0.1);
        setColor(cr, hex(0x3a2414));
        cairo_fill(cr);
    }
}

void globe(cairo_t* cr, double x, double baseY, double r) {
    softShadow(cr, x, baseY, r * 0.9, 8, 0.4);
    cairo_move_to(cr, x - r * 0.6, baseY);
    cairo_line_to(cr, x + r * 0.6, baseY);
    cairo_line_to(cr, x + 6, baseY - r * 0.6);
    cairo_line_to(cr, x - 6, baseY - r * 0.6);
    cairo_close_path(cr);
    setColor(cr, hex(0x5a3a22));
    cairo_fill(cr);
    const double cy = baseY - r * 1.7;
    ellipse(cr, x, cy, r, r);
    fillLinear(cr, x - r, cy - r, x + r, cy + r, hex(0x8ac0d8), hex(0x2a5a7a));
    // The ball's outline, still current after the fill, becomes the clip, so land patches
    // scattered up to r from the centre are cut off at its edge. The restore lifts the clip;
    // without it the brass ring, at 1.12r, would be cut away.
    cairo_save(cr);
    cairo_clip(cr);
    // A private generator with a fixed seed gives the globe the same land each time and takes
    // nothing from the scene's own sequence, so adding or removing a globe does not disturb other
    // random details.
    Rng rng(3);
    for (int i = 0; i < 6; ++i) {
        foliage(cr, x + rng.range(-r, r), cy + rng.range(-r, r), r * 0.3, r * 0.2, hex(0xa89a5a),
                -1, rng);
    }
    cairo_restore(cr);
    cairo_set_line_width(cr, 4);
    setColor(cr, hex(0xc8a040));
    // Cairo measures angles clockwise on screen from the right, so a half pi points straight down.
    // Running from 0.6 to 2.4 pi leaves a gap of 36 degrees centred on the bottom, where the stand
    // meets the ball.
    cairo_arc(cr, x, cy, r * 1.12, M_PI * 0.6, M_PI * 2.4);
    cairo_stroke(cr);
}

// The width stretches with w, but heights, headboard, pillows and the quilt's left edge are fixed
// numbers, so the bed suits widths well above the 200 where the quilt begins. It is built from the
// headboard, mattress and pillows to the quilt and last the footboard, each overlapping the one
// before.
void bed(cairo_t* cr, double x, double baseY, double w, Rgb quilt, Rgb wood) {
    softShadow(cr, x + w / 2, baseY, w * 0.58, 18, 0.5);
    roundedRect(cr, x, baseY - 300, 40, 300, 10);
    fillLinear(cr, x, 0, x + 40, 0, shade(wood, 0.2), shade(wood, -0.4));
    cairo_new_path(cr);
    roundedRect(cr, x + 30, baseY - 180, w - 40, 150, 20);
    setColor(cr, hex(0xf4f0ea));
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        roundedRect(cr, x + 50 + i * 20, baseY - 230 + i * 12, 150, 70, 30);
        fillLinear(cr, x + 50, baseY - 230, x + 200, baseY - 160, hex(0xffffff), hex(0xc8c0d0));
        cairo_new_path(cr);
    }
    cairo_move_to(cr, x + 200, baseY - 170);
    cairo_curve_to(cr, x + 400, baseY - 185, x + w - 60, baseY - 180, x + w - 10, baseY - 160);
    cairo_line_to(cr, x + w, baseY - 40);
    cairo_line_to(cr, x + 190, baseY - 40);
    cairo_close_path(cr);
    fillLinear(cr, x + 200, baseY - 180, x + w, baseY, shade(quilt, 0.25), shade(quilt, -0.3));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double qx = x + 200; qx < x + w; qx += 60) {
        for (double qy = baseY - 190; qy < baseY; qy += 60) {
            // Adding column and row numbers and testing for odd gives a chequerboard. The first
            // column is 200 / 60, cut to 3; the rows, measured up from baseY, are -190 / 60, cut
            // to -3, then -2, -1 and 0. So the top left square has sum 0 and stays plain, and the
            // one below has sum 1 and is tinted.
            if ((static_cast<int>((qx - x) / 60) + static_cast<int>((qy - baseY) / 60)) % 2) {
                cairo_rectangle(cr, qx, qy, 60, 60);
                setColor(cr, shade(quilt, 0.35), 0.35);
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
    grainPath(cr, 0.45, 0.5);
    cairo_rectangle(cr, x + w - 30, baseY - 200, 30, 200);
    fillLinear(cr, x + w - 30, 0, x + w, 0, shade(wood, 0.2), shade(wood, -0.4));
    cairo_new_path(cr);
}

} // namespace

// Paints from the wall forwards, so a later call covers an earlier one and moving a call changes
// what stands in front. Fixed furniture draws from rng, seeded with 53, while most of the clutter
// uses the second generator from brush.vary. Positions here are repeated by hand in kitchenPlaces,
// so a moved shelf, counter or table must be moved there too.
void paintKitchen(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Indoor, 0.2);
    cairo_t* cr = brush.cr;
    Rng rng(53);
    Rng looks = brush.vary(53);
    fillVertical(cr, 0, 0, kW, 330, {{0, hex(0xe8dcc0)}, {1, hex(0xf4ead4)}});
    grain(cr, 0, 0, kW, 330, 0.3);
    tiles(cr, 0, 330, kW, 150, 30, hex(0xe8f0f0), hex(0xc8dcdc), rng);
    window(cr, 80, 70, 260, 240, hex(0xf0ece0), brush.mood.skyTop, brush.mood.skyLow, false);
    cairo_rectangle(cr, 70, 306, 280, 12);
    fillLinear(cr, 0, 306, 0, 318, hex(0xf4f0e8), hex(0x9a948a));
    cairo_new_path(cr);
    clutter(cr, 150, 306, 120, 0.6, looks);
    curtain(cr, 50, 60, 80, 280, hex(0xd85a4a));
    curtain(cr, 300, 60, 80, 280, hex(0xd85a4a));
    // the curtains' folds fall before the sill's ends
    for (double fx : {104.0, 300.0}) {
        // These strips repaint cloth over the clutter on the sill. They span 104 to 128 and 300 to
        // 324, inside the 76 to 344 that kitchenPlaces offers as the window sill, which is why
        // they end with coverFill instead of a plain clearing of the path. coverFill works on the
        // outline fillLinear left, so the path must not be cleared between the two.
        cairo_rectangle(cr, fx, 284, 24, 56);
        fillLinear(cr, fx, 0, fx + 24, 0, hex(0xe86a5a), hex(0x9a3a2a));
        brush.coverFill();
    }
    brush.lamp(600, 40, 180, hex(0xffc880));
    for (double sy : {120.0, 230.0}) {
        shelf(cr, 460, sy, 420, hex(0x9a6a3a));
        for (int i = 0; i < 6; ++i) {
            // Six items 68 apart run from 490 to 830, within the shelf's 460 to 880. Odd places
            // get bottles and even ones jars. The two kinds take different numbers of draws from
            // rng, so swapping them changes later random details too.
            const double jx = 490 + i * 68;
            if (i % 2) {
                bottle(cr, jx, sy, 26, rng.range(60, 85),
                       rng.next() < 0.5 ? hex(0x3a8a4a) : hex(0x8a4a2a));
            } else {
                jar(cr, jx, sy, rng.range(36, 48), rng.range(46, 66), hex(0xd0e8f0),
                    rng.next() < 0.5 ? hex(0xe0a040) : hex(0xa84a3a));
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        // The remainders stagger the row without using rng: the pans start at heights 60, 80, 60,
        // 80 and have radii 22, 26, 30, 22.
        hangingPan(cr, 950 + i * 60, 60 + (i % 2) * 20, 22 + (i % 3) * 4, hex(0xc87838));
    }
    // counter with cupboards, stove and sink
    cabinet(cr, 0, 640, 400, 170, hex(0x7a9ab0), 2, rng);
    cabinet(cr, 400, 640, 400, 170, hex(0x7a9ab0), 3, rng);
    // The stove fills the gap from 800 to 1080 between the second and third cupboards and shares
    // their span from 470 down to 640. The worktop strip painted after it, from 462 to 476, hides
    // the joins along the top.
    cairo_rectangle(cr, 800, 470, 280, 170);
    fillLinear(cr, 800, 0, 1080, 0, hex(0xf0f0f0), hex(0xa0a8b0));
    cairo_new_path(cr);
    roundedRect(cr, 850, 530, 200, 90, 8);
    setColor(cr, hex(0x2a2a30));
    cairo_fill(cr);
    for (double bx : {880.0, 1010.0}) {
        ellipse(cr, bx, 465, 34, 8);
        setColor(cr, hex(0x3a3a3a));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 462, kW, 14);
    fillLinear(cr, 0, 462, 0, 476, hex(0xf4f0e8), hex(0xa89a88));
    cairo_new_path(cr);
    cabinet(cr, 1080, 640, 120, 170, hex(0x7a9ab0), 2, rng);
    tiles(cr, 0, 640, kW, 160, 55, hex(0xe8e0d0), hex(0x5a4a40), rng);
    jar(cr, 120, 462, 54, 70, hex(0xe8e0d8), hex(0xf0e8d8));
    pottedPlant(cr, 330, 462, 80, hex(0xb8643a), hex(0x4a8a3a), -1, rng);
    fruitBowl(cr, 600, 462, 140, rng);
    softShadow(cr, 720, 462, 30, 5, 0.4);
    roundedRect(cr, 700, 405, 50, 57, 8);
    fillLinear(cr, 700, 0, 750, 0, hex(0xf4f4f4), hex(0x9aa0b0));
    cairo_new_path(cr);
    clutter(cr, 400, 462, 160, 0.9, looks);
    clutter(cr, 1090, 462, 100, 0.8, looks);
    // The pots stand at the same x as the two cooking rings, 880 and 1010; move them together.
    // Each body runs from 410 to 462, so it rests on the worktop's upper edge.
    for (double px : {880.0, 1010.0}) {
        softShadow(cr, px, 462, 50, 5, 0.4);
        roundedRect(cr, px - 42, 410, 84, 52, 6);
        fillLinear(cr, px - 42, 0, px + 42, 0, hex(0xd8dce4), hex(0x6a707a));
        cairo_new_path(cr);
        ellipse(cr, px, 410, 42, 7);
        setColor(cr, hex(0x4a4e56));
        cairo_fill(cr);
    }
    // a rack of utensils and a wall clock
    cairo_rectangle(cr, 900, 230, 260, 10);
    fillLinear(cr, 0, 230, 0, 240, hex(0xd8dce4), hex(0x6a707a));
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // Utensils hang at 920, 962, 1004, 1046, 1088 and 1130. The rack hooks in kitchenPlaces
        // sit midway between pairs of them, for example 941 between 920 and 962, so a change of
        // spacing has to be carried over there.
        const double ux = 920 + i * 42;
        cairo_rectangle(cr, ux - 2, 240, 4, 60);
        setColor(cr, hex(0x5a4030));
        cairo_fill(cr);
        // Each branch only lays down an outline, and the shared fill after the branches paints it.
        // Items 0 and 3 get an oval head, 1 and 4 a broad one, 2 and 5 a thin one.
        if (i % 3 == 0) {
            ellipse(cr, ux, 306, 8, 11);
        } else if (i % 3 == 1) {
            cairo_rectangle(cr, ux - 9, 298, 18, 20);
        } else {
            cairo_rectangle(cr, ux - 1.5, 298, 3, 26);
        }
        fillLinear(cr, ux - 9, 296, ux + 9, 320, hex(0xe0e4ea), hex(0x7a808a));
        cairo_new_path(cr);
    }
    ellipse(cr, 428, 245, 30, 30);
    fillLinear(cr, 398, 215, 458, 275, hex(0xf0c060), hex(0x8a5a20));
    cairo_new_path(cr);
    ellipse(cr, 428, 245, 24, 24);
    setColor(cr, hex(0xfaf6ea));
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x2a2a2a));
    // The long hand points straight up. The short one goes 12 right and 6 down, about 117 degrees
    // clockwise from the top, and at 30 degrees an hour that is close to four o'clock.
    cairo_move_to(cr, 428, 245);
    cairo_line_to(cr, 428, 228);
    cairo_move_to(cr, 428, 245);
    cairo_line_to(cr, 440, 251);
    cairo_stroke(cr);
    rug(cr, 520, 770, 300, 30, hex(0xc8a060), hex(0x8a3a2a));
    table(cr, 180, 660, 560, 800, hex(0xb08050), rng);
    // A bowl is several fills, so it is bracketed with coverBegin and coverEnd, where a single
    // outline uses coverFill. It spans 240 to 360 on the table that kitchenPlaces offers from 186
    // to 734. The two calls must stay paired around the whole object.
    brush.coverBegin();
    fruitBowl(cr, 300, 656, 120, rng);
    brush.coverEnd();
    jar(cr, 480, 656, 60, 74, hex(0xe0e8f0), hex(0xd8c080));
    bottle(cr, 560, 656, 30, 90, hex(0x5a2a3a));
    clutter(cr, 610, 656, 110, 0.8, rng);
    // a chair at the table's end
    softShadow(cr, 100, 790, 70, 10, 0.4);
    // The back post and the front leg both end at 790, level with the chair's shadow. The leg
    // starts at 680, and the seat, painted later from 668 to 686, covers its top.
    cairo_rectangle(cr, 50, 560, 14, 230);
    cairo_rectangle(cr, 136, 680, 14, 110);
    cairo_rectangle(cr, 50, 560, 14, 230);
    setColor(cr, hex(0x8a5a32));
    cairo_fill(cr);
    for (double y : {580.0, 620.0}) {
        cairo_rectangle(cr, 50, y, 14, 14);
        roundedRect(cr, 40, y, 30, 16, 4);
    }
    roundedRect(cr, 40, 668, 120, 18, 5);
    fillLinear(cr, 0, 668, 0, 686, hex(0xb07a48), hex(0x6a4428));
    cairo_new_path(cr);
    crate(cr, 820, 790, 150, 100, hex(0xb08a58), -1);
    clutter(cr, 1000, 790, 190, 1.2, looks);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, 850 + i * 25, 685, 12, 12);
        setColor(cr, hex(0xd8502a));
        cairo_fill(cr);
    }
    // The closing order matters: light falls over the finished room, coverFront then adds the
    // front piece with the same places list that describes this room, the vignette darkens both,
    // and finish comes last. Anything painted after the vignette would miss its darkening.
    lightShaft(cr, 100, 80, 200, 500, 720, 500, 0.14);
    coverFront(brush, kitchenPlaces(), FrontPiece::Jar, hex(0xb87a4a), 303);
    vignette(cr, kW, kH, 0.45);
    brush.finish();
}

namespace {

// clothes pegs on the attic's washing line, where things can be hung
constexpr double kAtticPegs[3][2] = {{780, 110}, {860, 118}, {940, 118}};

} // namespace

// The roof and round window come before the floor and furniture, and the dust, cobwebs and grain
// near the end, so that they lie over the objects. Apart from the pegs, positions are repeated by
// hand in atticPlaces.
void paintAttic(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Indoor, 0.7);
    cairo_t* cr = brush.cr;
    Rng rng(61);
    Rng looks = brush.vary(61);
    planks(cr, 0, 0, kW, 560, 60, true, hex(0x8a6a4a), rng);
    // the sloping roof with its rafters
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 420, 0);
    cairo_line_to(cr, 0, 360);
    cairo_close_path(cr);
    cairo_move_to(cr, kW, 0);
    cairo_line_to(cr, 780, 0);
    cairo_line_to(cr, kW, 360);
    cairo_close_path(cr);
    setColor(cr, hex(0x4a3422));
    cairo_fill(cr);
    for (double x : {60.0, 200.0, 340.0}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 28, 0);
        // Each rafter keeps the roof's slope by scaling its top position by 360 / 420. For x = 200
        // it meets the wall at about 171 and 195. The x values must stay at or below 392, or the
        // 28 wide strip would pass the roof's edge at 420. The second outline mirrors the first
        // about the middle of the picture.
        cairo_line_to(cr, 0, (x + 28) * 360 / 420);
        cairo_line_to(cr, 0, x * 360 / 420);
        cairo_close_path(cr);
        cairo_move_to(cr, kW - x, 0);
        cairo_line_to(cr, kW - x - 28, 0);
        cairo_line_to(cr, kW, (x + 28) * 360 / 420);
        cairo_line_to(cr, kW, x * 360 / 420);
        cairo_close_path(cr);
    }
    setColor(cr, hex(0x6a4a30));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 40, kW, 30);
    fillLinear(cr, 0, 40, 0, 70, hex(0x7a5a3a), hex(0x3a2818));
    cairo_new_path(cr);
    ellipse(cr, 600, 190, 90, 90);
    setColor(cr, hex(0x4a3020));
    cairo_fill(cr);
    // The pane's radius of 74 inside the disc of 90 leaves a frame 16 wide. The sky gradient and
    // the glazing bars use the same 74: 190 - 74 = 116 and 190 + 74 = 264.
    ellipse(cr, 600, 190, 74, 74);
    fillLinear(cr, 0, 116, 0, 264, brush.mood.skyTop, brush.mood.skyLow);
    cairo_new_path(cr);
    cairo_set_line_width(cr, 8);
    setColor(cr, hex(0x4a3020));
    cairo_move_to(cr, 526, 190);
    cairo_line_to(cr, 674, 190);
    cairo_move_to(cr, 600, 116);
    cairo_line_to(cr, 600, 264);
    cairo_stroke(cr);
    planks(cr, 0, 560, kW, 240, 40, false, hex(0x9a7452), rng);
    lightShaft(cr, 560, 190, 80, 320, 610, -160, 0.22);
    crate(cr, 40, 700, 200, 150, hex(0xa8804e), 1);
    // The lower crate stands on 700 and is 150 high, so its top is at 550, which is this crate's
    // base. This one's top is then at 450, where the "on the crates" zone in atticPlaces lies.
    crate(cr, 70, 550, 140, 100, hex(0xb08a58), 1);
    // an old trunk with brass corners
    softShadow(cr, 480, 720, 170, 18, 0.5);
    roundedRect(cr, 330, 590, 300, 130, 10);
    fillLinear(cr, 330, 590, 630, 720, hex(0x6a3a2a), hex(0x3a1a12));
    grainPath(cr, 0.5, 0.5);
    cairo_move_to(cr, 330, 600);
    // The curve does not reach its control points at 540; it rises three quarters of the way from
    // 600, to 555. That is why the books, the fallen book and the trunk lid place sit near 560.
    cairo_curve_to(cr, 330, 540, 630, 540, 630, 600);
    cairo_close_path(cr);
    fillLinear(cr, 0, 550, 0, 600, hex(0x7a4a32), hex(0x4a2a1a));
    cairo_new_path(cr);
    for (double bx : {380.0, 570.0}) {
        cairo_rectangle(cr, bx, 560, 14, 160);
        fillLinear(cr, bx, 0, bx + 14, 0, hex(0xe8c060), hex(0x8a6020));
        cairo_new_path(cr);
    }
    barrel(cr, 760, 720, 120, 160, hex(0x8a5a32));
    painting(cr, 880, 470, 160, 120, hex(0xc8a040), rng);
    cabinet(cr, 1010, 730, 170, 260, hex(0x7a5a3a), 4, rng);
    for (int i = 0; i < 3; ++i) {
        crate(cr, 900 + i * 20, 780 - i * 0, 90, 60, hex(0xc09a68), 1);
    }
    books(cr, 360, 560, 200, 40, rng);
    jar(cr, 700, 560, 40, 56, hex(0xd0e0e8), hex(0x8a6a4a));
    bottle(cr, 260, 570, 26, 70, hex(0x3a6a4a));
    hangingLamp(cr, 300, 160, 60, hex(0x8a7a5a));
    brush.lamp(300, 220, 260, hex(0xffc070));
    brush.lamp(700, 520, 90, hex(0xffc070));
    clutter(cr, 80, 440, 120, 0.9, looks);
    clutter(cr, 650, 720, 90, 0.8, looks);
    // forgotten odds and ends on the cabinet and over the floor
    clutter(cr, 1016, 460, 160, 0.7, looks);
    // The heap's width follows brush.level: at level 2 it would be 160 + 60 = 220, starting from
    // the same left edge.
    clutter(cr, 20, 792, 160 + 30 * brush.level, 1.1, looks);
    clutter(cr, 640, 792, 240, 1.0, looks);
    clutter(cr, 300, 742, 120, 0.9, looks);
    // a book fallen over the trunk's lid
    cairo_save(cr);
    // Moving the origin to the lid lets the book turn about its own left end. With y downwards a
    // negative angle lifts the right end, here by about 56 * sin(0.25), or 14. The gradient is
    // given in the same turned coordinates, so it must be filled before the restore.
    cairo_translate(cr, 500, 562);
    cairo_rotate(cr, -0.25);
    cairo_rectangle(cr, 0, -10, 56, 12);
    fillLinear(cr, 0, -10, 0, 2, hex(0x3a5a8a), hex(0x1a2a4a));
    brush.coverFill();
    cairo_restore(cr);
    // a washing line with old clothes
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0xd8d0c0));
    cairo_move_to(cr, 700, 90);
    cairo_curve_to(cr, 800, 130, 950, 130, 1060, 100);
    cairo_stroke(cr);
    const Rgb cloths[] = {hex(0xa84a3a), hex(0xe8e0c8), hex(0x4a6a9a), hex(0x8a8a5a)};
    for (int i = 0; i < 4; ++i) {
        // The middle two garments hang 10 lower to follow the sag: tops are at 112, 122, 122 and
        // 112, and the line's curve is at about 121 near its middle. Moving the line means
        // adjusting these by hand.
        const double cx = 740 + i * 80, cy = 112 + (i == 1 || i == 2 ? 10 : 0);
        cairo_move_to(cr, cx - 26, cy);
        cairo_line_to(cr, cx + 26, cy);
        cairo_line_to(cr, cx + 30 + (i % 2) * 6, cy + 70 + i * 8);
        cairo_line_to(cr, cx - 30, cy + 74 + i * 6);
        cairo_close_path(cr);
        fillLinear(cr, cx - 30, cy, cx + 30, cy + 80, shade(cloths[i], 0.2),
                   shade(cloths[i], -0.35));
        grainPath(cr, 0.5, 0.5);
    }
    // pegs left on the line between the clothes
    for (const auto& peg : kAtticPegs) {
        cairo_rectangle(cr, peg[0] - 2.5, peg[1] - 10, 5, 14);
        setColor(cr, hex(0xc8a878));
        cairo_fill(cr);
    }
    // a tall mirror leaning on the wall
    softShadow(cr, 230, 560, 60, 8, 0.4);
    ellipse(cr, 230, 470, 46, 86);
    fillLinear(cr, 184, 380, 276, 560, hex(0xe0b860), hex(0x6a4a18));
    cairo_new_path(cr);
    ellipse(cr, 230, 470, 36, 74);
    fillLinear(cr, 194, 400, 266, 544, hex(0xc8dce8), hex(0x6a8090));
    cairo_new_path(cr);
    // dust floating in the light
    for (int i = 0; i < 90; ++i) {
        const double t = rng.next();
        // One number t places a mote along the light shaft and also widens its scatter. At t = 0
        // motes lie within 24 of x = 600 at height 200; at t = 1 within 84 of x = 440 at height
        // 760.
        const double px = 560 + 40 + t * -160 + rng.range(-60, 60) * (0.4 + t);
        const double py = 200 + t * 560;
        ellipse(cr, px, py, 1.5, 1.5);
        setColor(cr, hex(0xfff4d8), rng.range(0.3, 0.8));
        cairo_fill(cr);
    }
    // cobwebs in the corners
    cairo_set_line_width(cr, 1);
    setColor(cr, {1, 1, 1}, 0.35);
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 420, 0);
        // Seven threads fan out from the point where the left roof slope meets the top edge, 15
        // degrees apart from level to straight down. M_PI comes first in the expression, so the
        // divisions are done in floating point and i / 6 is not cut to zero.
        cairo_line_to(cr, 420 + 130 * std::cos(M_PI / 2 * i / 6), 130 * std::sin(M_PI / 2 * i / 6));
    }
    for (double r : {40.0, 80.0, 120.0}) {
        cairo_arc(cr, 420, 0, r, 0, M_PI / 2);
        // Starting a new sub-path keeps the next arc separate; otherwise cairo would join this
        // arc's end to the next one's start with a straight line.
        cairo_new_sub_path(cr);
    }
    cairo_stroke(cr);
    grain(cr, 0, 0, kW, kH, 0.3, 2.0);
    coverFront(brush, atticPlaces(), FrontPiece::Books, hex(0x7a6a50), 308);
    vignette(cr, kW, kH, 0.7);
    brush.finish();
}

// The back wall, bookcases and window come first, then the floor, the desk and what stands before
// them. libraryPlaces repeats the bookcase loops with the same numbers, so a change to shelf rows
// or case widths belongs in both.
void paintLibrary(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Indoor, 0.6);
    cairo_t* cr = brush.cr;
    Rng rng(67);
    Rng looks = brush.vary(67);
    planks(cr, 0, 0, kW, 620, 80, true, hex(0x5a3a22), rng);
    for (double bx : {0.0, 760.0}) {
        // The left case spans 0 to 360 and the right one 760 to 1200, leaving the wall between
        // them for the window.
        const double bw = bx == 0 ? 360 : 440;
        cairo_rectangle(cr, bx, 20, bw, 600);
        setColor(cr, hex(0x3a2214));
        cairo_fill(cr);
        // The rows stand at 130, 240, 350, 460 and 570. Books 90 high in rows 110 apart leave a
        // gap of 20, and each board is painted after its books.
        for (double sy = 130; sy < 620; sy += 110) {
            books(cr, bx + 14, sy, bw - 28, 90, rng);
            shelf(cr, bx, sy, bw, hex(0x7a4a2a));
        }
        cairo_rectangle(cr, bx, 10, bw, 20);
        fillLinear(cr, 0, 10, 0, 30, hex(0x9a6a3a), hex(0x4a2a18));
        cairo_new_path(cr);
    }
    window(cr, 440, 60, 240, 380, hex(0x4a2a18), brush.mood.skyTop, brush.mood.skyLow, true);
    cairo_rectangle(cr, 428, 434, 264, 14);
    fillLinear(cr, 0, 434, 0, 448, hex(0x8a5a32), hex(0x3a2214));
    cairo_new_path(cr);
    clutter(cr, 500, 436, 120, 0.6, looks);
    curtain(cr, 390, 40, 70, 460, hex(0x7a2a2a));
    curtain(cr, 660, 40, 70, 460, hex(0x7a2a2a));
    // the curtains' folds fall before the sill's ends
    for (double fx : {446.0, 650.0}) {
        cairo_rectangle(cr, fx, 400, 24, 70);
        fillLinear(cr, fx, 0, fx + 24, 0, hex(0x8a3a3a), hex(0x4a1a1a));
        brush.coverFill();
    }
    planks(cr, 0, 620, kW, 180, 36, false, hex(0x6a4228), rng);
    rug(cr, 600, 720, 420, 70, hex(0x8a2a2a), hex(0xd8a040));
    lightShaft(cr, 460, 100, 200, 420, 700, 160, 0.16);
    // a desk with candle and books, and a reading chair
    table(cr, 430, 560, 340, 700, hex(0x7a4a28), rng);
    books(cr, 450, 554, 90, 40, rng);
    candleLight(cr, 720, 554, 40);
    globe(cr, 330, 700, 48);
    armchair(cr, 820, 780, 200, hex(0x2a5a4a));
    // a library ladder leaning on the shelves, before the books
    brush.coverBegin();
    cairo_set_line_width(cr, 10);
    setColor(cr, hex(0x8a5a32));
    cairo_move_to(cr, 1000, 780);
    cairo_line_to(cr, 1080, 40);
    cairo_move_to(cr, 1090, 780);
    cairo_line_to(cr, 1150, 40);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 7);
    for (double t = 0.1; t < 1; t += 0.12) {
        // Each rung joins the two rails at the same fraction t of their height, using the rails'
        // own end points. At t = 0.1 it runs from 1008 to 1096 at height 706. Eight rungs fit, the
        // last at t = 0.94. If a rail moves, these factors must change with it.
        cairo_move_to(cr, 1000 + 80 * t, 780 - 740 * t);
        cairo_line_to(cr, 1090 + 60 * t, 780 - 740 * t);
    }
    cairo_stroke(cr);
    brush.coverEnd();
    brush.lamp(720, 510, 240, hex(0xffb050));
    // a book pulled half out on two of the shelves
    for (auto [bx, by] : {std::array<double, 2>{180, 350}, {900, 460}}) {
        cairo_rectangle(cr, bx, by - 70, 18, 70);
        fillLinear(cr, bx, 0, bx + 18, 0, hex(0x8a3a2a), hex(0x3a1410));
        brush.coverFill();
    }
    books(cr, 40, 780, 120, 30, rng);
    clutter(cr, 560, 554, 140, 0.7, looks);
    pottedPlant(cr, 200, 760, 120, hex(0x8a4a2a), hex(0x3f7a32), -1, rng);
    glow(cr, 720, 500, 300, hex(0xffb050), 0.15);
    coverFront(brush, libraryPlaces(), FrontPiece::Books, hex(0x6a3a2a), 306);
    vignette(cr, kW, kH, 0.65);
    brush.finish();
}

// Works from the papered wall forwards, with the bed before the toys and the bear near the end
// because it sits on the quilt. The bed's position is repeated through its results in
// bedroomPlaces, not by name.
void paintBedroom(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Indoor, 0.3);
    cairo_t* cr = brush.cr;
    Rng rng(71);
    Rng looks = brush.vary(71);
    wallpaper(cr, 0, 0, kW, 560, hex(0xe8d8dc), hex(0xb88a98));
    cairo_rectangle(cr, 0, 520, kW, 40);
    fillLinear(cr, 0, 520, 0, 560, hex(0xf4f0ec), hex(0xb8b0a8));
    cairo_new_path(cr);
    window(cr, 80, 90, 240, 300, hex(0xf4f0ec), brush.mood.skyTop, brush.mood.skyLow, false);
    cairo_rectangle(cr, 70, 388, 260, 12);
    fillLinear(cr, 0, 388, 0, 400, hex(0xfaf6f0), hex(0xa8a098));
    cairo_new_path(cr);
    curtain(cr, 40, 70, 90, 380, hex(0x6a8ac8));
    curtain(cr, 280, 70, 90, 380, hex(0x6a8ac8));
    brush.lamp(1110, 440, 260, hex(0xffc890));
    painting(cr, 560, 100, 200, 140, hex(0xd8b050), rng);
    painting(cr, 800, 130, 110, 90, hex(0x8a5a3a), rng);
    planks(cr, 0, 560, kW, 240, 34, false, hex(0xb08058), rng);
    rug(cr, 620, 710, 330, 70, hex(0xe8a0a8), hex(0x8a4a6a));
    bed(cr, 440, 640, 560, hex(0x7a5ab8), hex(0x8a5a32));
    cabinet(cr, 1040, 640, 150, 150, hex(0xa87048), 3, rng);
    hangingLamp(cr, 1110, 380, 70, hex(0xf0c8a0));
    cabinet(cr, 40, 760, 280, 240, hex(0xc08a58), 4, rng);
    pottedPlant(cr, 120, 512, 80, hex(0xe8e0d8), hex(0x4a8a3a), -1, rng);
    clutter(cr, 150, 390, 140, 0.6, looks);
    // the curtains' folds fall before the sill's ends
    for (double fx : {104.0, 282.0}) {
        cairo_rectangle(cr, fx, 356, 22, 50);
        fillLinear(cr, fx, 0, fx + 22, 0, hex(0x8aaae0), hex(0x4a6aa8));
        brush.coverFill();
    }
    books(cr, 200, 512, 100, 40, rng);
    jar(cr, 1110, 486, 30, 40, hex(0xe0d8f0), hex(0xd85a8a));
    // a toy box and a few toys on the floor
    crate(cr, 880, 790, 150, 90, hex(0xd8b058), -1);
    for (int i = 0; i < 4; ++i) {
        // The balls start 90 apart and shift by at most 20 each, so neighbouring centres stay at
        // least 50 apart. With a radius of 16 they cannot touch.
        const double bx = 380 + i * 90 + rng.range(-20, 20), by = 770 + rng.range(-10, 10);
        ellipse(cr, bx, by, 16, 16);
        const Rgb c = i % 2 ? hex(0xe04a4a) : hex(0x4a8ae0);
        fillLinear(cr, bx - 16, by - 16, bx + 16, by + 16, shade(c, 0.4), shade(c, -0.4));
        cairo_new_path(cr);
    }
    // a wall shelf of keepsakes and a toy sailing boat
    shelf(cr, 560, 300, 340, hex(0xa87048));
    clutter(cr, 570, 300, 320, 0.8, looks);
    clutter(cr, 1045, 490, 50, 0.6, looks);
    softShadow(cr, 1000, 770, 60, 8, 0.4);
    cairo_move_to(cr, 950, 740);
    cairo_line_to(cr, 1050, 740);
    cairo_line_to(cr, 1030, 770);
    cairo_line_to(cr, 970, 770);
    cairo_close_path(cr);
    setColor(cr, hex(0x3a6ab8));
    cairo_fill(cr);
    cairo_move_to(cr, 1000, 660);
    cairo_line_to(cr, 1040, 730);
    cairo_line_to(cr, 1000, 730);
    cairo_close_path(cr);
    setColor(cr, hex(0xf4f0e8));
    cairo_fill(cr);
    // a teddy bear sitting on the bed, before whatever lies behind him
    brush.coverBegin();
    for (double ex : {-22.0, 22.0}) {
        // Ears, body and head are gathered into one path and filled once, so a single gradient
        // runs across the whole bear and no seams show where the ovals overlap. The bracket also
        // takes in the muzzle and eyes.
        ellipse(cr, 880 + ex, 400, 12, 12);
    }
    ellipse(cr, 880, 470, 40, 44);
    ellipse(cr, 880, 418, 28, 26);
    fillLinear(cr, 840, 390, 920, 510, hex(0xd8a060), hex(0x7a4a20));
    cairo_new_path(cr);
    ellipse(cr, 880, 426, 11, 8);
    setColor(cr, hex(0xf0d0a0));
    cairo_fill(cr);
    for (double ex : {-9.0, 9.0}) {
        ellipse(cr, 880 + ex, 412, 3, 3);
    }
    setColor(cr, hex(0x2a1a10));
    cairo_fill(cr);
    brush.coverEnd();
    lightShaft(cr, 100, 100, 200, 440, 700, 480, 0.15);
    coverFront(brush, bedroomPlaces(), FrontPiece::Books, hex(0x5a6a8a), 304);
    vignette(cr, kW, kH, 0.45);
    brush.finish();
}

// Lists where things can be put in the kitchen, in the painter's coordinates. Counter 1 and
// counter 2 are separate because the stove stands between them. The number before each name grows
// towards the viewer, from 0.7 on the upper shelf to 1.0 at the floor's front.
std::vector<Place> kitchenPlaces() {
    std::vector<Place> places = {
        surfaceAt(460, 880, 120, 0.7, "shelf 1"),
        surfaceAt(460, 880, 230, 0.72, "shelf 2"),
        surfaceAt(76, 344, 306, 0.74, "window sill"),
        surfaceAt(8, 792, 462, 0.8, "counter 1"),
        surfaceAt(1084, 1196, 462, 0.8, "counter 2"),
        surfaceAt(186, 734, 654, 0.9, "table"),
        surfaceAt(824, 966, 684, 0.94, "crate"),
        zoneAt(1000, 738, 1192, 790, 1.0, "among the pots"),
    };
    int n = 1;
    for (double hx : {941.0, 1025.0, 1109.0}) {
        places.push_back(hookAt(hx, 244, 0.76, numbered("rack hook", n++)));
    }
    // the crate stands nearer than the floor's back rows
    groundBands(places, "floor", 0, 815, 722, 757, 35, 640, 0.86);
    places.push_back(surfaceAt(0, kW, 792, 1.0, "floor front"));
    return places;
}

std::vector<Place> atticPlaces() {
    std::vector<Place> places = {
        zoneAt(74, 396, 206, 444, 0.82, "on the crates"),
        surfaceAt(340, 620, 560, 0.86, "trunk lid"),
        surfaceAt(704, 816, 562, 0.88, "barrel top"),
        surfaceAt(1006, 1186, 460, 0.84, "cabinet top"),
        surfaceAt(904, 1026, 714, 0.96, "crate"),
    };
    int n = 1;
    for (const auto& peg : kAtticPegs) {
        // A peg is drawn from 10 above its point to 4 below, so adding 4 puts the hook at the
        // peg's lower end.
        places.push_back(hookAt(peg[0], peg[1] + 4, 0.72, numbered("washing line", n++)));
    }
    // open boards between the crates, the trunk, the barrel and the cabinet
    places.push_back(surfaceAt(248, 326, 700, 0.9, "floor by the crates"));
    places.push_back(surfaceAt(826, 1004, 700, 0.9, "floor by the barrel"));
    // At 745 this row is in front of the trunk and barrel, which stand on 720, but it ends at 896
    // because the small crates begin at 900.
    places.push_back(surfaceAt(0, 896, 745, 0.95, "floor 1"));
    places.push_back(surfaceAt(0, kW, 792, 1.0, "floor 2"));
    return places;
}

std::vector<Place> libraryPlaces() {
    std::vector<Place> places;
    // The counter runs on across both cases, so the left one holds numbers 1 to 5 from top to
    // bottom and the right one 6 to 10. Each zone reaches 90 up from its board, the height given
    // to the painted books.
    int n = 1;
    for (double bx : {0.0, 760.0}) {
        const double bw = bx == 0 ? 360 : 440;
        for (double sy = 130; sy < 620; sy += 110) {
            places.push_back(
                zoneAt(bx + 14, sy - 90, bx + bw - 14, sy, 0.74, numbered("among the books", n++)));
        }
    }
    places.push_back(surfaceAt(434, 766, 554, 0.86, "desk"));
    places.push_back(surfaceAt(446, 674, 434, 0.76, "window sill"));
    places.push_back(zoneAt(30, 730, 170, 780, 0.98, "book pile"));
    // the armchair, the globe and the plant stand nearer than the back rows
    places.push_back(surfaceAt(360, 816, 690, 0.9, "floor 1"));
    places.push_back(surfaceAt(270, 816, 740, 0.95, "floor 2"));
    places.push_back(surfaceAt(0, kW, 792, 1.0, "floor 3"));
    return places;
}

// Several entries follow from the call bed(440, 640, 560): the quilt's upper left corner is at
// 640, 470, and the pillows begin at 490, 410. If the bed moves, the quilt and pillow places need
// the same shift.
std::vector<Place> bedroomPlaces() {
    std::vector<Place> places = {
        surfaceAt(84, 316, 390, 0.76, "window sill"),
        surfaceAt(560, 900, 300, 0.72, "wall shelf"),
        surfaceAt(36, 324, 512, 0.88, "chest of drawers"),
        surfaceAt(1036, 1196, 480, 0.84, "bedside cabinet"),
        surfaceAt(650, 990, 470, 0.84, "quilt"),
        zoneAt(492, 410, 660, 478, 0.82, "by the pillows"),
        surfaceAt(884, 1026, 694, 0.96, "toy box"),
    };
    // the toy box stands nearer than the back rows
    groundBands(places, "floor", 330, 876, 670, 750, 40, 560, 0.84);
    groundBands(places, "floor by the cabinet", 1034, kW, 670, 750, 40, 560, 0.84);
    places.push_back(surfaceAt(330, kW, 792, 1.0, "floor front"));
    return places;
}

} // namespace art
