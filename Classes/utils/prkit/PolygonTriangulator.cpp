/*
 * Passes an outline to the ear clipper and returns whatever triangles it cut, possibly none.
 */
#include "Classes/utils/prkit/PolygonTriangulator.hpp"

#include "Classes/utils/prkit/Triangulate.hpp"

std::vector<Vector2d> PolygonTriangulator::triangulateVertices(std::vector<Vector2d> points) {
    std::vector<Vector2d> triangles;
    Triangulate::Process(points, triangles);
    return triangles;
}
