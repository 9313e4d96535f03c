#include "Classes/menu/MenuManager.hpp"

void MenuManager::initialize() {
}
void MenuManager::initialize(SceneDelegate* /*sceneDelegate*/) {
}
void MenuManager::showMenu(std::uint32_t /*id*/) {
}
void MenuManager::hideMenu() {
}

MenuScene* MenuManager::menuById(std::uint32_t /*id*/) {
    return nullptr;
}

BottomSceneMenu* MenuManager::bottomMenu() {
    return nullptr;
}

void MenuManager::updateBottomMenu() {
}
void MenuManager::updateGameScene(SceneDelegate* /*sceneDelegate*/) {
}
