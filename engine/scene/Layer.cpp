#include "engine/scene/Layer.hpp"

#include "engine/runtime/BackKeyDispatcher.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/TouchDispatcher.hpp"

namespace eng {

Layer* Layer::create() {
    return eng::create<Layer>();
}

Layer::~Layer() {
    unregisterTouch();
    Director::getInstance()->getBackKeyDispatcher()->removeDelegate(this);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

void Layer::setTouchEnabled(bool enabled) {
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
    if (isRunning()) {
        BackKeyDispatcher* keys = Director::getInstance()->getBackKeyDispatcher();
        if (enabled) {
            keys->addDelegate(this);
        } else {
            keys->removeDelegate(this);
        }
    }
}

void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

void Layer::unregisterTouch() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::backKeyClicked() {
}

void Layer::onEnter() {
    if (mTouchEnabled) {
        registerWithTouchDispatcher();
    }
    if (mBackKeyEnabled) {
        Director::getInstance()->getBackKeyDispatcher()->addDelegate(this);
    }
    Node::onEnter();
}

void Layer::onExit() {
    unregisterTouch();
    Director::getInstance()->getBackKeyDispatcher()->removeDelegate(this);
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
