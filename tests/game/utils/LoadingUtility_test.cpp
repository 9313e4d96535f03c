#include "Classes/scene/Button.hpp"
#include "Classes/utils/LoadingOverlay.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/game/ProcessLeftovers.hpp"
#include "tests/game/RecordingWriter.hpp"
#include "tests/game/scene/GlWidgetFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace widgets_test;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A screen whose callback counts its runs, with a white background to dim, a touch-area
/// button at (10, 10, 50, 50) (tag 1) and an engine menu item at (400, 250) (tag 2).
class LoadingScreen : public RoutingScene {
  public:
    static LoadingScreen* create(Target* target) {
        LoadingScreen* screen = eng::create<LoadingScreen>();
        screen->build(target);
        return screen;
    }
    void build(Target* target) {
        addChild(Rectangle::create({0, 0, 480, 320}));
        Button* button = Button::create(target, eng::objectHandler(&Target::hit), {50, 50});
        button->setTag(1);
        button->setPosition(10, 10);
        addChild(button);
        registerTouchArea(button);
        eng::Sprite* look = eng::Sprite::create("cancel.png");
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(look, nullptr, nullptr, target,
                                                                eng::objectHandler(&Target::hit));
        item->setTag(2);
        item->setAnchorPoint({0, 0});
        item->setPosition(400, 250);
        eng::Menu* menu = eng::Menu::create({item});
        menu->setPosition(0, 0);
        addChild(menu);
    }
    void work() {
        ++runs;
        overlayUpAtRun = LoadingUtility::mLoadingUtility->getOverlay()->getParent() != nullptr;
    }
    int runs = 0;
    bool overlayUpAtRun = true;
};

/// Counts the back key.
class BackKeyCounter : public eng::Layer {
  public:
    static BackKeyCounter* create() { return eng::create<BackKeyCounter>(); }
    void backKeyClicked() override { ++presses; }
    int presses = 0;
};

/// The real package at 480 × 320 (scale factor 1), a fresh loading overlay per test and a
/// loading screen in the harness; frames are run by the director with a fixed step and drawn
/// by visiting the harness's scene.
class GlLoadingUtility : public GlWidgetTest {
  protected:
    void SetUp() override {
        GlWidgetTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const char* package = std::getenv("HO_TEST_PACKAGE_DIR");
        if (!package || !std::filesystem::exists(std::filesystem::path(package) / "loading.png")) {
            GTEST_SKIP() << "no built package: build the app_package target";
        }
        eng::FileUtils::getInstance().setPackageRoot(package);
        useWindow({480, 320});
        ResourceContainer::initialize();
        screen = LoadingScreen::create(&target);
        harness->root->addChild(screen);
        keys = BackKeyCounter::create();
        keys->setBackKeyEnabled(true);
        harness->root->addChild(keys);
    }
    void TearDown() override {
        forgetProcessLeftovers();
        screen = nullptr;
        keys = nullptr;
        GlWidgetTest::TearDown();
    }
    static void step() { eng::Director::getInstance()->drawScene(kFrame); }
    static void show(LoadingScreen* on) {
        LoadingUtility::show(on, eng::callHandler(&LoadingScreen::work));
    }
    static LoadingOverlay* overlay() { return LoadingUtility::mLoadingUtility->getOverlay(); }
    // What reached the screen: button and menu hits, the standard layer and the back key.
    std::vector<std::string> reached(const char* what) {
        target.log.clear();
        const std::size_t behindBefore = harness->behind->began;
        const int keysBefore = keys->presses;
        harness->tap({30, 30});
        harness->tap({410, 260});
        harness->tap({240, 300});
        eng::Director::getInstance()->getBackKeyDispatcher()->dispatchBackKey();
        std::vector<std::string> out = target.log;
        if (harness->behind->began > behindBefore) {
            out.push_back("behind");
        }
        if (keys->presses > keysBefore) {
            out.push_back("back");
        }
        SCOPED_TRACE(what);
        return out;
    }

    Target target;
    eng::RefPtr<LoadingScreen> screen;
    eng::RefPtr<BackKeyCounter> keys;
};

using Reached = std::vector<std::string>;
const Reached kEverything{"1", "2", "behind", "back"};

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

    step();
    EXPECT_EQ(overlay()->getParent(), screen.get());
    EXPECT_EQ(overlay()->getZOrder(), 3) << "above the screen's three children";
    EXPECT_EQ(screen->runs, 0);
    const eng::Color4B dimmed = drawnAt({5, 5});
    EXPECT_NEAR(dimmed.r, 175, 2) << "white under black at alpha 80";
    EXPECT_NE(readAt({240, 160}), dimmed) << "the loading image lies on the overlay";

    step();
    EXPECT_EQ(screen->runs, 1);
    EXPECT_FALSE(screen->overlayUpAtRun) << "the overlay is off before the callback";
    EXPECT_EQ(overlay()->getParent(), nullptr);
    EXPECT_EQ(drawnAt({5, 5}), white);
    for (int i = 0; i < 5; ++i) {
        step();
    }
    EXPECT_EQ(screen->runs, 1) << "exactly once";

    show(screen);
    step();
    EXPECT_EQ(overlay()->getParent(), screen.get()) << "the same overlay comes back";
    step();
    EXPECT_EQ(screen->runs, 2);
}

TEST_F(GlLoadingUtility, InputIsHeldFromStartUntilTheFrameAfterEnd) {
    EXPECT_EQ(reached("before any show"), kEverything);
    show(screen);
    EXPECT_EQ(reached("shown, not yet started"), kEverything);
    harness->press(1, {30, 30}); // a finger down on the button before the overlay comes up

    step();
    EXPECT_TRUE(LoadingUtility::mLoadingUtility->isHoldingInput());
    EXPECT_EQ(reached("overlay up"), Reached{}) << "a second tap passes nothing";
    target.log.clear();
    harness->lift(1);
    EXPECT_EQ(target.log, Reached{"1"}) << "a touch taken before the hold goes on to its owner";

    step();
    ASSERT_EQ(screen->runs, 1);
    EXPECT_EQ(reached("after end, before the next frame"), Reached{})
        << "a scene replaced by the callback has not taken over yet";
    step();
    EXPECT_FALSE(LoadingUtility::mLoadingUtility->isHoldingInput());
    EXPECT_EQ(reached("the frame after end"), kEverything);
}

TEST_F(GlLoadingUtility, AFrozenScreenOrOneThatLeftLetsTouchesThrough) {
    show(screen);
    step();
    screen->deactivateDelegates(); // an overlay menu opened over the loading screen
    EXPECT_EQ(reached("frozen"), (Reached{"1", "2", "behind"}))
        << "the menu over a frozen screen stays usable; the back key is still held";
    step();
    EXPECT_EQ(screen->runs, 0) << "the sequence waits while frozen";
    screen->activateDelegates();
    EXPECT_EQ(reached("thawed"), Reached{});
    step();
    EXPECT_EQ(screen->runs, 1);
    step();

    show(screen);
    step();
    harness->root->removeChild(screen, true); // the screen left before the overlay's end
    step();
    EXPECT_FALSE(LoadingUtility::mLoadingUtility->isHoldingInput());
    EXPECT_EQ(screen->runs, 1) << "its sequence stopped with it";
    target.log.clear();
    harness->tap({240, 300});
    eng::Director::getInstance()->getBackKeyDispatcher()->dispatchBackKey();
    EXPECT_EQ(keys->presses, 1) << "the back key works again";
}

TEST_F(GlLoadingUtility, DumpsTellWhetherTheOverlayIsUp) {
    show(screen);
    step();
    RecordingWriter up;
    overlay()->describe(up);
    EXPECT_EQ(up.fields["up"], "true");
    EXPECT_EQ(up.fields["color"], "0 0 0 80");
    EXPECT_STREQ(overlay()->getClassName(), "LoadingOverlay");
    step();
    RecordingWriter down;
    overlay()->describe(down);
    EXPECT_EQ(down.fields["up"], "false");
}
