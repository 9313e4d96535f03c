/*
 * Checks where the two bottom bars put their sound toggle and leaderboard button, and what a tap
 * on each does to the stored preference, the music and the host. The fixture sets the package
 * root, the preference file, the host and the screen metrics before it opens the game context. A
 * test then creates a bar under a node and either measures it or taps it through the harness. The
 * bars take their layout from the metrics and their sound state from the stored preference, so
 * both have to be in place before create() is called.
 */
#include "Classes/menu/BottomGameMenu.hpp"
#include "Classes/menu/BottomSceneMenu.hpp"
#include "Classes/scene/MenuItemToggle.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "RecordingHost.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/UserStore.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/script/SceneDump.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/game/scene/GlWidgetFixture.hpp"
#include "tests/support/PackageMirror.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

using namespace widgets_test;

namespace {

/// Bars from the real package on a real menu, with a fresh preference file, the silent audio
/// device and a recording host.
class GlBottomMenu : public GlWidgetTest {
  protected:
    void SetUp() override {
        GlWidgetTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        HO_SKIP_WITHOUT_PACKAGE("sound.png")
        const std::string package = game_test_support::builtPackage("sound.png");
        eng::FileUtils::getInstance().setPackageRoot(package);
        // Preferences go to a file in the test's own temporary directory, so nothing stored by
        // another test is read.
        eng::UserStore::getInstance().setFilePath(mData.file("user-store.txt"));
        host = std::make_unique<ScopedHost>();
        // On by default, so the leaderboard button is the second child of the menu unless a test
        // says otherwise.
        host->host.leaderboard = true;
        screen({800, 480}, 0);
        context.open(GameContext::Step::Registry);
    }
    void TearDown() override {
        // Closed while the host is still there, the reverse of the order in SetUp().
        context.close();
        host.reset();
        GlWidgetTest::TearDown();
    }
    // Screen metrics of a window with a banner of `ads` points, asked of the host.
    void screen(const eng::Size& size, float ads) {
        // The banner height must be set before the metrics are dropped and worked out again for
        // the new window, or they would still hold the old height.
        host->host.adsHeight = ads;
        GlobalUtility::shutdown();
        useWindow(size);
    }
    static bool musicPlaying() {
        return eng::AudioEngine::getInstance().isBackgroundMusicPlaying();
    }
    // Takes the position as the lower left corner, which holds for anchor (0, 0), as expectRect()
    // checks, and for a menu that itself sits at (0, 0).
    static eng::Point centre(eng::Node* n) {
        return {n->getPosition().x + n->getContentSize().width / 2,
                n->getPosition().y + n->getContentSize().height / 2};
    }

    TempDir mData;
    // A pointer, so that a test can also run with no host at all.
    std::unique_ptr<ScopedHost> host;
    game_test_support::TestContext context;
};

void expectRect(eng::Node* node, const eng::Rect& r) {
    EXPECT_FLOAT_EQ(node->getPosition().x, r.origin.x);
    EXPECT_FLOAT_EQ(node->getPosition().y, r.origin.y);
    EXPECT_FLOAT_EQ(node->getContentSize().width, r.size.width);
    EXPECT_FLOAT_EQ(node->getContentSize().height, r.size.height);
    EXPECT_EQ(node->getAnchorPoint(), eng::Point(0, 0));
}

} // namespace

TEST_F(GlBottomMenu, ButtonsSitAboveTheBannerAtTheirBorder) {
    struct Case {
        const char* name;
        float ads;
        bool leaderboard;
        float y;
    };
    // The border is 37.5, and a banner lifts the buttons by its height: 37.5 + 50 = 87.5. Across,
    // the toggle ends one border short of the right edge: 800 - 37.5 - 75 = 687.5.
    const Case cases[] = {
        {"no banner", 0, true, 37.5f},
        {"a 50-point banner", 50, true, 87.5f},
        {"a host without a leaderboard", 0, false, 37.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the bars are created, since they are laid out from these metrics.
        screen({800, 480}, c.ads);
        host->host.leaderboard = c.leaderboard;
        eng::Node* parent = eng::Node::create();
        eng::RefPtr<BottomGameMenu> bar = BottomGameMenu::create(parent);
        ASSERT_NE(bar.get(), nullptr);
        EXPECT_EQ(bar->getMenu()->getParent(), parent);
        EXPECT_EQ(bar->getMenu()->getPosition(), eng::Point(0, 0));
        EXPECT_FLOAT_EQ(bar->getBorder(), 37.5f);
        expectRect(bar->getSoundMenuItem(), {687.5f, c.y, 75, 75});
        eng::Array* items = bar->getMenu()->getChildren();
        // The toggle is item 0 and the leaderboard button item 1. The count is fatal because item
        // 1 is read next.
        ASSERT_EQ(items->count(), c.leaderboard ? 2u : 1u);
        if (c.leaderboard) {
            expectRect(items->at<eng::Node>(1), {37.5f, c.y, 67.5f, 67.5f});
        }

        eng::RefPtr<BottomSceneMenu> sceneBar = BottomSceneMenu::create(eng::Node::create());
        ASSERT_NE(sceneBar.get(), nullptr);
        EXPECT_EQ(sceneBar->getTopButtonSize(), eng::Size(150, 60));
        EXPECT_EQ(sceneBar->getMenu()->getChildrenCount(), 1u) << "the game's bar has no "
                                                                  "leaderboard";
        expectRect(sceneBar->getSoundMenuItem(), {687.5f, c.y, 75, 75});
    }
}

TEST_F(GlBottomMenu, NoHostAtAllGivesNoLeaderboard) {
    host.reset();
    eng::RefPtr<BottomGameMenu> bar = BottomGameMenu::create(eng::Node::create());
    ASSERT_NE(bar.get(), nullptr);
    EXPECT_EQ(bar->getMenu()->getChildrenCount(), 1u);
    // Puts a host back, so that the context is closed in TearDown() with one present, as in the
    // other tests.
    host = std::make_unique<ScopedHost>();
}

TEST_F(GlBottomMenu, TheToggleStoresThePreferenceAndSwitchesTheMusic) {
    // Stored before the bar is made, because the toggle takes its first look from it. Look 0 means
    // sound on and look 1 sound off, the reverse of the boolean's value.
    SettingsManager::setPrefsById(0, false);
    eng::RefPtr<BottomGameMenu> bar = BottomGameMenu::create(harness->root);
    MenuItemToggle* toggle = bar->getSoundMenuItem();
    EXPECT_EQ(toggle->getSelectedIndex(), 1u) << "sound off stored: the off look";
    EXPECT_FALSE(musicPlaying()) << "and no music";
    EXPECT_EQ(eng::SceneDump::dumpNode(*toggle)["selectedIndex"], 1);

    struct Step {
        bool sound;
        unsigned int look;
    };
    // Starting from off, each tap flips the state, so the three taps give on, off, on.
    const Step steps[] = {{true, 0}, {false, 1}, {true, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.sound ? "tapped on" : "tapped off");
        harness->tap(centre(toggle));
        EXPECT_EQ(SettingsManager::prefsById(0), s.sound);
        // The default passed is the opposite of the expected value, so a key that was never
        // written fails the check: after the first tap a missing "sound" would read as false.
        EXPECT_EQ(eng::UserStore::getInstance().getBoolForKey("sound", !s.sound), s.sound);
        EXPECT_EQ(toggle->getSelectedIndex(), s.look);
        EXPECT_EQ(musicPlaying(), s.sound);
        EXPECT_TRUE(SoundManager::mIsPlaying) << "started once, then paused and resumed";
    }

    // the stored preference wins over a look changed behind the bar's back
    toggle->setSelectedIndex(1);
    // The last tap left sound on, so update() has to bring the look back from 1 to 0.
    bar->update();
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_TRUE(musicPlaying());
    SettingsManager::setPrefsById(0, false);
    bar->update();
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_FALSE(musicPlaying());
}

// Fault: without the sound strip the main menu had no bar, and so no leaderboard button.
// The bars are made without the toggle and keep its place, which the overlays lay out from.
TEST_F(GlBottomMenu, WithoutTheSoundStripTheBarsKeepTheTogglesPlace) {
    TempDir mirror;
    const std::string package = eng::FileUtils::getInstance().getPackageRoot();
    // The mirror has the package's entries except sound.png, so only the strip is missing and the
    // leaderboard picture still loads.
    linkPackageEntries(package, mirror.path(), {"sound.png"});
    eng::FileUtils::getInstance().setPackageRoot(mirror.path());
    // A strip already in the cache could be used without its file, so the cache is emptied after
    // the root changes.
    eng::TextureCache::getInstance().removeAllTextures();
    SettingsManager::setPrefsById(0, false);

    eng::RefPtr<BottomGameMenu> bar = BottomGameMenu::create(eng::Node::create());
    ASSERT_NE(bar.get(), nullptr);
    EXPECT_EQ(bar->getSoundMenuItem(), nullptr);
    // The same rectangle the toggle has when the strip is there, on an 800-wide screen without a
    // banner.
    EXPECT_EQ(bar->getSoundFrame(), eng::Rect(687.5f, 37.5f, 75, 75));
    EXPECT_FLOAT_EQ(bar->getBorder(), 37.5f);
    ASSERT_EQ(bar->getMenu()->getChildrenCount(), 1u) << "the leaderboard button only";
    // With no toggle in the menu the leaderboard button moves from index 1 to index 0, but not on
    // screen.
    expectRect(bar->getMenu()->getChildren()->at<eng::Node>(0), {37.5f, 37.5f, 67.5f, 67.5f});
    bar->update();
    EXPECT_FALSE(musicPlaying()) << "music still follows the stored preference";

    eng::RefPtr<BottomSceneMenu> sceneBar = BottomSceneMenu::create(eng::Node::create());
    ASSERT_NE(sceneBar.get(), nullptr);
    EXPECT_EQ(sceneBar->getSoundFrame(), bar->getSoundFrame());
    EXPECT_EQ(sceneBar->getMenu()->getChildrenCount(), 0u);
    // The root goes back to the real package before the mirror is removed at the end of the test,
    // and the cache is emptied again so that no texture loaded from the mirror stays.
    eng::FileUtils::getInstance().setPackageRoot(package);
    eng::TextureCache::getInstance().removeAllTextures();
}

TEST_F(GlBottomMenu, TheLeaderboardButtonAsksTheHost) {
    eng::RefPtr<BottomGameMenu> bar = BottomGameMenu::create(harness->root);
    eng::Node* button = bar->getMenu()->getChildren()->at<eng::Node>(1);
    // Drops what was recorded before the tap, so the comparison covers the tap's own calls.
    host->host.calls.clear();
    harness->tap(centre(button));
    EXPECT_EQ(host->host.calls, std::vector<std::string>{"showLeaderboard"});
}
