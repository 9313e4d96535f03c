#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/input/Touch.hpp"
#include "engine/platform/InputEvent.hpp"
#include "engine/platform/sdl/DesktopInput.hpp"
#include "engine/platform/sdl/Surface.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// What a host calls, step by step, to run the engine: open the surface, then one `frame`
/// per display refresh. A C++ main uses `runLoop`; the Java host calls the same steps
/// through its native entries.
///
/// Each frame routes the input that arrived since the last one, in order:
///
/// | input event       | goes to                                                      |
/// |-------------------|--------------------------------------------------------------|
/// | touch began/moved/| the director's touch dispatcher, as `Touch` objects in a Set |
/// | ended/cancelled   | (consecutive events of one phase share a Set); window points |
/// | back key          | the director's back-key dispatcher                           |
/// | background        | `Application::applicationDidEnterBackground` (once), then    |
/// |                   | `Director::handBackFreeMemory`                               |
/// | foreground        | `Application::applicationWillEnterForeground` (after a       |
/// |                   | background only)                                             |
/// | quit              | `Director::end`; `shouldQuit` becomes true                   |
/// | context lost      | a new context and the graphics restore                       |
/// | toggle fullscreen | the window fills the screen or goes back to its place; the   |
/// |                   | frame keeps its size, shown letterboxed (`Surface`)          |
///
/// then, while the director is animating, draws the scene (`Director::drawScene(dt)`) and
/// presents the frame. Input comes from SDL, or only from `postEvent` while
/// scripted, so that script runs are deterministic.
///
/// The glue owns the surface and the desktop input; it keeps one Touch per finger from
/// press to release. One glue per process; main thread only.
class HostGlue {
  public:
    HostGlue();
    ~HostGlue();
    HostGlue(const HostGlue&) = delete;
    HostGlue& operator=(const HostGlue&) = delete;

    /// Creates the surface (`width` × `height` points, titled and with the icon of the
    /// application's `AppIdentity`), builds the default shaders and makes
    /// the surface the director's drawing view (window size in points, content scale
    /// factor, GL defaults). False with `getError` set when it fails or a surface is open
    /// already, or, with `requireDisplay`, when no window could be shown
    /// (`SurfaceOptions::requireDisplay`).
    bool openSurface(int width, int height, bool fullscreen, bool requireDisplay = false);
    /// The same with every option of the window: its place, whether the player may resize
    /// it. The title and icon always come from the `AppIdentity` (its icon pixels, else its
    /// package icon file; a file that does not decode leaves the system's icon).
    bool openSurface(SurfaceOptions options);
    /// Whether the surface exists: a host's renderer entry tells a first surface from a
    /// re-created one by it.
    bool isSurfaceOpen() const { return mSurface.isOpen(); }
    const std::string& getError() const { return mError; }
    /// The surface (closed until `openSurface`); owned by the glue.
    Surface& getSurface() { return mSurface; }

    /// While scripted, `frame` does not poll SDL: only posted events are routed.
    void setScripted(bool scripted) { mScripted = scripted; }
    bool isScripted() const { return mScripted; }
    /// Queues an event for the next frame, after those already queued.
    void postEvent(const InputEvent& event) { mInput.post(event); }
    /// Queues one mouse-wheel notch at `at` (window points) as the desktop input turns a
    /// real one into a pinch (`DesktopInput::wheelNotch`).
    void postWheelNotch(const Point& at, int direction) { mInput.wheelNotch(at, direction); }

    /// One frame of `dt` seconds (see the class notes).
    void frame(float dt);
    /// Called after each frame is drawn, before it is presented: the moment to read its
    /// pixels. Empty clears it.
    void setFrameDrawnHandler(std::function<void()> handler) { mFrameDrawn = std::move(handler); }
    /// Writes the frame being drawn (as `Surface::readPixels` gives it, made opaque) as a PNG
    /// file; false when there is no context or the file cannot be written. Call from the
    /// frame-drawn handler.
    bool saveFramePng(const std::string& path) const;
    /// Draw calls of the last frame drawn.
    unsigned int getLastFrameDrawCalls() const { return mLastFrameDrawCalls; }

    /// The host application pauses (goes to the background) or resumes: the application's
    /// background or foreground operation, each at most once in a row.
    void pause();
    void resume();
    bool isInBackground() const { return mInBackground; }

    /// Replaces the graphics restore run after a new context was made (a game's renderer
    /// entry does its own sequence); empty brings back `restoreGraphics`.
    void setGraphicsRestoreHandler(std::function<bool()> handler);
    /// Deletes the context and makes a new one, then runs the graphics restore; the running
    /// scene goes on. False with `getError` set when a step fails.
    bool loseAndRestoreContext();
    /// The engine's own restore in the current context (`GraphicsRestore::restore`): GL
    /// state, shaders, cached textures, node buffers, the director's GL defaults.
    static bool restoreGraphics();

    /// True once quit was asked for or the director ended.
    bool shouldQuit() const;
    /// Runs frames with the real elapsed time, paced at the director's animation interval,
    /// until `shouldQuit`.
    void runLoop();

  private:
    void routeEvents(const std::vector<InputEvent>& events);
    void routeTouches(InputEvent::Type phase, const std::vector<InputEvent>& events);
    bool recreateAndRestore();
    void drawFrame(float dt);

    Surface mSurface;
    DesktopInput mInput;
    std::map<int, RefPtr<Touch>> mTouches;
    std::function<void()> mFrameDrawn;
    std::function<bool()> mRestore;
    std::string mError;
    unsigned int mLastFrameDrawCalls = 0;
    bool mScripted = false;
    bool mInBackground = false;
    bool mQuit = false;
};

} // namespace eng
