/*
 * Pins down ear-clipping triangulation by its results: fixed outlines go in, and the exact list of
 * triangle corners must come out in the order the ears are cut. The full run comes first, through
 * both the static function and the triangulator class, which must agree on the corners. Signed
 * area, the point-in-triangle test and the ear test are then checked on their own. The outlines
 * use whole numbers and halves, which floats hold exactly, so plain equality is enough.
 */
#include "Classes/utils/prkit/PolygonTriangulator.hpp"
#include "Classes/utils/prkit/Triangulate.hpp"
#include "tests/game/utils/prkit/Vector2dPrinting.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Outline = std::vector<Vector2d>;

} // namespace

TEST(Triangulate, ProcessCutsTheEarsOfTheWorkedExamplesInOrder) {
    struct Case {
        const char* name;
        Outline outline;
        bool ok;
        // Three consecutive points make one triangle, so a square gives six. A failed run lists
        // what was cut before the search gave up: nothing for the collinear points, one triangle
        // for the bow tie.
        Outline triangles;
    };
    const Case cases[] = {
        {"square counter-clockwise",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         true,
         {{0, 1}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"square clockwise comes out counter-clockwise",
         {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
         true,
         {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}},
        {"three collinear points", {{0, 0}, {1, 0}, {2, 0}}, false, {}},
        {"square with a point in the middle of its top side",
         {{0, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0, 1}},
         true,
         {{0, 1}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 1}, {0, 1}, {1, 0}}},
        {"two points", {{0, 0}, {1, 1}}, false, {}},
        {"no points", {}, false, {}},
        {"self-intersecting bow tie keeps the ear cut before the search ran out",
         {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
         false,
         {{0, 0}, {2, 2}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker point shows that Process appends and does not clear: a square leaves seven
        // points, the marker and six corners. It must also survive a failed run.
        Outline result = {{7, 7}};
        EXPECT_EQ(Triangulate::Process(c.outline, result), c.ok);
        Outline expected = {{7, 7}};
        expected.insert(expected.end(), c.triangles.begin(), c.triangles.end());
        EXPECT_EQ(result, expected) << "appended after what the output held";
        // Starts at 1 to step over the marker; with seven points t takes the values 1 and 4. When
        // only the marker is left the loop body does not run.
        for (std::size_t t = 1; t + 2 < result.size(); t += 3) {
            EXPECT_GT(Triangulate::Area({result[t], result[t + 1], result[t + 2]}), 0.0f)
                << "triangle " << t / 3 << " is not counter-clockwise";
        }
        PolygonTriangulator triangulator;
        // No success flag is compared here, only the corners: the bow tie's single triangle is
        // expected although Process returns false for it.
        EXPECT_EQ(triangulator.triangulateVertices(c.outline), c.triangles);
    }
}

TEST(Triangulate, AreaIsSignedByWinding) {
    struct Case {
        const char* name;
        Outline outline;
        // Equals half the sum of x1 * y2 - x2 * y1 over the edges. The bow tie's edges give 0, 4,
        // -4 and 0, hence exactly 0.
        float area;
    };
    const Case cases[] = {
        {"counter-clockwise square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
        {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, -4.0f},
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 6.0f},
        {"bow tie: the halves cancel", {{0, 0}, {2, 0}, {0, 2}, {2, 2}}, 0.0f},
        {"one point", {{3, 5}}, 0.0f},
        {"no points", {}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Triangulate::Area(c.outline), c.area) << c.name;
    }
}

TEST(Triangulate, InsideTriangleCountsEdgesAndCornersAsInside) {
    struct Case {
        const char* name;
        Vector2d p;
        bool inside;
    };
    // counter-clockwise (0, 0), (4, 0), (0, 4)
    const Case cases[] = {
        {"interior", {1, 1}, true},
        {"corner", {4, 0}, true},
        {"on the bottom edge", {2, 0}, true},
        {"on the slanted edge", {2, 2}, true},
        {"just past the slant", {2, 2.01f}, false},
        {"below", {1, -0.01f}, false},
        {"left of it", {-1, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Triangulate::InsideTriangle(0, 0, 4, 0, 0, 4, c.p.x, c.p.y), c.inside) << c.name;
    }
}

TEST(Triangulate, SnipRefusesFlatCornersAndCornersHoldingAPoint) {
    const Outline outline = {{0, 0}, {4, 0}, {0, 4}, {1, 1}, {0, 2}};
    // Snip takes three positions in this array, then how many of its entries still count. With 5,
    // the points (1, 1) and (0, 2) can block the corner; with 3, no other point is left to do so.
    const int order[] = {0, 1, 2, 3, 4};
    EXPECT_FALSE(Triangulate::Snip(outline, 0, 1, 2, 5, order)) << "(1, 1) lies inside";
    EXPECT_TRUE(Triangulate::Snip(outline, 0, 1, 2, 3, order)) << "only three points remain";
    // Positions 0, 1 and 2 now lead to (0, 0), (0, 2) and (0, 4), all on the line x = 0.
    const int flat[] = {0, 4, 2};
    EXPECT_FALSE(Triangulate::Snip(outline, 0, 1, 2, 3, flat)) << "collinear corner";
    const int clockwise[] = {2, 1, 0};
    EXPECT_FALSE(Triangulate::Snip(outline, 0, 1, 2, 3, clockwise)) << "reflex corner";
}
