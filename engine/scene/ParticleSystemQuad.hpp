#pragma once

#include "engine/render/VertexTypes.hpp"
#include "engine/scene/ParticleSystem.hpp"

#include <GLES2/gl2.h>
#include <cstdint>
#include <vector>

namespace eng {

/// A particle system drawn as one textured, coloured quad per particle.
///
/// Each frame the live particles are written as quads of sprite vertices (V3F_C4B_T2F, 24
/// bytes) into one vertex buffer, and a fixed index buffer (two triangles per quad) draws
/// them all in a single call with the node's program, "ShaderPositionTextureColor" from
/// init; the call is added to DrawStats. The texture covers each quad whole, its top row at
/// the top.
///
/// Blending: additive (SRC_ALPHA, ONE) when set; otherwise (ONE, ONE_MINUS_SRC_ALPHA) for a
/// premultiplied texture, whose vertex colours are then premultiplied too, and
/// (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) for a straight one.
///
/// GL buffers: the system owns them. They are made at the first draw, and made anew (the
/// old names belong to the lost context and are dropped, not deleted) when the notification
/// "event_come_to_foreground" is posted, which the system observes from init until it is
/// destroyed. Indices are 16-bit, so one system holds at most kMaxParticles particles.
class ParticleSystemQuad : public ParticleSystem {
  public:
    /// Most particles one system can draw with 16-bit indices (4 vertices each).
    static constexpr unsigned int kMaxParticles = 65536 / 4;
    /// The notification after which GL buffers are made again.
    static constexpr const char* kComeToForegroundEvent = "event_come_to_foreground";

    /// A system with room for `totalParticles` (autoreleased), or null when it is more than
    /// kMaxParticles.
    static ParticleSystemQuad* createWithTotalParticles(unsigned int totalParticles);
    ~ParticleSystemQuad() override;
    bool initWithTotalParticles(unsigned int totalParticles) override;

    const char* getClassName() const override { return "ParticleSystemQuad"; }

    /// At most kMaxParticles; more is clamped (and asserted in debug builds).
    void setTotalParticles(unsigned int total) override;

    /// Draws the live particles in one call (nothing without a texture, a program or
    /// particles).
    void draw(const AffineTransform& nodeToWorld) override;

    /// Makes the GL buffers again in the current context; the handler of the
    /// "event_come_to_foreground" notification.
    void listenBackToForeground(Ref* sender);

  private:
    void buildBuffers();
    void fillQuads();

    std::vector<V3F_C4B_T2F_Quad> mQuads;
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;
    /// Particles the GL buffers have room for (0: no buffers yet).
    unsigned int mBufferCapacity = 0;
    unsigned int mBufferGeneration = 0;
    bool mObserving = false;
};

} // namespace eng
