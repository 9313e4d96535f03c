/*
 * Compiles a table of built-in shader pairs into programs and hands them out by key. Loading fills
 * the map from the table, while a reload goes over the map itself and so also covers programs
 * added from outside. Both rebuild an existing GLProgram object instead of replacing it, and both
 * carry on after a failure, so one bad program does not cost the others.
 */
#include "engine/render/ShaderCache.hpp"

#include <cstdio>

namespace eng {

namespace {

// highp where the fragment stage has it: repeated texture coordinates go well beyond 0..1
const char* const kFragmentHeader = "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
                                    "precision highp float;\n"
                                    "#else\n"
                                    "precision mediump float;\n"
                                    "#endif\n";

struct DefaultShader {
    const char* key;
    const char* vertex;
    const char* fragment;
};

// The fragment sources carry no precision statement, because kFragmentHeader is put before each
// one when it is built; GLSL ES gives floats no default precision in that stage. Within an entry
// the varyings must agree in name and type, or the program does not link.
const DefaultShader kDefaultShaders[] = {
    {ShaderCache::kPositionTexture,
     "attribute vec4 a_position;\n"
     "attribute vec2 a_texCoord;\n"
     "uniform mat4 u_MVPMatrix;\n"
     "varying vec2 v_texCoord;\n"
     "void main() {\n"
     "    gl_Position = u_MVPMatrix * a_position;\n"
     "    v_texCoord = a_texCoord;\n"
     "}\n",
     "varying vec2 v_texCoord;\n"
     "uniform sampler2D u_texture;\n"
     "void main() {\n"
     "    gl_FragColor = texture2D(u_texture, v_texCoord);\n"
     "}\n"},
    {ShaderCache::kPositionTextureColor,
     "attribute vec4 a_position;\n"
     "attribute vec4 a_color;\n"
     "attribute vec2 a_texCoord;\n"
     "uniform mat4 u_MVPMatrix;\n"
     "varying vec4 v_color;\n"
     "varying vec2 v_texCoord;\n"
     "void main() {\n"
     "    gl_Position = u_MVPMatrix * a_position;\n"
     "    v_color = a_color;\n"
     "    v_texCoord = a_texCoord;\n"
     "}\n",
     "varying vec4 v_color;\n"
     "varying vec2 v_texCoord;\n"
     "uniform sampler2D u_texture;\n"
     "void main() {\n"
     "    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);\n"
     "}\n"},
    {ShaderCache::kPositionColor,
     "attribute vec4 a_position;\n"
     "attribute vec4 a_color;\n"
     "uniform mat4 u_MVPMatrix;\n"
     "varying vec4 v_color;\n"
     "void main() {\n"
     "    gl_Position = u_MVPMatrix * a_position;\n"
     "    v_color = a_color;\n"
     "}\n",
     "varying vec4 v_color;\n"
     "void main() {\n"
     "    gl_FragColor = v_color;\n"
     "}\n"},
    {ShaderCache::kPositionUColor,
     "attribute vec4 a_position;\n"
     "uniform mat4 u_MVPMatrix;\n"
     "void main() {\n"
     "    gl_Position = u_MVPMatrix * a_position;\n"
     "}\n",
     "uniform vec4 u_color;\n"
     "void main() {\n"
     "    gl_FragColor = u_color;\n"
     "}\n"},
};

} // namespace

ShaderCache& ShaderCache::getInstance() {
    // never destroyed: GL objects must not be touched after the context is gone at exit
    static ShaderCache* instance = new ShaderCache();
    return *instance;
}

bool ShaderCache::loadDefaultShaders() {
    bool allLinked = true;
    for (const DefaultShader& shader : kDefaultShaders) {
        auto existing = mPrograms.find(shader.key);
        // a program already handed to nodes is rebuilt in place, so they keep a live one
        RefPtr<GLProgram> program =
            existing != mPrograms.end() ? existing->second : RefPtr<GLProgram>(new GLProgram());
        if (existing == mPrograms.end()) {
            // A new program starts with a count of 1 and the RefPtr adds another, so this brings 2
            // back to 1. An existing program must not be released here: its references belong to
            // the map and to other holders.
            program->release(); // the RefPtr is now the one owner
        }
        // On failure the map is left alone. A new program then goes away with its RefPtr and
        // getProgram gives null for the key, while one that was cached before stays under its key.
        if (!program->init(shader.vertex, std::string(kFragmentHeader) + shader.fragment)) {
            std::fprintf(stderr, "%s: %s\n", shader.key, program->getErrorLog().c_str());
            allLinked = false;
            continue;
        }
        mPrograms[shader.key] = program;
    }
    return allLinked;
}

bool ShaderCache::reloadDefaultShaders() {
    bool allLinked = true;
    // A default program that failed to load and was never cached is not in the map, so only
    // loadDefaultShaders tries it again.
    for (auto& [key, program] : mPrograms) {
        if (!program->reload()) {
            std::fprintf(stderr, "%s: %s\n", key.c_str(), program->getErrorLog().c_str());
            allLinked = false;
        }
    }
    return allLinked;
}

GLProgram* ShaderCache::getProgram(const std::string& key) const {
    auto found = mPrograms.find(key);
    return found == mPrograms.end() ? nullptr : found->second.get();
}

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    // The caller keeps its own reference and still has to release it. A program replaced here
    // loses the cache's reference and lives on only while someone else holds it.
    mPrograms[key] = program;
}

} // namespace eng
