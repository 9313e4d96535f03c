#pragma once

#include "Classes/utils/prkit/Vector2d.hpp"

#include <ostream>

/// Polygon points in failure messages as "(x, y)"; found through the point type's namespace.
inline void PrintTo(const Vector2d& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}
