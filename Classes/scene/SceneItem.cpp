/*
 * Holds plain values that a screen fills in and reads back; nothing here acts on them. The
 * descriptor keeps neither the name's text nor the button alive, so what `getButton` returns is
 * usable only while something else holds that button.
 */
#include "Classes/scene/SceneItem.hpp"

SceneItem* SceneItem::create(std::uint32_t id, const char* buttonName,
                             eng::ObjectHandler selector) {
    return eng::create<SceneItem>(id, buttonName, selector);
}

bool SceneItem::init(std::uint32_t id, const char* buttonName, eng::ObjectHandler selector) {
    mId = id;
    mButtonName = buttonName;
    mSelector = selector;
    // Cleared so that a descriptor initialised again does not point at an earlier button.
    mButton = nullptr;
    return true;
}

std::uint32_t SceneItem::getId() const {
    return mId;
}

void SceneItem::setId(std::uint32_t id) {
    mId = id;
}

const char* SceneItem::getButtonName() const {
    return mButtonName;
}

void SceneItem::setButtonName(const char* buttonName) {
    mButtonName = buttonName;
}

eng::ObjectHandler SceneItem::getSelector() const {
    return mSelector;
}

void SceneItem::setSelector(eng::ObjectHandler selector) {
    mSelector = selector;
}

Button* SceneItem::getButton() const {
    return mButton;
}

void SceneItem::setButton(Button* button) {
    mButton = button;
}
