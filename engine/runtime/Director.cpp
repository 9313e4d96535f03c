#include "engine/runtime/Director.hpp"

#include "engine/base/AffineTransform.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/runtime/ActionManager.hpp"
#include "engine/runtime/BackKeyDispatcher.hpp"
#include "engine/runtime/FrameObserver.hpp"
#include "engine/runtime/Scheduler.hpp"
#include "engine/runtime/TouchDispatcher.hpp"
#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <cassert>

namespace eng {

Director* Director::getInstance() {
    // never destroyed: nodes released during static destruction still reach its managers
    static Director* director = new Director();
    return director;
}

Director::Director()
    : mActionManager(std::make_unique<ActionManager>()),
      mScheduler(std::make_unique<Scheduler>(mActionManager.get())),
      mTouchDispatcher(std::make_unique<TouchDispatcher>()),
      mBackKeyDispatcher(std::make_unique<BackKeyDispatcher>()) {
}

void Director::runWithScene(Scene* scene) {
    assert(scene && "runWithScene needs a scene");
    assert(!mRunningScene && "a scene already runs: use Director::replaceScene");
    mEnded = false;
    mEndPending = false;
    mRunningScene = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    assert(scene && "replaceScene needs a scene");
    mNextScene = scene;
    mEndPending = false;
}

void Director::end() {
    mEndPending = true;
    mNextScene = nullptr;
}

void Director::pause() {
    mPaused = true;
}

void Director::resume() {
    mPaused = false;
}

void Director::setAnimationInterval(double interval) {
    assert(interval > 0.0 && "the animation interval must be positive");
    mAnimationInterval = interval;
}

void Director::setContentScaleFactor(float factor) {
    assert(factor > 0.0f && "the content scale factor must be positive");
    mContentScaleFactor = factor;
}

Point Director::convertToGL(const Point& windowPoint) const {
    return {windowPoint.x, mWinSize.height - windowPoint.y};
}

Point Director::convertToUI(const Point& glPoint) const {
    return {glPoint.x, mWinSize.height - glPoint.y};
}

void Director::addFrameObserver(FrameObserver* observer) {
    if (observer && std::find(mFrameObservers.begin(), mFrameObservers.end(), observer) ==
                        mFrameObservers.end()) {
        mFrameObservers.push_back(observer);
    }
}

void Director::removeFrameObserver(FrameObserver* observer) {
    mFrameObservers.erase(std::remove(mFrameObservers.begin(), mFrameObservers.end(), observer),
                          mFrameObservers.end());
}

void Director::stopRunningScene() {
    if (!mRunningScene) {
        return;
    }
    RefPtr<Scene> old = std::move(mRunningScene);
    old->onExit();
    old->cleanup();
}

void Director::applyPendingScene() {
    if (mEndPending) {
        mEndPending = false;
        stopRunningScene();
        mEnded = true;
        return;
    }
    if (mNextScene) {
        RefPtr<Scene> next = std::move(mNextScene);
        stopRunningScene();
        mEnded = false;
        mRunningScene = next;
        next->onEnter();
    }
}

void Director::drawScene(float dt) {
    applyPendingScene();
    if (!mPaused) {
        mScheduler->update(dt);
    }
    for (FrameObserver* observer : mFrameObservers) {
        observer->frameWillDraw();
    }
    if (mRunningScene) {
        RefPtr<Scene> scene = mRunningScene;
        scene->visit(AffineTransform::identity());
    }
    for (FrameObserver* observer : mFrameObservers) {
        observer->frameDidDraw();
    }
    AutoreleasePool::shared().drain();
}

} // namespace eng
