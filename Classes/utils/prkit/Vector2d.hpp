#pragma once

/// A point of the polygon code: two 32-bit floats, compared exactly.
struct Vector2d {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2d() = default;
    constexpr Vector2d(float px, float py) : x(px), y(py) {}

    constexpr bool operator==(const Vector2d& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vector2d& o) const { return !(*this == o); }
};
