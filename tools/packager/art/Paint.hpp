#pragma once
// Drawing primitives the scenes and the item catalogue share: colours, a seeded random source,
// gradients, a cached noise texture, soft shadows and light.

#include <cairo.h>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace art {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

/// 0xRRGGBB as a colour.
Rgb hex(std::uint32_t value);
/// a at t = 0, b at t = 1.
Rgb mix(Rgb a, Rgb b, double t);
/// Towards white for amount > 0, towards black for amount < 0 (|amount| up to 1).
Rgb shade(Rgb c, double amount);
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

/// A small deterministic random source; each scene seeds its own.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : mState(seed * 2654435761u + 1u) {}
    /// Uniform in [0, 1).
    double next();
    /// Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
    /// Uniform integer in [0, n).
    int below(int n) { return static_cast<int>(next() * n); }

  private:
    std::uint32_t mState;
};

/// Path of a rectangle with rounded corners.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Path of an ellipse centred on (cx, cy).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

/// Fills the rectangle with a top-to-bottom gradient through the stops (offset, colour).
void fillVertical(cairo_t* cr, double x, double y, double w, double h,
                  std::initializer_list<std::pair<double, Rgb>> stops);
/// Fills the current path with a linear gradient from (x0, y0) to (x1, y1); keeps the path.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to);

/// Soft elliptic shadow fading outwards, for objects standing on a surface.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
/// A glow of light: colour fading from the centre to nothing at radius.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
/// Darkens the picture's edges so the eye rests on its middle.
void vignette(cairo_t* cr, double width, double height, double strength);
/// A diagonal shaft of light from (x, y) spreading downwards.
void lightShaft(cairo_t* cr, double x, double y, double topWidth, double bottomWidth, double length,
                double slant, double alpha);

/// Overlays the cached noise texture on the rectangle: strength 0..1, scale > 1 makes the
/// grain coarser. Adds texture without changing the mean colour much.
void grain(cairo_t* cr, double x, double y, double w, double h, double strength,
           double scale = 1.0);
/// Same as grain, limited to the current path (which it consumes).
void grainPath(cairo_t* cr, double strength, double scale = 1.0);

} // namespace art
