#pragma once
// Indoor scenery pieces: wall and floor textures, windows, shelves and what stands on them,
// furniture and fabrics. Light comes from the side named by lightX (-1 left, +1 right).

#include "Paint.hpp"

namespace art {

/// Wooden boards filling the rectangle, horizontal (floors) or vertical (walls).
void planks(cairo_t* cr, double x, double y, double w, double h, double board, bool vertical,
            Rgb wood, Rng& rng);
/// Square tiles with grout, alternating between two colours.
void tiles(cairo_t* cr, double x, double y, double w, double h, double side, Rgb a, Rgb b,
           Rng& rng);
/// Staggered bricks or stone blocks with mortar.
void bricks(cairo_t* cr, double x, double y, double w, double h, double bw, double bh, Rgb base,
            Rgb mortar, Rng& rng);
/// Wallpaper with vertical stripes and a faint motif.
void wallpaper(cairo_t* cr, double x, double y, double w, double h, Rgb base, Rgb stripe);
/// A window with frame, cross bars and a daylight view (sky to horizon colour).
void window(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rgb skyTop, Rgb skyLow,
            bool arched);
/// A wall shelf board at height y from x to x + w with its shadow on the wall.
void shelf(cairo_t* cr, double x, double y, double w, Rgb wood);
/// Book spines standing on a line at baseY from x to x + w.
void books(cairo_t* cr, double x, double baseY, double w, double maxHeight, Rng& rng);
/// A glass jar or bottle standing at (x, baseY).
void jar(cairo_t* cr, double x, double baseY, double w, double h, Rgb glass, Rgb content);
void bottle(cairo_t* cr, double x, double baseY, double w, double h, Rgb glass);
/// A clay pot with a leafy plant, standing at (x, baseY).
void pottedPlant(cairo_t* cr, double x, double baseY, double size, Rgb pot, Rgb leaves,
                 double lightX, Rng& rng);
/// A wooden crate (front face and top), lower-left corner at (x, baseY).
void crate(cairo_t* cr, double x, double baseY, double w, double h, Rgb wood, double lightX);
/// A barrel with hoops standing at (x, baseY) centred.
void barrel(cairo_t* cr, double x, double baseY, double w, double h, Rgb wood);
/// A table: top surface at topY with legs down to floorY.
void table(cairo_t* cr, double x, double topY, double w, double floorY, Rgb wood, Rng& rng);
/// A cupboard or chest of drawers, lower-left corner at (x, baseY).
void cabinet(cairo_t* cr, double x, double baseY, double w, double h, Rgb wood, int drawers,
             Rng& rng);
/// An oval rug with a border pattern.
void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb field, Rgb border);
/// A hanging drape with folds.
void curtain(cairo_t* cr, double x, double y, double w, double h, Rgb cloth);
/// A framed little landscape painting.
void painting(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rng& rng);
/// Small odds and ends (vases, jugs, boxes, balls, bowls, baskets, stacked plates) standing
/// side by side on a surface at baseY from x to x + w; scale 1 makes them about 40 pixels
/// high. This is the clutter that hidden items blend into.
void clutter(cairo_t* cr, double x, double baseY, double w, double scale, Rng& rng);
/// A lit candle at (x, baseY) with its warm glow.
void candleLight(cairo_t* cr, double x, double baseY, double h);
/// A hanging lamp shade at (x, y) with a cord from the ceiling.
void hangingLamp(cairo_t* cr, double x, double y, double size, Rgb shadeColour);

} // namespace art
