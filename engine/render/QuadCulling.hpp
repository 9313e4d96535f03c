#pragma once

#include "engine/render/Mat4.hpp"
#include "engine/render/VertexTypes.hpp"

namespace eng {

/// True when `mvp` puts all four corners of `quad` beyond one and the same side of GL's clip
/// cube: GL would clip both triangles whole, so leaving the draw out changes no pixel.
bool isQuadOutsideClipVolume(const Mat4& mvp, const V3F_C4B_T2F_Quad& quad);

} // namespace eng
