/*
 * Builds the first screen from a background, a column of three buttons and a bottom bar, and
 * routes each tap. Rate and more games go straight to the host. Play checks for levels, then
 * either starts the first level through the loading overlay or replaces the scene with the level
 * menu. The button descriptors are shared between menus, while the bottom bar belongs to one menu
 * and is released in its clean-up.
 */
#include "Classes/menu/GameMenu.hpp"

#include "Classes/HostPlatform.hpp"
#include "Classes/game/LevelRoad.hpp"
#include "Classes/menu/BottomGameMenu.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/scene/SceneItem.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/PropertyWriter.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

namespace {

// resource id of the main menu's button sheet
constexpr int kButtonsResource = 0;
// preference id of "first.play"
constexpr int kFirstPlay = 1;

} // namespace

eng::Array* GameMenu::mButtons = nullptr;

eng::Scene* GameMenu::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (GameMenu* menu = eng::create<GameMenu>()) {
        scene->addChild(menu);
    }
    return scene;
}

bool GameMenu::init() {
    if (!MenuLayer::init()) {
        return false;
    }
    setBackKeyEnabled(true);
    const float width = GlobalUtility::screenWidth();
    const float height = GlobalUtility::screenHeight();
    eng::Sprite* background =
        SpriteUtility::initFromZipFile("main_menu_background.bn", "main_menu_background.jpg");
    // a missing archive reads as no picture (the archive reader has said so): no background
    if (background) {
        SpriteUtility::sizeSprite(background, eng::Size(width, height));
        addChild(background, 0);
    }

    // The descriptors name member functions but no object; `initMenu` supplies this layer as the
    // target. That is why one list can serve later menus too.
    if (!mButtons) {
        mButtons = eng::Array::create();
        mButtons->addObject(
            SceneItem::create(0, "btn_play.png", eng::objectHandler(&GameMenu::startGame)));
        mButtons->addObject(
            SceneItem::create(1, "btn_rate.png", eng::objectHandler(&GameMenu::rate)));
        mButtons->addObject(
            SceneItem::create(2, "btn_more_games.png", eng::objectHandler(&GameMenu::moreGames)));
        // The static pointer holds no reference by itself, so this retain keeps the list alive for
        // later menus.
        mButtons->retain();
    }
    ResourceItem* sheet = ResourceContainer::resourceById(kButtonsResource);
    // The list holds three descriptors, so `initMenu` does not take its null path and the result
    // is used directly.
    eng::Menu* menu = initMenu(sheet->getName(), mButtons, 2, 1, sheet->getSize());
    menu->alignItemsVerticallyWithPadding(GlobalUtility::applyDimension(10));
    // centred in the screen area above the banner
    eng::Point position = menu->getPosition();
    // Example: with a screen 480 high and a banner of 50, the centre moves from 240 to 265,
    // halfway between 50 and 480.
    position.y += GlobalUtility::heightAds() * 0.5f;
    menu->setPosition(position);
    addChild(menu, 1);

    mBottomMenu = BottomGameMenu::create(this);
    if (mBottomMenu) {
        // The bar is not a node, so the layer's child list does not hold it, and its buttons do
        // not retain it either. Without this reference they would call back into a destroyed
        // object.
        mBottomMenu->retain();
    }
    return true;
}

void GameMenu::describe(eng::PropertyWriter& writer) const {
    writer.writeBool("firstPlay", SettingsManager::prefsById(kFirstPlay));
}

void GameMenu::startGame(eng::Ref* /*sender*/) {
    // This test comes before the preference is touched, so a play without levels does not use up
    // the first-play path.
    if (!LevelMenu::hasLevels()) {
        LevelMenu::raiseNoLevels();
        return;
    }
    if (SettingsManager::prefsById(kFirstPlay)) {
        SettingsManager::setPrefsById(kFirstPlay, false);
        // `goGame` is handed over as the callback and continues with `LevelRoad::hop` on this same
        // layer.
        LevelRoad::start(this, eng::callHandler(&GameMenu::goGame),
                         LevelMenu::instance()->getFirstLevelMenuItem());
        return;
    }
    eng::Director::getInstance()->replaceScene(LevelMenu::scene());
}

void GameMenu::goGame() {
    LevelRoad::hop(this);
}

void GameMenu::rate(eng::Ref* /*sender*/) {
    HostPlatform::rateIt();
}

void GameMenu::moreGames(eng::Ref* /*sender*/) {
    HostPlatform::moreGames();
}

void GameMenu::backKeyClicked() {
    eng::Director::getInstance()->end();
}

void GameMenu::cleanup() {
    if (mBottomMenu) {
        mBottomMenu->release();
        // Clearing the pointer keeps a repeated clean-up from releasing the bar twice.
        mBottomMenu = nullptr;
    }
    MenuLayer::cleanup();
}
