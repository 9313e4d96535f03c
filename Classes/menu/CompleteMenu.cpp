#include "Classes/menu/CompleteMenu.hpp"

CompleteMenu* CompleteMenu::create() {
    return eng::create<CompleteMenu>();
}

bool CompleteMenu::init() {
    return MenuScene::init(nullptr);
}

void CompleteMenu::menu(eng::Ref* /*sender*/) {
}
void CompleteMenu::nextLevel(eng::Ref* /*sender*/) {
}
