#include "Classes/GameApplication.hpp"

#include "Classes/GameContext.hpp"
#include "Classes/db/DBManager.hpp"
#include "Classes/db/ProgressRepair.hpp"
#include "Classes/game/GameScene.hpp"
#include "Classes/game/LevelRoad.hpp"
#include "Classes/game/PlayCommands.hpp"
#include "Classes/menu/GameMenu.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "Classes/utils/PackageCheck.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/script/ScriptCommandRegistry.hpp"

namespace {

// the game draws at 60 frames a second; the exact double is part of the start-up contract
constexpr double kAnimationInterval = 0.016666666666666666;
// the package's empty progress database, which the host also copies on first run
constexpr const char* kProgressTemplate = "db/progress.sqlite";

} // namespace

// The start-up order; each service may rely on those before it:
//  1. director view: the host glue gave the director its window size and content scale
//     when it opened the surface, so there is nothing left to hand over here
//  2. frame-rate statistics off
//  3. animation interval 1/60 s
//  3a. a damaged package named once (PackageCheck)
//  4.–10. the game's context (GameContext::open, which keeps this order):
//      SettingsManager, GlobalUtility, SoundManager, ResourceContainer, DBManager (a
//      damaged progress file first repaired, ProgressRepair), LevelMenu, MenuManager with
//      no scene delegate
// 11. the main menu's scene runs as the first scene
bool GameApplication::applicationDidFinishLaunching() {
    // before the host parses a --script file, which may use them; a second launch in one
    // process finds them there already
    PlayCommands::addTo(eng::ScriptCommandRegistry::getInstance());
    eng::Director* director = eng::Director::getInstance();
    director->setDisplayStats(false);
    director->setAnimationInterval(kAnimationInterval);
    PackageCheck::run();
    GameContext::Options services;
    services.beforeOpenProgress = [](const std::string& path) {
        ProgressRepair::prepare(
            path, eng::FileUtils::getInstance().fullPathForFilename(kProgressTemplate));
    };
    GameContext::open(services);
    director->runWithScene(GameMenu::scene());
    return true;
}

// A level in play with no overlay open comes back with the pause menu shown; one on its
// way is not in play yet and gets the pause menu once it is. A progress write that a lock
// kept back is tried again: the process may not come back.
void GameApplication::applicationDidEnterBackground() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* running = director->getRunningScene();
    if (LevelRoad::isRunning()) {
        LevelRoad::pauseOnArrival();
    } else if (running && running->getChildrenCount() > 0) {
        GameScene* game = dynamic_cast<GameScene*>(running->getChildren()->at<eng::Node>(0));
        if (game && game->getActive()) {
            MenuManager::showMenu(PauseMenu::kId);
        }
    }
    director->pause();
    director->stopAnimation();
    SoundManager::pauseBackgroundMusic();
    DBManager::storeKeptWrites();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director* director = eng::Director::getInstance();
    director->resume();
    director->startAnimation();
    SoundManager::updateBackgroundMusic();
}
