/*
 * Builds and combines 4 × 4 matrices whose translation sits in elements 12 to 14. The builders
 * write only the elements they need and leave the rest as the identity a new Mat4 starts with.
 * Products and point transforms read that same column-major layout.
 */
#include "engine/render/Mat4.hpp"

namespace eng {

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Mat4 r;
    // With left 0 and right 800, m[0] is 0.0025 and m[12] is -1, so x = 800 lands on 2 - 1 = 1.
    // The two bounds of an axis must differ, as their difference is the divisor.
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -2.0f / (farZ - nearZ);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

Mat4 Mat4::fromAffine(const AffineTransform& t) {
    Mat4 r;
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

Mat4 Mat4::operator*(const Mat4& other) const {
    Mat4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += m[k * 4 + row] * other.m[column * 4 + k];
            }
            r.m[column * 4 + row] = sum;
        }
    }
    return r;
}

bool Mat4::operator==(const Mat4& other) const {
    for (int i = 0; i < 16; ++i) {
        if (m[i] != other.m[i]) {
            return false;
        }
    }
    return true;
}

void Mat4::transform(float x, float y, float z, float w, float out[4]) const {
    for (int row = 0; row < 4; ++row) {
        out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row] * w;
    }
}

} // namespace eng
