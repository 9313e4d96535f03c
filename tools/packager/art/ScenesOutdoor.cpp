// The open-air locations: beach, forest and desert camp.
#include "Interior.hpp"
#include "Locations.hpp"
#include "Nature.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

namespace {

// The scenes mix these two with literal coordinates worked out for the same 1200 by 800 area, such
// as x limits of 1180 and ground rows near 790. Changing a constant on its own would therefore
// stretch the backgrounds and leave the props and the place lists where they are.
constexpr double kW = 1200;
constexpr double kH = 800;

// Builds the trunk from 14 stacked pieces and then hangs 8 fronds from its top. The fronds take
// two draws each from the caller's generator, so changing their number shifts everything the
// caller draws from that generator afterwards.
void palm(cairo_t* cr, double x, double groundY, double h, double lean, Rng& rng) {
    softShadow(cr, x - 60, groundY, 90, 12, 0.3);
    const double topX = x + lean, topY = groundY - h;
    for (int i = 0; i < 14; ++i) {
        const double t0 = i / 14.0, t1 = (i + 1) / 14.0;
        const double w0 = 16 - 6 * t0, w1 = 16 - 6 * t1;
        // The sideways offset grows with the square of the height, so the trunk leaves the ground
        // upright and bends more towards the crown. With a lean of 90 it has moved 22.5 at half
        // height and the full 90 at the top.
        const double cx0 = x + lean * t0 * t0, cx1 = x + lean * t1 * t1;
        cairo_move_to(cr, cx0 - w0, groundY - h * t0);
        cairo_line_to(cr, cx0 + w0, groundY - h * t0);
        // Y grows downwards, so the + 2 ends each piece 2 units short of where the next one
        // starts. What was painted before shows through the gap as a thin ring around the trunk.
        cairo_line_to(cr, cx1 + w1, groundY - h * t1 + 2);
        cairo_line_to(cr, cx1 - w1, groundY - h * t1 + 2);
        cairo_close_path(cr);
        fillLinear(cr, cx0 - w0, 0, cx0 + w0, 0, hex(0x8a6a42), hex(0xc8a070));
        // The path outlives fillLinear, as tent shows by clipping to the same outline straight
        // after it. Without this reset the next piece would be added to the old ones, and they
        // would be filled again with its gradient.
        cairo_new_path(cr);
    }
    for (int i = 0; i < 8; ++i) {
        // The angles run from -pi (left) over the top to 0 (right) in steps of a seventh of pi,
        // each shifted by up to 0.15 so that the fan looks uneven.
        const double a = -M_PI + i * M_PI / 7 + rng.range(-0.15, 0.15);
        const double len = h * rng.range(0.45, 0.6);
        // The tip's height is squashed to half and then lowered by 0.35 of the length, which makes
        // the fronds droop. A level frond ends 0.35 of its length below the crown, while one
        // pointing straight up ends just 0.15 above it.
        const double ex = topX + std::cos(a) * len,
                     ey = topY + std::sin(a) * len * 0.5 + len * 0.35;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, topX + std::cos(a) * len * 0.5, topY - 40, ex - 10, ey - 30, ex, ey);
        // Returns from the tip to the crown by a lower route than the way out, so the two curves
        // enclose a leaf shape without a separate close.
        cairo_curve_to(cr, ex - 20, ey - 10, topX + std::cos(a) * len * 0.4, topY + 10, topX, topY);
        fillLinear(cr, topX, topY, ex, ey, hex(0x4a8a3a), hex(0x2a5a22));
        cairo_new_path(cr);
    }
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, topX - 10 + i * 10, topY + 8, 8, 8);
        setColor(cr, hex(0x6a4a22));
        cairo_fill(cr);
    }
}

// Here x is the left foot of the tent, not its middle, and the peak stands at x + w / 2, baseY -
// h. The lantern rope in paintDesertCamp is tied to those peaks.
void tent(cairo_t* cr, double x, double baseY, double w, double h, Rgb cloth, Rgb stripe) {
    softShadow(cr, x + w / 2 + 30, baseY, w * 0.65, 16, 0.45);
    cairo_move_to(cr, x, baseY);
    cairo_line_to(cr, x + w / 2, baseY - h);
    cairo_line_to(cr, x + w, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x, baseY - h, x + w, baseY, shade(cloth, -0.1), shade(cloth, 0.2));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The stripes are thin triangles that share the peak, so they spread towards the ground like
    // seams. The loop starts one width left of the cloth and stops one width right of it, and the
    // clip removes what falls outside. For a width of 360 the stripes are 60 apart and 22.5 wide
    // at the ground.
    for (double sx = x - w; sx < x + w * 2; sx += w / 6) {
        cairo_move_to(cr, x + w / 2, baseY - h);
        cairo_line_to(cr, sx, baseY);
        cairo_line_to(cr, sx + w / 16, baseY);
        cairo_close_path(cr);
        setColor(cr, stripe, 0.6);
        cairo_fill(cr);
    }
    // Lifts the clip to the cloth before the pole is drawn, because the pole rises 24 above the
    // peak and would otherwise be cut away.
    cairo_restore(cr);
    grainPath(cr, 0.4, 0.8);
    cairo_move_to(cr, x + w / 2, baseY - h + 20);
    cairo_line_to(cr, x + w * 0.36, baseY);
    cairo_line_to(cr, x + w * 0.64, baseY);
    cairo_close_path(cr);
    setColor(cr, hex(0x2a1a10), 0.85);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x5a4030));
    cairo_move_to(cr, x + w / 2, baseY - h);
    cairo_line_to(cr, x + w / 2, baseY - h - 24);
    cairo_stroke(cr);
}

} // namespace

// Paints from back to front, because later shapes cover earlier ones. The positions of the
// driftwood, towel, castle and rocks are written again as plain numbers in beachPlaces, so a prop
// that moves here has to move there too.
void paintBeach(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Outdoor, 0.0);
    cairo_t* cr = brush.cr;
    const Mood& mood = brush.mood;
    Rng rng(23);
    // A second generator for details whose number depends on the mood or the level, such as clouds
    // and scattered shells. Drawing those from rng would shift the palm, rocks and birds whenever
    // the number changed.
    Rng looks = brush.vary(23);
    // The cap keeps the sun's height value at 300 or less, above the sea, which starts at 340.
    sky(cr, kW, 360, mood.skyTop, mood.skyLow, mood.sunX, std::min(mood.sunY, 300.0), mood.sun);
    for (int i = 0; i < (mood.clouds ? 8 : 4); ++i) {
        // Halving the spacing when the number doubles keeps the clouds spread over much the same
        // width. Four clouds start from x 120 to 960 and eight from 120 to 1100, before the random
        // shift.
        cloud(cr, 120 + i * 280 * (mood.clouds ? 0.5 : 1) + looks.range(-40, 40),
              looks.range(50, 140), looks.range(26, 44), 0.8, looks);
    }
    hills(cr, 420, 330, 25, 360, hex(0x6a8aa0), hex(0x7a98a8), rng);
    fillVertical(cr, 0, 340, kW, 160, {{0, hex(0x3a8ab8)}, {1, hex(0x5ac0c8)}});
    waves(cr, 0, 345, kW, 150, hex(0xf0ffff), 260, rng);
    // wet sand, foam line and the dry beach above the tide
    cairo_move_to(cr, 0, 500);
    // Two sine waves of different length make the waterline irregular. Together they move it by at
    // most 16, so it stays between 464 and 496. The sea was filled down to 500, which leaves no
    // gap between water and sand.
    for (double x = 0; x <= kW; x += 20) {
        cairo_line_to(cr, x, 480 + 10 * std::sin(x * 0.012) + 6 * std::sin(x * 0.05));
    }
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    fillLinear(cr, 0, 470, 0, kH, hex(0xd8c090), hex(0xf0dcaa));
    grainPath(cr, 0.7, 0.5);
    cairo_set_line_width(cr, 4);
    setColor(cr, {1, 1, 1}, 0.7);
    cairo_move_to(cr, 0, 484);
    for (double x = 0; x <= kW; x += 20) {
        // Has to use the same two waves as the sand edge above. The base is 2 lower and the line
        // is 4 wide, so the foam runs along the edge on the sand side.
        cairo_line_to(cr, x, 482 + 10 * std::sin(x * 0.012) + 6 * std::sin(x * 0.05));
    }
    cairo_stroke(cr);
    palm(cr, 140, 700, 480, 90, rng);
    // striped parasol and towel
    softShadow(cr, 820, 690, 150, 26, 0.35);
    cairo_rectangle(cr, 780, 480, 7, 220);
    setColor(cr, hex(0xe8e0d0));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double a0 = M_PI + i * M_PI / 8, a1 = a0 + M_PI / 8;
        cairo_move_to(cr, 783, 480);
        // Each wedge covers 22.5 degrees of the upper half circle. The arc is centred at y 520 but
        // the wedges meet at 480, so the underside rises from the rim to the pole instead of being
        // flat.
        cairo_arc(cr, 783, 520, 150, a0, a1);
        cairo_close_path(cr);
        setColor(cr, i % 2 ? hex(0xf4f0e8) : hex(0xe04040));
        cairo_fill(cr);
    }
    cairo_save(cr);
    // From here to the restore the towel is drawn in its own coordinates, with its corner at the
    // origin, so the stripes tilt with the cloth.
    cairo_translate(cr, 560, 640);
    cairo_rotate(cr, -0.12);
    roundedRect(cr, 0, 0, 220, 90, 6);
    setColor(cr, hex(0x3a8ad0));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 20 + i * 40, 0, 16, 90);
        setColor(cr, hex(0xf4f0e8), 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // sand castle
    softShadow(cr, 1020, 700, 110, 16, 0.35);
    for (double tx : {950.0, 1040.0}) {
        cairo_rectangle(cr, tx, 610, 50, 90);
        fillLinear(cr, tx, 0, tx + 50, 0, hex(0xe8d0a0), hex(0xb89a68));
        cairo_new_path(cr);
        for (int b = 0; b < 3; ++b) {
            // Three blocks 12 wide and 18 apart take up 48 of the tower's 50 units. They reach
            // down to 612, 2 past the tower's top, so no seam shows.
            cairo_rectangle(cr, tx + b * 18, 598, 12, 14);
            setColor(cr, hex(0xd8c090));
            cairo_fill(cr);
        }
    }
    // The wall overlaps each tower by 10 to close the space between them. Its top edge at y 640 is
    // the surface that beachPlaces calls "sand castle".
    cairo_rectangle(cr, 990, 640, 60, 60);
    fillLinear(cr, 990, 0, 1050, 0, hex(0xe0c898), hex(0xb89a68));
    cairo_new_path(cr);
    stones(cr, 0, 520, kW, 280, hex(0xa89a88), 30, 10, rng);
    // rocks with shells and weed at the water's edge
    for (int i = 0; i < 9; ++i) {
        const double rx = 1000 + i * 22 + rng.range(-8, 8), ry = 560 + rng.range(-20, 20);
        ellipse(cr, rx, ry, rng.range(22, 34), rng.range(14, 22));
        fillLinear(cr, rx - 20, ry - 20, rx + 20, ry + 20, hex(0x9a948a), hex(0x4a4a48));
        cairo_new_path(cr);
    }
    stones(cr, 990, 560, 190, 26, hex(0x8a8478), 14, 6, looks);
    for (int i = 0; i < 8; ++i) {
        // The ranges stay within the "among the rocks" zone of beachPlaces, x 990 to 1180 and y
        // 530 to 586, so the bits lie among the rocks drawn just before.
        const double sx = looks.range(1000, 1170), sy = looks.range(540, 585);
        ellipse(cr, sx, sy, looks.range(4, 8), looks.range(3, 5));
        setColor(cr, looks.next() < 0.5 ? hex(0x2a4a7a) : hex(0x4a6a2a), 0.9);
        cairo_fill(cr);
    }
    // bucket and spade, a beach ball, driftwood, shells and a sailing boat far out
    softShadow(cr, 1120, 722, 34, 6, 0.4);
    cairo_move_to(cr, 1094, 670);
    cairo_line_to(cr, 1146, 670);
    cairo_line_to(cr, 1138, 722);
    cairo_line_to(cr, 1102, 722);
    cairo_close_path(cr);
    fillLinear(cr, 1094, 0, 1146, 0, hex(0xf8d040), hex(0xb08a10));
    // cairo_arc first draws a line from the current point if there is one. Clearing the bucket's
    // outline keeps the handle from being joined to it.
    cairo_new_path(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x6a5a10));
    cairo_arc(cr, 1120, 672, 24, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 1160, 690);
    cairo_rotate(cr, 0.4);
    cairo_rectangle(cr, -3, -60, 6, 50);
    setColor(cr, hex(0xa87a4a));
    cairo_fill(cr);
    roundedRect(cr, -12, -14, 24, 30, 8);
    setColor(cr, hex(0x3a8ad0));
    cairo_fill(cr);
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 470, 740);
        cairo_arc(cr, 470, 740, 34, i * M_PI / 3, (i + 1) * M_PI / 3);
        cairo_close_path(cr);
        const Rgb ball[] = {hex(0xe04040), hex(0xf4f0e8), hex(0x3a8ad0)};
        // Six wedges share three colours, so wedges i and i + 3, which face each other, match.
        setColor(cr, ball[i % 3]);
        cairo_fill(cr);
    }
    glow(cr, 458, 726, 30, {1, 1, 1}, 0.5);
    softShadow(cr, 300, 600, 110, 10, 0.35);
    cairo_save(cr);
    cairo_translate(cr, 300, 590);
    // beachPlaces gives the driftwood a flat surface at y 582 from x 230 to 350. At this tilt the
    // real top edge runs from about 574 to 584 there, and a steeper angle would pull the two
    // further apart.
    cairo_rotate(cr, 0.08);
    roundedRect(cr, -100, -10, 200, 20, 10);
    fillLinear(cr, 0, -10, 0, 10, hex(0xd8c8b0), hex(0x7a6a58));
    grainPath(cr, 0.8, 0.3);
    cairo_restore(cr);
    for (int i = 0; i < 24 + 6 * brush.level; ++i) {
        const double sx = looks.range(220, 1180), sy = looks.range(540, 790), r = looks.range(4, 9);
        // This point becomes the shell's narrow foot, because cairo_arc joins it to the left end
        // of the half circle and the close joins the right end back to it.
        cairo_move_to(cr, sx, sy + r * 0.6);
        cairo_arc(cr, sx, sy, r, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillLinear(cr, sx - r, sy - r, sx + r, sy + r, hex(0xfff0e8), hex(0xd89a88));
        cairo_new_path(cr);
    }
    cairo_move_to(cr, 1000, 330);
    cairo_line_to(cr, 1040, 330);
    cairo_line_to(cr, 1034, 338);
    cairo_line_to(cr, 1006, 338);
    cairo_close_path(cr);
    // Opens a second outline in the same path, so the single fill below paints hull and sail
    // together.
    cairo_move_to(cr, 1020, 290);
    cairo_line_to(cr, 1038, 328);
    cairo_line_to(cr, 1020, 328);
    cairo_close_path(cr);
    setColor(cr, hex(0xf4f0e8));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double gx = rng.range(300, 900), gy = rng.range(60, 240), gs = rng.range(8, 16);
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0x3a3a44), 0.7);
        cairo_move_to(cr, gx - gs, gy);
        cairo_curve_to(cr, gx - gs * 0.5, gy - gs * 0.5, gx - gs * 0.2, gy - gs * 0.4, gx, gy);
        cairo_curve_to(cr, gx + gs * 0.2, gy - gs * 0.4, gx + gs * 0.5, gy - gs * 0.5, gx + gs, gy);
        cairo_stroke(cr);
    }
    grass(cr, 0, 700, 300, 100, hex(0x9aa85a), 120, rng);
    // marram grass and a shell in front of some of the sand
    coverTuft(brush, 150, 762, 30, 50, hex(0x9aa85a), 231);
    coverTuft(brush, 420, 662, 24, 34, hex(0x9aa85a), 232);
    coverTuft(brush, 880, 742, 26, 36, hex(0x9aa85a), 233);
    cairo_move_to(cr, 1100, 796);
    cairo_arc(cr, 1112, 792, 14, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillLinear(cr, 1098, 778, 1126, 796, hex(0xfff0e8), hex(0xd89a88));
    // Works on the outline that fillLinear has just painted, so the path must not be cleared
    // between the two calls.
    brush.coverFill();
    if (!mood.night) {
        lightShaft(cr, 900, 0, 200, 500, 800, -500, 0.1);
    }
    vignette(cr, kW, kH, 0.35);
    brush.finish();
}

// Builds depth from hazy rows of pines, then large trunks, then the forest floor. It also calls
// forestPlaces near the end, so editing that list can change the picture as well as the resting
// spots.
void paintForest(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Outdoor, 0.5);
    cairo_t* cr = brush.cr;
    const Mood& mood = brush.mood;
    Rng rng(37);
    Rng looks = brush.vary(37);
    fillVertical(cr, 0, 0, kW, kH,
                 {{0, mix(hex(0xb8d8c0), mood.skyLow, 0.5)},
                  {0.45, brush.leaf(hex(0x6a9a70))},
                  {1, hex(0x2a4a2a)}});
    for (int layer = 0; layer < 3; ++layer) {
        // Dividing by 2.0 matters: with whole numbers the middle layer would get 0 instead of 0.5
        // and look the same colour as the farthest one.
        const Rgb c = mix(hex(0x9ac0a8), hex(0x2a5a32), layer / 2.0);
        for (int i = 0; i < 14; ++i) {
            pine(cr, i * 95 + rng.range(-30, 30) + layer * 30, 360 + layer * 60,
                 rng.range(240, 340) + layer * 40, c, false, rng);
        }
        // A pale veil over the whole canvas after each row of pines, with strengths 0.18, 0.13 and
        // 0.08. The farthest row lies under all three and keeps about 66 percent of its own
        // colour, the nearest 92 percent. Moving the veil out of the loop would lose this fading
        // with distance.
        cairo_rectangle(cr, 0, 0, kW, kH);
        setColor(cr, hex(0xc8e0d0), 0.18 - layer * 0.05);
        cairo_fill(cr);
    }
    hills(cr, kW, 520, 20, kH, hex(0x4a7a3a), hex(0x2a4a22), rng);
    // Each trunk has an "among the roots" zone in forestPlaces, 140 wide and starting 30 or 40
    // left of the trunk. The trunk at 420, for example, has the zone from 390 to 530.
    for (double x : {80.0, 420.0, 980.0}) {
        const double w = rng.range(60, 80);
        trunk(cr, x, 0, w, 600, hex(0x6a5038), -1, rng);
        // root flares gripping the ground
        for (double side : {-1.0, 1.0}) {
            // The side factor mirrors one root shape about the middle of the trunk. For a trunk 70
            // wide at x 80 the middle is 115, and the root tips end at 38 and 192.
            cairo_move_to(cr, x + w / 2 + side * w * 0.2, 560);
            cairo_curve_to(cr, x + w / 2 + side * w * 0.5, 585, x + w / 2 + side * w * 0.8, 598,
                           x + w / 2 + side * w * 1.1, 606);
            cairo_line_to(cr, x + w / 2 + side * w * 0.3, 604);
            cairo_close_path(cr);
            setColor(cr, hex(0x4a3826));
            cairo_fill(cr);
        }
        foliage(cr, x + w / 2, 60, 200, 110, brush.leaf(hex(0x3a6a2a)), -1, rng);
        softShadow(cr, x + w / 2 + 40, 600, w * 1.4, 18, 0.5);
    }
    // Sunbeams under the trees need a clear sky as well as daylight, whereas the beach and the
    // desert camp check just for night.
    if (!mood.night && !mood.clouds) {
        lightShaft(cr, 200, 0, 80, 220, 800, 260, 0.18);
        lightShaft(cr, 600, 0, 60, 180, 800, 240, 0.14);
    }
    // a fallen log, ferns and toadstools on the forest floor
    cairo_save(cr);
    cairo_translate(cr, 560, 640);
    // The slope of -0.08 and the centre at 560, 640 return in forestPlaces. With the log's upper
    // side 40 above its centre, this gives the 600 - 0.08 * (cx - 560) used there.
    cairo_rotate(cr, -0.08);
    softShadow(cr, 0, 45, 240, 20, 0.5);
    roundedRect(cr, -220, -40, 440, 80, 38);
    fillLinear(cr, 0, -40, 0, 40, hex(0x8a6a48), hex(0x3a2a1a));
    grainPath(cr, 0.7, 0.4);
    ellipse(cr, 220, 0, 24, 40);
    fillLinear(cr, 200, -40, 240, 40, hex(0xd8b888), hex(0x9a7a50));
    cairo_new_path(cr);
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) {
        foliage(cr, rng.range(0, kW), rng.range(560, 780), rng.range(50, 90), rng.range(28, 42),
                brush.leaf(hex(0x4a8a3a)), -1, rng);
    }
    // leaf litter, thicker as the year turns
    for (int i = 0; i < 60 + static_cast<int>(mood.autumn * 120); ++i) {
        ellipse(cr, looks.range(0, kW), looks.range(620, 795), looks.range(3, 7),
                looks.range(2, 4));
        setColor(cr, brush.leaf(looks.next() < 0.5 ? hex(0x6a8a3a) : hex(0x8a6a3a)), 0.85);
        cairo_fill(cr);
    }
    for (int i = 0; i < 9; ++i) {
        fern(cr, 60 + i * 135 + rng.range(-30, 30), rng.range(600, 790), rng.range(70, 120),
             hex(0x5a9a3a), rng);
    }
    for (int i = 0; i < 12; ++i) {
        const double mx = looks.range(20, 1180), my = looks.range(600, 790), s = looks.range(8, 16);
        cairo_rectangle(cr, mx - s * 0.25, my - s, s * 0.5, s);
        setColor(cr, hex(0xf0e4c8));
        cairo_fill(cr);
        // The cap is a half circle centred on the top of the stem. With s at 10 the stem is 5 wide
        // and 10 tall, and the cap is 16 across.
        cairo_arc(cr, mx, my - s, s * 0.8, M_PI, 2 * M_PI);
        setColor(cr, looks.next() < 0.5 ? hex(0xc8502a) : hex(0xa8784a));
        cairo_fill(cr);
    }
    stones(cr, 0, 560, kW, 240, hex(0x8a8a80), 24, 14, rng);
    grass(cr, 0, 520, kW, 280, brush.leaf(hex(0x4a8a32)), 1200, rng);
    // fronds and blades before some of the resting spots
    const Rgb frond = brush.leaf(hex(0x4a8a32));
    coverLeaf(brush, 300, 712, 40, -2.4, frond);
    coverLeaf(brush, 760, 672, 36, -0.7, frond);
    coverLeaf(brush, 1060, 752, 44, -2.2, frond);
    coverTuft(brush, 520, 792, 28, 40, frond, 241);
    coverTuft(brush, 140, 600, 22, 30, frond, 242);
    coverFront(brush, forestPlaces(), FrontPiece::Leaves, brush.leaf(hex(0x4a7a32)), 302);
    vignette(cr, kW, kH, 0.6);
    brush.finish();
}

// Paints the dunes first, then the pool and tents, then the camp in front of them. The crates, the
// barrel and the lantern rope have matching entries with fixed numbers in desertCampPlaces.
void paintDesertCamp(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Outdoor, 0.05);
    cairo_t* cr = brush.cr;
    const Mood& mood = brush.mood;
    Rng rng(41);
    Rng looks = brush.vary(41);
    sky(cr, kW, 420, mood.skyTop, mix(mood.skyLow, hex(0xf8c080), 0.3), mood.sunX,
        std::min(mood.sunY, 320.0), mood.sun);
    hills(cr, kW, 330, 40, 520, hex(0xd89a60), hex(0xc08048), rng);
    hills(cr, kW, 430, 30, 620, hex(0xe8b070), hex(0xd09050), rng);
    hills(cr, kW, 520, 24, kH, hex(0xf0c080), hex(0xd8a060), rng);
    grain(cr, 0, 300, kW, 500, 0.5, 0.6);
    // The two palms lean towards each other: this crown ends at x 1010 and the next at 1020, so
    // their trunks cross on the way up.
    palm(cr, 1060, 470, 280, -50, rng);
    palm(cr, 980, 480, 220, 40, rng);
    ellipse(cr, 1030, 485, 120, 16);
    setColor(cr, hex(0x4a9ab0));
    cairo_fill(cr);
    tent(cr, 80, 560, 360, 260, hex(0xe8d8b8), hex(0xb0402a));
    tent(cr, 560, 520, 260, 190, hex(0xd8c8a8), hex(0x3a5a9a));
    stones(cr, 0, 560, kW, 240, hex(0xb09070), 26, 12, rng);
    // wind ripples and scattered pebbles so the sand is never bare
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(0, kW), y = rng.range(560, 798), len = rng.range(30, 80);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 4, x + len * 0.7, y - 4, x + len, y);
        setColor(cr, hex(0x9a7040), 0.35);
        cairo_stroke(cr);
    }
    stones(cr, 0, 580, kW, 220, hex(0x9a8068), 60 + 12 * brush.level, 5, looks);
    rug(cr, 620, 660, 220, 60, hex(0xa83a2a), hex(0xe8b840));
    const Rgb cushions[] = {hex(0x3a6ab0), hex(0xe8b840), hex(0x6a3a8a), hex(0x2a8a6a)};
    for (int i = 0; i < 4; ++i) {
        const double cx = 500 + i * 80, cy = 640 + (i % 2) * 20;
        roundedRect(cr, cx - 32, cy - 18, 64, 36, 14);
        fillLinear(cr, cx - 32, cy - 18, cx + 32, cy + 18, shade(cushions[i], 0.3),
                   shade(cushions[i], -0.35));
        cairo_new_path(cr);
    }
    // a rope of lanterns between the tents
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x3a2a1a));
    // The rope runs from peak to peak. The first tent's peak is 80 + 180, 560 - 260, which is 260,
    // 300, and the second's is 560 + 130, 520 - 190, which is 690, 330. Moving or resizing a tent
    // means changing these ends.
    cairo_move_to(cr, 260, 300);
    cairo_curve_to(cr, 380, 420, 560, 420, 690, 330);
    cairo_stroke(cr);
    // Starts at 1 and stops at 5 so that no lantern hangs on a tent peak.
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0, u = 1 - t;
        // Computes the point on the rope's Bezier curve at t, with the same four control points as
        // the curve drawn above. The middle lantern, at t 0.5, gets 471.25, 393.75. If the rope
        // changes, these numbers and the copy in desertCampPlaces must change with it.
        const double lx =
            u * u * u * 260 + 3 * u * u * t * 380 + 3 * u * t * t * 560 + t * t * t * 690;
        const double ly =
            u * u * u * 300 + 3 * u * u * t * 420 + 3 * u * t * t * 420 + t * t * t * 330;
        // The 14 added to ly is the middle of the lantern body, which reaches from ly + 2 to ly +
        // 26, so the light is centred on it.
        glow(cr, lx, ly + 14, 40, hex(0xffc060), mood.night ? 0.7 : 0.3);
        brush.lamp(lx, ly + 14, 70, hex(0xffb050));
        roundedRect(cr, lx - 8, ly + 2, 16, 24, 6);
        setColor(cr, hex(0xffd070));
        cairo_fill(cr);
    }
    clutter(cr, 180, 590, 200, 1.0, looks);
    clutter(cr, 700, 760, 200, 1.1, looks);
    // camp fire with its glow
    glow(cr, 900, 640, 260, hex(0xffa040), 0.4);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 900, 660);
        // The logs turn from -0.6 to 0.6 in steps of 0.24 about one shared centre. Saving and
        // restoring inside the loop keeps each turn from adding to the one before.
        cairo_rotate(cr, -0.6 + i * 0.24);
        roundedRect(cr, -50, -6, 100, 12, 5);
        setColor(cr, hex(0x5a3a22));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_move_to(cr, 870, 655);
    cairo_curve_to(cr, 860, 610, 895, 600, 900, 560);
    cairo_curve_to(cr, 915, 600, 940, 615, 930, 655);
    cairo_close_path(cr);
    fillLinear(cr, 0, 560, 0, 655, hex(0xfff0a0), hex(0xf06020));
    cairo_new_path(cr);
    stones(cr, 830, 650, 140, 30, hex(0x8a7a6a), 9, 10, rng);
    // The barrel stands centred on x 470 with its top near 600 - 90. desertCampPlaces lists that
    // top as 438 to 502 at y 512, and the crates below have entries of their own.
    barrel(cr, 470, 600, 70, 90, hex(0x8a5a32));
    crate(cr, 360, 720, 120, 90, hex(0xb08a58), 1);
    crate(cr, 1060, 760, 100, 80, hex(0xa8804e), 1);
    jar(cr, 520, 740, 60, 80, hex(0xc87848), hex(0xb05a30));
    jar(cr, 590, 760, 44, 60, hex(0xd89060), hex(0xc06a3a));
    grass(cr, 900, 470, 300, 40, hex(0x8a9a4a), 120, rng);
    brush.lamp(900, 620, 260, hex(0xff9030));
    // a saddle bag's strap and dry tufts before some of the resting spots
    coverTuft(brush, 120, 782, 26, 30, hex(0x9a9a5a), 251);
    coverTuft(brush, 1010, 604, 22, 26, hex(0x9a9a5a), 252);
    cairo_move_to(cr, 420, 626);
    cairo_curve_to(cr, 430, 650, 440, 680, 436, 716);
    cairo_set_line_width(cr, 6);
    setColor(cr, hex(0x6a3a20));
    brush.coverStroke();
    if (!mood.night) {
        lightShaft(cr, 1000, 0, 200, 400, 800, -600, 0.08);
    }
    vignette(cr, kW, kH, 0.5);
    brush.finish();
}

// Lists the spots of paintBeach where things can rest: named props first, then stretches of open
// sand. The order matters because the last rows take their numbers from the length of the list.
std::vector<Place> beachPlaces() {
    std::vector<Place> places = {
        surfaceAt(230, 350, 582, 0.72, "driftwood"),
        surfaceAt(992, 1048, 640, 0.8, "sand castle"),
        zoneAt(584, 628, 770, 704, 0.82, "on the towel"),
        zoneAt(990, 530, 1180, 586, 0.7, "among the rocks"),
        surfaceAt(820, 940, 604, 0.76, "sand by the castle"),
    };
    groundBands(places, "sand", 240, 760, 560, 560, 40, 480, 0.62);
    // The first row names its type and the others take theirs from it. The rows need not be
    // sorted, since each depth is worked out from its own y with the same 480 and 0.62 that
    // groundBands receives.
    for (auto [x0, x1, y] : {std::array<double, 3>{200, 540, 668},
                             {0, 420, 766},
                             {520, 1080, 744},
                             {520, 1180, 792}}) {
        // The size is read before the new entry is added, so a list of six gives this row the
        // number 6 and the next one 7. Adding a spot further up therefore renames all these rows.
        places.push_back(surfaceAt(x0, x1, y, groundDepth(y, 480, 0.62),
                                   numbered("sand", static_cast<int>(places.size()))));
    }
    return places;
}

std::vector<Place> forestPlaces() {
    // the fallen log slopes a little, so its back is declared in short flat stretches
    std::vector<Place> places;
    for (int i = 0; i < 4; ++i) {
        // Four stretches 80 wide are centred at 420, 515, 610 and 705, with heights of 611.2,
        // 603.6, 596 and 588.4. Within one stretch the sloping log strays no more than 3.2 from
        // the flat line.
        const double cx = 420 + i * 95;
        places.push_back(
            surfaceAt(cx - 40, cx + 40, 600 - 0.08 * (cx - 560), 0.85, numbered("log", i + 1)));
    }
    places.push_back(zoneAt(40, 540, 180, 612, 0.8, "among the roots 1"));
    places.push_back(zoneAt(390, 540, 530, 612, 0.8, "among the roots 2"));
    places.push_back(zoneAt(950, 540, 1090, 612, 0.8, "among the roots 3"));
    places.push_back(zoneAt(20, 700, 300, 790, 0.95, "leaf litter"));
    // the log lies nearer than the first row of the floor, which runs on either side of it
    places.push_back(surfaceAt(0, 330, 660, groundDepth(660, 520, 0.66), "forest floor 1"));
    // Together with the stretch before it, this leaves x 330 to 790 free, which is the log's own
    // span of about 340 to 780 with 10 to spare on each side.
    places.push_back(surfaceAt(790, kW, 660, groundDepth(660, 520, 0.66), "forest floor 2"));
    groundBands(places, "forest floor row", 0, kW, 700, 780, 40, 520, 0.66);
    return places;
}

std::vector<Place> desertCampPlaces() {
    std::vector<Place> places = {
        surfaceAt(368, 480, 623, 0.9, "crate 1"),
        surfaceAt(1068, 1160, 673, 0.94, "crate 2"),
        surfaceAt(438, 502, 512, 0.8, "barrel top"),
        zoneAt(440, 612, 800, 700, 0.9, "on the rug"),
        zoneAt(180, 540, 380, 592, 0.82, "among the baggage 1"),
        zoneAt(700, 706, 900, 760, 0.94, "among the baggage 2"),
        surfaceAt(20, 340, 604, 0.82, "sand by the tent"),
        surfaceAt(960, 1190, 604, 0.82, "sand by the pool"),
        surfaceAt(0, 340, 700, 0.9, "sand 1"),
        surfaceAt(0, 340, 784, 0.98, "sand 2"),
        surfaceAt(620, 1050, 792, 1.0, "sand 3"),
        surfaceAt(910, 1056, 730, 0.94, "sand 4"),
    };
    // hooks along the lantern rope, between the lanterns
    for (int i = 0; i < 4; ++i) {
        // Lanterns hang at whole sixths of the curve, so adding a half puts each hook midway
        // between two of them. The first has t 0.25 and lands at 360, 368 after rounding.
        const double t = (1.5 + i) / 6.0, u = 1 - t;
        const double x =
            u * u * u * 260 + 3 * u * u * t * 380 + 3 * u * t * t * 560 + t * t * t * 690;
        const double y =
            u * u * u * 300 + 3 * u * u * t * 420 + 3 * u * t * t * 420 + t * t * t * 330;
        places.push_back(hookAt(std::round(x), std::round(y), 0.8, numbered("rope", i + 1)));
    }
    return places;
}

} // namespace art
