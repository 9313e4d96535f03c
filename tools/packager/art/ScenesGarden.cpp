// The garden: a cottage corner with an old tree, a stepped brick wall with a potting bench, a
// raised bed and a flower border in front. The first stage's item positions are fixed, so the
// garden is built around them: every one of them rests on something drawn here.
#include "Interior.hpp"
#include "Locations.hpp"
#include "Nature.hpp"

#include <array>
#include <cmath>

namespace art {

namespace {

// Picture size in pixels, matching the 1200 x 800 canvas. The constants that follow feed both the
// drawing helpers and gardenPlaces(), so changing one moves the painted thing and its reported
// resting line together. Some spans in gardenPlaces() and the tufts in paintGarden() are plain
// numbers, however, and have to be moved by hand.
constexpr double kW = 1200;
constexpr double kH = 800;
constexpr double kLawnY = 470; // where the lawn meets the cottage and the wall

// The fixed heights things rest at (picture rows, y down).
constexpr double kBranchY[4] = {59, 105, 183, 235};
// Row i belongs to kBranchY[i]: branch 2 holds things from x 134 to 218 at y 105. limb() draws the
// wood 12 pixels past the outer end of the span, so an item at the very end still has bark under
// it.
constexpr double kBranchX[4][2] = {{0, 72}, {134, 218}, {198, 286}, {242, 336}};
constexpr double kWallTopLow = 96;
constexpr double kWallTopHigh = 81;
constexpr double kWallX0 = 868;
constexpr double kWallStepX = 986;
constexpr double kWallShelfY = 212;
constexpr double kBasketY = 181;
constexpr double kWindowBoxY = 191;
constexpr double kBarrelY = 352;
constexpr double kBenchShelfY = 405;
constexpr double kBenchTopY = 550;
constexpr double kBenchFloorY = 640;
constexpr double kBedEdgeY = 543;
constexpr double kToolHookY = 262;
// The x of each hook's straight shank. The curl lies to its right, so the hanging point is 5
// further along: shank 1034 gives a hanging point at 1039.
constexpr double kToolHookX[4] = {1034, 1082, 1130, 1176};

const Rgb kBark = hex(0x6a4c34);
const Rgb kWood = hex(0x9a7048);
const Rgb kBrick = hex(0xa0563c);

// A limb reaching sideways from the trunk: its top is flat along the span things rest on.
void limb(cairo_t* cr, double x0, double x1, double topY, double thick, bool leftward) {
    // The root is the end at the trunk, the tip the free end, pushed 12 pixels beyond the span.
    // Branch 4 is called with x0 200 and x1 336 and grows rightward, so its root is at 200 and its
    // tip at 348.
    const double root = leftward ? x1 : x0, tip = leftward ? x0 - 12 : x1 + 12;
    cairo_move_to(cr, root, topY - 4);
    cairo_line_to(cr, root, topY + thick + 6);
    cairo_curve_to(cr, (root + tip) / 2, topY + thick * 0.9, tip, topY + thick * 0.5, tip,
                   topY + thick * 0.3);
    cairo_line_to(cr, tip, topY + 2);
    // Three of this curve's four control heights are topY and the last is topY - 4, so the top
    // edge follows topY - 4t³ from the tip to the root. Halfway through the curve it has risen
    // only half a pixel, which keeps the resting line true; larger offsets here would make items
    // sink in or float.
    cairo_curve_to(cr, tip, topY, (root + tip) / 2, topY, root, topY - 4);
    cairo_close_path(cr);
    fillLinear(cr, 0, topY, 0, topY + thick, shade(kBark, 0.3), shade(kBark, -0.45));
    grainPath(cr, 0.5, 0.5);
    // moss along the top where things rest
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0x6a8a3a), 0.6);
    // The root may be the left or the right end depending on the limb's direction, hence min and
    // max. The moss stops 8 pixels short of both ends.
    cairo_move_to(cr, std::min(root, tip) + 8, topY + 1);
    cairo_line_to(cr, std::max(root, tip) - 8, topY + 1);
    cairo_stroke(cr);
}

// Paints from back to front: crown, trunk, limbs, then roots, so the limbs that carry items are
// never hidden by the foliage here. Positions and sizes come from rng, while the season only
// reaches the tree through the leaf colour.
void oldTree(Brush& b, Rng& rng) {
    cairo_t* cr = b.cr;
    const Rgb leaves = b.leaf(hex(0x4f8a3a));
    // the crown behind the limbs, kept clear of the spans things rest on
    for (int i = 0; i < 9; ++i) {
        foliage(cr, rng.range(-20, 330), rng.range(-30, 40), rng.range(60, 100), rng.range(40, 60),
                shade(leaves, rng.range(-0.25, 0.05)), b.mood.lightX, rng);
    }
    foliage(cr, 300, 150, 60, 36, shade(leaves, -0.2), b.mood.lightX, rng);
    foliage(cr, 370, 210, 50, 30, shade(leaves, -0.1), b.mood.lightX, rng);
    trunk(cr, 62, -10, 78, 540, kBark, b.mood.lightX, rng);
    softShadow(cr, 100, 540, 120, 16, 0.4);
    // The first limb is the only one growing leftward: its root is at x 66 and its tip at -12,
    // outside the picture, so it appears to run on past the left edge.
    limb(cr, kBranchX[0][0], kBranchX[0][1] - 6, kBranchY[0], 22, true);
    for (int i = 1; i < 4; ++i) {
        // The limbs start well left of their resting spans so that they join the tree, and get
        // thinner lower down: roots at x 80, 150 and 200 with thicknesses 23, 20 and 17.
        limb(cr, kBranchX[i][0] - 60 + i * 6, kBranchX[i][1], kBranchY[i], 26 - i * 3, false);
    }
    // roots spreading into the lawn
    for (double dx : {-30.0, 10.0, 60.0}) {
        cairo_move_to(cr, 70 + dx * 0.3, 520);
        cairo_curve_to(cr, 80 + dx, 530, 90 + dx * 1.4, 540, 100 + dx * 1.8, 548);
        cairo_set_line_width(cr, 10);
        setColor(cr, shade(kBark, -0.3));
        cairo_stroke(cr);
    }
}

// Builds the wall as two brick fields whose tops differ by 15 pixels, then adds what carries
// items: coping, tool hooks, shelf and hanging basket. The coping and fittings must follow the
// bricks, which would otherwise cover them.
void steppedWall(cairo_t* cr, Rng& rng) {
    bricks(cr, kWallX0, kWallTopLow, kWallStepX - kWallX0, kLawnY - kWallTopLow, 44, 18, kBrick,
           hex(0xc8b8a0), rng);
    bricks(cr, kWallStepX, kWallTopHigh, kW - kWallStepX, kLawnY - kWallTopHigh, 44, 18, kBrick,
           hex(0xc8b8a0), rng);
    grain(cr, kWallX0, kWallTopHigh, kW - kWallX0, kLawnY - kWallTopHigh, 0.5, 0.8);
    // coping stones, their tops the wall's two resting lines
    for (auto [x0, x1, y] : {std::array<double, 3>{kWallX0 - 6, kWallStepX + 4, kWallTopLow},
                             std::array<double, 3>{kWallStepX - 4, kW + 4, kWallTopHigh}}) {
        cairo_rectangle(cr, x0, y, x1 - x0, 12);
        fillLinear(cr, 0, y, 0, y + 12, hex(0xd8d0c0), hex(0x8a8478));
        cairo_new_path(cr);
        cairo_rectangle(cr, x0, y + 12, x1 - x0, 6);
        setColor(cr, {0, 0, 0}, 0.25);
        cairo_fill(cr);
    }
    // Closes the 15 pixel riser between the two coping levels, 8 pixels wide and centred on the
    // step.
    cairo_rectangle(cr, kWallStepX - 4, kWallTopHigh, 8, kWallTopLow - kWallTopHigh);
    setColor(cr, hex(0x9a9080));
    cairo_fill(cr);
    // a batten with hooks for tools, and a shelf on brackets
    cairo_rectangle(cr, 1012, kToolHookY - 14, kW - 1012, 12);
    fillLinear(cr, 0, kToolHookY - 14, 0, kToolHookY - 2, shade(kWood, 0.2), shade(kWood, -0.3));
    cairo_new_path(cr);
    for (double hx : kToolHookX) {
        cairo_move_to(cr, hx, kToolHookY - 8);
        cairo_line_to(cr, hx, kToolHookY + 2);
        // With y pointing down, going backwards from pi to 0 passes through the bottom, so this
        // adds a U open at the top. It starts exactly where the shank ends and its lowest point is
        // y 269; gardenPlaces() reports 268, inside the 3 pixel stroke.
        cairo_arc_negative(cr, hx + 5, kToolHookY + 2, 5, M_PI, 0);
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0x3a3a3a));
        cairo_stroke(cr);
    }
    shelf(cr, 1052, kWallShelfY, kW - 1052 + 10, kWood);
    // a bracket and a hanging basket at the wall's end
    cairo_move_to(cr, kWallX0 + 4, 120);
    cairo_line_to(cr, 800, 120);
    cairo_move_to(cr, kWallX0 + 4, 150);
    cairo_line_to(cr, 840, 120);
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0x2a2a2a));
    cairo_stroke(cr);
    for (double cx : {776.0, 844.0}) {
        cairo_move_to(cr, 810, 122);
        cairo_line_to(cr, cx, kBasketY);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 770, kBasketY);
    // A cubic whose two inner control points lie 40 below its ends sags by three quarters of that,
    // so the bowl bottoms out 30 pixels down, at y 211.
    cairo_curve_to(cr, 772, kBasketY + 40, 848, kBasketY + 40, 850, kBasketY);
    cairo_close_path(cr);
    fillLinear(cr, 0, kBasketY, 0, kBasketY + 34, hex(0x8a6a3a), hex(0x4a3620));
    cairo_new_path(cr);
    // The rim runs from x 768 to 852. The reported basket span of 772 to 848 stays 4 pixels inside
    // it at both ends.
    cairo_rectangle(cr, 768, kBasketY - 3, 84, 5);
    setColor(cr, hex(0x5a4028));
    cairo_fill(cr);
}

// Paints the house front with the things fixed to it or beside it: roof, window box, door, lantern
// and rain barrel. It has to run before the lawn, which gives the walls and the barrel a clean
// lower edge at kLawnY.
void cottage(Brush& b) {
    cairo_t* cr = b.cr;
    const Rgb plaster = hex(0xe8dcc4);
    cairo_rectangle(cr, 392, 96, 380, kLawnY - 96);
    fillLinear(cr, 392, 0, 772, 0, shade(plaster, 0.05), shade(plaster, -0.2));
    cairo_new_path(cr);
    grain(cr, 392, 96, 380, kLawnY - 96, 0.6, 0.7);
    // the roof's overhang along the top
    cairo_move_to(cr, 372, 100);
    cairo_line_to(cr, 420, 0);
    cairo_line_to(cr, 760, 0);
    cairo_line_to(cr, 800, 100);
    cairo_close_path(cr);
    fillLinear(cr, 0, 0, 0, 100, hex(0x6a3a2a), hex(0x8a4a32));
    cairo_new_path(cr);
    cairo_set_line_width(cr, 1.5);
    for (double y = 12; y < 100; y += 14) {
        setColor(cr, hex(0x4a2618), 0.6);
        // Each course of tiles is wider than the one above, following the roof's slanting sides:
        // the first, at y 12, spans 410 to 770 and the last, at y 96, about 376 to 795.
        cairo_move_to(cr, 410 - (y - 12) * 0.4, y);
        cairo_line_to(cr, 770 + (y - 12) * 0.3, y);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 372, 98, 428, 8);
    setColor(cr, hex(0x3a2418));
    cairo_fill(cr);
    // window over its flower box
    window(cr, 484, 114, 116, kWindowBoxY - 122, hex(0xf4f0e8), b.mood.skyTop, b.mood.skyLow,
           false);
    // At night the panes are tinted as if a room were lit behind them. The tint is inset 6 pixels
    // from the window's outline on each side, so the frame keeps its own colour, and the lamp is
    // centred on the window at x 542.
    if (b.mood.night) {
        cairo_rectangle(cr, 490, 120, 104, kWindowBoxY - 134);
        setColor(cr, hex(0xffc870), 0.75);
        cairo_fill(cr);
        b.lamp(542, 150, 120, hex(0xffb050));
    }
    cairo_rectangle(cr, 472, kWindowBoxY, 136, 30);
    fillLinear(cr, 0, kWindowBoxY, 0, kWindowBoxY + 30, hex(0x6a8aa0), hex(0x3a5068));
    cairo_new_path(cr);
    cairo_rectangle(cr, 470, kWindowBoxY - 2, 140, 5);
    setColor(cr, hex(0x2a3a48));
    cairo_fill(cr);
    // the door and its lantern
    roundedRect(cr, 636, 250, 90, kLawnY - 250, 8);
    fillLinear(cr, 636, 0, 726, 0, hex(0x4a6a4a), hex(0x2a3a2a));
    cairo_new_path(cr);
    cairo_rectangle(cr, 644, 262, 74, 90);
    setColor(cr, {0, 0, 0}, 0.15);
    cairo_fill(cr);
    ellipse(cr, 714, 370, 4, 4);
    setColor(cr, hex(0xd8b040));
    cairo_fill(cr);
    roundedRect(cr, 744, 262, 18, 30, 3);
    setColor(cr, b.mood.night ? hex(0xffe0a0) : hex(0x3a3a3a));
    cairo_fill(cr);
    b.lamp(753, 278, 90, hex(0xffc060));
    // a rain barrel beside the wall
    barrel(cr, 396, kLawnY + 8, 76, kLawnY + 8 - kBarrelY, hex(0x7a5434));
    ellipse(cr, 396, kBarrelY + 3, 36, 7);
    setColor(cr, hex(0x4a3420));
    cairo_fill(cr);
    cairo_move_to(cr, 462, 100);
    cairo_line_to(cr, 462, kBarrelY - 4);
    cairo_set_line_width(cr, 6);
    setColor(cr, hex(0x5a5a5a));
    cairo_stroke(cr);
}

// Draws the bench from the back uprights to the worktop, then what stands on and under it. The
// boards take their randomness from rng, the gardener's things from looks, so changing the clutter
// does not disturb the woodwork.
void pottingBench(Brush& b, Rng& rng, Rng& looks) {
    cairo_t* cr = b.cr;
    softShadow(cr, 865, kBenchFloorY + 2, 115, 14, 0.45);
    for (double x : {778.0, 946.0}) {
        cairo_rectangle(cr, x, kBenchShelfY - 50, 10, kBenchFloorY - kBenchShelfY + 50);
        fillLinear(cr, x, 0, x + 10, 0, shade(kWood, 0.1), shade(kWood, -0.4));
        cairo_new_path(cr);
    }
    for (double x : {786.0, 936.0}) {
        cairo_rectangle(cr, x, kBenchTopY, 12, kBenchFloorY - kBenchTopY);
        fillLinear(cr, x, 0, x + 12, 0, shade(kWood, 0.2), shade(kWood, -0.3));
        cairo_new_path(cr);
    }
    // back boards between shelf and worktop
    planks(cr, 788, kBenchShelfY + 8, 158, kBenchTopY - kBenchShelfY - 8, 26, true,
           shade(kWood, -0.2), rng);
    shelf(cr, 772, kBenchShelfY, 182, kWood);
    cairo_rectangle(cr, 770, kBenchTopY, 190, 14);
    fillLinear(cr, 0, kBenchTopY, 0, kBenchTopY + 14, shade(kWood, 0.35), shade(kWood, -0.35));
    cairo_new_path(cr);
    grain(cr, 770, kBenchTopY, 190, 14, 0.5, 0.5);
    // what the gardener keeps there changes from day to day
    clutter(cr, 860, kBenchShelfY, 86, 0.7, looks);
    // Both piles keep to the right: from x 860 on the shelf and 884 on the worktop. The left parts
    // of the two resting lines stay free for items.
    clutter(cr, 884, kBenchTopY, 70, 0.75, looks);
    for (int i = 0; i < 3; ++i) {
        const double x = 800 + i * 44 + looks.range(-6, 6);
        pottedPlant(cr, x, kBenchFloorY - 2, 44 + looks.range(-6, 8), hex(0xb8643a),
                    b.leaf(hex(0x4a8a3a)), b.mood.lightX, looks);
    }
    // an empty pot at the front, before whatever lies under the worktop
    cairo_move_to(cr, 904, kBenchFloorY + 4);
    cairo_line_to(cr, 930, kBenchFloorY + 4);
    cairo_line_to(cr, 935, kBenchFloorY - 20);
    cairo_line_to(cr, 899, kBenchFloorY - 20);
    cairo_close_path(cr);
    fillLinear(cr, 899, 0, 935, 0, hex(0xd07a4a), hex(0x8a4426));
    // coverFill rather than a plain fill, because the pot must also enter the cover mask: it
    // overlaps the right end of the zone under the bench, and an item lying there has to disappear
    // behind it.
    b.coverFill();
}

// Paints the brick front and its stone edge first and the plants after them, as the foliage
// reaches a little over the edge. Foliage comes from rng and stays put; the blossoms come from
// looks and turn pink when the mood is in blossom.
void raisedBed(Brush& b, Rng& rng, Rng& looks) {
    cairo_t* cr = b.cr;
    cairo_rectangle(cr, 548, kBedEdgeY, 232, 54);
    fillLinear(cr, 0, kBedEdgeY, 0, kBedEdgeY + 54, hex(0x9a5a3e), hex(0x5a3020));
    cairo_new_path(cr);
    bricks(cr, 548, kBedEdgeY + 8, 232, 46, 38, 15, hex(0x985238), hex(0x8a7a68), rng);
    cairo_rectangle(cr, 544, kBedEdgeY, 240, 9);
    fillLinear(cr, 0, kBedEdgeY, 0, kBedEdgeY + 9, hex(0xc8c0b0), hex(0x7a746a));
    cairo_new_path(cr);
    // the bed's plants rise behind its edge
    for (int i = 0; i < 6; ++i) {
        foliage(cr, 570 + i * 38, kBedEdgeY - 20, 26, 22, b.leaf(hex(0x4a8a32)), b.mood.lightX,
                rng);
    }
    for (int i = 0; i < 10; ++i) {
        flower(cr, looks.range(560, 770), looks.range(kBedEdgeY - 40, kBedEdgeY - 10),
               looks.range(4, 7), b.mood.blossom ? hex(0xf4a0c0) : hex(0xe84a4a));
    }
    // a trailing leaf spills over the edge
    cairo_move_to(cr, 600, kBedEdgeY - 6);
    // The leaf starts 6 pixels above the edge and hangs 26 below it, so it crosses the line where
    // items rest and hides a little of whatever lies near x 600 to 625.
    cairo_curve_to(cr, 612, kBedEdgeY + 2, 622, kBedEdgeY + 14, 616, kBedEdgeY + 26);
    cairo_curve_to(cr, 630, kBedEdgeY + 12, 624, kBedEdgeY - 4, 600, kBedEdgeY - 6);
    setColor(cr, b.leaf(hex(0x3f7a2e)));
    b.coverFill();
}

} // namespace

// Lists where items may rest, without knowing the level, so the six variants cannot differ. Spans
// mostly end a few pixels inside the drawn object, and depth grows down the picture from 0.7 at
// the window box to 1.0 at the front border. A new spot needs something painted under it in
// paintGarden().
std::vector<Place> gardenPlaces() {
    std::vector<Place> places = {
        surfaceAt(kBranchX[0][0], kBranchX[0][1], kBranchY[0], 0.75, "branch 1"),
        surfaceAt(kBranchX[1][0], kBranchX[1][1], kBranchY[1], 0.75, "branch 2"),
        surfaceAt(kBranchX[2][0], kBranchX[2][1], kBranchY[2], 0.78, "branch 3"),
        surfaceAt(kBranchX[3][0], kBranchX[3][1], kBranchY[3], 0.78, "branch 4"),
        surfaceAt(kWallX0, kWallStepX - 4, kWallTopLow, 0.72, "wall top 1"),
        surfaceAt(kWallStepX + 4, kW, kWallTopHigh, 0.72, "wall top 2"),
        surfaceAt(1056, kW - 4, kWallShelfY, 0.72, "wall shelf"),
        surfaceAt(772, 848, kBasketY, 0.72, "hanging basket"),
        surfaceAt(476, 604, kWindowBoxY, 0.7, "window box"),
        surfaceAt(362, 430, kBarrelY, 0.72, "rain barrel"),
        surfaceAt(776, 950, kBenchShelfY, 0.8, "bench shelf"),
        surfaceAt(774, 956, kBenchTopY, 0.82, "bench top"),
        zoneAt(792, kBenchTopY + 18, 934, kBenchFloorY, 0.82, "under the bench"),
        surfaceAt(548, 780, kBedEdgeY, 0.8, "raised bed edge"),
        surfaceAt(540, 772, 608, 0.86, "path by the bed"),
        surfaceAt(962, kW - 8, 616, 0.86, "lawn by the wall"),
        surfaceAt(8, 330, 643, 0.87, "lawn under the tree"),
        surfaceAt(96, 280, 751, 0.96, "border 1"),
        surfaceAt(290, 430, 774, 0.98, "border 2"),
        surfaceAt(400, 590, 798, 1.0, "border 3"),
        surfaceAt(880, 1190, 770, 0.98, "lawn front"),
    };
    for (int i = 0; i < 4; ++i) {
        static const char* const kNames[4] = {"hook 1", "hook 2", "hook 3", "hook 4"};
        // Shifts from the shank to the curl of the hook: the first one, drawn at (1034, 262), is
        // reported at (1039, 268). Place keeps only the pointer to the name, which is fine for
        // these string literals.
        places.push_back(hookAt(kToolHookX[i] + 5, kToolHookY + 6, 0.72, kNames[i]));
    }
    return places;
}

// Paints strictly from far to near, since later shapes cover earlier ones: sky, hills, wall,
// cottage, lawn, path, then the tree, bench and bed that stand on the lawn, and last the
// foreground. Moving a step changes what hides what.
void paintGarden(SceneCanvas& canvas) {
    Brush brush(canvas, Setting::Outdoor, 0.0);
    cairo_t* cr = brush.cr;
    const Mood& mood = brush.mood;
    Rng rng(11);
    // Two streams of random numbers: rng starts from the same constant at every level and serves
    // the fixed scenery, looks serves what may vary. Keep draws whose number depends on mood or
    // level on looks; on rng they would shift everything drawn later.
    Rng looks = brush.vary(11);
    sky(cr, kW, 480, mood.skyTop, mood.skyLow, mood.sunX, mood.sunY, mood.sun);
    for (int i = 0; i < (mood.clouds ? 9 : 4); ++i) {
        cloud(cr, looks.range(300, 900), looks.range(20, 200), looks.range(26, 46),
              mood.clouds ? 0.9 : 0.75, looks);
    }
    hills(cr, kW, 400, 14, kH, brush.leaf(hex(0x7ab85a)), brush.leaf(hex(0x3f7a2e)), rng);
    steppedWall(cr, rng);
    {
        // greenery spilling over the hanging basket's rim and trailing below it, so what
        // rests in the basket sits among leaves rather than against the bare wall
        Rng trail(17);
        const Rgb green = brush.leaf(hex(0x4a8a3a));
        foliage(cr, 770, kBasketY - 2, 12, 9, shade(green, -0.1), mood.lightX, trail);
        foliage(cr, 852, kBasketY - 2, 12, 9, shade(green, -0.15), mood.lightX, trail);
        // The lengths come from the block's own generator, so adding or removing a vine leaves the
        // draws of rng and looks untouched.
        for (double x : {772.0, 786.0, 812.0, 834.0, 850.0}) {
            vine(cr, x, kBasketY + 2, trail.range(46, 80), green, trail);
        }
    }
    cottage(brush);
    // the lawn
    cairo_rectangle(cr, 0, kLawnY, kW, kH - kLawnY);
    // The lawn is opaque and painted over the wall and the cottage, so it trims what reaches below
    // y 470, such as the last 8 pixels of the rain barrel.
    fillLinear(cr, 0, kLawnY, 0, kH, brush.leaf(hex(0x6aa84a)), brush.leaf(hex(0x3f7a2e)));
    cairo_new_path(cr);
    grain(cr, 0, kLawnY, kW, kH - kLawnY, 0.45, 1.2);
    // a stone path from the door to the front
    cairo_move_to(cr, 640, kLawnY);
    cairo_curve_to(cr, 610, 520, 830, 640, 620, kH);
    cairo_line_to(cr, 880, kH);
    cairo_curve_to(cr, 990, 650, 760, 520, 726, kLawnY);
    cairo_close_path(cr);
    setColor(cr, hex(0xb8a888));
    cairo_fill(cr);
    stones(cr, 640, 620, 260, 180, hex(0xc8c0b0), 26, 16, rng);
    oldTree(brush, rng);
    pottingBench(brush, rng, looks);
    raisedBed(brush, rng, looks);
    grass(cr, 0, 560, kW, 240, brush.leaf(hex(0x5a9a3a)), 900, rng);
    // daisies, clover and fallen leaves break up the lawn
    for (int i = 0; i < 80 + 16 * brush.level; ++i) {
        // The count grows with the level, from 80 at level 0 to 160 at level 5.
        const double x = looks.range(0, kW), y = looks.range(560, 760);
        if (looks.next() < 0.5) {
            flower(cr, x, y, looks.range(2.5, 4), hex(0xf6f0f4));
        } else {
            ellipse(cr, x, y, looks.range(3, 6), looks.range(2, 3));
            // The leaf colour serves as a test for the season. The plain green has a red part of
            // about 0.23, so only a tone that leaf() has turned strongly towards red passes 0.5
            // and gives brown fallen leaves instead of clover.
            setColor(cr, brush.leaf(hex(0x3a6a24)).r > 0.5 ? hex(0xb86a2a) : hex(0x2f5a22), 0.8);
            cairo_fill(cr);
        }
    }
    stones(cr, 0, 620, 340, 40, hex(0xa8a090), 8, 9, rng);
    // the flower border along the front
    for (int i = 0; i < 8; ++i) {
        foliage(cr, 40 + i * 70, 770 + rng.range(-10, 10), 44, 26, brush.leaf(hex(0x3f7a32)),
                mood.lightX, rng);
    }
    const Rgb petals[] = {hex(0xe84a6a), hex(0xf4d040), hex(0xf6f0f4), hex(0x9a5ad8),
                          hex(0xf08a3a)};
    for (int i = 0; i < 30 + 6 * brush.level; ++i) {
        flower(cr, looks.range(0, 600), looks.range(720, 795), looks.range(3, 7),
               petals[looks.below(5)]);
    }
    fern(cr, 20, kH, 120, brush.leaf(hex(0x4a8a3a)), rng);
    pottedPlant(cr, 1120, 760, 100, hex(0xb8643a), brush.leaf(hex(0x4a8a3a)), mood.lightX, looks);
    // foreground that stands in front of some resting spots: the same in every variant
    const Rgb blade = brush.leaf(hex(0x4a8a32));
    // Each tuft's foot is on the row of a place in gardenPlaces(): 751 is border 1, 774 border 2,
    // 798 border 3, 616 the lawn by the wall, 643 the lawn under the tree and 770 the lawn front.
    // If one of those rows moves, its tuft must move too.
    coverTuft(brush, 214, 751, 26, 40, blade, 211);
    coverTuft(brush, 296, 774, 20, 44, blade, 212);
    coverTuft(brush, 524, 798, 30, 46, blade, 213);
    coverTuft(brush, 1052, 616, 24, 30, blade, 214);
    coverTuft(brush, 260, 643, 24, 28, blade, 215);
    coverTuft(brush, 930, 770, 26, 40, blade, 216);
    // window-box flowers over the box's front
    for (int i = 0; i < 7; ++i) {
        // Seven leaves step from x 580 to 601 at heights 193, 187 and 181 in turn. They hide only
        // the right end of the window box, leaving the rest of its span open.
        ellipse(cr, 580 + i * 3.5, kWindowBoxY + 2 - (i % 3) * 6, 8, 6);
        setColor(cr, brush.leaf(hex(0x3f7a2e)));
        brush.coverFill();
    }
    // a leaf cluster hangs in front of the lowest limb's tip
    ellipse(cr, 324, kBranchY[3] - 6, 10, 16);
    setColor(cr, brush.leaf(hex(0x3a6a2a)));
    brush.coverFill();
    if (!mood.night) {
        lightShaft(cr, 0, 0, 260, 500, 800, 500, mood.clouds ? 0.04 : 0.12);
    }
    vignette(cr, kW, kH, 0.4);
    // Stays the last call, once nothing more is drawn into the picture or the cover.
    brush.finish();
}

} // namespace art
