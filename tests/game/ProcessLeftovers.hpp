#pragma once

#include "Classes/game/LevelRoad.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/scene/SpriteFrameCache.hpp"

/// Lets go of what the game keeps for the process beyond the services a fixture resets: the
/// loading overlay and the sprite sheets. Both hold textures of the test's package copy, which
/// a later test in the same process could neither reload on a context restore nor expect
/// absent.
inline void forgetProcessLeftovers() {
    LevelRoad::shutdown();
    if (LoadingUtility::mLoadingUtility) {
        LoadingUtility::mLoadingUtility->release();
        LoadingUtility::mLoadingUtility = nullptr;
    }
    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    SpriteUtility::currentPlist = nullptr;
}
