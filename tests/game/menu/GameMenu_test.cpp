/*
 * Walks through the game's screens from the main menu by taps and the back key, and checks which
 * screen, overlay, preference or host call results. Play has two routes, chosen by preference 1:
 * while it is true, play uses it up and goes through the loading overlay into the first level;
 * afterwards it opens the level menu. Preference 0 is the sound setting, which the main menu's bar
 * and the overlays' bar both show. A change of screen needs frames to be drawn, so the tests call
 * frames() between a tap and a look at screen().
 */
#include "Classes/game/GameScene.hpp"
#include "Classes/menu/BottomGameMenu.hpp"
#include "Classes/menu/GameMenu.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "Classes/scene/LoadingOverlay.hpp"
#include "Classes/scene/MenuItemToggle.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "tests/game/menu/GameScreensFixture.hpp"
#include "tests/game/menu/level/DumpFields.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace screens_test;

namespace {

/// The main menu over the real package, the level menu built beside it.
class GlGameMenu : public GlGameScreens {
  protected:
    /// The main menu's button menu (z-order 1).
    static eng::Menu* buttons(GameMenu* menu) {
        for (eng::Ref* child : *menu->getChildren()) {
            // The z-order is part of the test, so that another menu among the children is not
            // taken for the button column.
            if (eng::Menu* found = dynamic_cast<eng::Menu*>(child);
                found && found->getZOrder() == 1) {
                return found;
            }
        }
        return nullptr;
    }
    /// The centre of the button with `id`, in drawing coordinates.
    static eng::Point centreOf(GameMenu* menu, int id) {
        // Buttons carry their id as tag: 0 is play, 1 rate and 2 more games. The menu must already
        // have its column built.
        eng::Node* item = buttons(menu)->getChildByTag(id);
        const eng::Size& size = item->getContentSize();
        return item->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    /// Builds the level menu and shows a new main menu; returns it.
    GameMenu* showMainMenu() {
        // Comes first because play leads to LevelMenu::instance(). The result is null when the
        // running screen is not a main menu, so the tests check it before use.
        LevelMenu::initialize();
        show(GameMenu::scene());
        return dynamic_cast<GameMenu*>(screen());
    }
    std::size_t hostCalls(const char* name) const {
        return static_cast<std::size_t>(
            std::count(scoped.host.calls.begin(), scoped.host.calls.end(), name));
    }
};

} // namespace

TEST_F(GlGameMenu, TheFirstPlayGoesThroughTheLoadingOverlayIntoLevelOne) {
    GameMenu* menu = showMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(DumpFields::of(*menu)["firstPlay"], "true");
    tap(centreOf(menu, 0));
    EXPECT_FALSE(SettingsManager::prefsById(1)) << "the first play is used up";
    EXPECT_EQ(DumpFields::of(*menu)["firstPlay"], "false");
    // The level is already chosen by the tap itself, before any frame is drawn.
    EXPECT_EQ(LevelMenu::currentLevelMenuItem(), LevelMenu::instance()->getFirstLevelMenuItem());
    frames(1);
    ASSERT_NE(LoadingUtility::mLoadingUtility, nullptr);
    EXPECT_EQ(LoadingUtility::mLoadingUtility->getOverlay()->getParent(), menu)
        << "the overlay is drawn over the main menu first";
    // After one frame the overlay is up and the main menu still runs; four more bring the level
    // in.
    frames(4);
    GameScene* game = dynamic_cast<GameScene*>(screen());
    ASSERT_NE(game, nullptr) << "the first level runs";
    // Level ids count from 0, so level one has id 0.
    EXPECT_EQ(LevelMenu::currentLevelMenuItem()->getLevelId(), 0u);

    // The same button on a new main menu now takes the other route, because the first tap cleared
    // preference 1.
    show(GameMenu::scene());
    GameMenu* again = dynamic_cast<GameMenu*>(screen());
    ASSERT_NE(again, nullptr);
    tap(centreOf(again, 0));
    frames(1);
    EXPECT_EQ(screen(), LevelMenu::instance()) << "every later play opens the level menu";
}

// Sound is one preference shown by two bars: switched on the overlays' bar during a pause,
// the next main menu's toggle shows it, and switched there, the next pause's bar shows it.
// Every step is a tap or the back key; the music follows each switch.
TEST_F(GlGameMenu, SoundSwitchedOnEitherBarShowsOnTheOther) {
    const auto centre = [](eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    };
    const auto music = [] { return eng::AudioEngine::getInstance().isBackgroundMusicPlaying(); };
    const auto look = [](bool sound) { return sound ? 0u : 1u; };
    // the pause menu over level 1, reached from a new main menu
    const auto pauseLevel = [&](GameMenu* main) {
        // The first call in this test is the first play and loads the level directly. Later calls
        // stop at the level menu and need a tap on the first level too. The five frames after that
        // cover the loading on either route.
        tap(centreOf(main, 0)); // play
        frames(1);
        if (screen() == LevelMenu::instance()) {
            tap(centre(LevelMenu::instance()->getFirstLevelMenuItem()));
        }
        frames(5);
        ASSERT_NE(dynamic_cast<GameScene*>(screen()), nullptr);
        backKey();
        // The pause menu must be the only one open, so a menu left over from an earlier round
        // would fail here.
        ASSERT_EQ(MenuContainer::all(), std::vector<std::uint32_t>{PauseMenu::kId});
    };
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "switched off, then on again" : "switched on, then off again");
        // Set before the main menu is built, so that its toggle starts with the round's value.
        SettingsManager::setPrefsById(0, before);
        GameMenu* main = showMainMenu();
        ASSERT_NE(main, nullptr);
        pauseLevel(main);
        // A fatal assertion inside the lambda returns only from the lambda, so the test has to
        // stop itself here.
        if (HasFatalFailure()) {
            return;
        }
        // This pointer is used again after two changes of screen: the overlays' bar is kept by
        // MenuManager and does not go with the scene.
        MenuItemToggle* overlayToggle = MenuManager::bottomMenu()->getSoundMenuItem();
        EXPECT_EQ(overlayToggle->getSelectedIndex(), look(before));
        tap(centre(overlayToggle));
        EXPECT_EQ(SettingsManager::prefsById(0), !before);
        EXPECT_EQ(music(), !before);

        // the pause menu's menu button, then the level menu's back key
        tap(centre(MenuManager::menuById(PauseMenu::kId)->getMenu()->getChildByTag(1)));
        // The level menu has to be running before the back key is pressed, or the key would go to
        // the game scene.
        frames(1);
        ASSERT_EQ(screen(), LevelMenu::instance());
        backKey();
        frames(1);
        main = dynamic_cast<GameMenu*>(screen());
        ASSERT_NE(main, nullptr);
        MenuItemToggle* mainToggle = main->getBottomMenu()->getSoundMenuItem();
        EXPECT_EQ(mainToggle->getSelectedIndex(), look(!before)) << "the main menu shows it";
        EXPECT_EQ(music(), !before);

        // Switches the sound back. With `before` true the round goes on, off at the overlay, on
        // again here, and the pause bar must then show look 0.
        tap(centre(mainToggle));
        EXPECT_EQ(SettingsManager::prefsById(0), before);
        pauseLevel(main);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(overlayToggle->getSelectedIndex(), look(before)) << "the pause menu shows it";
        EXPECT_EQ(music(), before);
        // Closes the pause menu, so the next round starts with none open.
        MenuManager::hideMenu();
    }
}

TEST_F(GlGameMenu, PlayAfterAnEarlierRunOpensTheLevelMenuAtOnce) {
    SettingsManager::setPrefsById(1, false);
    GameMenu* menu = showMainMenu();
    ASSERT_NE(menu, nullptr);
    tap(centreOf(menu, 0));
    // A loading utility that does not exist and one whose overlay has no parent both count as no
    // overlay.
    EXPECT_EQ(LoadingUtility::mLoadingUtility
                  ? LoadingUtility::mLoadingUtility->getOverlay()->getParent()
                  : nullptr,
              nullptr)
        << "no overlay";
    frames(1);
    EXPECT_EQ(screen(), LevelMenu::instance());
    EXPECT_EQ(LevelMenu::currentLevelMenuItem(), nullptr) << "no level chosen";
}

TEST_F(GlGameMenu, BuildsTheColumnOnceAndRebuildsWithTheSameDescriptors) {
    GameMenu* menu = showMainMenu();
    ASSERT_NE(menu, nullptr);
    // Kept as a pointer to compare after a second main menu is built.
    eng::Array* descriptors = GameMenu::mButtons;
    ASSERT_NE(descriptors, nullptr);
    ASSERT_EQ(descriptors->count(), 3u);
    eng::Menu* column = buttons(menu);
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->getChildrenCount(), 3u);
    // worked by hand at 800 × 480 (scale 1.5): items 223.5 × 75, 15 apart, the column centred
    // on the screen's centre (no banner)
    const float ys[] = {330, 240, 150};
    // The column is 3 × 75 + 2 × 15 = 255 high, so its top is at 240 + 127.5 = 367.5 and the first
    // centre at 367.5 - 37.5 = 330. The others follow 75 + 15 = 90 lower each.
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE("button " + std::to_string(id));
        const eng::Point centre = centreOf(menu, id);
        EXPECT_NEAR(centre.x, 400, 1e-3);
        EXPECT_NEAR(centre.y, ys[id], 1e-3);
        EXPECT_FLOAT_EQ(column->getChildByTag(id)->getContentSize().width, 223.5f);
    }

    show(LevelMenu::scene());
    show(GameMenu::scene());
    EXPECT_EQ(GameMenu::mButtons, descriptors) << "a second main menu reuses the descriptors";
    // Still three: the second menu did not append its buttons to the shared array.
    EXPECT_EQ(GameMenu::mButtons->count(), 3u);
}

TEST_F(GlGameMenu, RateAndMoreGamesCallTheHostAndChangeNothing) {
    GameMenu* menu = showMainMenu();
    ASSERT_NE(menu, nullptr);
    tap(centreOf(menu, 1));
    tap(centreOf(menu, 2));
    EXPECT_EQ(hostCalls("rateIt"), 1u);
    EXPECT_EQ(hostCalls("moreGames"), 1u);
    frames(1);
    EXPECT_EQ(screen(), menu);
    // Only play uses up the first play.
    EXPECT_TRUE(SettingsManager::prefsById(1));
}

TEST_F(GlGameMenu, TheBackKeyEndsTheDirector) {
    ASSERT_NE(showMainMenu(), nullptr);
    backKey();
    // The end is looked for after one more frame, not straight after the key.
    frames(1);
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(GlGameMenu, WithoutLevelsPlayOnlyShowsTheAssertionAgain) {
    // Must come before showMainMenu(), whose LevelMenu::initialize() reads the stage list.
    useStageList(nullptr);
    ::testing::internal::CaptureStderr();
    GameMenu* menu = showMainMenu();
    // Ends the first capture, as googletest allows only one of stderr at a time and the loop
    // starts its own.
    const std::string atStart = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(menu, nullptr) << "the main menu works without a level menu";
    const std::string box = "Assert error: Classes/menu/level/LevelMenu: no level in "
                            "levels/stages.xml function:initialize line:";
    // Position 0 makes this a prefix test, so the line number after "line:" may change freely.
    EXPECT_EQ(atStart.find(box), 0u) << atStart;
    // Pressed twice to show that the assertion comes back with each press.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE("play " + std::to_string(press + 1));
        ::testing::internal::CaptureStderr();
        tap(centreOf(menu, 0));
        // As many frames as the first play takes to reach its level, so a late change of screen
        // would be seen.
        frames(5);
        const std::string shown = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(shown.find(box), 0u) << shown;
        EXPECT_EQ(screen(), menu) << "nothing else happens";
        EXPECT_TRUE(SettingsManager::prefsById(1)) << "the first play is not used up";
    }
    // The other buttons still work after the failed plays.
    tap(centreOf(menu, 1));
    EXPECT_EQ(hostCalls("rateIt"), 1u);
}
