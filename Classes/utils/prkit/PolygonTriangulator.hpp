#pragma once

#include "Classes/utils/prkit/Vector2d.hpp"

#include <vector>

/// Cuts outlines into triangles for `PRFilledPolygon`, which owns one. Holds no data.
class PolygonTriangulator {
  public:
    /// The triangles of `points` (ear clipping, `Triangulate::Process`), three vertices each,
    /// counter-clockwise, in the order they were cut. Whether the clipping ran out of ears is
    /// not reported: the triangles found until then are returned.
    std::vector<Vector2d> triangulateVertices(std::vector<Vector2d> points);
};
