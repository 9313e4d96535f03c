#pragma once

#include "engine/base/Geometry.hpp"

#include <optional>
#include <string>

namespace eng {

/// Geometry written as text, as sprite-sheet descriptions store it: a point or size is
/// "{a,b}" and a rectangle "{{x,y},{w,h}}". Spaces may surround every part; numbers are
/// decimal, optionally signed, with a fraction or exponent, and within float range. Anything
/// else, trailing text included, gives nullopt.

/// "{x,y}" as a point.
std::optional<Point> pointFromString(const std::string& text);
/// "{w,h}" as a size.
std::optional<Size> sizeFromString(const std::string& text);
/// "{{x,y},{w,h}}" as a rectangle.
std::optional<Rect> rectFromString(const std::string& text);

} // namespace eng
