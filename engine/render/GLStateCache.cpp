/*
 * Shadows part of GL's state so that calls which would change nothing are skipped. Each setter
 * compares its request with the remembered value, calls GL only on a difference or when the value
 * is unknown, and then records it. `forget` marks everything unknown, while `invalidate` also
 * advances the generation that owners of GL names compare with their own.
 */
#include "engine/render/GLStateCache.hpp"

#include "engine/render/GLCheck.hpp"

#include <cassert>

namespace eng {

namespace {

// marks a unit whose binding the cache does not know
constexpr GLuint kUnknownTexture = ~0u;

} // namespace

GLStateCache& GLStateCache::getInstance() {
    // never destroyed: GL objects must not be touched after the context is gone at exit
    static GLStateCache* instance = new GLStateCache();
    return *instance;
}

GLStateCache::GLStateCache() {
    forget();
}

void GLStateCache::forget() {
    for (GLuint& name : mTextures) {
        name = kUnknownTexture;
    }
    // -1 matches no unit, so the next texture bind selects its unit explicitly.
    mActiveUnit = -1;
    mProgramKnown = false;
    mBlendKnown = false;
    mAttribsKnown = false;
}

void GLStateCache::invalidate() {
    forget();
    ++mGeneration;
}

void GLStateCache::bindTexture2DN(int unit, GLuint name) {
    assert(unit >= 0 && unit < kMaxTextureUnits && "texture unit out of range: use 0..7");
    if (unit < 0 || unit >= kMaxTextureUnits || mTextures[unit] == name) {
        return;
    }
    // glBindTexture affects the active unit only, so the unit is switched first, and only when a
    // bind is really needed.
    if (mActiveUnit != unit) {
        ENG_GL(glActiveTexture(GL_TEXTURE0 + unit));
        mActiveUnit = unit;
    }
    ENG_GL(glBindTexture(GL_TEXTURE_2D, name));
    mTextures[unit] = name;
}

GLuint GLStateCache::getBoundTexture(int unit) const {
    if (unit < 0 || unit >= kMaxTextureUnits || mTextures[unit] == kUnknownTexture) {
        return 0;
    }
    return mTextures[unit];
}

void GLStateCache::deleteTexture(GLuint name) {
    if (name == 0) {
        return;
    }
    for (GLuint& bound : mTextures) {
        // GL unbinds a deleted texture itself: the unit then holds 0
        if (bound == name) {
            // GL may hand the same name out again. If unit 0 still remembered a deleted 5, binding
            // a new texture 5 there would be skipped.
            bound = 0;
        }
    }
    ENG_GL(glDeleteTextures(1, &name));
}

void GLStateCache::useProgram(GLuint program) {
    if (mProgramKnown && mProgram == program) {
        return;
    }
    ENG_GL(glUseProgram(program));
    mProgram = program;
    mProgramKnown = true;
}

void GLStateCache::programDeleted(GLuint program) {
    if (mProgram == program) {
        mProgramKnown = false;
    }
}

void GLStateCache::blendFunc(GLenum source, GLenum destination) {
    if (mBlendKnown && mBlendSource == source && mBlendDestination == destination) {
        return;
    }
    // Source times one plus destination times zero is plain overwriting, so blending goes off and
    // GL's own factors keep their earlier values.
    if (source == GL_ONE && destination == GL_ZERO) {
        ENG_GL(glDisable(GL_BLEND));
    } else {
        ENG_GL(glEnable(GL_BLEND));
        ENG_GL(glBlendFunc(source, destination));
    }
    mBlendSource = source;
    mBlendDestination = destination;
    mBlendKnown = true;
}

void GLStateCache::enableBlending() {
    ENG_GL(glEnable(GL_BLEND));
    // The cached pair stands for blending off, which is no longer true. Any other known pair
    // already implies blending on and stays valid.
    if (mBlendSource == GL_ONE && mBlendDestination == GL_ZERO) {
        mBlendKnown = false;
    }
}

void GLStateCache::enableVertexAttribs(unsigned int flags) {
    for (GLuint location = 0; location < 3; ++location) {
        const unsigned int bit = 1u << location;
        const bool wanted = (flags & bit) != 0;
        // Going from position only (1) to position, colour and texture coordinates (7) skips
        // location 0 and enables 1 and 2. While the state is unknown, all three locations are set.
        if (mAttribsKnown && wanted == ((mAttribs & bit) != 0)) {
            continue;
        }
        if (wanted) {
            ENG_GL(glEnableVertexAttribArray(location));
        } else {
            ENG_GL(glDisableVertexAttribArray(location));
        }
    }
    mAttribs = flags;
    mAttribsKnown = true;
}

} // namespace eng
