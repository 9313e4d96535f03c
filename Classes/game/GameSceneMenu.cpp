#include "Classes/game/GameSceneMenu.hpp"

#include "engine/base/Ref.hpp"

GameSceneMenu* GameSceneMenu::create(GameScene* gameScene, const eng::Size& size) {
    return eng::create<GameSceneMenu>(gameScene, size);
}

bool GameSceneMenu::init(GameScene* /*gameScene*/, const eng::Size& /*size*/) {
    return true;
}

Button* GameSceneMenu::buttonById(std::uint32_t /*id*/) const {
    return nullptr;
}

void GameSceneMenu::cleanup() {
}
