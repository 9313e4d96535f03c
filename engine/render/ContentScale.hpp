#pragma once

namespace eng {

/// The engine's content scale factor, pixels per point. The director sets it from the
/// surface; textures read it to give their size in points.
class ContentScale {
  public:
    /// Pixels per point, 1 until set.
    static float get();
    /// Sets the factor; it must be positive.
    static void set(float pixelsPerPoint);
};

} // namespace eng
