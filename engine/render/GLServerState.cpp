#include "engine/render/GLServerState.hpp"

#include "engine/render/GLCheck.hpp"

namespace eng {

void enableGLServerState(unsigned int state) {
    if (state & kGLServerStateBlend) {
        ENG_GL(glEnable(GL_BLEND));
    }
}

} // namespace eng
