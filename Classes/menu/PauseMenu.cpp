/*
 * Fills the common overlay layout with two buttons and a caption. Both button handlers close the
 * overlay through the manager, and one of them then sends the level back to its menu.
 */
#include "Classes/menu/PauseMenu.hpp"

#include "Classes/menu/MenuManager.hpp"
#include "Classes/scene/LevelActions.hpp"
#include "Classes/scene/SceneDelegate.hpp"
#include "Classes/scene/SceneItem.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/PropertyWriter.hpp"

PauseMenu* PauseMenu::create(BottomSceneMenu* bar) {
    return eng::create<PauseMenu>(bar);
}

bool PauseMenu::init(BottomSceneMenu* bar) {
    // The descriptors are held by the overlay, so a repeated init reuses them instead of adding
    // the buttons twice.
    if (!mDescriptors) {
        mDescriptors = eng::Array::create();
        mDescriptors->addObject(
            SceneItem::create(1, "btn_menu.png", eng::objectHandler(&PauseMenu::menu)));
        mDescriptors->addObject(
            SceneItem::create(0, "btn_continue.png", eng::objectHandler(&PauseMenu::continueGame)));
    }
    if (!MenuScene::init(mDescriptors, bar)) {
        return false;
    }
    addCaption("menu.paused");
    return true;
}

void PauseMenu::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("id", kId);
}

void PauseMenu::menu(eng::Ref*) {
    // Closing comes first, so the screen is switched on again before the level is asked to leave.
    MenuManager::hideMenu();
    // A bound screen that offers no level actions is left as it is, and the button then just
    // closes the overlay.
    if (LevelActions* level = mSceneDelegate ? mSceneDelegate->levelActions() : nullptr) {
        level->levelMenu();
    }
}

void PauseMenu::continueGame(eng::Ref*) {
    MenuManager::hideMenu();
}
