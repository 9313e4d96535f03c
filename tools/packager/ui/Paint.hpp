#pragma once
// Drawing helpers every interface picture shares: the palette, rounded shapes, soft shadows,
// the glossy button body and fitted captions. Cairo coordinates (y down) throughout; every
// helper restores the context's state.

#include <cairo.h>
#include <cstdint>
#include <string>

namespace ui {

/// A colour with components in 0..1.
struct Rgb {
    double r, g, b;
};

/// Colour scaled towards black (factor < 1) or white (factor > 1, 2 = white).
Rgb shade(Rgb colour, double factor);
/// Linear blend: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);
void setColour(cairo_t* cr, Rgb colour, double alpha = 1.0);
void addStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha = 1.0);

/// The game's palette: warm wood and cream with jewel-coloured buttons.
namespace palette {
constexpr Rgb kGreen{0.36, 0.74, 0.20};
constexpr Rgb kBlue{0.18, 0.52, 0.86};
constexpr Rgb kOrange{0.96, 0.58, 0.12};
constexpr Rgb kPurple{0.55, 0.33, 0.78};
constexpr Rgb kRed{0.86, 0.22, 0.20};
constexpr Rgb kGold{0.98, 0.80, 0.30};
constexpr Rgb kCream{0.99, 0.95, 0.84};
constexpr Rgb kWood{0.47, 0.27, 0.13};
constexpr Rgb kDarkWood{0.25, 0.13, 0.06};
constexpr Rgb kGrey{0.58, 0.58, 0.60};
} // namespace palette

/// The three looks of a tile strip: normal, selected (pressed), disabled.
enum class Look { Normal, Pressed, Disabled };

/// Adds a rounded rectangle path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
/// Adds a star path with the given number of points, first point straight up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

/// A soft shadow under a rounded rectangle, faded over `spread` pixels, moved down by `drop`.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double drop, double alpha);

/// A glossy rounded body of the given colour: dark rim, vertical gradient, top highlight and
/// a light lower lip. Pressed is darker with a dimmer gloss; disabled is desaturated.
void glossyBody(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour,
                Look look);

/// Effective body colour for a look (disabled turns grey).
Rgb lookColour(Rgb colour, Look look);

/// The font size at which text is as large as fits maxWidth x maxHeight (ink width, cap
/// height).
double fittedFontSize(cairo_font_face_t* font, const std::string& text, double maxWidth,
                      double maxHeight);

/// Draws text centred on (cx, cy) at `size`: a drop shadow, a dark outline of `outline`
/// colour and a fill of `fill` colour.
void caption(cairo_t* cr, cairo_font_face_t* font, const std::string& text, double cx, double cy,
             double size, Rgb fill, Rgb outline);

/// Small deterministic generator for textures (no global state, same sequence every run).
class Random {
  public:
    explicit Random(uint32_t seed) : mState(seed ? seed : 1u) {}
    /// Next value in [0, 1).
    double next();
    /// Next value in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    uint32_t mState;
};

} // namespace ui
