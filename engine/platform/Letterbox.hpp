#pragma once

#include "engine/base/Geometry.hpp"

namespace eng {

/// Where a frame of fixed size shows inside a window of another size: scaled uniformly to
/// the largest size that fits, centred, with bars on the two sides left over (left and
/// right for a wider window, top and bottom for a taller one). Both sizes are in the same
/// units, so one letterbox maps window points and another window pixels.
///
/// | window against frame | scale                 | bars           |
/// |----------------------|-----------------------|----------------|
/// | same size            | 1                     | none           |
/// | same aspect          | window / frame        | none           |
/// | relatively wider     | window.h / frame.h    | left and right |
/// | relatively taller    | window.w / frame.w    | top and bottom |
///
/// A frame or window without area gives scale 1 and no offset, so nothing is divided by 0.
class Letterbox {
  public:
    Letterbox() = default;
    Letterbox(const Size& frame, const Size& window);

    /// Window units per frame unit.
    float getScale() const { return mScale; }
    /// The frame's area in the window, origin top-left.
    const Rect& getArea() const { return mArea; }
    /// A window position (origin top-left) in frame units (origin top-left); positions in the
    /// bars map outside the frame.
    Point toFrame(const Point& window) const;
    /// Whether a window position lies over the frame (edges included).
    bool showsFrameAt(const Point& window) const { return mArea.containsPoint(window); }

  private:
    float mScale = 1.0f;
    Rect mArea;
};

} // namespace eng
