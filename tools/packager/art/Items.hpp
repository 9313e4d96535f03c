#pragma once
// The item catalogue's drawings. Each draws one object into its natural box of
// (100 * aspect) x 100 units at the origin, y down, using the context's line width for its
// outline, so the looks can scale, tint and shade it as they need.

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

/// The whole catalogue, indexed by kind.
const ItemKind* itemKinds();

} // namespace art
