#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/RefPtr.hpp"

#include <memory>
#include <vector>

namespace eng {

class ActionManager;
class BackKeyDispatcher;
class FrameObserver;
class Scene;
class Scheduler;
class TouchDispatcher;

/// Runs one scene at a time and drives each frame. It owns the scheduler, the action
/// manager, the touch dispatcher and the back-key dispatcher, and retains the running scene.
///
/// Time comes from outside: the host calls `drawScene(dt)` with the real elapsed time while
/// `isAnimating()`; tests and scripts call it with a fixed step, so runs are deterministic.
///
/// One frame (`drawScene`):
/// 1. a pending `end` or scene replacement takes effect (the old scene exits, is cleaned up
///    and released; the new one enters);
/// 2. unless paused, the scheduler advances by dt (actions, updates, timers);
/// 3. frame observers' `frameWillDraw`, the running scene is visited, `frameDidDraw`;
/// 4. the autorelease pool drains.
class Director {
  public:
    /// The one director; made on first use, never destroyed.
    static Director* getInstance();

    Scheduler* getScheduler() const { return mScheduler.get(); }
    ActionManager* getActionManager() const { return mActionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return mTouchDispatcher.get(); }
    BackKeyDispatcher* getBackKeyDispatcher() const { return mBackKeyDispatcher.get(); }

    /// Runs the first scene at once: it enters now. There must be no running scene.
    void runWithScene(Scene* scene);
    /// Makes `scene` the running scene at the start of the next frame; a later call in the
    /// same frame wins. With no running scene it becomes the first one.
    void replaceScene(Scene* scene);
    /// The scene being shown, or null.
    Scene* getRunningScene() const { return mRunningScene; }
    /// Ends the running scene at the start of the next frame (exit, cleanup, release);
    /// from then on `isEnded` is true and the host loop stops.
    void end();
    bool isEnded() const { return mEnded; }

    /// Paused: timers and actions do not advance; frames are still drawn.
    void pause();
    void resume();
    bool isPaused() const { return mPaused; }
    /// Asks the host loop to stop or restart calling `drawScene`.
    void stopAnimation() { mAnimating = false; }
    void startAnimation() { mAnimating = true; }
    bool isAnimating() const { return mAnimating; }
    /// Seconds between frames the host aims for (default 1/60).
    double getAnimationInterval() const { return mAnimationInterval; }
    void setAnimationInterval(double interval);
    /// Whether the drawing layer shows frame statistics.
    bool isDisplayStats() const { return mDisplayStats; }
    void setDisplayStats(bool display) { mDisplayStats = display; }

    /// The window size in points, set by the host glue.
    const Size& getWinSize() const { return mWinSize; }
    void setWinSize(const Size& size) { mWinSize = size; }
    /// Pixels per point, set by the host glue.
    float getContentScaleFactor() const { return mContentScaleFactor; }
    void setContentScaleFactor(float factor);
    /// Window coordinates (origin top-left, y down) to drawing coordinates (origin
    /// bottom-left, y up).
    Point convertToGL(const Point& windowPoint) const;
    /// Drawing coordinates to window coordinates.
    Point convertToUI(const Point& glPoint) const;

    /// Observers of each frame's drawing, in order of adding; not owned.
    void addFrameObserver(FrameObserver* observer);
    void removeFrameObserver(FrameObserver* observer);

    /// One frame of `dt` seconds (see the class notes).
    void drawScene(float dt);

  private:
    Director();
    void applyPendingScene();
    void stopRunningScene();

    std::unique_ptr<ActionManager> mActionManager;
    std::unique_ptr<Scheduler> mScheduler;
    std::unique_ptr<TouchDispatcher> mTouchDispatcher;
    std::unique_ptr<BackKeyDispatcher> mBackKeyDispatcher;
    std::vector<FrameObserver*> mFrameObservers;
    RefPtr<Scene> mRunningScene;
    RefPtr<Scene> mNextScene;
    bool mEndPending = false;
    bool mEnded = false;
    bool mPaused = false;
    bool mAnimating = true;
    bool mDisplayStats = false;
    double mAnimationInterval = 1.0 / 60.0;
    Size mWinSize;
    float mContentScaleFactor = 1.0f;
};

} // namespace eng
