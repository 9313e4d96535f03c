/*
 * Gives the GL tests one shared offscreen surface and puts known state in place before each of
 * them. The surface is opened and the default shaders are built on first use, and the outcome,
 * good or bad, is kept for the whole process. The fixture's SetUp fetches that surface, rebuilds
 * the graphics if an earlier test lost the context, then resets matrices, draw counts, viewport
 * and frame. The helpers below it read single pixels and draw a texture without going through a
 * scene.
 */
#include "tests/engine/render/GlTestEnvironment.hpp"

#include "engine/render/ContentScale.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/GLProgram.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/render/ShaderCache.hpp"
#include "engine/render/Texture2D.hpp"

#include <GLES2/gl2.h>
#include <cstdlib>
#include <memory>

namespace eng::test {

namespace {

struct Shared {
    // Stays null until the window is open and the shaders are built; error then holds the reason.
    std::unique_ptr<Surface> surface;
    std::string error;
    bool tried = false;
};

Shared& shared() {
    // never destroyed: closing the surface at exit would unload the GL driver before the
    // leak checker can name what the driver keeps for the life of the process
    static Shared* state = new Shared();
    return *state;
}

} // namespace

Surface* GlTestEnvironment::getSurface() {
    Shared& state = shared();
    if (!state.tried) {
        // Set before the attempt, so a failure is not retried by every test that follows.
        state.tried = true;
        // The last argument, 0, keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto surface = std::make_unique<Surface>();
        if (!surface->open()) {
            state.error = surface->getError();
        } else if (!ShaderCache::getInstance().loadDefaultShaders()) {
            state.error = "the default shaders do not build";
        } else {
            state.surface = std::move(surface);
        }
    }
    return state.surface.get();
}

const std::string& GlTestEnvironment::getError() {
    return shared().error;
}

void GlTestEnvironment::restoreGraphics() {
    Surface* surface = getSurface();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->recreateContext()) << surface->getError();
    // The order matters: the cache must forget the names of the lost context before shaders and
    // textures are made again, or a new object with an old name would look already bound.
    GLStateCache::getInstance().invalidate();
    ASSERT_TRUE(ShaderCache::getInstance().reloadDefaultShaders());
    ASSERT_TRUE(Texture2D::reloadAll());
}

void GlTest::SetUp() {
    mSurface = GlTestEnvironment::getSurface();
    ASSERT_NE(mSurface, nullptr) << "no offscreen GL surface: " << GlTestEnvironment::getError();
    if (!mSurface->hasContext()) {
        GlTestEnvironment::restoreGraphics();
    }
    ContentScale::set(mSurface->getContentScaleFactor());
    // every node's drawing loads its own model-view and leaves it: an earlier test's last node
    // would otherwise move what this test draws outside a scene
    MatrixStack::getInstance().setOrthographicProjection(mSurface->getWindowSize());
    MatrixStack::getInstance().loadIdentity();
    DrawStats::getInstance().beginFrame();
    const Size drawable = mSurface->getDrawableSize();
    // The viewport is in pixels, while the projection above is in points.
    glViewport(0, 0, static_cast<GLsizei>(drawable.width), static_cast<GLsizei>(drawable.height));
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

Color4B GlTest::pixelAt(const std::vector<unsigned char>& pixels, int x, int y) const {
    const int width = static_cast<int>(mSurface->getDrawableSize().width);
    // Four bytes per pixel, rows from the top: at width 1280, pixel (640, 709) starts at (709 ×
    // 1280 + 640) × 4 = 3632640. The point must lie within the frame, and the pixels must be a
    // full frame.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

void GlTest::drawTexture(const Texture2D& texture, const Rect& rect) const {
    GLProgram* program = ShaderCache::getInstance().getProgram(ShaderCache::kPositionTexture);
    ASSERT_NE(program, nullptr);
    MatrixStack::getInstance().applyTo(*program);
    GLStateCache& cache = GLStateCache::getInstance();
    cache.bindTexture2D(texture.getName());
    // One and zero copy the texels unblended, so a test reads back exactly what the texture holds,
    // alpha included.
    cache.blendFunc(GL_ONE, GL_ZERO);
    cache.enableVertexAttribs(GLStateCache::kVertexAttribPosition |
                              GLStateCache::kVertexAttribTexCoords);
    // triangle strip: bottom-left, bottom-right, top-left, top-right; texture row 0 on top
    const GLfloat positions[] = {rect.getMinX(), rect.getMinY(), rect.getMaxX(), rect.getMinY(),
                                 rect.getMinX(), rect.getMaxY(), rect.getMaxX(), rect.getMaxY()};
    const GLfloat texCoords[] = {0, 1, 1, 1, 0, 0, 1, 0};
    // Both pointers refer to local arrays that GL reads only at the draw call, so the draw has to
    // happen before this method returns.
    glVertexAttribPointer(GLProgram::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(GLProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    DrawStats::getInstance().add(1);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace eng::test
