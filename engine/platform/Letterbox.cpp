/*
 * Fits a frame into a window by the smaller axis ratio and centres it; `toFrame` undoes the
 * offset, then the scale.
 */
#include "engine/platform/Letterbox.hpp"

#include <algorithm>

namespace eng {

Letterbox::Letterbox(const Size& frame, const Size& window) : mArea(Point(), window) {
    if (frame.width <= 0.0f || frame.height <= 0.0f || window.width <= 0.0f ||
        window.height <= 0.0f) {
        return;
    }
    // A 100 × 100 frame in a 300 × 200 window gets scale 2 and starts at x = 50.
    mScale = std::min(window.width / frame.width, window.height / frame.height);
    const Size shown = frame * mScale;
    mArea =
        Rect(Point((window.width - shown.width) / 2, (window.height - shown.height) / 2), shown);
}

Point Letterbox::toFrame(const Point& window) const {
    return (window - mArea.origin) / mScale;
}

} // namespace eng
