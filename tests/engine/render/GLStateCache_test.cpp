/*
 * Compares what a cache of GL state believes with what GL itself reports. The tests change state
 * through the cache, or behind its back, and then query GL directly to see whether a call got
 * through or was skipped. The cache is a singleton, so what one test leaves in it carries over to
 * the next unless something resets it.
 */
#include "engine/render/GLServerState.hpp"
#include "engine/render/GLStateCache.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"

#include <GLES2/gl2.h>

namespace eng::test {

namespace {

using GlStateCache = GlTest;

// Asks GL for the texture bound on the active unit, so the cache's own record plays no part in the
// answer.
GLint boundTexture() {
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return name;
}

TEST_F(GlStateCache, InvalidateLetsTheNextBindReachGl) {
    GLStateCache& cache = GLStateCache::getInstance();
    GLuint name = 0;
    glGenTextures(1, &name);
    cache.bindTexture2D(name);
    EXPECT_EQ(boundTexture(), static_cast<GLint>(name));

    // foreign GL code changes the binding behind the cache's back
    glBindTexture(GL_TEXTURE_2D, 0);
    cache.bindTexture2D(name);
    EXPECT_EQ(boundTexture(), 0) << "the cache skipped a bind it believed redundant";

    const unsigned int generation = cache.getContextGeneration();
    cache.invalidate();
    EXPECT_EQ(cache.getContextGeneration(), generation + 1);
    cache.bindTexture2D(name);
    EXPECT_EQ(boundTexture(), static_cast<GLint>(name));

    // GL unbinds a deleted texture and may hand out its name again. If the cache kept the old
    // name, binding the new texture would be skipped as redundant.
    cache.deleteTexture(name);
    EXPECT_EQ(cache.getBoundTexture(0), 0u);
    EXPECT_EQ(boundTexture(), 0);
}

TEST_F(GlStateCache, EnablesExactlyTheFlaggedAttributes) {
    GLStateCache& cache = GLStateCache::getInstance();
    // The order both adds and drops attributes from step to step, so a cache that only enables, or
    // only disables, fails.
    const unsigned int sequence[] = {
        GLStateCache::kVertexAttribPosColorTex,
        GLStateCache::kVertexAttribPosition | GLStateCache::kVertexAttribTexCoords,
        GLStateCache::kVertexAttribColor,
        GLStateCache::kVertexAttribNone,
        GLStateCache::kVertexAttribPosition,
    };
    for (unsigned int flags : sequence) {
        cache.enableVertexAttribs(flags);
        for (GLuint location = 0; location < 3; ++location) {
            GLint enabled = 0;
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
            // Bit n of the flags stands for attribute location n.
            EXPECT_EQ(enabled != 0, (flags & (1u << location)) != 0)
                << "flags " << flags << ", location " << location;
        }
    }
}

TEST_F(GlStateCache, BlendFuncOneZeroSwitchesBlendingOff) {
    GLStateCache& cache = GLStateCache::getInstance();
    cache.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint source = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    cache.blendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    // a node's server state switches blending on behind the cached factors
    enableGLServerState(kGLServerStateBlend);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    // The factors are the same as in the last call, yet blending must go off again, so equal
    // factors alone are no reason to return early.
    cache.blendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

} // namespace

} // namespace eng::test
