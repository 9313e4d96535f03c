#pragma once

#include <GLES2/gl2.h>
#include <string>

namespace eng {

/// Reads and clears every pending GL error. Each one is written to stderr with the call and
/// its site ("OpenGL error 0x0500 in glEnable(...) at file.cpp:12"). Returns the first error,
/// or GL_NO_ERROR.
GLenum checkGLError(const char* call, const char* file, int line);

/// The text of the last error that `checkGLError` reported (empty before any), so that a
/// test can see which call site was named.
const std::string& lastGLErrorReport();

} // namespace eng

/// Wraps one GL call: in debug builds the call is followed by `checkGLError` naming the call
/// site; in release builds the check compiles to nothing and only the call remains.
#ifndef NDEBUG
#define ENG_GL(call)                                                                               \
    do {                                                                                           \
        call;                                                                                      \
        ::eng::checkGLError(#call, __FILE__, __LINE__);                                            \
    } while (0)
#else
#define ENG_GL(call)                                                                               \
    do {                                                                                           \
        call;                                                                                      \
    } while (0)
#endif
