/*
 * Keeps the pressed and enabled flags and the target and handler pair behind a menu item. The
 * setters just record state; activate is where it takes effect, calling the handler on the target
 * with the item as argument.
 */
#include "engine/scene/MenuItem.hpp"

namespace eng {

MenuItem* MenuItem::create(Ref* target, ObjectHandler handler) {
    return eng::create<MenuItem>(target, handler);
}

bool MenuItem::init(Ref* target, ObjectHandler handler) {
    return initWithTarget(target, handler);
}

bool MenuItem::initWithTarget(Ref* target, ObjectHandler handler) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Point(0.5f, 0.5f));
    setTarget(target, handler);
    mEnabled = true;
    mSelected = false;
    return true;
}

void MenuItem::setTarget(Ref* target, ObjectHandler handler) {
    mTarget = target;
    mHandler = handler;
}

void MenuItem::activate() {
    // Both halves of the callback are needed, since calling through a null object or member
    // pointer is undefined.
    if (!mEnabled || !mTarget || !mHandler) {
        return;
    }
    // the callback may remove the item from its menu; keep it alive until the call returns
    RefPtr<MenuItem> keep(this);
    (mTarget->*mHandler)(this);
}

void MenuItem::selected() {
    mSelected = true;
}

void MenuItem::unselected() {
    mSelected = false;
}

void MenuItem::setEnabled(bool enabled) {
    mEnabled = enabled;
}

Rect MenuItem::rect() const {
    return boundingBox();
}

} // namespace eng
