// The glue's real window on a display (the x11 driver under Xvfb): resized, fullscreen and
// back, the frame keeps its size, shows letterboxed with its aspect kept, and a click lands
// on what is drawn under it. Skipped where SDL draws into nothing (the offscreen driver does
// not resize its buffer).

#include "engine/base/Color.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/LayerColor.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/Scene.hpp"

#include <SDL.h>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace eng {
namespace {

// the frame the window opens with: every size below is shown against it
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 360;
// the button, in frame points with GL's bottom-left origin: its centre and size
const Point kButtonCentre(540, 60);
const Size kButtonSize(100, 60);

const Color4B kBackground(0, 255, 0, 255);
const Color4B kButton(255, 0, 0, 255);
const Color4B kBar(0, 0, 0, 255);

HostGlue& glue() {
    // never destroyed: the GL driver stays loaded until the leak checker has run
    static HostGlue* shared = new HostGlue();
    return *shared;
}

/// Counts the presses of the button it is the target of.
class PressCounter : public Ref {
  public:
    void pressed(Ref*) { ++presses; }
    int presses = 0;
};

class GlWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* driver = SDL_getenv("SDL_VIDEODRIVER");
        if (!driver || std::string(driver) != "x11") {
            GTEST_SKIP() << "needs a display: run with SDL_VIDEODRIVER=x11 under xvfb-run";
        }
        if (!glue().isSurfaceOpen()) {
            SurfaceOptions options;
            options.width = kFrameWidth;
            options.height = kFrameHeight;
            options.resizable = true;
            ASSERT_TRUE(glue().openSurface(options)) << glue().getError();
        }
        Director* director = Director::getInstance();
        director->resume();
        director->startAnimation();
        RefPtr<Scene> scene = Scene::create();
        scene->addChild(LayerColor::create(kBackground));
        MenuItem* button = MenuItem::create(&counter, objectHandler(&PressCounter::pressed));
        button->setContentSize(kButtonSize);
        button->setPosition(kButtonCentre);
        button->addChild(LayerColor::create(kButton, kButtonSize.width, kButtonSize.height));
        Menu* menu = Menu::create({button});
        menu->setPosition(Point());
        scene->addChild(menu);
        director->replaceScene(scene);
        glue().setFrameDrawnHandler([this] { pixels = glue().getSurface().readPixels(); });
        frame();
    }

    void TearDown() override {
        if (glue().isSurfaceOpen()) {
            glue().setFrameDrawnHandler(nullptr);
            glue().getSurface().setFullscreen(false);
            resizeTo(kFrameWidth, kFrameHeight);
        }
    }

    void frame() { glue().frame(1.0f / 60.0f); }

    /// Frames until the window and its drawable report `width` × `height` (the display
    /// answers a resize asynchronously), then until a frame is drawn wholly at that size.
    void settleAt(int width, int height) {
        const Size wanted(static_cast<float>(width), static_cast<float>(height));
        const Surface& surface = glue().getSurface();
        for (int i = 0;
             i < 200 && (surface.getWindowSize() != wanted || surface.getDrawableSize() != wanted);
             ++i) {
            frame();
            SDL_Delay(10);
        }
        ASSERT_EQ(surface.getWindowSize(), wanted);
        ASSERT_EQ(surface.getDrawableSize(), wanted);
        // the driver takes the new buffer size from the display server at a swap of its own
        // choosing: frames until the frame's corner shows where the window's size puts it
        const Point corner = shownAt(Point(0, kFrameHeight)) + Point(2, 2);
        frame();
        for (int i = 0; i < 100 && !shows(corner, kBackground); ++i) {
            SDL_Delay(10);
            frame();
        }
    }

    void resizeTo(int width, int height) {
        SDL_SetWindowSize(glue().getSurface().getWindow(), width, height);
        settleAt(width, height);
    }

    /// The window point (top-left origin) where the frame point `p` (bottom-left origin)
    /// shows, worked out from the letterbox's definition rather than the code under test.
    Point shownAt(const Point& p) const {
        const Size window = glue().getSurface().getWindowSize();
        const float scale = std::min(window.width / kFrameWidth, window.height / kFrameHeight);
        const float left = (window.width - kFrameWidth * scale) / 2;
        const float top = (window.height - kFrameHeight * scale) / 2;
        return {left + p.x * scale, top + (kFrameHeight - p.y) * scale};
    }

    /// Whether the last frame read back has `colour` at the window point (false when the
    /// point lies outside what was read).
    bool shows(const Point& windowPoint, const Color4B& colour) const {
        const Size drawable = glue().getSurface().getDrawableSize();
        const std::size_t at = (static_cast<std::size_t>(windowPoint.y) * drawable.width +
                                static_cast<std::size_t>(windowPoint.x)) *
                               4;
        return at + 3 < pixels.size() && pixels[at] == colour.r && pixels[at + 1] == colour.g &&
               pixels[at + 2] == colour.b && pixels[at + 3] == colour.a;
    }

    Color4B pixelAt(const Point& windowPoint) const {
        const Size drawable = glue().getSurface().getDrawableSize();
        const int x = static_cast<int>(windowPoint.x);
        const int y = static_cast<int>(windowPoint.y);
        const std::size_t at = (static_cast<std::size_t>(y) * drawable.width + x) * 4;
        EXPECT_LT(at + 3, pixels.size());
        if (at + 3 >= pixels.size()) {
            return {};
        }
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }

    void click(const Point& windowPoint) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button.type = type;
            event.button.windowID = glue().getSurface().getWindowId();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(windowPoint.x);
            event.button.y = static_cast<int>(windowPoint.y);
            SDL_PushEvent(&event);
            frame();
        }
    }

    void pressF11() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.key.type = type;
            event.key.windowID = glue().getSurface().getWindowId();
            event.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&event);
        }
        frame();
    }

    /// The whole frame shows, aspect kept: its corners just inside are background, the
    /// bars outside them are black, and the button shows and presses where it is drawn,
    /// while a click on a bar or on the background presses nothing.
    void expectWholeFrameMapped(const std::string& what) {
        SCOPED_TRACE(what);
        const Size window = glue().getSurface().getWindowSize();
        const Point topLeft = shownAt(Point(0, kFrameHeight));
        const Point bottomRight = shownAt(Point(kFrameWidth, 0));
        EXPECT_NEAR(bottomRight.x - topLeft.x, (bottomRight.y - topLeft.y) * 16.0f / 9.0f, 1.0f)
            << "aspect kept";
        EXPECT_EQ(pixelAt(topLeft + Point(2, 2)), kBackground);
        EXPECT_EQ(pixelAt(bottomRight - Point(3, 3)), kBackground);
        std::vector<Point> bars;
        if (topLeft.x >= 4) {
            bars = {Point(1, window.height / 2), Point(window.width - 2, window.height / 2)};
        }
        if (topLeft.y >= 4) {
            bars = {Point(window.width / 2, 1), Point(window.width / 2, window.height - 2)};
        }
        for (const Point& bar : bars) {
            EXPECT_EQ(pixelAt(bar), kBar) << "bar at " << bar.x << "," << bar.y;
        }
        const Point button = shownAt(kButtonCentre);
        EXPECT_EQ(pixelAt(button), kButton);
        const int before = counter.presses;
        click(button);
        EXPECT_EQ(counter.presses, before + 1) << "the button at " << button.x << "," << button.y;
        click(shownAt(Point(100, 300)));
        for (const Point& bar : bars) {
            click(bar);
        }
        EXPECT_EQ(counter.presses, before + 1) << "background and bars press nothing";
    }

    PressCounter counter;
    std::vector<unsigned char> pixels;
};

TEST_F(GlWindow, AResizedWindowShowsTheWholeFrameAndClicksLandOnIt) {
    struct Case {
        int width;
        int height;
        const char* bars;
    };
    const Case cases[] = {
        {1000, 500, "at the sides"},         {600, 600, "above and below"},
        {kFrameWidth, kFrameHeight, "none"}, {1280, 720, "none, scaled up"},
        {333, 400, "above and below"},
    };
    for (const Case& c : cases) {
        resizeTo(c.width, c.height);
        EXPECT_EQ(Director::getInstance()->getWinSize(), Size(kFrameWidth, kFrameHeight))
            << "the frame keeps its size";
        expectWholeFrameMapped(std::to_string(c.width) + "x" + std::to_string(c.height) +
                               ", bars " + c.bars);
    }
}

TEST_F(GlWindow, F11TogglesFullscreenAndTheMappingHolds) {
    resizeTo(1000, 500);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    pressF11();
    settleAt(display.w, display.h);
    EXPECT_TRUE(glue().getSurface().isFullscreen());
    expectWholeFrameMapped("fullscreen " + std::to_string(display.w) + "x" +
                           std::to_string(display.h));
    const WindowPlacement windowed = glue().getSurface().getWindowedPlacement();
    EXPECT_EQ(windowed.width, 1000);
    EXPECT_EQ(windowed.height, 500);
    pressF11();
    settleAt(1000, 500);
    EXPECT_FALSE(glue().getSurface().isFullscreen());
    expectWholeFrameMapped("back in the window");
}

TEST_F(GlWindow, TheWindowedPlacementFollowsMovesAndResizes) {
    SDL_Window* window = glue().getSurface().getWindow();
    SDL_SetWindowPosition(window, 120, 80);
    resizeTo(900, 520);
    const WindowPlacement placement = glue().getSurface().getWindowedPlacement();
    EXPECT_EQ(placement.width, 900);
    EXPECT_EQ(placement.height, 520);
    EXPECT_EQ(placement.x, 120);
    EXPECT_EQ(placement.y, 80);
}

} // namespace
} // namespace eng
