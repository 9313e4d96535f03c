#include "Classes/menu/GameMenu.hpp"

#include "engine/scene/Scene.hpp"

eng::Scene* GameMenu::scene() {
    return eng::Scene::create();
}

void GameMenu::startGame(eng::Ref* /*sender*/) {
}
void GameMenu::goGame() {
}
void GameMenu::rate(eng::Ref* /*sender*/) {
}
void GameMenu::moreGames(eng::Ref* /*sender*/) {
}
