#pragma once

#include "Classes/menu/BottomSceneMenu.hpp"
#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/scene/SceneDelegate.hpp"
#include "Classes/utils/LocalizedString.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "RecordingHost.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/platform/UserStore.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/game/scene/GlWidgetFixture.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace menus_test {

/// A screen that can show overlays: an empty container child with z-order and tag 5, and a
/// record of how often it was switched off and on.
class RecordingScreen : public SceneDelegate {
  public:
    static RecordingScreen* create() { return eng::create<RecordingScreen>(); }
    bool init() {
        if (!SceneDelegate::init()) {
            return false;
        }
        container = eng::Node::create();
        addChild(container, 5, 5);
        return true;
    }
    void activateDelegates() override {
        ++activations;
        active = true;
    }
    void deactivateDelegates() override {
        ++deactivations;
        active = false;
    }

    eng::Node* container = nullptr;
    int activations = 0;
    int deactivations = 0;
    bool active = true;
};

/// The overlay menus built from the real package on an 800 × 480 screen without a banner
/// (scale factor 1.5), with a fresh preference file, the silent audio device, a recording
/// host and a recording screen in the harness's running scene. The manager is made anew
/// for each test.
class GlMenuTest : public widgets_test::GlWidgetTest {
  protected:
    void SetUp() override {
        widgets_test::GlWidgetTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        HO_SKIP_WITHOUT_PACKAGE("menu_background.png")
        const std::string package = game_test_support::builtPackage("menu_background.png");
        eng::FileUtils::getInstance().setPackageRoot(package);
        eng::UserStore::getInstance().setFilePath(mData.file("user-store.txt"));
        host = std::make_unique<ScopedHost>();
        useWindow({800, 480});
        context.open(GameContext::Step::Registry);
        screen = RecordingScreen::create();
        harness->root->addChild(screen);
    }
    void TearDown() override {
        context.close();
        screen = nullptr;
        host.reset();
        widgets_test::GlWidgetTest::TearDown();
    }
    /// The manager made and bound to the recording screen, as the screen's entry does.
    void bind() {
        MenuManager::initialize();
        MenuManager::initialize(screen.get());
    }
    /// Taps the middle of a node through the real touch dispatch.
    void tapOn(eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        harness->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    TempDir mData;
    std::unique_ptr<ScopedHost> host;
    game_test_support::TestContext context;
    eng::RefPtr<RecordingScreen> screen;
};

} // namespace menus_test
