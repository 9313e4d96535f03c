/*
 * Translates a node's capability flags into state cache calls; blending is the one handled.
 */
#include "engine/render/GLServerState.hpp"

#include "engine/render/GLStateCache.hpp"

namespace eng {

void enableGLServerState(unsigned int state) {
    if (state & kGLServerStateBlend) {
        GLStateCache::getInstance().enableBlending();
    }
}

} // namespace eng
