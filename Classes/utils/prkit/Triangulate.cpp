/*
 * Cuts an outline by walking a shrinking list of vertex indexes, removing the middle vertex of
 * each corner that proves to be an ear. `Process` uses the sign of `Area` to order the list, then
 * asks `Snip` about one corner after another.
 */
#include "Classes/utils/prkit/Triangulate.hpp"

float Triangulate::Area(const std::vector<Vector2d>& contour) {
    const int n = static_cast<int>(contour.size());
    float a = 0.0f;
    // q trails p by one and starts at the last point, so the closing edge is counted. The unit
    // square sums to 2 and gives 1.
    for (int p = 0, q = n - 1; p < n; q = p++) {
        a += contour[q].x * contour[p].y - contour[p].x * contour[q].y;
    }
    return a * 0.5f;
}

bool Triangulate::InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy,
                                 float Px, float Py) {
    const float aCrossBp = (Cx - Bx) * (Py - By) - (Cy - By) * (Px - Bx);
    const float bCrossCp = (Ax - Cx) * (Py - Cy) - (Ay - Cy) * (Px - Cx);
    const float cCrossAp = (Bx - Ax) * (Py - Ay) - (By - Ay) * (Px - Ax);
    return aCrossBp >= 0.0f && bCrossCp >= 0.0f && cCrossAp >= 0.0f;
}

bool Triangulate::Snip(const std::vector<Vector2d>& contour, int u, int v, int w, int n,
                       const int* V) {
    const Vector2d& a = contour[V[u]];
    const Vector2d& b = contour[V[v]];
    const Vector2d& c = contour[V[w]];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < kEpsilon) {
        return false;
    }
    for (int p = 0; p < n; ++p) {
        // Skips by position, not by coordinates: another point lying exactly on a corner counts as
        // inside and blocks the ear.
        if (p == u || p == v || p == w) {
            continue;
        }
        const Vector2d& q = contour[V[p]];
        if (InsideTriangle(a.x, a.y, b.x, b.y, c.x, c.y, q.x, q.y)) {
            return false;
        }
    }
    return true;
}

bool Triangulate::Process(const std::vector<Vector2d>& contour, std::vector<Vector2d>& result) {
    const int n = static_cast<int>(contour.size());
    if (n < 3) {
        return false;
    }
    std::vector<int> V(static_cast<std::size_t>(n));
    const bool counterClockwise = Area(contour) > 0.0f;
    for (int i = 0; i < n; ++i) {
        V[i] = counterClockwise ? i : n - 1 - i;
    }

    int nv = n;
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (count-- <= 0) {
            return false;
        }
        // For a counter-clockwise square the first corner tried is (3, 0, 1); cutting it removes
        // index 0 and leaves 1, 2, 3 as the last triangle.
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
        if (Snip(contour, u, v, w, nv, V.data())) {
            result.push_back(contour[V[u]]);
            result.push_back(contour[V[v]]);
            result.push_back(contour[V[w]]);
            for (int s = v, t = v + 1; t < nv; ++s, ++t) {
                V[s] = V[t];
            }
            --nv;
            // Each cut renews the allowance of two passes over what remains.
            count = 2 * nv;
        }
    }
    return true;
}
