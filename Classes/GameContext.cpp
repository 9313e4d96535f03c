/*
 * Builds the process-wide services step by step in dependency order and takes them down again from
 * last to first. Opening compares each step with the limit in the options, so a service is never
 * started before the ones it relies on. Closing does not know how far opening went and simply
 * calls every shutdown, the lazily made screens first.
 */
#include "Classes/GameContext.hpp"

#include "Classes/db/DBManager.hpp"
#include "Classes/game/LevelRoad.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "Classes/utils/LocalizedString.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/scene/SpriteFrameCache.hpp"

void GameContext::open() {
    open(Options{});
}

void GameContext::open(const Options& options) {
    // Steps compare by their declared order: with through = Progress (5), LevelMenu (6) and
    // Overlays (7) are skipped.
    const auto upTo = [&options](Step step) { return step <= options.through; };
    SettingsManager::initialize();
    if (upTo(Step::Metrics)) {
        GlobalUtility::initialize();
    }
    if (upTo(Step::Sound)) {
        SoundManager::initialize();
    }
    if (upTo(Step::Registry)) {
        ResourceContainer::initialize();
    }
    if (upTo(Step::Progress)) {
        DBManager::initialize(options.beforeOpenProgress);
    }
    if (upTo(Step::LevelMenu)) {
        LevelMenu::initialize();
    }
    if (upTo(Step::Overlays)) {
        MenuManager::initialize();
    }
}

void GameContext::close() {
    LevelRoad::shutdown();
    LoadingUtility::shutdown();
    MenuManager::shutdown();
    LevelMenu::shutdown();
    DBManager::shutdown();
    // the sheets were read for the screens, by the registry's names
    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    // Cleared together with the frame cache, so no sheet name outlives the frames it stood for.
    SpriteUtility::currentPlist = nullptr;
    ResourceContainer::shutdown();
    SoundManager::shutdown();
    GlobalUtility::shutdown();
    SettingsManager::shutdown();
    localizedStringTable().clear();
}
