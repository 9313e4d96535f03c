/*
 * Routes one touch at a time to a registered button, and pauses and resumes the engine's running
 * work. `mPressedButton` links the touch handlers: `touchBegan` sets it, and ending, cancelling,
 * unregistering that button or clearing the registry resets it. Freezing and resuming share two
 * kept sets, which grow over repeated freezes and are let go by a single resume. `init` has to
 * come first, since registering does nothing without the array.
 */
#include "Classes/scene/Scene.hpp"

#include "Classes/scene/Button.hpp"
#include "engine/input/Touch.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/ActionManager.hpp"
#include "engine/scene/Scheduler.hpp"

namespace {

// A second freeze while already frozen (stacked overlays) must not forget the first set,
// or what it paused would never run again.
void keep(eng::RefPtr<eng::Set>& kept, eng::Set* paused) {
    if (!kept) {
        kept = paused;
        return;
    }
    // If the first freeze kept A and B and a second one returns C, the kept set becomes A, B and
    // C, and one `activateDelegates` resumes all three.
    for (eng::Ref* target : *paused) {
        kept->addObject(target);
    }
}

} // namespace

bool Scene::init() {
    if (!Layer::init()) {
        return false;
    }
    mTouchAreas = eng::Array::create();
    return mTouchAreas != nullptr;
}

void Scene::registerTouchArea(Button* button) {
    if (mTouchAreas && button) {
        mTouchAreas->addObject(button);
    }
}

void Scene::unregisterTouchArea(Button* button) {
    // Reset before the removal, which may drop the last reference and would leave `mPressedButton`
    // pointing at a destroyed button.
    if (button == mPressedButton) {
        mPressedButton = nullptr;
    }
    if (mTouchAreas) {
        mTouchAreas->removeObject(button);
    }
}

void Scene::clearTouchAreas() {
    mPressedButton = nullptr;
    if (mTouchAreas) {
        mTouchAreas->removeAllObjects();
    }
}

void Scene::activateDelegates() {
    eng::Director* director = eng::Director::getInstance();
    if (mPausedScheduleTargets) {
        director->getScheduler()->resumeTargets(mPausedScheduleTargets);
        // Letting go of the set makes a repeated call do nothing until the next freeze.
        mPausedScheduleTargets = nullptr;
    }
    if (mPausedActionTargets) {
        director->getActionManager()->resumeTargets(mPausedActionTargets);
        mPausedActionTargets = nullptr;
    }
}

void Scene::deactivateDelegates() {
    eng::Director* director = eng::Director::getInstance();
    keep(mPausedScheduleTargets, director->getScheduler()->pauseAllTargets());
    keep(mPausedActionTargets, director->getActionManager()->pauseAllRunningActions());
}

bool Scene::touchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (mPressedButton || !mTouchAreas) {
        return false;
    }
    for (eng::Ref* area : *mTouchAreas) {
        if (!area) {
            break;
        }
        Button* button = static_cast<Button*>(area);
        // `mayPress` is asked first because `down` may already change the button's look, as
        // `TiledSpriteButton` does, and a button the touch may not reach must not react.
        if (mayPress(button, touch) && button->down(touch)) {
            mPressedButton = button;
            return true;
        }
    }
    return false;
}

bool Scene::mayPress(const Button*, const eng::Touch*) const {
    return true;
}

void Scene::touchMoved(eng::Touch* touch, eng::Event* event) {
    if (mPressedButton && !mPressedButton->containsPoint(touch->getLocation())) {
        // The touch is known to lie outside here, so the button's `cancel` finds it outside too
        // and can put back the normal look.
        touchCancelled(touch, event);
    }
}

void Scene::touchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (mPressedButton) {
        // held for the call: a callback may unregister the button that called it
        eng::RefPtr<Button> button(mPressedButton);
        button->up(touch);
        mPressedButton = nullptr;
    }
}

void Scene::touchCancelled(eng::Touch* touch, eng::Event* /*event*/) {
    if (mPressedButton) {
        // Keeps the button alive through `cancel`, since `mPressedButton` holds no reference of
        // its own.
        eng::RefPtr<Button> button(mPressedButton);
        button->cancel(touch);
        mPressedButton = nullptr;
    }
}

void Scene::cleanup() {
    Layer::cleanup();
    clearTouchAreas();
    // With the array gone, later registrations do nothing and no touch is taken.
    mTouchAreas = nullptr;
}
