/*
 * Connects a node to the touch and back-key dispatchers for as long as it runs. The two flags hold
 * what the layer wants: `onEnter` registers according to them, `onExit` takes the layer out of
 * both dispatchers, and the setters act at once only on a running layer.
 */
#include "engine/scene/Layer.hpp"

#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/input/WindowSize.hpp"
#include "engine/scene/NodeServices.hpp"

namespace eng {

Layer* Layer::create() {
    return eng::create<Layer>();
}

Layer::~Layer() {
    // Both removals run whatever the flags say, so that neither dispatcher keeps a pointer to a
    // destroyed layer.
    unregisterTouch();
    NodeServices::get().getBackKeyDispatcher()->removeDelegate(this);
}

bool Layer::init() {
    setContentSize(WindowSize::get());
    return Node::init();
}

void Layer::setTouchEnabled(bool enabled) {
    // An unchanged value stops here, so a running layer is not registered twice.
    if (enabled == mTouchEnabled) {
        return;
    }
    mTouchEnabled = enabled;
    if (isRunning()) {
        if (enabled) {
            registerWithTouchDispatcher();
        } else {
            unregisterTouch();
        }
    }
}

void Layer::setBackKeyEnabled(bool enabled) {
    if (enabled == mBackKeyEnabled) {
        return;
    }
    mBackKeyEnabled = enabled;
    // When not running, the stored flag is enough: `onEnter` reads it.
    if (isRunning()) {
        BackKeyDispatcher* keys = NodeServices::get().getBackKeyDispatcher();
        if (enabled) {
            keys->addDelegate(this);
        } else {
            keys->removeDelegate(this);
        }
    }
}

void Layer::registerWithTouchDispatcher() {
    NodeServices::get().getTouchDispatcher()->addStandardDelegate(this, 0);
}

void Layer::unregisterTouch() {
    NodeServices::get().getTouchDispatcher()->removeDelegate(this);
}

void Layer::backKeyClicked() {
}

void Layer::onEnter() {
    if (mTouchEnabled) {
        registerWithTouchDispatcher();
    }
    if (mBackKeyEnabled) {
        NodeServices::get().getBackKeyDispatcher()->addDelegate(this);
    }
    Node::onEnter();
}

void Layer::onExit() {
    // The flags stay as they are, so entering again restores the same registrations.
    unregisterTouch();
    NodeServices::get().getBackKeyDispatcher()->removeDelegate(this);
    Node::onExit();
}

bool Layer::touchBegan(Touch*, Event*) {
    return false;
}

void Layer::touchMoved(Touch*, Event*) {
}

void Layer::touchEnded(Touch*, Event*) {
}

void Layer::touchCancelled(Touch*, Event*) {
}

void Layer::touchesBegan(Set*, Event*) {
}

void Layer::touchesMoved(Set*, Event*) {
}

void Layer::touchesEnded(Set*, Event*) {
}

void Layer::touchesCancelled(Set*, Event*) {
}

} // namespace eng
