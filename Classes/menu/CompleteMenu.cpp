#include "Classes/menu/CompleteMenu.hpp"

#include "Classes/game/GameScene.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/scene/SceneItem.hpp"
#include "engine/base/Array.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/PropertyWriter.hpp"

CompleteMenu* CompleteMenu::create() {
    return eng::create<CompleteMenu>();
}

bool CompleteMenu::init() {
    if (!mDescriptors) {
        mDescriptors = eng::Array::create();
        mDescriptors->addObject(
            SceneItem::create(0, "btn_menu.png", eng::objectHandler(&CompleteMenu::menu)));
        mDescriptors->addObject(
            SceneItem::create(1, "btn_next.png", eng::objectHandler(&CompleteMenu::nextLevel)));
    }
    return MenuScene::init(mDescriptors) && addCaption("menu.complete");
}

void CompleteMenu::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("id", kId);
}

void CompleteMenu::menu(eng::Ref*) {
    MenuManager::hideMenu();
    eng::Director::getInstance()->replaceScene(LevelMenu::scene());
}

void CompleteMenu::nextLevel(eng::Ref*) {
    if (GameScene* game = dynamic_cast<GameScene*>(mSceneDelegate)) {
        game->nextLevel();
        MenuManager::hideMenu();
    }
}
