/*
 * Drives LoadingUtility frame by frame in a real GL scene: show is called with a screen and a
 * callback, one director step puts the overlay up, and the next step takes it down and runs the
 * callback. The fixture attaches a white LoadingScreen to the harness, so that dimming can be read
 * from single pixels. Everything hangs on the static LoadingUtility::mLoadingUtility, which each
 * test starts without and which TearDown shuts down again.
 */
#include "Classes/scene/LoadingOverlay.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/game/RecordingWriter.hpp"
#include "tests/game/scene/GlWidgetFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace widgets_test;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A screen whose callback counts its runs, with a white background to dim.
class LoadingScreen : public RoutingScene {
  public:
    // The white rectangle is the screen's one child and covers the whole 480 × 320 window, so any
    // pixel outside the loading image shows the dimming.
    static LoadingScreen* create() {
        LoadingScreen* screen = eng::create<LoadingScreen>();
        screen->addChild(Rectangle::create({0, 0, 480, 320}));
        return screen;
    }
    void work() {
        ++runs;
        // Looks at the overlay's parent from inside the callback, the one moment at which the
        // order "overlay off, then callback" can be seen.
        overlayUpAtRun = LoadingUtility::mLoadingUtility->getOverlay()->getParent() != nullptr;
    }
    int runs = 0;
    // Starts as true so that the later EXPECT_FALSE passes only if work() ran and found the
    // overlay detached.
    bool overlayUpAtRun = true;
};

/// The real package at 480 × 320 (scale factor 1), a fresh loading overlay per test and a
/// loading screen in the harness; frames are run by the director with a fixed step and drawn
/// by visiting the harness's scene.
class GlLoadingUtility : public GlWidgetTest {
  protected:
    void SetUp() override {
        GlWidgetTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the harness is used.
        if (HasFatalFailure()) {
            return;
        }
        HO_SKIP_WITHOUT_PACKAGE("loading.png")
        const std::string package = game_test_support::builtPackage("loading.png");
        eng::FileUtils::getInstance().setPackageRoot(package);
        useWindow({480, 320});
        ResourceContainer::initialize();
        screen = LoadingScreen::create();
        harness->root->addChild(screen);
    }
    void TearDown() override {
        // Clears the static instance; without this the next test's assertion that mLoadingUtility
        // is null would fail.
        LoadingUtility::shutdown();
        ResourceContainer::shutdown();
        // Drops the fixture's own reference to the screen before the base class takes the harness
        // down.
        screen = nullptr;
        GlWidgetTest::TearDown();
    }
    static void step() { eng::Director::getInstance()->drawScene(kFrame); }
    static void show(LoadingScreen* on) {
        LoadingUtility::show(on, eng::callHandler(&LoadingScreen::work));
    }
    static LoadingOverlay* overlay() { return LoadingUtility::mLoadingUtility->getOverlay(); }

    eng::RefPtr<LoadingScreen> screen;
};

} // namespace

TEST_F(GlLoadingUtility, OverlayDimsTheScreenWithTheImageCentred) {
    ASSERT_EQ(LoadingUtility::mLoadingUtility, nullptr);
    LoadingUtility::initialize();
    LoadingUtility* utility = LoadingUtility::mLoadingUtility;
    ASSERT_NE(utility, nullptr);
    LoadingUtility::initialize();
    EXPECT_EQ(LoadingUtility::mLoadingUtility, utility) << "a second initialize keeps it";

    EXPECT_EQ(overlay()->getRect(), eng::Rect(0, 0, 480, 320));
    EXPECT_EQ(overlay()->getColor(), eng::Color4B(0, 0, 0, 80));
    EXPECT_TRUE(overlay()->getIsSolid());
    EXPECT_EQ(overlay()->getParent(), nullptr);
    eng::Sprite* image = utility->getImage();
    EXPECT_EQ(image->getParent(), overlay());
    EXPECT_EQ(image->getContentSize(), eng::Size(150, 60));
    // Centred by its lower left corner, since the anchor is (0, 0): (480 - 150) / 2 = 165 and (320
    // - 60) / 2 = 130.
    EXPECT_EQ(image->getPosition(), eng::Point(165, 130));
    EXPECT_EQ(image->getAnchorPoint(), eng::Point(0, 0));
}

// Pixels between the steps: the dimmed screen and the image are drawn before the callback
// runs; a show before any initialize builds the overlay first.
TEST_F(GlLoadingUtility, OverlayIsDrawnBeforeTheCallbackRunsExactlyOnce) {
    ASSERT_EQ(LoadingUtility::mLoadingUtility, nullptr);
    show(screen);
    ASSERT_NE(LoadingUtility::mLoadingUtility, nullptr);
    const eng::Color4B white = drawnAt({5, 5});
    EXPECT_EQ(white, eng::Color4B(255, 255, 255, 255)) << "nothing before the first frame";

    // First frame after show: the overlay is attached but the callback has to wait, or the player
    // would never see the loading image before the work blocks the loop.
    step();
    EXPECT_EQ(overlay()->getParent(), screen.get());
    EXPECT_EQ(overlay()->getZOrder(), 1) << "above the screen's one child";
    EXPECT_EQ(screen->runs, 0);
    const eng::Color4B dimmed = drawnAt({5, 5});
    // White keeps the share the black leaves: 255 × (1 - 80 / 255) = 175, with 2 allowed for
    // rounding.
    EXPECT_NEAR(dimmed.r, 175, 2) << "white under black at alpha 80";
    // The window's centre lies inside the image, which spans 165 to 315 across and 130 to 190 up,
    // while (5, 5) lies outside it.
    EXPECT_NE(readAt({240, 160}), dimmed) << "the loading image lies on the overlay";

    step();
    EXPECT_EQ(screen->runs, 1);
    EXPECT_FALSE(screen->overlayUpAtRun) << "the overlay is off before the callback";
    EXPECT_EQ(overlay()->getParent(), nullptr);
    EXPECT_EQ(drawnAt({5, 5}), white);
    // Further frames would expose a callback left scheduled after its first run.
    for (int i = 0; i < 5; ++i) {
        step();
    }
    EXPECT_EQ(screen->runs, 1) << "exactly once";

    // A second show on the same screen must go through the same two frames, so the first round may
    // leave no state behind that blocks it.
    show(screen);
    step();
    EXPECT_EQ(overlay()->getParent(), screen.get()) << "the same overlay comes back";
    step();
    EXPECT_EQ(screen->runs, 2);
}

TEST_F(GlLoadingUtility, DumpsTellWhetherTheOverlayIsUp) {
    show(screen);
    step();
    RecordingWriter up;
    overlay()->describe(up);
    EXPECT_EQ(up.fields["up"], "true");
    EXPECT_EQ(up.fields["color"], "0 0 0 80");
    EXPECT_STREQ(overlay()->getClassName(), "LoadingOverlay");
    // This second step detaches the overlay; the object itself lives on in the utility and can
    // still be described.
    step();
    RecordingWriter down;
    overlay()->describe(down);
    EXPECT_EQ(down.fields["up"], "false");
}
