/*
 * Holds the table of item kinds and draws any of them into a box the caller gives. drawItemClear
 * looks the kind up, lets beginItem map the box onto the kind's natural units and run its drawing
 * function into a separate group, then paints that group in one go. The helpers ink, detail,
 * fillRing, wire and rod turn paths into shaded shapes and lines, and take the context's current
 * line width as the outline to work from. That is why beginItem sets the width before the drawing
 * function runs.
 */
#include "Art.hpp"
#include "Items.hpp"
#include "Locations.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace art {

namespace {

// A row's position is the kind number used by the public functions: key is 0, cup is 1. A row
// inserted in the middle therefore renumbers all kinds after it. Each row gives the name, the
// width / height of the natural box, the drawing function and the ways the item may rest.
const ItemKind kKinds[] = {
    // about the house
    {"key", 2.3, drawKey, kRestLies | kRestHangs},
    {"cup", 1.43, drawCup, kRestStands | kRestHangs},
    {"umbrella", 0.9, drawUmbrella, kRestLies | kRestHangs},
    {"bell", 0.9, drawBell, kRestStands | kRestHangs},
    {"clock", 0.9, drawClock, kRestStands},
    {"lamp", 0.75, drawLamp, kRestStands},
    {"book", 0.8, drawBook, kRestStands | kRestLies},
    {"candle", 0.45, drawCandle, kRestStands},
    {"teapot", 1.45, drawTeapot, kRestStands},
    {"scissors", 0.6, drawScissors, kRestLies | kRestHangs},
    {"glasses", 2.04, drawGlasses, kRestLies},
    {"hat", 1.79, drawHat, kRestStands | kRestHangs},
    {"boot", 0.85, drawBoot, kRestStands},
    {"violin", 0.56, drawViolin, kRestLies},
    {"crown", 1.38, drawCrown, kRestStands},
    {"ring", 0.9, drawRing, kRestLies},
    {"dice", 1.08, drawDice, kRestStands | kRestLies},
    {"bottle", 0.48, drawBottle, kRestStands | kRestLies},
    {"hammer", 0.86, drawHammer, kRestLies},
    {"brush", 0.52, drawBrush, kRestLies},
    {"compass", 0.9, drawCompass, kRestLies | kRestHangs},
    {"spoon", 0.54, drawSpoon, kRestLies},
    {"kettle", 1.15, drawKettle, kRestStands},
    {"lantern", 0.6, drawLantern, kRestStands | kRestHangs},
    {"hourglass", 0.62, drawHourglass, kRestStands},
    {"magnifier", 1.0, drawMagnifier, kRestLies},
    {"pencil", 1.65, drawPencil, kRestLies},
    {"coin", 1.0, drawCoin, kRestLies},
    {"trumpet", 1.7, drawTrumpet, kRestLies | kRestHangs},
    {"watering_can", 1.35, drawWateringCan, kRestStands},
    // living things and finds
    {"shell", 1.1, drawShell, kRestLies},
    {"feather", 0.5, drawFeather, kRestLies},
    {"apple", 1.00, drawApple, kRestStands | kRestLies},
    {"fish", 1.9, drawFish, kRestLies},
    {"star", 1.05, drawStar, kRestLies | kRestHangs},
    {"anchor", 0.9, drawAnchor, kRestLies | kRestHangs},
    {"leaf", 0.75, drawLeaf, kRestLies},
    {"mushroom", 0.95, drawMushroom, kRestStands},
    {"butterfly", 1.3, drawButterfly, kRestLies},
    {"bird", 1.3, drawBird, kRestStands},
    {"pear", 0.75, drawPear, kRestStands | kRestLies},
    {"snail", 1.5, drawSnail, kRestStands},
    {"acorn", 0.75, drawAcorn, kRestLies},
    {"carrot", 0.56, drawCarrot, kRestLies},
    {"pinecone", 0.75, drawPinecone, kRestStands | kRestLies},
    {"owl", 0.8, drawOwl, kRestStands},
    {"log", 1.8, drawLog, kRestLies},
    {"spider", 1.2, drawSpider, kRestHangs | kRestLies},
    {"mouse", 1.5, drawMouse, kRestStands},
    {"scorpion", 1.4, drawScorpion, kRestLies},
    // kitchen
    {"whisk", 0.52, drawWhisk, kRestLies | kRestHangs},
    {"ladle", 0.5, drawLadle, kRestLies | kRestHangs},
    {"jar", 0.8, drawJar, kRestStands},
    {"rolling_pin", 1.62, drawRollingPin, kRestLies},
    {"grater", 0.75, drawGrater, kRestStands | kRestHangs},
    {"pepper_mill", 0.52, drawPepperMill, kRestStands},
    {"egg", 0.78, drawEgg, kRestStands | kRestLies},
    {"cheese", 1.4, drawCheese, kRestStands | kRestLies},
    {"bread", 2.19, drawBread, kRestStands | kRestLies},
    {"frying_pan", 2.2, drawFryingPan, kRestLies},
    {"jug", 1.0, drawJug, kRestStands},
    {"bowl", 1.6, drawBowl, kRestStands},
    {"fork", 0.58, drawFork, kRestLies},
    {"mug", 1.27, drawMug, kRestStands | kRestHangs},
    // produce
    {"onion", 0.9, drawOnion, kRestStands | kRestLies},
    {"tomato", 1.1, drawTomato, kRestStands | kRestLies},
    {"lemon", 1.32, drawLemon, kRestLies},
    {"banana", 1.5, drawBanana, kRestLies},
    {"grapes", 0.8, drawGrapes, kRestLies | kRestHangs},
    {"pumpkin", 1.25, drawPumpkin, kRestStands},
    {"cherries", 0.9, drawCherries, kRestLies | kRestHangs},
    {"strawberry", 0.85, drawStrawberry, kRestStands | kRestLies},
    {"basket", 1.39, drawBasket, kRestStands | kRestHangs},
    {"watermelon", 1.8, drawWatermelon, kRestLies},
    // shore and quay
    {"rope_coil", 1.65, drawRopeCoil, kRestStands | kRestLies | kRestHangs},
    {"buoy", 0.8, drawBuoy, kRestStands | kRestHangs | kRestLies},
    {"lifebuoy", 1.0, drawLifebuoy, kRestHangs | kRestLies},
    {"crab", 1.5, drawCrab, kRestStands | kRestLies},
    {"oars", 1.0, drawOars, kRestLies},
    {"net_float", 0.9, drawNetFloat, kRestHangs | kRestLies},
    {"starfish", 1.05, drawStarfish, kRestLies},
    {"bucket", 0.95, drawBucket, kRestStands | kRestHangs},
    {"spade", 0.6, drawSpade, kRestStands | kRestLies},
    {"sailboat", 1.1, drawSailboat, kRestStands | kRestLies},
    {"spyglass", 1.72, drawSpyglass, kRestLies},
    {"ship_wheel", 1.0, drawShipWheel, kRestHangs | kRestLies},
    // garden and greenhouse
    {"trowel", 0.5, drawTrowel, kRestLies | kRestHangs},
    {"rake", 1.2, drawRake, kRestLies | kRestHangs},
    {"flower_pot", 0.9, drawFlowerPot, kRestStands},
    {"seed_packet", 0.7, drawSeedPacket, kRestStands | kRestLies},
    {"glove", 0.9, drawGlove, kRestLies | kRestHangs},
    {"ladybug", 1.1, drawLadybug, kRestLies},
    {"tulip", 0.55, drawTulip, kRestLies},
    {"birdhouse", 0.83, drawBirdhouse, kRestStands | kRestHangs},
    {"frog", 1.3, drawFrog, kRestStands},
    {"spray_bottle", 0.6, drawSprayBottle, kRestStands},
    {"bee", 1.2, drawBee, kRestLies},
    {"cactus", 0.8, drawCactus, kRestStands},
    // tools
    {"axe", 0.72, drawAxe, kRestLies | kRestHangs},
    {"saw", 2.0, drawSaw, kRestLies},
    {"wrench", 1.0, drawWrench, kRestLies | kRestHangs},
    {"pliers", 0.75, drawPliers, kRestLies | kRestHangs},
    {"screwdriver", 0.62, drawScrewdriver, kRestLies},
    {"nails", 1.0, drawNails, kRestLies},
    {"spirit_level", 1.85, drawSpiritLevel, kRestLies | kRestHangs},
    {"clamp", 0.9, drawClamp, kRestLies},
    {"tape_measure", 1.22, drawTapeMeasure, kRestStands | kRestLies},
    {"paint_can", 0.95, drawPaintCan, kRestStands},
    {"oil_can", 1.1, drawOilCan, kRestStands},
    {"horseshoe", 0.97, drawHorseshoe, kRestHangs | kRestLies},
    // study and great hall
    {"quill", 0.56, drawQuill, kRestLies},
    {"inkpot", 1.0, drawInkpot, kRestStands},
    {"scroll", 0.9, drawScroll, kRestLies},
    {"globe", 0.8, drawGlobe, kRestStands},
    {"letter", 1.4, drawLetter, kRestLies},
    {"chess_knight", 0.7, drawChessKnight, kRestStands},
    {"map", 1.3, drawMap, kRestLies},
    {"shield", 0.89, drawShield, kRestHangs | kRestLies},
    {"goblet", 0.6, drawGoblet, kRestStands},
    {"helmet", 0.9, drawHelmet, kRestStands},
    // winter
    {"mitten", 0.75, drawMitten, kRestLies | kRestHangs},
    {"sled", 2.19, drawSled, kRestStands | kRestLies},
    {"ice_skate", 1.30, drawIceSkate, kRestStands | kRestHangs},
    {"gingerbread", 0.85, drawGingerbread, kRestLies},
    {"candy_cane", 0.60, drawCandyCane, kRestHangs | kRestLies},
    {"bauble", 0.85, drawBauble, kRestHangs},
    {"beanie", 1.2, drawBeanie, kRestStands | kRestLies | kRestHangs},
    // travel
    {"canteen", 0.85, drawCanteen, kRestHangs | kRestLies | kRestStands},
    {"sandals", 0.88, drawSandals, kRestLies},
    {"oil_lamp", 1.5, drawOilLamp, kRestStands},
    {"binoculars", 1.2, drawBinoculars, kRestLies | kRestHangs},
    {"ticket", 1.8, drawTicket, kRestLies},
    {"suitcase", 1.3, drawSuitcase, kRestStands},
    {"pocket_watch", 0.8, drawPocketWatch, kRestHangs | kRestLies},
    {"whistle", 1.45, drawWhistle, kRestLies},
    {"newspaper", 1.1, drawNewspaper, kRestLies},
    {"camera", 1.4, drawCamera, kRestStands | kRestLies},
    {"toy_train", 1.68, drawToyTrain, kRestStands},
    // bedroom
    {"teddy_bear", 0.85, drawTeddyBear, kRestStands},
    {"slipper", 1.9, drawSlipper, kRestStands | kRestLies},
    {"comb", 2.2, drawComb, kRestLies},
    {"perfume", 0.75, drawPerfume, kRestStands},
    {"rubber_duck", 1.15, drawRubberDuck, kRestStands},
    {"ball", 1.0, drawBall, kRestStands | kRestLies},
    {"sock", 0.8, drawSock, kRestLies | kRestHangs},
    {"hand_mirror", 0.6, drawHandMirror, kRestLies | kRestHangs},
    {"rocking_horse", 1.3, drawRockingHorse, kRestStands},
    {"picture_frame", 0.85, drawPictureFrame, kRestStands | kRestHangs},
};

// Counted from the table, so a new row needs no other change here.
constexpr int kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);
static_assert(kKindCount >= 40, "the catalogue needs at least 40 kinds");
// Separate from the check above, so that it still holds if kItemsPerLocation grows beyond 40.
static_assert(kKindCount >= kItemsPerLocation, "a location needs that many distinct kinds");

// The one way from a kind number to its row. The range is the caller's duty: the assert is there
// only in builds without NDEBUG.
const ItemKind& kindAt(int kind) {
    assert(kind >= 0 && kind < kKindCount &&
           "item kind out of range: use 0 to itemKindCount() - 1");
    return kKinds[kind];
}

// Runs the drawing with the box mapped onto its natural (100 * aspect) x 100 units.
void beginItem(cairo_t* cr, const ItemKind& kind, double x, double y, double w, double h,
               double outline) {
    // This save and the group pushed below are left open; drawItemClear closes them in reverse
    // order.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A teapot (aspect 1.45) is drawn 145 x 100 units large; in a box of 58 x 40 both factors are
    // 0.4. A box of another aspect gives unequal factors and stretches the item.
    cairo_scale(cr, w / (100 * kind.aspect), h / 100);
    // The width is in natural units and scales with the box: 3.4 units at a factor of 0.4 come out
    // 1.36 pixels wide.
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The drawing goes to a transparent layer of its own. Pushing the group also saves the state,
    // so a transform or line width the drawing function leaves changed is gone once the group is
    // popped.
    cairo_push_group(cr);
    kind.draw(cr);
}

} // namespace

// Gives the static table itself, valid for the whole run; the pointer carries no length, so
// readers need itemKindCount as the bound.
const ItemKind* itemKinds() {
    return kKinds;
}

// Fills the current path with a gradient, outlines it in the context's line width and uses the
// path up. The colours run between opposite corners of the path's bounding box, so the shading
// fits a shape of any size.
void ink(cairo_t* cr, Rgb c) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Rgb hi = shade(c, 0.4), lo = shade(c, -0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    // The plain colour sits at 0.45, slightly nearer to the start than to the end of the gradient.
    cairo_pattern_add_color_stop_rgb(p, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    // Fill_preserve keeps the path for the stroke. The fill comes first because the outline is
    // centred on the edge, and its inner half has to lie over the fill.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so dropping this one early is fine.
    cairo_pattern_destroy(p);
    setColor(cr, shade(c, -0.72));
    cairo_stroke(cr);
}

void detail(cairo_t* cr, Rgb c, double widthFactor) {
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * widthFactor);
    setColor(cr, c);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws a ring with an open hole by inking two circles as one path. A path already begun in the
// context is inked along with it.
void fillRing(cairo_t* cr, double cx, double cy, double outer, double inner, Rgb c) {
    cairo_save(cr);
    // Both arcs run the same way, so the default winding rule would fill the hole; with even-odd,
    // a point inside both circles counts twice and stays empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
    // Starts the inner circle afresh; otherwise a straight line would join it to the end of the
    // outer one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
    // The stroke in ink follows both circles, so the hole gets an outline too.
    ink(cr, c);
    cairo_restore(cr);
}

// Draws a thin line with dark edges by stroking the same path twice, the second time narrower.
// With an outline of 3.4 and a factor of 2, the lower stroke is 6.8 wide and the upper 3.06, which
// leaves 1.87 showing on each side.
void wire(cairo_t* cr, Rgb c, double widthFactor) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * widthFactor);
    setColor(cr, shade(c, -0.6));
    cairo_stroke_preserve(cr);
    // Reads the width already multiplied above, so the core stays at 0.45 of the whole line
    // whatever the factor.
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 0.45);
    setColor(cr, c);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws a thick bar along the current path in three strokes, from widest to narrowest. Unlike in
// wire, width is an absolute size in the current units and the outline is added outside it: width
// 10 with an outline of 3.4 gives strokes of 16.8, 10 and 3.
void rod(cairo_t* cr, Rgb c, double width) {
    cairo_save(cr);
    // Read before the next line changes the width it comes from.
    const double outline = cairo_get_line_width(cr);
    cairo_set_line_width(cr, width + outline * 2);
    setColor(cr, shade(c, -0.72));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setColor(cr, c);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width * 0.3);
    setColor(cr, shade(c, 0.35), 0.6);
    // The last stroke does not preserve the path, so nothing is left for the caller's next shape.
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Lets a drawing made for a box fromWidth x 100 be used, turned and scaled, in a box boxWidth x
// 100. It changes the transform without saving it, so the change lasts until the caller's state is
// restored.
void reframe(cairo_t* cr, double fromWidth, double boxWidth, double angle, double sx, double sy) {
    cairo_translate(cr, boxWidth / 2, 50);
    cairo_rotate(cr, angle);
    cairo_scale(cr, sx, sy);
    // Cairo applies the transform added last to the points first, so the steps work from the
    // bottom up: centre on the origin, scale, rotate, move to the new centre. From width 60 to
    // 140, unturned and unscaled, x = 30 goes to 0 and then to 70.
    cairo_translate(cr, -fromWidth / 2, -50);
}

int itemKindCount() {
    return kKindCount;
}

const char* itemKindName(int kind) {
    return kindAt(kind).name;
}

double itemAspect(int kind) {
    return kindAt(kind).aspect;
}

unsigned itemRests(int kind) {
    return kindAt(kind).rests;
}

// Expects a box of nonzero width and height, since a zero scale puts a Cairo context into an error
// state. The caller's transform, source and line width are as before when it returns.
void drawItemClear(cairo_t* cr, int kind, double x, double y, double w, double h) {
    beginItem(cr, kindAt(kind), x, y, w, h, 3.4);
    // Ends the group begun in beginItem and makes the finished picture the source.
    cairo_pop_group_to_source(cr);
    // Paints the layer at once; where the drawing left it transparent, the ground stays as it was.
    cairo_paint(cr);
    // Matches the save in beginItem, and must come after the group is popped because saves and
    // groups nest.
    cairo_restore(cr);
}

} // namespace art
