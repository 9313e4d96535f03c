#include "Classes/menu/PauseMenu.hpp"

PauseMenu* PauseMenu::create() {
    return eng::create<PauseMenu>();
}

bool PauseMenu::init() {
    return MenuScene::init(nullptr);
}

void PauseMenu::menu(eng::Ref* /*sender*/) {
}
void PauseMenu::continueGame(eng::Ref* /*sender*/) {
}
