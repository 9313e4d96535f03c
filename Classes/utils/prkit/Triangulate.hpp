#pragma once

#include "Classes/utils/prkit/Vector2d.hpp"

#include <vector>

/// Ear clipping of a simple polygon, in 32-bit float arithmetic.
///
/// Outlines may wind either way; both are walked counter-clockwise (y up), so every triangle
/// produced is counter-clockwise. A simple outline of n points gives n − 2 triangles, in the
/// order the ears were cut. The order is part of the contract: drawing and tests rely on it.
class Triangulate {
  public:
    /// A corner whose doubled area is below this is not convex enough to be an ear.
    static constexpr float kEpsilon = 1e-10f;

    /// Signed area: positive for a counter-clockwise outline, 0 for an empty one.
    static float Area(const std::vector<Vector2d>& contour);
    /// Whether P lies in triangle ABC (counter-clockwise), edges included.
    static bool InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px,
                               float Py);
    /// Whether the corner at positions u, v, w of the remaining polygon (the first `n` indexes
    /// of `V` into `contour`) is an ear: convex enough, and no other remaining point inside.
    static bool Snip(const std::vector<Vector2d>& contour, int u, int v, int w, int n,
                     const int* V);
    /// Appends the triangles of `contour` to `result`, three points each. False for fewer
    /// than three points (nothing appended) or when two passes along the remaining outline
    /// find no ear (self-intersecting or degenerate): the triangles cut so far stay.
    static bool Process(const std::vector<Vector2d>& contour, std::vector<Vector2d>& result);
};
