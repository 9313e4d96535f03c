#pragma once

#include "Classes/utils/GlobalUtility.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/TextureCache.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/game/scene/SceneTouchHarness.hpp"
#include "tests/support/TestColours.hpp"

#include <memory>
#include <string>
#include <vector>

namespace widgets_test {

using eng::test::kBlue;
using eng::test::kGreen;
using eng::test::kRed;
/// Where no widget drew.
constexpr eng::Color4B kNothing = eng::test::kClear;

/// Widgets on a real surface: strips are PNG files written into a temporary package root,
/// the screen metrics come from the window (scale factor 1 unless a test changes it), and
/// the harness's screen and touch dispatch are live.
class GlWidgetTest : public eng::test::GlTest {
  protected:
    void SetUp() override {
        eng::test::GlTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        eng::FileUtils::getInstance().setPackageRoot(::testing::TempDir());
        harness = std::make_unique<SceneHarness>();
        useWindow(surface().getWindowSize());
    }
    void TearDown() override {
        harness.reset();
        eng::TextureCache::getInstance().removeAllTextures();
        GlobalUtility::shutdown();
    }

    /// Screen metrics of a window of `size` (the scale factor is its height / 320).
    static void useWindow(const eng::Size& size) {
        eng::Director::getInstance()->setWinSize(size);
        GlobalUtility::initialize();
        GlobalUtility::initScreenSize();
    }

    /// Writes a strip of one tile per colour, in a row, each `w` × `h` points; returns its
    /// package-relative name.
    static std::string strip(const std::string& name, const std::vector<eng::Color4B>& tiles,
                             int w = 20, int h = 10) {
        const float c = eng::ContentScale::get();
        const int tw = static_cast<int>(w * c);
        const int th = static_cast<int>(h * c);
        const int width = tw * static_cast<int>(tiles.size());
        std::vector<unsigned char> pixels;
        for (int y = 0; y < th; ++y) {
            for (int x = 0; x < width; ++x) {
                const eng::Color4B& t = tiles[x / tw];
                pixels.insert(pixels.end(), {t.r, t.g, t.b, t.a});
            }
        }
        eng::Image* image = eng::create<eng::Image>();
        EXPECT_TRUE(image->initWithRawData(pixels.data(), width, th, true, true));
        EXPECT_TRUE(image->saveToPng(::testing::TempDir() + name));
        return name;
    }

    /// Draws the harness's running scene and reads the colour at a point (drawing
    /// coordinates).
    eng::Color4B drawnAt(const eng::Point& p) {
        glClear(GL_COLOR_BUFFER_BIT);
        harness->root->visit(eng::AffineTransform::identity());
        return readAt(p);
    }
    eng::Color4B readAt(const eng::Point& p) {
        const float c = surface().getContentScaleFactor();
        const int height = static_cast<int>(surface().getDrawableSize().height);
        return pixelAt(frame(), static_cast<int>(p.x * c), height - 1 - static_cast<int>(p.y * c));
    }

    std::unique_ptr<SceneHarness> harness;
};

} // namespace widgets_test
