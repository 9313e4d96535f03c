#include "tests/engine/render/GlTestEnvironment.hpp"

#include <GLES2/gl2.h>
#include <cstdlib>
#include <optional>
#include <string>

namespace eng::test {

namespace {

using GlSurface = GlTest;

TEST_F(GlSurface, OpensLandscapeWithUnitScaleOffscreen) {
    EXPECT_EQ(surface().getWindowSize(), Size(1280.0f, 720.0f));
    EXPECT_EQ(surface().getDrawableSize(), Size(1280.0f, 720.0f));
    EXPECT_FLOAT_EQ(surface().getContentScaleFactor(), 1.0f);
    EXPECT_NE(surface().getWindowId(), 0u);
}

// Clears the frame to blue and the lowest ten GL rows (GL's origin is bottom-left) to red:
// read back top-down, the red rows must come last.
void drawBlueWithRedBottomRows() {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1280, 10);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(GlSurface, ReadPixelsGivesClearColourRowsFromTheTop) {
    drawBlueWithRedBottomRows();
    const auto pixels = frame();
    ASSERT_EQ(pixels.size(), 1280u * 720u * 4u);
    EXPECT_EQ(pixelAt(pixels, 0, 0), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixelAt(pixels, 640, 709), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixelAt(pixels, 640, 710), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(pixels, 1279, 719), Color4B(255, 0, 0, 255));
}

TEST_F(GlSurface, RecreatedContextDrawsOnTheSameWindow) {
    surface().loseContext();
    EXPECT_FALSE(surface().hasContext());
    EXPECT_TRUE(surface().readPixels().empty());
    GlTestEnvironment::restoreGraphics();
    ASSERT_TRUE(surface().hasContext());
    EXPECT_EQ(surface().getWindowSize(), Size(1280.0f, 720.0f));
    drawBlueWithRedBottomRows();
    const auto pixels = frame();
    EXPECT_EQ(pixelAt(pixels, 5, 5), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixelAt(pixels, 5, 715), Color4B(255, 0, 0, 255));
}

TEST(SurfaceViewport, DrawsTheFrameAtTheDrawablesDensityLetterboxed) {
    struct Case {
        const char* name;
        Size window;   // points; the frame is 640 × 360 points
        Size drawable; // pixels
        Rect viewport; // pixels, bottom-left origin
    };
    // worked by hand: density = drawable / window; the frame in pixels fitted and centred
    const Case cases[] = {
        {"unit density, same size", {640, 360}, {640, 360}, {0, 0, 640, 360}},
        {"doubled drawable, same size", {640, 360}, {1280, 720}, {0, 0, 1280, 720}},
        {"doubled drawable, wider window", {1000, 360}, {2000, 720}, {360, 0, 1280, 720}},
        {"doubled drawable, square window", {600, 600}, {1200, 1200}, {0, 262, 1200, 675}},
        {"unit density, taller window", {640, 560}, {640, 560}, {0, 100, 640, 360}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Surface::frameViewport({640, 360}, c.window, c.drawable), c.viewport) << c.name;
    }
}

TEST(SurfaceClosed, ReportsNothingAndRefusesRecreate) {
    Surface closed;
    EXPECT_FALSE(closed.isOpen());
    EXPECT_EQ(closed.getWindowSize(), Size());
    EXPECT_TRUE(closed.readPixels().empty());
    EXPECT_FALSE(closed.recreateContext());
    EXPECT_FALSE(closed.getError().empty());
}

/// Sets or unsets an environment variable for the life of the object, then puts it back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name)) {
            mOld = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (mOld) {
            setenv(mName, mOld->c_str(), 1);
        } else {
            unsetenv(mName);
        }
    }

  private:
    const char* mName;
    std::optional<std::string> mOld;
};

TEST(SurfaceDisplay, AVisibleWindowIsRefusedWhereSdlCanOnlyDrawIntoNothing) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    struct Case {
        const char* driver; // SDL_VIDEODRIVER, or null: SDL's own choice
        bool opens;
    };
    // without a window system SDL falls back to its offscreen driver on its own
    const Case cases[] = {{nullptr, false}, {"offscreen", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver ? c.driver : "SDL's choice");
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        SurfaceOptions options;
        options.width = 320;
        options.height = 200;
        options.requireDisplay = true;
        // never destroyed: closing an opened surface unloads the GL driver before the leak
        // checker can name what the driver keeps for the life of the process
        static Surface* const kept = new Surface();
        Surface& surface = *kept;
        EXPECT_EQ(surface.open(options), c.opens) << surface.getError();
        EXPECT_EQ(surface.isOpen(), c.opens);
        if (!c.opens) {
            EXPECT_EQ(surface.getError(),
                      "no display: SDL found no window system and fell back to its offscreen "
                      "driver");
        }
    }
}

} // namespace

} // namespace eng::test
