#include "Classes/menu/MenuScene.hpp"

bool MenuScene::init(eng::Array* /*items*/) {
    return eng::Layer::init();
}

void MenuScene::updateScene(SceneDelegate* /*sceneDelegate*/) {
}
void MenuScene::show() {
}
void MenuScene::hide() {
}
