#pragma once

#include <GLES2/gl2.h>

namespace eng {

/// Remembers the GL state the engine set, so that redundant calls are skipped: the texture
/// bound per unit, the blend function, the enabled vertex attributes and the current program.
/// Every engine draw (and the game's direct GL drawing) goes through it, or calls
/// `invalidate` after touching that state behind its back.
///
/// After the context is lost, `invalidate` forgets everything and starts a new context
/// generation: GL names made before it are dead and must not be deleted in the new context.
class GLStateCache {
  public:
    /// Vertex attribute flags for `enableVertexAttribs`; the bits match the fixed locations.
    enum VertexAttribFlags : unsigned int {
        kVertexAttribNone = 0,
        kVertexAttribPosition = 1u << 0,
        kVertexAttribColor = 1u << 1,
        kVertexAttribTexCoords = 1u << 2,
        kVertexAttribPosColorTex =
            kVertexAttribPosition | kVertexAttribColor | kVertexAttribTexCoords,
    };
    /// Texture units the cache tracks.
    static constexpr int kMaxTextureUnits = 8;

    static GLStateCache& getInstance();

    /// Binds `name` as the 2D texture of unit 0.
    void bindTexture2D(GLuint name) { bindTexture2DN(0, name); }
    /// Binds `name` as the 2D texture of `unit` (0 .. kMaxTextureUnits - 1).
    void bindTexture2DN(int unit, GLuint name);
    /// Deletes a texture name and forgets it wherever it was bound.
    void deleteTexture(GLuint name);
    /// The name bound to `unit` as far as the cache knows (0 when unknown).
    GLuint getBoundTexture(int unit) const;

    /// Makes `program` current.
    void useProgram(GLuint program);
    /// Forgets `program` when it is deleted, so a later program with the same name is used.
    void programDeleted(GLuint program);
    GLuint getCurrentProgram() const { return mProgram; }

    /// Sets the blend factors; (GL_ONE, GL_ZERO) switches blending off.
    void blendFunc(GLenum source, GLenum destination);
    /// Switches blending on whatever the factors; a later (GL_ONE, GL_ZERO) switches it off
    /// again instead of being taken for the state already set.
    void enableBlending();

    /// Enables exactly the attributes whose flags are set, disables the others.
    void enableVertexAttribs(unsigned int flags);
    unsigned int getEnabledVertexAttribs() const { return mAttribs; }

    /// Forgets all cached state (the next call of each kind reaches GL) and starts a new
    /// context generation. Call after the context was re-created or after foreign GL code.
    void invalidate();
    /// Counts the contexts: GL names belong to the generation in which they were made.
    unsigned int getContextGeneration() const { return mGeneration; }

  private:
    GLStateCache();
    void forget();

    GLuint mTextures[kMaxTextureUnits];
    int mActiveUnit = -1;
    GLuint mProgram = 0;
    bool mProgramKnown = false;
    GLenum mBlendSource = GL_ONE;
    GLenum mBlendDestination = GL_ZERO;
    bool mBlendKnown = false;
    unsigned int mAttribs = 0;
    bool mAttribsKnown = false;
    unsigned int mGeneration = 0;
};

} // namespace eng
