/*
 * Cuts a polygon outline into triangles by ear clipping, appending three corners per triangle to
 * the caller's vector. Process keeps two lists of contour indices: V, the points still uncut in
 * counterclockwise order, and concave, those of them whose corner fails convexEnough. Cutting an
 * ear changes only its two neighbours' corners, so classify is called just for these and the
 * removed point.
 */
#include "bench/hint/ReflexTriangulate.hpp"

#include "Classes/utils/prkit/Triangulate.hpp"

#include <algorithm>

namespace {

// the corner test of the ear search, for the point at position p of the remaining polygon
bool convexEnough(const std::vector<Vector2d>& contour, const std::vector<int>& V, int nv, int p) {
    const Vector2d& a = contour[V[(p + nv - 1) % nv]];
    const Vector2d& b = contour[V[p]];
    const Vector2d& c = contour[V[(p + 1) % nv]];
    // The expression is twice the signed area of a, b, c: (0,0), (1,0), (1,1) gives 1, a left
    // turn, which passes only because V runs counterclockwise.
    return !((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < Triangulate::kEpsilon);
}

// keeps `index` in the list of points to test exactly when its corner is not convex enough
void classify(std::vector<int>& concave, int index, bool convex) {
    const auto at = std::find(concave.begin(), concave.end(), index);
    if (convex && at != concave.end()) {
        concave.erase(at);
    } else if (!convex && at == concave.end()) {
        concave.push_back(index);
    }
}

} // namespace

bool ReflexTriangulate::Process(const std::vector<Vector2d>& contour,
                                std::vector<Vector2d>& result) {
    const int n = static_cast<int>(contour.size());
    if (n < 3) {
        return false;
    }
    std::vector<int> V(static_cast<std::size_t>(n));
    const bool counterClockwise = Triangulate::Area(contour) > 0.0f;
    for (int i = 0; i < n; ++i) {
        // A clockwise outline is walked backwards, so four points become 3, 2, 1, 0.
        V[i] = counterClockwise ? i : n - 1 - i;
    }
    std::vector<int> concave;
    for (int p = 0; p < n; ++p) {
        if (!convexEnough(contour, V, n, p)) {
            concave.push_back(V[p]);
        }
    }

    int nv = n;
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        // Two rounds without an ear end the search; triangles already appended stay in result.
        if (count-- <= 0) {
            return false;
        }
        int u = v;
        if (u >= nv) {
            u = 0;
        }
        v = u + 1;
        if (v >= nv) {
            v = 0;
        }
        int w = v + 1;
        if (w >= nv) {
            w = 0;
        }
        const Vector2d& a = contour[V[u]];
        const Vector2d& b = contour[V[v]];
        const Vector2d& c = contour[V[w]];
        // the same corner test as Snip; a candidate that fails it is no ear
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < Triangulate::kEpsilon) {
            continue;
        }
        bool ear = true;
        for (int index : concave) {
            // The candidate's own corners lie on its border and must not block it.
            if (index == V[u] || index == V[v] || index == V[w]) {
                continue;
            }
            const Vector2d& q = contour[index];
            if (Triangulate::InsideTriangle(a.x, a.y, b.x, b.y, c.x, c.y, q.x, q.y)) {
                ear = false;
                break;
            }
        }
        if (!ear) {
            continue;
        }
        result.push_back(a);
        result.push_back(b);
        result.push_back(c);
        // Must precede the erase, after which V[v] is another point.
        classify(concave, V[v], true);
        V.erase(V.begin() + v);
        --nv;
        count = 2 * nv;
        if (nv > 2) {
            // Positions are in the shortened list: cutting v = 4 of five points leaves nv = 4,
            // before = 3 and after = 0.
            const int before = (v + nv - 1) % nv;
            const int after = v % nv;
            classify(concave, V[before], convexEnough(contour, V, nv, before));
            classify(concave, V[after], convexEnough(contour, V, nv, after));
        }
    }
    return true;
}
