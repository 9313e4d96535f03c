/*
 * Compiles two shader sources, links them into a program and looks up the engine's uniforms.
 * `init` stores the sources and `reload` reuses them; both go through `build`, which drops the old
 * program first and leaves either a usable program or name 0 with an error log. The context
 * generation recorded at build time decides whether the old name may still be deleted. The uniform
 * setters write to whichever program is current, so `use` has to come before them.
 */
#include "engine/render/GLProgram.hpp"

#include "engine/render/GLCheck.hpp"
#include "engine/render/GLStateCache.hpp"

#include <vector>

namespace eng {

namespace {

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminating zero and is 0 when there is no log. At least one zeroed
    // char keeps the buffer a valid, empty C string in that case.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

} // namespace

GLProgram::~GLProgram() {
    destroy();
}

void GLProgram::destroy() {
    GLStateCache& cache = GLStateCache::getInstance();
    // a name from an earlier context may now belong to someone else's program
    if (mProgram != 0 && mGeneration == cache.getContextGeneration()) {
        cache.programDeleted(mProgram);
        ENG_GL(glDeleteProgram(mProgram));
    }
    mProgram = 0;
    // At -1 the uniform setters do nothing, so a destroyed program sends no stale locations to GL.
    mUniformMVP = mUniformSampler = mUniformColor = -1;
}

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource) {
    mVertexSource = vertexSource;
    mFragmentSource = fragmentSource;
    return build();
}

bool GLProgram::reload() {
    return build();
}

GLuint GLProgram::compile(GLenum type, const std::string& source, const char* stage) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        mErrorLog = std::string(stage) + " shader failed to compile: " + shaderLog(shader);
        glDeleteShader(shader);
        // GL never gives a shader the name 0, so it can stand for failure.
        return 0;
    }
    return shader;
}

bool GLProgram::build() {
    // Must run before `mGeneration` is updated below: it compares the old generation with the
    // cache's to tell whether the old name is still ours to delete.
    destroy();
    mErrorLog.clear();
    mGeneration = GLStateCache::getInstance().getContextGeneration();
    const GLuint vertex = compile(GL_VERTEX_SHADER, mVertexSource, "vertex");
    if (vertex == 0) {
        return false;
    }
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, mFragmentSource, "fragment");
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    mProgram = glCreateProgram();
    glAttachShader(mProgram, vertex);
    glAttachShader(mProgram, fragment);
    // Attribute bindings take effect only at link time, so they have to precede glLinkProgram.
    glBindAttribLocation(mProgram, kAttribPosition, kAttribNamePosition);
    glBindAttribLocation(mProgram, kAttribColor, kAttribNameColor);
    glBindAttribLocation(mProgram, kAttribTexCoord, kAttribNameTexCoord);
    glLinkProgram(mProgram);
    // the program keeps what it needs; the shaders go once it is linked
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(mProgram, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The log is read before `destroy`, which deletes the program that holds it.
        mErrorLog = "program failed to link: " + programLog(mProgram);
        destroy();
        return false;
    }
    mUniformMVP = glGetUniformLocation(mProgram, kUniformNameMVP);
    mUniformSampler = glGetUniformLocation(mProgram, kUniformNameSampler);
    mUniformColor = glGetUniformLocation(mProgram, kUniformNameColor);
    // Called directly instead of through ENG_GL, so errors left by the unwrapped calls above are
    // reported and cleared in release builds too.
    checkGLError("GLProgram::build", __FILE__, __LINE__);
    if (mUniformSampler >= 0) {
        // glUniform1i acts on the current program, hence `use` first. A successful build of a
        // program with a sampler therefore leaves that program current.
        use();
        setUniformSampler(0);
    }
    return true;
}

void GLProgram::use() {
    GLStateCache::getInstance().useProgram(mProgram);
}

void GLProgram::setUniformMVP(const Mat4& mvp) {
    if (mUniformMVP >= 0) {
        // ES 2.0 accepts only GL_FALSE for transpose, so `mvp.m` has to be in column-major order.
        ENG_GL(glUniformMatrix4fv(mUniformMVP, 1, GL_FALSE, mvp.m));
    }
}

void GLProgram::setUniformColor(const Color4F& color) {
    if (mUniformColor >= 0) {
        ENG_GL(glUniform4f(mUniformColor, color.r, color.g, color.b, color.a));
    }
}

void GLProgram::setUniformSampler(GLint unit) {
    if (mUniformSampler >= 0) {
        ENG_GL(glUniform1i(mUniformSampler, unit));
    }
}

} // namespace eng
