/*
 * Computes vector length and the bounding box of two rectangles.
 */
#include "engine/base/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

float Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::unionWithRect(const Rect& r) const {
    // Works on corners, then converts back: (0,0,10,10) with (20,5,10,10) gives (0,0,30,15).
    const float minX = std::min(getMinX(), r.getMinX());
    const float minY = std::min(getMinY(), r.getMinY());
    const float maxX = std::max(getMaxX(), r.getMaxX());
    const float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace eng
