/*
 * Reads the window size once, during init, and sets anchor and size before `Node::init` runs.
 */
#include "engine/scene/Scene.hpp"

#include "engine/input/WindowSize.hpp"

namespace eng {

Scene* Scene::create() {
    return eng::create<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(WindowSize::get());
    return Node::init();
}

} // namespace eng
