#include "Classes/game/GameScene.hpp"

#include "engine/scene/Scene.hpp"

eng::Scene* GameScene::scene(LevelMenuItem* /*levelMenuItem*/) {
    return eng::Scene::create();
}

GameScene* GameScene::create(LevelMenuItem* /*levelMenuItem*/) {
    return nullptr;
}

bool GameScene::init() {
    return Scene::init();
}

void GameScene::startLevel(LevelMenuItem* /*levelMenuItem*/) {
}

bool GameScene::getActive() const {
    return false;
}

void GameScene::setActive(bool /*active*/) {
}

GameSceneMenu* GameScene::getGameSceneMenu() const {
    return nullptr;
}

eng::Layer* GameScene::getRightLayer() const {
    return nullptr;
}

void GameScene::hint() {
}
void GameScene::zoom() {
}
void GameScene::pause() {
}

bool GameScene::skipLevel() {
    return true;
}

bool GameScene::nextLevel() {
    return true;
}

void GameScene::levelMenu() {
}

void GameScene::touchesBegan(eng::Set* /*touches*/, eng::Event* /*event*/) {
}
void GameScene::touchesMoved(eng::Set* /*touches*/, eng::Event* /*event*/) {
}
void GameScene::touchesEnded(eng::Set* /*touches*/, eng::Event* /*event*/) {
}
void GameScene::touchesCancelled(eng::Set* /*touches*/, eng::Event* /*event*/) {
}
