#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/input/WindowSize.hpp"

#include <string>
#include <vector>

namespace eng {

class ActionManager;
class BackKeyDispatcher;
class FrameObserver;
class Label;
class Scene;
class Scheduler;
class Surface;
class TouchDispatcher;

/// Runs one scene at a time and drives each frame. It retains the running scene, and drives
/// and hands out the scheduler, the action manager and the touch and back-key dispatchers
/// that nodes reach through `NodeServices` (which owns them).
///
/// Time comes from outside: the host calls `drawScene(dt)` with the real elapsed time while
/// `isAnimating()`; tests and scripts call it with a fixed step, so runs are deterministic.
///
/// One frame (`drawScene`):
/// 1. a pending `end` or scene replacement takes effect (the old scene exits, is cleaned up
///    and released; the new one enters);
/// 2. unless paused, the scheduler advances by dt (actions, updates, timers); a scene
///    replacement asked for during this step takes effect right after it, as in step 1, so
///    the new scene is the one this frame draws;
/// 3. the draw statistics start a new frame; with a drawing view, the viewport is set to
///    where the frame shows in the window (`Surface::getFrameViewport`), the whole drawable
///    is cleared and the projection set to the window size in points (the model-view matrix
///    identity);
/// 4. frame observers' `frameWillDraw`, the running scene is visited (each node's world
///    transform is loaded as the model-view matrix before it draws), the statistics are
///    drawn when shown, `frameDidDraw`;
/// 5. the autorelease pool drains.
/// Presenting the frame (`Surface::swapBuffers`) is left to the host glue.
///
/// When a scene is replaced or ended, once the old one is cleaned up and released, the
/// texture cache lets go of the textures nobody uses any more. At the start of the frame after
/// the new (or first) scene's first one, the images' spare pixel buffers
/// (`Image::releaseSpareBuffers`) and the heap left free are handed back to the system (the
/// wait for that first frame stays short, and the old scene's last autoreleased objects and
/// the new one's decoded images are gone by then too), unless the new scene keeps its free
/// memory (`Scene::setKeepsFreeMemory`); at once when the director ends.
class Director {
  public:
    /// The one director; made on first use, never destroyed.
    static Director* getInstance();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    TouchDispatcher* getTouchDispatcher() const;
    BackKeyDispatcher* getBackKeyDispatcher() const;

    /// Runs the first scene at once: it enters now. There must be a scene and no running one;
    /// a release build refuses the call otherwise (`ENG_PRECONDITION`) and the running scene
    /// goes on.
    void runWithScene(Scene* scene);
    /// Makes `scene` the running scene at the start of the next frame, or, when asked for
    /// from the scheduler's step, before this frame draws; a later call in the same frame wins.
    /// With no running scene it becomes the first one. Null is refused.
    void replaceScene(Scene* scene);
    /// The scene being shown, or null.
    Scene* getRunningScene() const { return mRunningScene; }
    /// Ends the running scene at the start of the next frame (exit, cleanup, release);
    /// from then on `isEnded` is true and the host loop stops.
    void end();
    bool isEnded() const { return mEnded; }

    /// Hands the images' spare pixel buffers and the free heap back to the system now, as
    /// after a scene's first frame.
    void handBackFreeMemory();

    /// Paused: timers and actions do not advance; frames are still drawn.
    void pause();
    void resume();
    bool isPaused() const { return mPaused; }
    /// Asks the host loop to stop or restart calling `drawScene`.
    void stopAnimation() { mAnimating = false; }
    void startAnimation() { mAnimating = true; }
    bool isAnimating() const { return mAnimating; }
    /// Seconds between frames the host aims for (default 1/60); a setting of 0 or less is
    /// refused.
    double getAnimationInterval() const { return mAnimationInterval; }
    void setAnimationInterval(double interval);
    /// Whether frames show their statistics (frames per second, draw calls of the scene) at
    /// the bottom-left corner; drawn only with a drawing view and a statistics font.
    bool isDisplayStats() const { return mDisplayStats; }
    void setDisplayStats(bool display) { mDisplayStats = display; }
    /// Full path of the TTF font of the statistics; empty (the default) shows none.
    void setStatsFontPath(const std::string& fullPath);

    /// The drawing view: the surface whose context frames are drawn into, or null (frames
    /// then run without GL). Not owned; it must outlive its use here. Setting it takes the
    /// window size (its frame's, `Surface::getFrameSize`) and content scale factor from it
    /// and sets the default GL state.
    void setOpenGLView(Surface* surface);
    Surface* getOpenGLView() const { return mOpenGLView; }
    /// The director's GL defaults: viewport over the frame's place in the drawable, blending on
    /// (premultiplied alpha factors), depth test off, opaque black clear colour. Needs a current
    /// context.
    void setGLDefaultValues();

    /// The window size in points, set by the host glue; kept in `WindowSize`, where touches,
    /// scenes and layers read it.
    const Size& getWinSize() const { return WindowSize::get(); }
    void setWinSize(const Size& size) { WindowSize::set(size); }
    /// Pixels per point, set by the host glue; textures follow it (`ContentScale`).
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
    ~Director();
    void applyPendingScene();
    void stopRunningScene();
    void beginDrawing();
    void applyFrameViewport();
    void drawStats(float dt);

    std::vector<FrameObserver*> mFrameObservers;
    RefPtr<Scene> mRunningScene;
    RefPtr<Scene> mNextScene;
    bool mEndPending = false;
    bool mEnded = false;
    // counted down at the start of each frame; the hand-back of memory runs when it reaches 0
    int mFramesToMemoryRelease = 0;
    bool mPaused = false;
    bool mAnimating = true;
    bool mDisplayStats = false;
    double mAnimationInterval = 1.0 / 60.0;
    float mContentScaleFactor = 1.0f;
    Surface* mOpenGLView = nullptr;
    std::string mStatsFontPath;
    RefPtr<Label> mStatsLabel;
    float mStatsTime = 0.0f;
    unsigned int mStatsFrames = 0;
    float mFramesPerSecond = 0.0f;
};

} // namespace eng
