/*
 * Drains the pending GL errors after a call, printing each to stderr and keeping the newest text
 * in one shared string.
 */
#include "engine/render/GLCheck.hpp"

#include <cstdio>

namespace eng {

namespace {

std::string& lastReport() {
    static std::string report;
    return report;
}

} // namespace

GLenum checkGLError(const char* call, const char* file, int line) {
    GLenum first = GL_NO_ERROR;
    // a lost context can report GL_CONTEXT_LOST forever: stop after a handful
    for (int i = 0; i < 16; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) {
            break;
        }
        // The first error is returned while the stored report is overwritten each time round, so
        // with several errors pending the two describe different ones.
        if (first == GL_NO_ERROR) {
            first = error;
        }
        char text[512];
        std::snprintf(text, sizeof text, "OpenGL error 0x%04X in %s at %s:%d", error, call, file,
                      line);
        lastReport() = text;
        std::fprintf(stderr, "%s\n", text);
    }
    return first;
}

const std::string& lastGLErrorReport() {
    return lastReport();
}

} // namespace eng
