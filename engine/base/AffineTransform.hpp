#pragma once

#include "engine/base/Geometry.hpp"

namespace eng {

/// A 2D affine transform:  x' = a·x + c·y + tx,  y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);

    /// This transform followed by `t` (apply this first, then t).
    AffineTransform concat(const AffineTransform& t) const;
    /// The transform that undoes this one (identity when it cannot be inverted).
    AffineTransform invert() const;

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The axis-aligned bounds of the transformed rectangle.
    Rect apply(const Rect& r) const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

} // namespace eng
