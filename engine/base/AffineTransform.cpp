/*
 * Builds, combines and inverts 2D transforms, each returned as a new value.
 */
#include "engine/base/AffineTransform.hpp"

#include <algorithm>

namespace eng {

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

// Order matters: scaling by 2 and then translating by 10 takes x = 3 to 16, while the reverse
// order gives 26.
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    AffineTransform r;
    r.a = a * t.a + b * t.c;
    r.b = a * t.b + b * t.d;
    r.c = c * t.a + d * t.c;
    r.d = c * t.b + d * t.d;
    // This offset is itself transformed by t before t's own offset is added.
    r.tx = tx * t.a + ty * t.c + t.tx;
    r.ty = tx * t.b + ty * t.d + t.ty;
    return r;
}

AffineTransform AffineTransform::invert() const {
    const float det = a * d - b * c;
    // A zero determinant, such as from a scale of 0 on one axis, flattens the plane and has no
    // inverse.
    if (det == 0.0f) {
        return identity();
    }
    const float k = 1.0f / det;
    AffineTransform r;
    r.a = k * d;
    r.b = -k * b;
    r.c = -k * c;
    r.d = k * a;
    r.tx = k * (c * ty - d * tx);
    r.ty = k * (b * tx - a * ty);
    return r;
}

// Transforms all four corners, since a rotation or mirroring can make any of them the extreme one.
// Mirroring x = 1..3 gives -3..-1, still with width 2.
Rect AffineTransform::apply(const Rect& r) const {
    const Point p[4] = {
        apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
        apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace eng
