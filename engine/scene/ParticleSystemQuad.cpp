/*
 * Turns the live particles into textured quads and draws them with one indexed GL call. On each
 * draw, `fillQuads` rebuilds the CPU-side quads from the simulated particles, and `draw` uploads
 * them into the vertex buffer, whose storage and matching indices `buildBuffers` made beforehand.
 * Buffers are made lazily: a capacity of 0, or one below the particle limit, makes the next draw
 * build them. The context generation stored with them tells whether their names may still be
 * deleted. Init registers a foreground observer that rebuilds them, and the destructor undoes that
 * registration.
 */
#include "engine/scene/ParticleSystemQuad.hpp"

#include "engine/base/Handlers.hpp"
#include "engine/platform/NotificationCenter.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/GLCheck.hpp"
#include "engine/render/GLProgram.hpp"
#include "engine/render/GLServerState.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/Mat4.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/render/ShaderCache.hpp"
#include "engine/render/Texture2D.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace eng {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Rounds to the nearest step instead of truncating: 0.5 gives 127.5, which becomes 128.
GLubyte toByte(float channel) {
    return static_cast<GLubyte>(std::lround(channel * 255.0f));
}

} // namespace

// A system whose init fails is deleted directly, since it has not yet been handed to the
// autorelease pool.
ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(unsigned int totalParticles) {
    auto* system = new ParticleSystemQuad();
    if (!system->initWithTotalParticles(totalParticles)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystemQuad::~ParticleSystemQuad() {
    // Set only at the end of a successful init, so a system that failed to initialise does not try
    // to remove an observer it never added.
    if (mObserving) {
        NotificationCenter::getInstance().removeObserver(this, kComeToForegroundEvent);
    }
    // names from a lost context are dead: deleting them could hit a new object's name
    if (mBufferCapacity > 0 &&
        mBufferGeneration == GLStateCache::getInstance().getContextGeneration()) {
        const GLuint buffers[] = {mVertexBuffer, mIndexBuffer};
        glDeleteBuffers(2, buffers);
    }
}

bool ParticleSystemQuad::initWithTotalParticles(unsigned int totalParticles) {
    // The limit is tested before the base init, so a refused count leaves the system without
    // particles, program or observer.
    if (totalParticles > kMaxParticles || !ParticleSystem::initWithTotalParticles(totalParticles)) {
        return false;
    }
    setShaderProgram(ShaderCache::getInstance().getProgram(ShaderCache::kPositionTextureColor));
    NotificationCenter::getInstance().addObserver(
        this, objectHandler(&ParticleSystemQuad::listenBackToForeground), kComeToForegroundEvent,
        nullptr);
    mObserving = true;
    return true;
}

void ParticleSystemQuad::setTotalParticles(unsigned int total) {
    assert(total <= kMaxParticles &&
           "too many particles for 16-bit indices: use several systems instead");
    // With asserts compiled out, the clamp alone keeps the indices in 16 bits: the last of 16384
    // quads starts at vertex 65532 and ends at 65535.
    const unsigned int allowed = std::min(total, kMaxParticles);
    ParticleSystem::setTotalParticles(allowed);
    // Reserves the CPU quads up front so that `fillQuads` need not reallocate as the particle
    // count grows. The GL buffers are not touched here; `draw` enlarges them when their capacity
    // is too small.
    mQuads.reserve(allowed);
}

void ParticleSystemQuad::listenBackToForeground(Ref*) {
    // Capacity 0 marks the stored names as gone, so `buildBuffers` skips its delete step and only
    // generates new ones.
    mBufferCapacity = 0;
    buildBuffers();
}

void ParticleSystemQuad::buildBuffers() {
    GLStateCache& cache = GLStateCache::getInstance();
    // Growing within the same context frees the old pair first. Names from another generation are
    // simply overwritten.
    if (mBufferCapacity > 0 && mBufferGeneration == cache.getContextGeneration()) {
        const GLuint buffers[] = {mVertexBuffer, mIndexBuffer};
        ENG_GL(glDeleteBuffers(2, buffers));
    }
    // At least one quad, so that a built pair never has capacity 0, the value that means no
    // buffers.
    const unsigned int capacity = std::max(getTotalParticles(), 1u);
    std::vector<GLushort> indices(static_cast<std::size_t>(capacity) * 6);
    for (unsigned int i = 0; i < capacity; ++i) {
        // corners 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right
        const auto base = static_cast<GLushort>(i * 4);
        GLushort* quad = &indices[static_cast<std::size_t>(i) * 6];
        // Two counter-clockwise triangles share the diagonal from bottom-right to top-left.
        // Particle 1 has base 4 and gets 4, 5, 6 and 7, 6, 5.
        quad[0] = base;
        quad[1] = static_cast<GLushort>(base + 1);
        quad[2] = static_cast<GLushort>(base + 2);
        quad[3] = static_cast<GLushort>(base + 3);
        quad[4] = static_cast<GLushort>(base + 2);
        quad[5] = static_cast<GLushort>(base + 1);
    }
    GLuint buffers[2] = {0, 0};
    ENG_GL(glGenBuffers(2, buffers));
    mVertexBuffer = buffers[0];
    mIndexBuffer = buffers[1];
    ENG_GL(glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer));
    // Null data only allocates the storage; `draw` fills the used front part every frame. The
    // indices depend on the quad number alone, so they are uploaded once.
    ENG_GL(glBufferData(GL_ARRAY_BUFFER,
                        static_cast<GLsizeiptr>(capacity) * sizeof(V3F_C4B_T2F_Quad), nullptr,
                        GL_DYNAMIC_DRAW));
    ENG_GL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer));
    ENG_GL(glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                        GL_STATIC_DRAW));
    // other drawing code passes client-side arrays: leave no buffer bound
    ENG_GL(glBindBuffer(GL_ARRAY_BUFFER, 0));
    ENG_GL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
    mBufferCapacity = capacity;
    mBufferGeneration = cache.getContextGeneration();
}

void ParticleSystemQuad::fillQuads() {
    const std::vector<Particle>& particles = getParticles();
    mQuads.resize(particles.size());
    // Additive blending already multiplies the colour by its alpha through SRC_ALPHA, so scaling
    // here as well would apply alpha twice. In the premultiplied case red 1.0 at alpha 0.5 is
    // stored as 128, with alpha 128.
    const bool premultiply =
        !isBlendAdditive() && getTexture() != nullptr && getTexture()->hasPremultipliedAlpha();
    V3F_C4B_T2F_Quad* quad = mQuads.data();
    for (const Particle& p : particles) {
        const float scale = premultiply ? p.color.a : 1.0f;
        const Color4B color(toByte(p.color.r * scale), toByte(p.color.g * scale),
                            toByte(p.color.b * scale), toByte(p.color.a));
        // Already in the emitter's own space whatever the position type, so the node's transform
        // in `draw` can be applied to all quads alike.
        const Point centre = getParticleNodePosition(p);
        const float half = p.size * 0.5f;
        // spin is clockwise: rotate the corner offsets by −rotation
        const float radians = -p.rotation * kDegreesToRadians;
        const float cosR = std::cos(radians);
        const float sinR = std::sin(radians);
        auto corner = [&](V3F_C4B_T2F& vertex, float dx, float dy, float u, float v) {
            // Standard rotation about the centre. With size 10 and rotation 90 the sine is −1, so
            // the bottom-left offset (−5, −5) lands at (−5, 5), a quarter turn clockwise.
            vertex.vertices = {centre.x + dx * cosR - dy * sinR, centre.y + dx * sinR + dy * cosR,
                               0.0f};
            vertex.colors = color;
            vertex.texCoords = {u, v};
        };
        corner(quad->bl, -half, -half, 0.0f, 1.0f);
        corner(quad->br, half, -half, 1.0f, 1.0f);
        corner(quad->tl, -half, half, 0.0f, 0.0f);
        corner(quad->tr, half, half, 1.0f, 0.0f);
        ++quad;
    }
}

void ParticleSystemQuad::draw(const AffineTransform& nodeToWorld) {
    Texture2D* texture = getTexture();
    const unsigned int count = getParticleCount();
    // Returning before any GL work means an idle system creates no buffers and counts no draw
    // call.
    if (texture == nullptr || count == 0) {
        return;
    }
    GLProgram* program = ShaderCache::getInstance().getProgram(ShaderCache::kPositionTextureColor);
    assert(program && "no particle program: call ShaderCache::loadDefaultShaders at start");
    // Must come before the upload, which writes into storage that has to exist and be large
    // enough.
    if (mBufferCapacity < std::max(getTotalParticles(), count)) {
        buildBuffers();
    }
    fillQuads();

    enableGLServerState(getGLServerState());
    MatrixStack& matrices = MatrixStack::getInstance();
    matrices.load(Mat4::fromAffine(nodeToWorld));
    matrices.applyTo(*program);

    GLStateCache& cache = GLStateCache::getInstance();
    cache.bindTexture2D(texture->getName());
    const BlendFunc blend = isBlendAdditive()
                                ? BlendFunc{GL_SRC_ALPHA, GL_ONE}
                                : BlendFunc::forAlpha(texture->hasPremultipliedAlpha());
    cache.blendFunc(blend.src, blend.dst);
    cache.enableVertexAttribs(GLStateCache::kVertexAttribPosColorTex);

    // The vertex buffer must be bound before the attribute pointers are set: GL then reads their
    // last argument as a byte offset into that buffer, not as a client address.
    ENG_GL(glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer));
    ENG_GL(glBufferSubData(GL_ARRAY_BUFFER, 0,
                           static_cast<GLsizeiptr>(mQuads.size() * sizeof(V3F_C4B_T2F_Quad)),
                           mQuads.data()));
    constexpr GLsizei kStride = sizeof(V3F_C4B_T2F);
    ENG_GL(glVertexAttribPointer(GLProgram::kAttribPosition, 3, GL_FLOAT, GL_FALSE, kStride,
                                 reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, vertices))));
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    ENG_GL(glVertexAttribPointer(GLProgram::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                                 reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, colors))));
    ENG_GL(glVertexAttribPointer(GLProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, kStride,
                                 reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, texCoords))));
    ENG_GL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer));
    // Six indices per live particle: 10 particles draw 60 indices. The null pointer is offset 0 in
    // the bound index buffer, and quads beyond `count` are left undrawn.
    ENG_GL(
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr));
    ENG_GL(glBindBuffer(GL_ARRAY_BUFFER, 0));
    ENG_GL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
    DrawStats::getInstance().add(1);
}

} // namespace eng
