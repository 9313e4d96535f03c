#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/GLProgram.hpp"

#include <map>
#include <string>

namespace eng {

/// The engine's programs by key. The default ones are built by `loadDefaultShaders` at start:
///
/// | key                          | attributes                     | colour            |
/// |------------------------------|--------------------------------|-------------------|
/// | "ShaderPositionTexture"      | position, texture coordinate   | texture only      |
/// | "ShaderPositionTextureColor" | position, colour, texture coord| texture × colour  |
/// | "ShaderPositionColor"        | position, colour               | vertex colour     |
/// | "ShaderPositionUColor"       | position                       | uniform "u_color" |
///
/// The cache holds a reference to each program; nodes that keep one retain it too.
class ShaderCache {
  public:
    static constexpr const char* kPositionTexture = "ShaderPositionTexture";
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    static constexpr const char* kPositionColor = "ShaderPositionColor";
    static constexpr const char* kPositionUColor = "ShaderPositionUColor";

    static ShaderCache& getInstance();

    /// Builds the default programs (again, if they exist). False when one fails; its error
    /// is then written to stderr.
    bool loadDefaultShaders();
    /// Rebuilds every cached program, the default ones and those added, in the current
    /// context: after the context was re-created.
    bool reloadDefaultShaders();

    /// The program under `key`, or null. The cache owns it.
    GLProgram* getProgram(const std::string& key) const;
    /// Keeps `program` under `key` (retained), replacing an earlier one.
    void addProgram(GLProgram* program, const std::string& key);

  private:
    ShaderCache() = default;

    std::map<std::string, RefPtr<GLProgram>> mPrograms;
};

} // namespace eng
