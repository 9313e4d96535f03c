#include "Classes/GameApplication.hpp"

#include "Classes/db/DBManager.hpp"
#include "Classes/game/GameScene.hpp"
#include "Classes/menu/GameMenu.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scene.hpp"

namespace {

// the game draws at 60 frames a second; the exact double is part of the start-up contract
constexpr double kAnimationInterval = 0.016666666666666666;

} // namespace

// The start-up order; each service may rely on those before it:
//  1. director view: the host glue gave the director its window size and content scale
//     when it opened the surface, so there is nothing left to hand over here
//  2. frame-rate statistics off
//  3. animation interval 1/60 s
//  4. SettingsManager::initialize
//  5. GlobalUtility::initialize
//  6. SoundManager::initialize
//  7. ResourceContainer::initialize
//  8. DBManager::initialize
//  9. LevelMenu::initialize
// 10. MenuManager::initialize with no scene delegate
// 11. the main menu's scene runs as the first scene
bool GameApplication::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    director->setDisplayStats(false);
    director->setAnimationInterval(kAnimationInterval);
    SettingsManager::initialize();
    GlobalUtility::initialize();
    SoundManager::initialize();
    ResourceContainer::initialize();
    DBManager::initialize();
    LevelMenu::initialize();
    MenuManager::initialize();
    director->runWithScene(GameMenu::scene());
    return true;
}

// A level in play with no overlay open comes back with the pause menu shown.
void GameApplication::applicationDidEnterBackground() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* running = director->getRunningScene();
    if (running && running->getChildrenCount() > 0) {
        GameScene* game = dynamic_cast<GameScene*>(running->getChildren()->at<eng::Node>(0));
        if (game && game->getActive()) {
            MenuManager::showMenu(PauseMenu::kId);
        }
    }
    director->pause();
    director->stopAnimation();
    SoundManager::pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director* director = eng::Director::getInstance();
    director->resume();
    director->startAnimation();
    SoundManager::updateBackgroundMusic();
}
