#include "Classes/menu/level/LevelMenu.hpp"

#include "engine/base/Array.hpp"
#include "engine/scene/Scene.hpp"

void LevelMenu::initialize() {
}

LevelMenu* LevelMenu::instance() {
    return nullptr;
}

eng::Scene* LevelMenu::scene() {
    return eng::Scene::create();
}

eng::Array* LevelMenu::getLevelIdsFromDb() {
    return eng::Array::create();
}

LevelMenuItem* LevelMenu::currentLevelMenuItem() {
    return nullptr;
}

void LevelMenu::setCurrentLevelMenuItem(LevelMenuItem* /*levelMenuItem*/) {
}

LevelMenuItem* LevelMenu::nextLevelMenuItem() {
    return nullptr;
}

void LevelMenu::updateNextLevelMenuItem() {
}
void LevelMenu::updateOpened(bool /*completed*/) {
}
void LevelMenu::launchLevel(eng::Ref* /*sender*/) {
}
void LevelMenu::goGame() {
}
void LevelMenu::showGameMenu(eng::Ref* /*sender*/) {
}

LevelMenuItem* LevelMenu::getFirstLevelMenuItem() const {
    return nullptr;
}
