#pragma once

#include "Classes/utils/prkit/Vector2d.hpp"

#include <vector>

/// A faster road to the triangles of `Triangulate::Process`: the same walk and ear test,
/// but an ear candidate is tested only against the remaining points whose own corner is not
/// convex enough to be an ear (reflex or flat), which are kept up to date as ears are cut.
///
/// In a simple polygon a point inside an ear candidate implies a reflex point inside it, so
/// the answers agree; in float arithmetic and on degenerate outlines (a convex point lying on
/// a candidate's edge) that is not guaranteed, which is why the polygon draws with
/// `Triangulate` and this road stands beside it, proven equal on the recharge outlines. It is
/// the hint benchmark's floor only; the game does not link it.
class ReflexTriangulate {
  public:
    /// What `Triangulate::Process` does, with the reduced ear test.
    static bool Process(const std::vector<Vector2d>& contour, std::vector<Vector2d>& result);
};
