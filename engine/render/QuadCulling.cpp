/*
 * Decides whether a quad can be skipped by taking its corners to clip space and comparing each
 * coordinate with w. It errs towards drawing: corners that lie beyond different sides give false,
 * even if the quad misses the view.
 */
#include "engine/render/QuadCulling.hpp"

namespace eng {

bool isQuadOutsideClipVolume(const Mat4& mvp, const V3F_C4B_T2F_Quad& quad) {
    const Vertex3F* corners[4] = {&quad.bl.vertices, &quad.br.vertices, &quad.tl.vertices,
                                  &quad.tr.vertices};
    float clip[4][4];
    for (int i = 0; i < 4; ++i) {
        mvp.transform(corners[i]->x, corners[i]->y, corners[i]->z, 1.0f, clip[i]);
    }
    // per axis: every corner below -w, or every corner above +w
    for (int axis = 0; axis < 3; ++axis) {
        bool allBelow = true;
        bool allAbove = true;
        for (const float* corner : clip) {
            // With w = 1, corner x values of 1.2, 1.5, 1.2 and 1.5 are all above, so the quad is
            // outside. A corner at exactly 1 keeps it in.
            allBelow = allBelow && corner[axis] < -corner[3];
            allAbove = allAbove && corner[axis] > corner[3];
        }
        if (allBelow || allAbove) {
            return true;
        }
    }
    return false;
}

} // namespace eng
