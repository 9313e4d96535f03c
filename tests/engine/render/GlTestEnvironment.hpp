#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/platform/sdl/Surface.hpp"
#include "engine/render/Texture2D.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace eng::test {

/// The offscreen surface shared by every GL test of one test process: opened on first use
/// (SDL's offscreen driver unless SDL_VIDEODRIVER says otherwise), with the default shaders
/// built, and kept until the process ends.
class GlTestEnvironment {
  public:
    /// The open surface, or null when it cannot be opened (see `getError`).
    static Surface* getSurface();
    static const std::string& getError();
    /// What the engine's restore hook does after the context was lost: a new context on the
    /// same window, the state cache invalidated, shaders and cached textures reloaded.
    /// Reports a test failure when a step fails.
    static void restoreGraphics();
};

/// Fixture of the `Gl...` suites: a current context, the default shaders, the projection of
/// the window in points with an identity model-view, a cleared frame (transparent black) and
/// fresh draw statistics.
class GlTest : public ::testing::Test {
  protected:
    void SetUp() override;

    Surface& surface() { return *mSurface; }
    /// The frame as RGBA, rows from the top (see `Surface::readPixels`).
    std::vector<unsigned char> frame() const { return mSurface->readPixels(); }
    /// One pixel of `pixels` (a frame of this surface) at (x, y) in pixels from the top-left.
    Color4B pixelAt(const std::vector<unsigned char>& pixels, int x, int y) const;
    /// Draws `texture` over `rect` (points, bottom-left origin) with the cached program
    /// "ShaderPositionTexture" and no blending, texture coordinates 0..1 with the top row of
    /// the texture at the top of the rectangle.
    void drawTexture(const Texture2D& texture, const Rect& rect) const;

  private:
    Surface* mSurface = nullptr;
};

} // namespace eng::test
