/*
 * Describes two buttons, lets the base class lay them out as an overlay, and answers their taps.
 * One button leaves for the level menu; the other reaches the level through the scene delegate.
 */
#include "Classes/menu/CompleteMenu.hpp"

#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/scene/LevelActions.hpp"
#include "Classes/scene/SceneDelegate.hpp"
#include "Classes/scene/SceneItem.hpp"
#include "engine/base/Array.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/PropertyWriter.hpp"

CompleteMenu* CompleteMenu::create(BottomSceneMenu* bar) {
    return eng::create<CompleteMenu>(bar);
}

bool CompleteMenu::init(BottomSceneMenu* bar) {
    // The list is filled only while it is null, so another init does not add the buttons twice.
    if (!mDescriptors) {
        mDescriptors = eng::Array::create();
        mDescriptors->addObject(
            SceneItem::create(0, "btn_menu.png", eng::objectHandler(&CompleteMenu::menu)));
        mDescriptors->addObject(
            SceneItem::create(1, "btn_next.png", eng::objectHandler(&CompleteMenu::nextLevel)));
    }
    if (!MenuScene::init(mDescriptors, bar)) {
        return false;
    }
    addCaption("menu.complete");
    return true;
}

void CompleteMenu::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("id", kId);
}

void CompleteMenu::menu(eng::Ref*) {
    // The overlay leaves its screen before the scene is replaced, because the manager keeps it for
    // later screens.
    MenuManager::hideMenu();
    eng::Director::getInstance()->replaceScene(LevelMenu::scene());
}

void CompleteMenu::nextLevel(eng::Ref*) {
    // Without a delegate or level actions the overlay stays open.
    if (LevelActions* level = mSceneDelegate ? mSceneDelegate->levelActions() : nullptr) {
        level->nextLevel();
        MenuManager::hideMenu();
    }
}
