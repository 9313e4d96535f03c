#include "Classes/GameApplication.hpp"
#include "Classes/menu/GameMenu.hpp"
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

} // namespace
} // namespace game_test
