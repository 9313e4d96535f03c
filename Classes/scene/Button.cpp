/*
 * Turns a position, a content size and a stored callback into a pressable area. `down`, `up` and
 * `cancel` share one test, `containsPoint`, which builds the rectangle afresh through `rect`, so a
 * moved or resized button is hit where it now lies. The enabled flag matters in `up` alone.
 */
#include "Classes/scene/Button.hpp"

#include "engine/input/Touch.hpp"

Button* Button::create(eng::Ref* target, eng::ObjectHandler selector, const eng::Size& size) {
    return eng::create<Button>(target, selector, size);
}

bool Button::init(eng::Ref* target, eng::ObjectHandler selector, const eng::Size& size) {
    Node::init();
    setContentSize(size);
    mTarget = target;
    mSelector = selector;
    mEnabled = true;
    return true;
}

bool Button::down(eng::Touch* touch) {
    return containsPoint(touch->getLocation());
}

void Button::up(eng::Touch* touch) {
    // The point is tested again at release: a press that began inside but ends outside calls
    // nothing.
    if (mEnabled && mTarget && mSelector && containsPoint(touch->getLocation())) {
        (mTarget->*mSelector)(this);
    }
}

bool Button::cancel(eng::Touch* touch) {
    return !containsPoint(touch->getLocation());
}

void Button::activate() {
    mEnabled = true;
}

void Button::disable() {
    mEnabled = false;
}

eng::Rect Button::rect() const {
    const eng::Node* parent = getParent();
    if (!parent) {
        return eng::Rect();
    }
    // the position itself, not the anchored and scaled box: see the class notes
    return eng::Rect(parent->convertToWorldSpace(getPosition()), getContentSize());
}

bool Button::containsPoint(const eng::Point& worldPoint) const {
    return rect().containsPoint(worldPoint);
}
