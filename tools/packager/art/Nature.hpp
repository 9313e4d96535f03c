#pragma once
// Outdoor scenery pieces: skies, clouds, hills, trees, foliage, grass, flowers, stones and
// water. Light comes from the side named by lightX (-1 left, +1 right).

#include "Paint.hpp"

namespace art {

/// Sky gradient over the rectangle, with a sun glow at (sunX, sunY).
void sky(cairo_t* cr, double w, double h, Rgb top, Rgb horizon, double sunX, double sunY, Rgb sun);
/// A soft cloud of overlapping puffs centred on (cx, cy).
void cloud(cairo_t* cr, double cx, double cy, double size, double alpha, Rng& rng);
/// A rolling ridge from x = 0 to width with its crest around baseY, filled down to bottom.
void hills(cairo_t* cr, double width, double baseY, double amplitude, double bottom, Rgb top,
           Rgb low, Rng& rng);
/// A clump of leaves: many shaded discs inside the ellipse, lit from lightX.
void foliage(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, double lightX,
             Rng& rng);
/// A leafy tree standing at (x, groundY).
void tree(cairo_t* cr, double x, double groundY, double height, Rgb leaves, double lightX,
          Rng& rng);
/// A conifer standing at (x, groundY), white-topped when snowy.
void pine(cairo_t* cr, double x, double groundY, double height, Rgb needles, bool snowy, Rng& rng);
/// A tree trunk from (x, top) to (x + w, bottom) with furrowed bark, lit from lightX.
void trunk(cairo_t* cr, double x, double top, double w, double bottom, Rgb bark, double lightX,
           Rng& rng);
/// A fern: arching fronds with leaflets rising from (x, baseY).
void fern(cairo_t* cr, double x, double baseY, double size, Rgb green, Rng& rng);
/// A trailing strand hanging from (x, y), about length long, with leaves along it.
void vine(cairo_t* cr, double x, double y, double length, Rgb green, Rng& rng);
/// Blades of grass scattered over the rectangle.
void grass(cairo_t* cr, double x, double y, double w, double h, Rgb base, int count, Rng& rng);
/// A small five-petal flower.
void flower(cairo_t* cr, double x, double y, double r, Rgb petal);
/// Rounded pebbles scattered over the rectangle.
void stones(cairo_t* cr, double x, double y, double w, double h, Rgb base, int count, double size,
            Rng& rng);
/// Horizontal wave strokes over a water rectangle.
void waves(cairo_t* cr, double x, double y, double w, double h, Rgb light, int count, Rng& rng);

} // namespace art
