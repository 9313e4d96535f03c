// libFuzzer entry: any outline (pairs of floats from the bytes) triangulates into whole
// triangles or into nothing.
#include "Classes/utils/prkit/PolygonTriangulator.hpp"
#include "Classes/utils/prkit/Triangulate.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<Vector2d> outline;
    for (std::size_t at = 0; at + 2 * sizeof(float) <= size; at += 2 * sizeof(float)) {
        float xy[2];
        std::memcpy(xy, data + at, sizeof xy);
        outline.emplace_back(xy[0], xy[1]);
    }
    std::vector<Vector2d> triangles;
    Triangulate::Process(outline, triangles);
    if (triangles.size() % 3 != 0) {
        std::abort();
    }
    PolygonTriangulator triangulator;
    if (triangulator.triangulateVertices(outline).size() % 3 != 0) {
        std::abort();
    }
    return 0;
}
