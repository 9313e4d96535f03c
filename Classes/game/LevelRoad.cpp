#include "Classes/game/LevelRoad.hpp"

#include "Classes/game/GameScene.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scene.hpp"

#include <climits>

namespace {

// the hold is asked before every other targeted delegate
constexpr int kHoldPriority = INT_MIN;

eng::Director* director() {
    return eng::Director::getInstance();
}

} // namespace

LevelRoad* LevelRoad::mLevelRoad = nullptr;

LevelRoad& LevelRoad::shared() {
    if (!mLevelRoad) {
        mLevelRoad = new LevelRoad();
    }
    return *mLevelRoad;
}

void LevelRoad::shutdown() {
    delete mLevelRoad;
    mLevelRoad = nullptr;
}

void LevelRoad::start(eng::Node* screen, eng::CallHandler goGame, LevelMenuItem* tile) {
    LevelRoad& road = shared();
    if (road.mRunning || !screen || !tile) {
        return;
    }
    LevelMenu::setCurrentLevelMenuItem(tile);
    road.mScreen = screen;
    road.holdInput();
    LoadingUtility::show(screen, goGame);
}

// The main menu and the game scene build the level one action step after the overlay's
// `end`, from a call action on themselves, rather than inside `end`: `end` runs as the last
// step of the overlay's sequence on that very screen, and the screen is about to be replaced
// by what the build makes; the hop lets the sequence finish and leave the screen's actions
// first, so nothing of the new level is made while an action of the screen it replaces is
// still stepping. The level menu, which stays for the process, builds from `end` at once.
void LevelRoad::hop(eng::Node* screen) {
    if (LevelMenu* menu = LevelMenu::instance()) {
        screen->runAction(eng::CallFunc::create(menu, eng::callHandler(&LevelMenu::goGame)));
    }
}

void LevelRoad::openCurrentLevel() {
    LevelMenuItem* tile = LevelMenu::currentLevelMenuItem();
    if (!tile) {
        return;
    }
    eng::Scene* scene = GameScene::scene(tile);
    LevelRoad& road = shared();
    if (road.mRunning) {
        road.mArrival = scene;
        road.mScreen = nullptr;
    }
    director()->replaceScene(scene);
}

bool LevelRoad::isRunning() {
    return mLevelRoad && mLevelRoad->mRunning;
}

void LevelRoad::pauseOnArrival() {
    LevelRoad& road = shared();
    if (road.mRunning) {
        road.mPauseOnArrival = true;
    }
}

LevelRoad::LevelRoad() {
    // told of every frame for the road's life: observers cannot leave during a frame
    director()->addFrameObserver(this);
}

LevelRoad::~LevelRoad() {
    releaseInput();
    director()->removeFrameObserver(this);
}

void LevelRoad::holdInput() {
    mRunning = true;
    mPauseOnArrival = false;
    director()->getTouchDispatcher()->addTargetedDelegate(this, kHoldPriority, true);
    director()->getBackKeyDispatcher()->setDispatchEvents(false);
}

void LevelRoad::releaseInput() {
    if (!mRunning) {
        return;
    }
    mRunning = false;
    mScreen = nullptr;
    mArrival = nullptr;
    director()->getTouchDispatcher()->removeDelegate(this);
    director()->getBackKeyDispatcher()->setDispatchEvents(true);
}

void LevelRoad::arrive() {
    const bool pause = mPauseOnArrival;
    const eng::RefPtr<eng::Scene> scene = mArrival;
    releaseInput();
    if (!pause || scene->getChildrenCount() == 0) {
        return;
    }
    // the road built it: a game scene is its only child
    if (scene->getChildren()->at<GameScene>(0)->getActive()) {
        MenuManager::showMenu(PauseMenu::kId);
    }
}

bool LevelRoad::touchBegan(eng::Touch*, eng::Event*) {
    return mRunning;
}

void LevelRoad::touchMoved(eng::Touch*, eng::Event*) {
}

void LevelRoad::touchEnded(eng::Touch*, eng::Event*) {
}

void LevelRoad::touchCancelled(eng::Touch*, eng::Event*) {
}

void LevelRoad::frameWillDraw() {
}

void LevelRoad::frameDidDraw() {
    if (!mRunning) {
        return;
    }
    if (mArrival && director()->getRunningScene() == mArrival.get()) {
        arrive();
    } else if (!mArrival && mScreen && !mScreen->isRunning()) {
        // the screen left before a level was built: its sequence will never lead on
        releaseInput();
    }
}
