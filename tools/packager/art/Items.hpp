#pragma once
// The item catalogue's drawings. Each draws one object into its natural box of
// (100 * aspect) x 100 units at the origin, y down, using the context's line width for its
// outline, so the looks can scale, tint and shade it as they need. The box fits the drawing:
// a kind that stands has its base on the box's bottom edge, one that hangs its hanging point
// on the top edge, and what shows is never thinner than 0.4 or wider than 2.5 of its height.

#include "Paint.hpp"

namespace art {

using ItemDrawing = void (*)(cairo_t* cr);

/// How a kind may rest: any combination.
enum ItemRest : unsigned {
    kRestStands = 1, ///< upright with its base on a surface
    kRestLies = 2,   ///< turned to lie flat on a surface or among clutter
    kRestHangs = 4,  ///< from a hook by its top
};

struct ItemKind {
    const char* name;
    double aspect;
    ItemDrawing draw;
    unsigned rests;
};

/// Fills the current path with the colour shaded from top-left light to bottom-right shadow,
/// then outlines it in a dark tone of the same colour; the path is consumed.
void ink(cairo_t* cr, Rgb c);
/// Strokes the current path in the colour at a fraction of the outline width.
void detail(cairo_t* cr, Rgb c, double widthFactor = 0.6);
/// Fills a ring (an annulus centred on (cx, cy)) the way ink fills a path.
void fillRing(cairo_t* cr, double cx, double cy, double outer, double inner, Rgb c);
/// Strokes the current path as a wire or rod: a dark core with a light edge of the colour at
/// widthFactor times the outline, so thin metal reads on any ground; the path is consumed.
void wire(cairo_t* cr, Rgb c, double widthFactor = 1.6);
/// Strokes the current path as a solid bar width units wide in the colour, outlined like ink;
/// the path is consumed.
void rod(cairo_t* cr, Rgb c, double width);
/// Sets the context so that a drawing made in a fromWidth x 100 frame lands in a box of
/// boxWidth x 100 units, centre on centre: scaled by sx, sy in its own frame, then turned by
/// angle (radians, clockwise). Gives a slender thing a pose whose box is fair to touch.
void reframe(cairo_t* cr, double fromWidth, double boxWidth, double angle, double sx, double sy);

// Household objects, tools and instruments (ItemsHome.cpp)
void drawKey(cairo_t* cr);
void drawCup(cairo_t* cr);
void drawUmbrella(cairo_t* cr);
void drawBell(cairo_t* cr);
void drawClock(cairo_t* cr);
void drawLamp(cairo_t* cr);
void drawBook(cairo_t* cr);
void drawCandle(cairo_t* cr);
void drawTeapot(cairo_t* cr);
void drawScissors(cairo_t* cr);
void drawGlasses(cairo_t* cr);
void drawHat(cairo_t* cr);
void drawBoot(cairo_t* cr);
void drawViolin(cairo_t* cr);
void drawCrown(cairo_t* cr);
void drawRing(cairo_t* cr);
void drawDice(cairo_t* cr);
void drawBottle(cairo_t* cr);
void drawHammer(cairo_t* cr);
void drawBrush(cairo_t* cr);
void drawCompass(cairo_t* cr);
void drawSpoon(cairo_t* cr);
void drawKettle(cairo_t* cr);
void drawLantern(cairo_t* cr);
void drawHourglass(cairo_t* cr);
void drawMagnifier(cairo_t* cr);
void drawPencil(cairo_t* cr);
void drawCoin(cairo_t* cr);
void drawTrumpet(cairo_t* cr);
void drawWateringCan(cairo_t* cr);

// Living things, fruit and finds from the shore (ItemsNature.cpp)
void drawShell(cairo_t* cr);
void drawFeather(cairo_t* cr);
void drawApple(cairo_t* cr);
void drawFish(cairo_t* cr);
void drawStar(cairo_t* cr);
void drawAnchor(cairo_t* cr);
void drawLeaf(cairo_t* cr);
void drawMushroom(cairo_t* cr);
void drawButterfly(cairo_t* cr);
void drawBird(cairo_t* cr);
void drawPear(cairo_t* cr);
void drawSnail(cairo_t* cr);
void drawAcorn(cairo_t* cr);
void drawCarrot(cairo_t* cr);
void drawPinecone(cairo_t* cr);
void drawOwl(cairo_t* cr);
void drawLog(cairo_t* cr);
void drawSpider(cairo_t* cr);
void drawMouse(cairo_t* cr);
void drawScorpion(cairo_t* cr);

// Kitchen utensils, pots and food (ItemsKitchen.cpp)
void drawWhisk(cairo_t* cr);
void drawLadle(cairo_t* cr);
void drawJar(cairo_t* cr);
void drawRollingPin(cairo_t* cr);
void drawGrater(cairo_t* cr);
void drawPepperMill(cairo_t* cr);
void drawEgg(cairo_t* cr);
void drawCheese(cairo_t* cr);
void drawBread(cairo_t* cr);
void drawFryingPan(cairo_t* cr);
void drawJug(cairo_t* cr);
void drawBowl(cairo_t* cr);
void drawFork(cairo_t* cr);
void drawMug(cairo_t* cr);

// Fruit, vegetables and baskets (ItemsProduce.cpp)
void drawOnion(cairo_t* cr);
void drawTomato(cairo_t* cr);
void drawLemon(cairo_t* cr);
void drawBanana(cairo_t* cr);
void drawGrapes(cairo_t* cr);
void drawPumpkin(cairo_t* cr);
void drawCherries(cairo_t* cr);
void drawStrawberry(cairo_t* cr);
void drawBasket(cairo_t* cr);
void drawWatermelon(cairo_t* cr);

// The shore and the quay (ItemsHarbour.cpp)
void drawRopeCoil(cairo_t* cr);
void drawBuoy(cairo_t* cr);
void drawLifebuoy(cairo_t* cr);
void drawCrab(cairo_t* cr);
void drawOars(cairo_t* cr);
void drawNetFloat(cairo_t* cr);
void drawStarfish(cairo_t* cr);
void drawBucket(cairo_t* cr);
void drawSpade(cairo_t* cr);
void drawSailboat(cairo_t* cr);
void drawSpyglass(cairo_t* cr);
void drawShipWheel(cairo_t* cr);

// Garden and greenhouse (ItemsGarden.cpp)
void drawTrowel(cairo_t* cr);
void drawRake(cairo_t* cr);
void drawFlowerPot(cairo_t* cr);
void drawSeedPacket(cairo_t* cr);
void drawGlove(cairo_t* cr);
void drawLadybug(cairo_t* cr);
void drawTulip(cairo_t* cr);
void drawBirdhouse(cairo_t* cr);
void drawFrog(cairo_t* cr);
void drawSprayBottle(cairo_t* cr);
void drawBee(cairo_t* cr);
void drawCactus(cairo_t* cr);

// Tools (ItemsTools.cpp)
void drawAxe(cairo_t* cr);
void drawSaw(cairo_t* cr);
void drawWrench(cairo_t* cr);
void drawPliers(cairo_t* cr);
void drawScrewdriver(cairo_t* cr);
void drawNails(cairo_t* cr);
void drawSpiritLevel(cairo_t* cr);
void drawClamp(cairo_t* cr);
void drawTapeMeasure(cairo_t* cr);
void drawPaintCan(cairo_t* cr);
void drawOilCan(cairo_t* cr);
void drawHorseshoe(cairo_t* cr);

// The study and the great hall (ItemsStudy.cpp)
void drawQuill(cairo_t* cr);
void drawInkpot(cairo_t* cr);
void drawScroll(cairo_t* cr);
void drawGlobe(cairo_t* cr);
void drawLetter(cairo_t* cr);
void drawChessKnight(cairo_t* cr);
void drawMap(cairo_t* cr);
void drawShield(cairo_t* cr);
void drawGoblet(cairo_t* cr);
void drawHelmet(cairo_t* cr);

// Winter (ItemsWinter.cpp)
void drawMitten(cairo_t* cr);
void drawSled(cairo_t* cr);
void drawIceSkate(cairo_t* cr);
void drawGingerbread(cairo_t* cr);
void drawCandyCane(cairo_t* cr);
void drawBauble(cairo_t* cr);
void drawBeanie(cairo_t* cr);

// Travel (ItemsTravel.cpp)
void drawCanteen(cairo_t* cr);
void drawSandals(cairo_t* cr);
void drawOilLamp(cairo_t* cr);
void drawBinoculars(cairo_t* cr);
void drawTicket(cairo_t* cr);
void drawSuitcase(cairo_t* cr);
void drawPocketWatch(cairo_t* cr);
void drawWhistle(cairo_t* cr);
void drawNewspaper(cairo_t* cr);
void drawCamera(cairo_t* cr);
void drawToyTrain(cairo_t* cr);

// The bedroom (ItemsBedroom.cpp)
void drawTeddyBear(cairo_t* cr);
void drawSlipper(cairo_t* cr);
void drawComb(cairo_t* cr);
void drawPerfume(cairo_t* cr);
void drawRubberDuck(cairo_t* cr);
void drawBall(cairo_t* cr);
void drawSock(cairo_t* cr);
void drawHandMirror(cairo_t* cr);
void drawRockingHorse(cairo_t* cr);
void drawPictureFrame(cairo_t* cr);

/// The whole catalogue, indexed by kind.
const ItemKind* itemKinds();

} // namespace art
