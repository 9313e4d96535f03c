#pragma once

namespace eng {

/// GL server-side capabilities that a node needs while it draws (`Node::getGLServerState`).
enum GLServerState : unsigned int {
    kGLServerStateNone = 0,
    /// Blending: the blend factors themselves are set through the GL state cache.
    kGLServerStateBlend = 1u << 0,
};

/// Enables the capabilities whose flags are set; those not set are left as they are.
/// Drawing code sets its blend factors after this through `GLStateCache::blendFunc`.
void enableGLServerState(unsigned int state);

} // namespace eng
