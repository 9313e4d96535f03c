#include "Classes/GameContext.hpp"
#include "Classes/game/LevelRoad.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "tests/game/game/GameSceneFixture.hpp"

namespace game_test {
namespace {

// The context over the real package (the fixture opens it, as the start-up does).
class GlGameContext : public GlGameSceneTest {
  protected:
    static void endScreen() {
        director()->end();
        frames(1);
    }
};

// Every service the start-up builds exists once the context is open and none once it is
// closed; an open context built again reads the stored progress and preferences anew.
TEST_F(GlGameContext, ClosingTearsEveryServiceDownAndOpeningBuildsThemFromWhatIsStored) {
    const auto services = [] {
        return std::vector<bool>{SettingsManager::mSettingsManager != nullptr,
                                 GlobalUtility::globalUtility != nullptr,
                                 SoundManager::mSounds != nullptr,
                                 ResourceContainer::mResources != nullptr,
                                 LevelMenu::instance() != nullptr,
                                 MenuManager::mMenuManager != nullptr,
                                 MenuManager::mBottomSceneMenu != nullptr};
    };
    const std::vector<bool> all(7, true);
    const std::vector<bool> none(7, false);
    EXPECT_EQ(services(), all);

    // a level started from a tile, so the loading overlay and the road exist too
    director()->runWithScene(LevelMenu::scene());
    frames(1);
    LevelMenuItem* tile = menuTiles().at(0);
    const eng::Size& size = tile->getContentSize();
    tap(tile->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_TRUE(LevelRoad::isRunning());
    EXPECT_NE(LoadingUtility::mLoadingUtility, nullptr);
    DBManager::saveItem(0, 1);
    SettingsManager::setPrefsById(0, false);
    endScreen();

    context.close();
    EXPECT_EQ(services(), none);
    EXPECT_EQ(LoadingUtility::mLoadingUtility, nullptr);
    EXPECT_FALSE(LevelRoad::isRunning());
    EXPECT_TRUE(director()->getBackKeyDispatcher()->isDispatchEvents())
        << "a road torn down mid-way lets the back key go";
    EXPECT_EQ(DBManager::getItemById(0), nullptr) << "the progress database is closed";
    EXPECT_TRUE(MenuContainer::isEmpty());

    context.open();
    EXPECT_EQ(services(), all);
    EXPECT_FALSE(SettingsManager::prefsById(0)) << "the stored preference";
    const std::vector<LevelMenuItem*> tiles = menuTiles();
    ASSERT_GE(tiles.size(), 3u);
    EXPECT_TRUE(tiles[1]->isEnabled()) << "the stored row opens the next level";
    EXPECT_FALSE(tiles[2]->isEnabled());
    EXPECT_EQ(LevelMenu::currentLevelMenuItem(), nullptr) << "no place kept from before";
}

// The start-up order: each service may rely on those before it, so a context opened only
// through a step leaves the later ones unbuilt.
TEST_F(GlGameContext, OpeningThroughAStepBuildsThatStepAndTheOnesBefore) {
    context.close();
    context.open(GameContext::Step::Progress);
    EXPECT_NE(ResourceContainer::mResources, nullptr);
    DBManager::saveItem(4, 0);
    EXPECT_NE(DBManager::getItemById(4), nullptr) << "the progress database is open";
    EXPECT_EQ(LevelMenu::instance(), nullptr);
    EXPECT_EQ(MenuManager::mMenuManager, nullptr);
    context.open(GameContext::Step::Overlays);
    EXPECT_NE(LevelMenu::instance(), nullptr);
    EXPECT_NE(MenuManager::mMenuManager, nullptr);
}

} // namespace
} // namespace game_test
