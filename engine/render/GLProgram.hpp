#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Ref.hpp"
#include "engine/render/Mat4.hpp"

#include <GLES2/gl2.h>
#include <string>

namespace eng {

/// A linked GL program made from vertex and fragment shader sources.
///
/// Attribute locations are fixed for every program: "a_position" 0, "a_color" 1,
/// "a_texCoord" 2. The uniforms the engine feeds are "u_MVPMatrix" (mat4), "u_texture"
/// (sampler, unit 0) and "u_color" (vec4); a program may use any of them.
/// The program keeps its sources so that `reload` can rebuild it in a new context.
/// Nodes share programs by reference (the shader cache holds one reference).
class GLProgram : public Ref {
  public:
    enum AttribLocation : GLuint {
        kAttribPosition = 0,
        kAttribColor = 1,
        kAttribTexCoord = 2,
    };
    static constexpr const char* kAttribNamePosition = "a_position";
    static constexpr const char* kAttribNameColor = "a_color";
    static constexpr const char* kAttribNameTexCoord = "a_texCoord";
    static constexpr const char* kUniformNameMVP = "u_MVPMatrix";
    static constexpr const char* kUniformNameSampler = "u_texture";
    static constexpr const char* kUniformNameColor = "u_color";

    ~GLProgram() override;

    /// Compiles and links; false with `getErrorLog` telling which stage failed and why.
    bool init(const std::string& vertexSource, const std::string& fragmentSource);
    /// Rebuilds from the kept sources in the current context; the old GL name is dropped
    /// without deleting it when it belonged to an earlier context.
    bool reload();

    /// Makes the program current (through the GL state cache).
    void use();
    void setUniformMVP(const Mat4& mvp);
    void setUniformColor(const Color4F& color);
    void setUniformSampler(GLint unit);

    GLuint getProgram() const { return mProgram; }
    /// -1 when the program does not use the uniform.
    GLint getUniformMVP() const { return mUniformMVP; }
    GLint getUniformSampler() const { return mUniformSampler; }
    GLint getUniformColor() const { return mUniformColor; }
    /// Why the last build failed, empty after a success.
    const std::string& getErrorLog() const { return mErrorLog; }

  private:
    bool build();
    GLuint compile(GLenum type, const std::string& source, const char* stage);
    void destroy();

    std::string mVertexSource;
    std::string mFragmentSource;
    GLuint mProgram = 0;
    unsigned int mGeneration = 0;
    GLint mUniformMVP = -1;
    GLint mUniformSampler = -1;
    GLint mUniformColor = -1;
    std::string mErrorLog;
};

} // namespace eng
