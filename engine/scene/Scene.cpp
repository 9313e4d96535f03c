#include "engine/scene/Scene.hpp"

#include "engine/runtime/Director.hpp"

namespace eng {

Scene* Scene::create() {
    return eng::create<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

} // namespace eng
