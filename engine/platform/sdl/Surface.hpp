#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/platform/AppIdentity.hpp"
#include "engine/platform/Letterbox.hpp"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace eng {

/// Where a window stands on the desktop and how big it is, in points.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlacement& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

/// How the desktop surface is opened.
struct SurfaceOptions {
    /// Window size in points; the game is landscape, so width is the longer side.
    int width = 1280;
    int height = 720;
    /// Where the window's top-left corner goes, in desktop points; centred unless set.
    bool positioned = false;
    int x = 0;
    int y = 0;
    bool fullscreen = false;
    /// Whether the player may resize the window; the frame keeps its size either way.
    bool resizable = false;
    /// Off by default: the host paces the frames itself.
    bool vsync = false;
    /// A window someone can see: opening fails when SDL found no window system and fell back
    /// on its own to a driver that shows nothing (offscreen, dummy). A driver named in
    /// SDL_VIDEODRIVER is taken as chosen.
    bool requireDisplay = false;
    /// The application's (`AppIdentity`), handed over by whoever opens the surface.
    std::string title;
    AppIdentity::Icon icon;
};

/// The desktop drawing surface: one SDL window with an OpenGL ES 2.0 context made through
/// EGL. With SDL_VIDEODRIVER=offscreen the window has no display, which is how tests and
/// scripts render.
///
/// The frame keeps the size in points the window had when it opened: an application lays
/// itself out once, as a phone's screen never changes size. When the window is resized or
/// goes fullscreen, the frame is shown letterboxed in it (`Letterbox`: scaled with its
/// aspect kept, centred, black bars), and the viewport and input mapping follow the window.
/// While the window keeps its size, the frame covers it exactly.
///
/// The surface owns the window and the context; closing it (or destroying it) deletes both.
/// Every GL object made by others belongs to the context: after `loseContext` their names
/// are dead, and after `recreateContext` the engine's restore hook rebuilds them.
/// Main thread only.
class Surface {
  public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    /// Initialises SDL video, opens the window and makes its context current. False with
    /// `getError` set when anything fails; the surface is then closed.
    bool open(const SurfaceOptions& options = {});
    /// Deletes the context and the window and releases SDL video. Safe when closed.
    void close();
    bool isOpen() const { return mWindow != nullptr; }
    /// Text of the last failure of `open` or `recreateContext`.
    const std::string& getError() const { return mError; }

    /// Window size in points now (the size asked for, the player's, or the screen's in
    /// fullscreen).
    Size getWindowSize() const;
    /// Size of the drawable in pixels now.
    Size getDrawableSize() const;
    /// Pixels per point, the screen's density: drawable size divided by window size.
    float getContentScaleFactor() const;
    /// The size in points the frame is drawn at: the window's when the surface opened.
    const Size& getFrameSize() const { return mFrameSize; }
    /// Where the frame shows in the window now, in window points.
    Letterbox getWindowLetterbox() const;
    /// Where the frame shows in the drawable now, in whole pixels with GL's bottom-left
    /// origin: the viewport to draw the frame into.
    Rect getFrameViewport() const;
    /// The viewport of a `frame` (points) in a `window` (points) whose drawable is
    /// `drawable` (pixels): the frame drawn at the screen's density, letterboxed.
    static Rect frameViewport(const Size& frame, const Size& window, const Size& drawable);

    /// Whether the window fills the screen.
    bool isFullscreen() const;
    /// Fills the screen (at the desktop's resolution) or goes back to the window it left, at
    /// its size and place. False with `getError` set when SDL refuses.
    bool setFullscreen(bool fullscreen);
    /// The window's place and size when not fullscreen: now, or the one it left to go
    /// fullscreen. What a host remembers for the next start.
    WindowPlacement getWindowedPlacement() const;
    /// SDL's id of the window, for matching window events.
    std::uint32_t getWindowId() const;
    SDL_Window* getWindow() const { return mWindow; }

    /// Hands the frame's GL commands to the driver and shows the back buffer.
    void swapBuffers();
    /// The back buffer's RGBA pixels, rows from the top; call after drawing, before the swap.
    /// Empty when there is no context.
    std::vector<unsigned char> readPixels() const;

    /// Deletes the GL context, as a platform does when it takes the graphics away.
    void loseContext();
    /// Makes a new context on the same window and makes it current. False with `getError`
    /// set when it cannot.
    bool recreateContext();
    bool hasContext() const { return mContext != nullptr; }

  private:
    bool createContext();
    void setIcon(const AppIdentity::Icon& icon);
    WindowPlacement currentPlacement() const;
    bool fail(const std::string& what);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    Size mFrameSize;
    WindowPlacement mWindowed;
    bool mVideoInitialised = false;
    bool mVsync = false;
    std::string mError;
};

} // namespace eng
