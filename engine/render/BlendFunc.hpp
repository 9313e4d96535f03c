#pragma once

#include <GLES2/gl2.h>

namespace eng {

/// Source and destination blend factors, as GL enums.
struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    /// The factors for a texture: ONE, ONE_MINUS_SRC_ALPHA when its colours are premultiplied
    /// by alpha, SRC_ALPHA, ONE_MINUS_SRC_ALPHA otherwise.
    static BlendFunc forAlpha(bool premultiplied) {
        return {premultiplied ? static_cast<GLenum>(GL_ONE) : static_cast<GLenum>(GL_SRC_ALPHA),
                GL_ONE_MINUS_SRC_ALPHA};
    }
};

} // namespace eng
