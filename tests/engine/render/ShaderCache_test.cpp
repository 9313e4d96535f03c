/*
 * Exercises shader programs on the live GL context that the fixture provides. Programs are fetched
 * from the shared cache by key and the driver is asked what it linked; broken sources go through a
 * separate GLProgram; one program draws a rectangle whose pixels are read back. The cache, the
 * matrix stack and the GL state outlive a single test, so a test that loses the context or moves
 * the matrix has to put it back before it ends.
 */
#include "engine/base/RefPtr.hpp"
#include "engine/render/GLCheck.hpp"
#include "engine/render/GLProgram.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/render/ShaderCache.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"

#include <GLES2/gl2.h>

namespace eng::test {

namespace {

using GlShaderCache = GlTest;

// The inputs that differ between the default programs. Position and the MVP uniform are required
// of all of them, so they have no flag.
struct ProgramCase {
    const char* key;
    bool hasColorAttrib;
    bool hasTexCoordAttrib;
    bool hasSampler;
    bool hasUniformColor;
};

const ProgramCase kPrograms[] = {
    {"ShaderPositionTexture", false, true, true, false},
    {"ShaderPositionTextureColor", true, true, true, false},
    {"ShaderPositionColor", true, false, false, false},
    {"ShaderPositionUColor", false, false, false, true},
};

TEST_F(GlShaderCache, DefaultKeysAreLinkedWithFixedAttributeLocations) {
    for (const ProgramCase& c : kPrograms) {
        GLProgram* program = ShaderCache::getInstance().getProgram(c.key);
        ASSERT_NE(program, nullptr) << c.key;
        const GLuint name = program->getProgram();
        GLint linked = GL_FALSE;
        glGetProgramiv(name, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << c.key;
        EXPECT_EQ(glGetAttribLocation(name, "a_position"), 0) << c.key;
        // GL answers -1 for a name that is not an active attribute. Fixed locations let vertex
        // arrays set up for one program serve the next without asking again.
        EXPECT_EQ(glGetAttribLocation(name, "a_color"), c.hasColorAttrib ? 1 : -1) << c.key;
        EXPECT_EQ(glGetAttribLocation(name, "a_texCoord"), c.hasTexCoordAttrib ? 2 : -1) << c.key;
        EXPECT_GE(program->getUniformMVP(), 0) << c.key;
        // The linker picks uniform locations, so only their presence is checked, not their number.
        EXPECT_EQ(program->getUniformSampler() >= 0, c.hasSampler) << c.key;
        EXPECT_EQ(program->getUniformColor() >= 0, c.hasUniformColor) << c.key;
    }
    EXPECT_EQ(ShaderCache::getInstance().getProgram("NoSuchShader"), nullptr);
}

TEST_F(GlShaderCache, ReloadKeepsTheSameProgramObjectsWorking) {
    GLProgram* before = ShaderCache::getInstance().getProgram(ShaderCache::kPositionColor);
    surface().loseContext();
    GlTestEnvironment::restoreGraphics();
    GLProgram* after = ShaderCache::getInstance().getProgram(ShaderCache::kPositionColor);
    // Callers may hold a GLProgram pointer across a context loss, so the reload has to relink
    // inside the same object. The GL name may change, which is why it is fetched again below.
    EXPECT_EQ(before, after);
    GLint linked = GL_FALSE;
    glGetProgramiv(after->getProgram(), GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
}

struct BrokenCase {
    const char* name;
    const char* vertex;
    const char* fragment;
    const char* expectedInLog;
};

// Valid partners for the broken sources, so that each case can fail at one stage only.
const char* const kGoodVertex = "attribute vec4 a_position;\n"
                                "void main() { gl_Position = a_position; }\n";
const char* const kGoodFragment = "precision mediump float;\n"
                                  "void main() { gl_FragColor = vec4(1.0); }\n";

TEST_F(GlShaderCache, BrokenSourcesFailWithTheStageNamed) {
    // In the last case both shaders compile on their own; the varying that the vertex shader does
    // not declare is noticed only at link time.
    const BrokenCase cases[] = {
        {"vertex syntax", "void main() { gl_Position = ; }\n", kGoodFragment, "vertex shader"},
        {"fragment syntax", kGoodVertex, "void main() { gl_FragColor = undefinedThing; }\n",
         "fragment shader"},
        {"varying never written", kGoodVertex,
         "precision mediump float;\nvarying vec4 v_missing;\n"
         "void main() { gl_FragColor = v_missing; }\n",
         "link"},
    };
    for (const BrokenCase& c : cases) {
        RefPtr<GLProgram> program(new GLProgram());
        // Drops the reference that came with `new`, leaving the RefPtr as sole owner.
        program->release();
        EXPECT_FALSE(program->init(c.vertex, c.fragment)) << c.name;
        EXPECT_NE(program->getErrorLog().find(c.expectedInLog), std::string::npos)
            << c.name << ": " << program->getErrorLog();
        EXPECT_EQ(program->getProgram(), 0u) << c.name;
    }
}

// A uniform-coloured rectangle at (100, 100)..(300, 200) points lands where the bottom-left
// origin says: rows 520..619 from the top of the 720-row frame.
TEST_F(GlShaderCache, UniformColourProgramFillsTheProjectedRectangle) {
    GLProgram* program = ShaderCache::getInstance().getProgram(ShaderCache::kPositionUColor);
    ASSERT_NE(program, nullptr);
    MatrixStack& stack = MatrixStack::getInstance();
    stack.push();
    stack.multiply(AffineTransform::translation(100, 100));
    // The matrix is stored in the program here, so the pop below does not affect the draw and
    // keeps the translation out of later tests.
    stack.applyTo(*program);
    stack.pop();
    program->setUniformColor({0.0f, 1.0f, 0.0f, 1.0f});
    GLStateCache::getInstance().enableVertexAttribs(GLStateCache::kVertexAttribPosition);
    const GLfloat quad[] = {0, 0, 200, 0, 0, 100, 200, 100};
    // The pointer refers to client memory that GL reads during glDrawArrays, so the array must
    // live until then. The corners run bottom-left, bottom-right, top-left, top-right, as a
    // triangle strip needs.
    glVertexAttribPointer(GLProgram::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    const auto pixels = frame();
    const Color4B green(0, 255, 0, 255);
    const Color4B empty(0, 0, 0, 0);
    // Two opposite corner pixels are inside: columns 100 and 299, rows 720 - 100 - 1 = 619 and 720
    // - 200 = 520. The four empty probes sit just outside the left, bottom, top and right edges.
    EXPECT_EQ(pixelAt(pixels, 100, 619), green);
    EXPECT_EQ(pixelAt(pixels, 299, 520), green);
    EXPECT_EQ(pixelAt(pixels, 99, 600), empty);
    EXPECT_EQ(pixelAt(pixels, 200, 620), empty);
    EXPECT_EQ(pixelAt(pixels, 200, 519), empty);
    EXPECT_EQ(pixelAt(pixels, 300, 600), empty);
}

TEST_F(GlShaderCache, CheckedCallReportsTheCallSiteInDebugBuilds) {
    // The checked call must stay on the very next line, or the expected line number is wrong.
    const int line = __LINE__ + 1;
    ENG_GL(glEnable(0x1234));
#ifndef NDEBUG
    const std::string& report = lastGLErrorReport();
    EXPECT_NE(report.find("0x0500"), std::string::npos) << report;
    EXPECT_NE(report.find("glEnable(0x1234)"), std::string::npos) << report;
    EXPECT_NE(report.find("ShaderCache_test.cpp:" + std::to_string(line)), std::string::npos)
        << report;
#else
    (void)line;
    // Without the debug report the error is still pending in GL. Reading it also clears it, which
    // the final check relies on.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_ENUM));
#endif
    EXPECT_EQ(checkGLError("nothing", __FILE__, __LINE__), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace

} // namespace eng::test
