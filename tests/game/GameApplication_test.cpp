#include "Classes/GameApplication.hpp"
#include "Classes/menu/GameMenu.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "tests/game/game/GameSceneFixture.hpp"

#include <functional>
#include <string>
#include <vector>

namespace game_test {
namespace {

// The application's lifecycle steps over the real screens of a started game.
class GlGameApplication : public GlGameSceneTest {};

// Going to the background during play comes back with the pause menu open; from an open
// overlay or from the menus no further menu opens. Either way the director pauses, stops its
// frame loop, and comes back running.
TEST_F(GlGameApplication, GoingToTheBackgroundPausesALevelInPlayOnly) {
    struct Case {
        const char* name;
        std::function<void()> screen;
        std::vector<std::uint32_t> stackAfter;
    };
    const Case cases[] = {
        {"a level in play", [this] { play(menuTiles().at(0)); }, {1}},
        {"the pause menu open",
         [this] {
             play(menuTiles().at(0));
             MenuManager::showMenu(1);
         },
         {1}},
        {"the level-complete menu open",
         [this] {
             play(menuTiles().at(0));
             MenuManager::showMenu(0);
         },
         {0}},
        {"the level menu",
         [] {
             director()->runWithScene(LevelMenu::scene());
             frames(1);
         },
         {}},
        {"the main menu",
         [] {
             director()->runWithScene(GameMenu::scene());
             frames(1);
         },
         {}},
    };
    GameApplication application;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.screen();
        application.applicationDidEnterBackground();
        EXPECT_EQ(MenuContainer::all(), c.stackAfter);
        EXPECT_TRUE(director()->isPaused());
        EXPECT_FALSE(director()->isAnimating());

        application.applicationWillEnterForeground();
        EXPECT_FALSE(director()->isPaused());
        EXPECT_TRUE(director()->isAnimating());
        EXPECT_EQ(MenuContainer::all(), c.stackAfter) << "coming back closes no menu";
        if (GameScene* scene = gameScene()) {
            EXPECT_EQ(scene->getActive(), c.stackAfter.empty());
        }
        while (!MenuContainer::isEmpty()) {
            MenuManager::hideMenu();
        }
        director()->end();
        frames(1);
    }
}

// The music pauses with the game and, when sound is on, comes back where it stopped rather
// than from its beginning; with sound off it stays off.
TEST_F(GlGameApplication, MusicPausesInTheBackgroundAndResumesOnlyWithSoundOn) {
    const struct {
        const char* name;
        bool soundOn;
    } cases[] = {{"sound on", true}, {"sound off", false}};
    GameApplication application;
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsManager::setPrefsById(0, true);
        SoundManager::updateBackgroundMusic();
        ASSERT_TRUE(audio.isBackgroundMusicPlaying());
        ASSERT_EQ(Mix_SetMusicPosition(20.0), 0) << Mix_GetError();
        SettingsManager::setPrefsById(0, c.soundOn);

        application.applicationDidEnterBackground();
        EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "paused in the background";
        application.applicationWillEnterForeground();
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.soundOn);
        if (c.soundOn) {
            EXPECT_GE(Mix_GetMusicPosition(nullptr), 20.0) << "resumed, not restarted";
        }
    }
}

// In the background the level's timers and actions stand still: the end of a level whose
// items are all found waits until the player is back and has closed the pause menu.
TEST_F(GlGameApplication, TheBackgroundFreezesTheLevelsTimersAndActions) {
    GameScene* scene = play(level(0, 4, 5));
    ASSERT_NE(scene, nullptr);
    for (std::uint32_t id : {4u, 5u}) {
        FindButton* item = button(scene, id);
        const eng::Rect r = item->rect();
        press(0, {r.getMidX(), r.getMidY()});
        lift(0);
    }
    ASSERT_EQ(scene->getFindButtons()->count(), 0u);
    frames(60);
    GameApplication application;
    application.applicationDidEnterBackground();
    frames(300);
    EXPECT_EQ(scene->getLevelComplete(), 0) << "nothing ran in the background";
    application.applicationWillEnterForeground();
    frames(300);
    EXPECT_EQ(scene->getLevelComplete(), 0) << "the level waits under its pause menu";
    MenuManager::hideMenu();
    frames(55);
    EXPECT_EQ(scene->getLevelComplete(), 0);
    frames(10);
    EXPECT_EQ(scene->getLevelComplete(), 1) << "the second second after the menu closed";
}

} // namespace
} // namespace game_test
