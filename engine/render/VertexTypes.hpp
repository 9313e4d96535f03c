#pragma once

#include "engine/base/Color.hpp"

#include <cstddef>

namespace eng {

/// A vertex position: x, y, z as 32-bit floats.
struct Vertex3F {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

/// A texture coordinate: u across, v down from the texture's top row.
struct Tex2F {
    float u = 0.0f;
    float v = 0.0f;
};

/// One vertex as sprites hand it to GL: position, colour, texture coordinate, packed into
/// 24 bytes (12 + 4 + 8), so one stride walks an array of them.
struct V3F_C4B_T2F {
    Vertex3F vertices;
    Color4B colors;
    Tex2F texCoords;
};

static_assert(sizeof(V3F_C4B_T2F) == 24, "a sprite vertex must be 24 bytes: GL reads it so");
static_assert(offsetof(V3F_C4B_T2F, colors) == 12, "colour follows the 12-byte position");
static_assert(offsetof(V3F_C4B_T2F, texCoords) == 16, "texture coordinates follow the colour");

/// The four corners of a sprite in triangle-strip order: bottom-left, bottom-right,
/// top-left, top-right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F bl;
    V3F_C4B_T2F br;
    V3F_C4B_T2F tl;
    V3F_C4B_T2F tr;
};

static_assert(sizeof(V3F_C4B_T2F_Quad) == 4 * sizeof(V3F_C4B_T2F),
              "the quad's vertices must be contiguous for one draw call");

} // namespace eng
