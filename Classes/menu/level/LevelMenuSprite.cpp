/*
 * Draws one sprite's quad at once with raw OpenGL ES calls, outside the engine's own drawing. A
 * state object on the stack records the GL state on entry and puts it back when the draw returns,
 * on the early return without a program as well. In between, the program, texture and vertices
 * come from the sprite and the matrix from the engine's matrix stack, and the GL error is looked
 * at last. A GL context must be current on the calling thread.
 */
#include "Classes/menu/level/LevelMenuSprite.hpp"

#include "Classes/utils/GameAssert.hpp"
#include "engine/render/GLProgram.hpp"
#include "engine/render/MatrixStack.hpp"

#include <GLES2/gl2.h>
#include <cstddef>
#include <cstdio>

namespace {

constexpr const char* kSourcePath = "Classes/menu/level/LevelMenuSprite";
constexpr GLuint kAttribs[] = {eng::GLProgram::kAttribPosition, eng::GLProgram::kAttribColor,
                               eng::GLProgram::kAttribTexCoord};

// The GL state that the engine's state cache believes in, taken before the raw calls and put
// back after them, so the cache stays true. Raw calls, because the cache's checked calls
// would read and clear the GL error this draw must look at.
struct SavedState {
    SavedState() {
        blend = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // A texture binding belongs to the active unit, so unit 0 is selected before its binding
        // is read. The caller's own unit was recorded just above.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        for (std::size_t i = 0; i < 3; ++i) {
            glGetVertexAttribiv(kAttribs[i], GL_VERTEX_ATTRIB_ARRAY_ENABLED, &attribEnabled[i]);
        }
    }
    ~SavedState() {
        blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glUseProgram(static_cast<GLuint>(program));
        // Unit 0 is still active here, so the texture returns to the unit it was read from;
        // switching units first could bind it to another one.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        for (std::size_t i = 0; i < 3; ++i) {
            attribEnabled[i] ? glEnableVertexAttribArray(kAttribs[i])
                             : glDisableVertexAttribArray(kAttribs[i]);
        }
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

    GLboolean blend = GL_FALSE;
    GLint program = 0;
    GLint activeTexture = GL_TEXTURE0;
    GLint texture = 0;
    GLint arrayBuffer = 0;
    GLint attribEnabled[3] = {};
};

} // namespace

void LevelMenuSprite::prepare() {
    prepare(this);
}

void LevelMenuSprite::prepare(eng::Sprite* sprite) {
    SavedState saved;
    if (sprite->getGLServerState() & eng::kGLServerStateBlend) {
        glEnable(GL_BLEND);
    }
    eng::GLProgram* program = sprite->getShaderProgram();
    if (!program) {
        GameAssert::raise(kSourcePath, "prepare", 12);
        return;
    }
    const GLuint name = program->getProgram();
    glUseProgram(name);
    glUniformMatrix4fv(glGetUniformLocation(name, eng::GLProgram::kUniformNameMVP), 1, GL_FALSE,
                       eng::MatrixStack::getInstance().getMVP().m);
    const eng::Texture2D* texture = sprite->getTexture();
    glBindTexture(GL_TEXTURE_2D, texture ? texture->getName() : 0);
    // With no buffer bound, the attribute pointers below are addresses in client memory, so GL
    // reads the vertices straight from the sprite's quad.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (GLuint attrib : kAttribs) {
        glEnableVertexAttribArray(attrib);
    }

    const eng::V3F_C4B_T2F_Quad& quad = sprite->getQuad();
    constexpr GLsizei kStride = sizeof(eng::V3F_C4B_T2F);
    static_assert(kStride == 24, "one vertex of the quad is 24 bytes");
    // The strip takes four consecutive vertices in memory order, starting at `bl`.
    const auto* first = reinterpret_cast<const unsigned char*>(&quad.bl);
    glVertexAttribPointer(eng::GLProgram::kAttribPosition, 3, GL_FLOAT, GL_FALSE, kStride,
                          first + offsetof(eng::V3F_C4B_T2F, vertices));
    glVertexAttribPointer(eng::GLProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, kStride,
                          first + offsetof(eng::V3F_C4B_T2F, texCoords));
    glVertexAttribPointer(eng::GLProgram::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          first + offsetof(eng::V3F_C4B_T2F, colors));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    // Reading the error also clears it, so it is kept in a local, and it is read before the status
    // call can record an error of its own.
    const GLenum error = glGetError();
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (error == GL_INVALID_FRAMEBUFFER_OPERATION && status == GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "OpenGL error 0x%04X in %s %s %d\n", 0x0506u, kSourcePath, "prepare",
                     43);
    }
}
