#pragma once

#include "engine/base/AffineTransform.hpp"

namespace eng {

/// A 4 × 4 float matrix in GL's column-major order (m[column * 4 + row]), as uniforms take it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    /// The orthographic projection of the box [left, right] × [bottom, top] × [near, far]
    /// onto GL's clip cube.
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ,
                             float farZ);
    /// The 2D affine transform lifted to 3D (z passes through).
    static Mat4 fromAffine(const AffineTransform& t);

    /// this × other: `other` is applied first, then this.
    Mat4 operator*(const Mat4& other) const;
    bool operator==(const Mat4& other) const;

    /// Transforms (x, y, z, w); the four results are written to `out`.
    void transform(float x, float y, float z, float w, float out[4]) const;
};

} // namespace eng
