#pragma once
// Measures of a finished picture that tell how well an item hides: the brightness gradient
// of the ground around it and how far its colours stand out from that ground.

#include "ItemLayout.hpp"

#include <cairo.h>
#include <vector>

namespace pkg {

/// Width of the ring of surroundings an item is measured against: 10 points, in pixels.
constexpr int kRingWidth = 13;

/// A picture's pixels as floats, with the magnitude of its brightness gradient (0..255 scale).
class MeasuredPicture {
  public:
    /// Copies the surface's pixels (ARGB32, opaque where measured); the gradient is taken
    /// over the light's brightness, as the check reads it.
    explicit MeasuredPicture(cairo_surface_t* surface, double brightness = 1);
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    /// Mean gradient and mean colour (0..255) of the ring around box (picture rows, y down:
    /// left, top, width, height), leaving out pixels inside any of the excluded rectangles.
    struct Ring {
        double gradient = 0;
        double r = 0, g = 0, b = 0;
        int pixels = 0;
    };
    Ring ring(int left, int top, int width, int height, const std::vector<ItemBox>& excluded) const;
    /// The colour (0..255) at a pixel.
    void colour(int x, int y, double& r, double& g, double& b) const;

  private:
    int mWidth;
    int mHeight;
    std::vector<float> mRgb;
    std::vector<float> mGradient;
};

} // namespace pkg
