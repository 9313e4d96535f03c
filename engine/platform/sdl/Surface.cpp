/*
 * Owns an SDL window with its OpenGL ES 2.0 context: opening, sizing, fullscreen changes,
 * presenting, reading pixels back and tearing down. `open` builds up in the order video subsystem,
 * window, context, and `close` undoes it in reverse, whatever stage was reached. Window sizes are
 * in points and drawable sizes in pixels; the viewport code converts between them. `mWindowed`
 * remembers the place to return to from fullscreen. A lost context can be replaced through
 * `recreateContext` while the window stays.
 */
#include "engine/platform/sdl/Surface.hpp"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <cmath>
#include <cstring>

namespace eng {

Surface::~Surface() {
    close();
}

bool Surface::fail(const std::string& what) {
    // The message is taken before `close`, whose own SDL calls could replace the text of
    // `SDL_GetError`.
    mError = what + ": " + SDL_GetError();
    close();
    return false;
}

bool Surface::open(const SurfaceOptions& options) {
    // Opening again starts from nothing: an earlier window and context go first.
    close();
    mError.clear();
    mVsync = options.vsync;
    // SDL's GLX path cannot make an ES context inside a JVM; EGL can, everywhere.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        mError = std::string("SDL video init failed: ") + SDL_GetError();
        return false;
    }
    // Set only after a successful init, so that `close` gives back exactly the one reference taken
    // on the video subsystem.
    mVideoInitialised = true;
    // When SDL_VIDEODRIVER is set, the driver was picked on purpose, so even "offscreen" is
    // accepted. Otherwise these two drivers mean that no window would be visible.
    if (options.requireDisplay && !SDL_getenv("SDL_VIDEODRIVER")) {
        const std::string driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy") {
            mError =
                "no display: SDL found no window system and fell back to its " + driver + " driver";
            close();
            return false;
        }
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    const int x = options.positioned ? options.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = options.positioned ? options.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    mWindow = SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags);
    if (!mWindow) {
        return fail("cannot open the window");
    }
    // Read back from SDL rather than taken from the options, because a fullscreen window has the
    // size of the display.
    mFrameSize = getWindowSize();
    // For a fullscreen start this keeps the requested place, where `x` and `y` may still be SDL's
    // "centred" marker; `getWindowedPlacement` resolves it later. A normal window replaces it with
    // its actual place.
    mWindowed = {x, y, options.width, options.height};
    if (!options.fullscreen) {
        mWindowed = currentPlacement();
    }
    setIcon(options.icon);
    if (!createContext()) {
        return fail("cannot create an OpenGL ES 2.0 context");
    }
    return true;
}

// An icon that is empty or has too few bytes is skipped without an error, so it cannot stop the
// window from opening. At four bytes per pixel, a 16 × 16 icon needs 1024.
void Surface::setIcon(const AppIdentity::Icon& icon) {
    const std::size_t needed = static_cast<std::size_t>(icon.width) * icon.height * 4;
    if (icon.empty() || icon.rgba.size() < needed) {
        return;
    }
    // SDL copies the pixels: the surface only borrows them for the call
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(icon.rgba.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (pixels) {
        SDL_SetWindowIcon(mWindow, pixels);
        SDL_FreeSurface(pixels);
    }
}

// May return false with `mContext` set, when the context was made but could not become current.
// Both callers therefore go on to release it, through `fail` or `loseContext`.
bool Surface::createContext() {
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext || SDL_GL_MakeCurrent(mWindow, mContext) != 0) {
        return false;
    }
    // The result is ignored: a driver that refuses the swap interval does not make the context
    // unusable.
    SDL_GL_SetSwapInterval(mVsync ? 1 : 0);
    const Rect viewport = getFrameViewport();
    glViewport(static_cast<GLint>(viewport.getMinX()), static_cast<GLint>(viewport.getMinY()),
               static_cast<GLsizei>(viewport.size.width),
               static_cast<GLsizei>(viewport.size.height));
    return true;
}

void Surface::close() {
    // The context goes before the window it belongs to, and the window before the video subsystem.
    // Each step checks its own state, so closing twice or after a partial open does nothing extra.
    loseContext();
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
    mFrameSize = {};
    if (mVideoInitialised) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        mVideoInitialised = false;
    }
}

Size Surface::getWindowSize() const {
    if (!mWindow) {
        return {};
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(mWindow, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Size Surface::getDrawableSize() const {
    if (!mWindow) {
        return {};
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Pixels per point: a 1280-point window with a 2560-pixel drawable gives 2. Without a window it is
// 1.
float Surface::getContentScaleFactor() const {
    const Size window = getWindowSize();
    if (window.width <= 0.0f) {
        return 1.0f;
    }
    return getDrawableSize().width / window.width;
}

Letterbox Surface::getWindowLetterbox() const {
    return Letterbox(mFrameSize, getWindowSize());
}

Rect Surface::getFrameViewport() const {
    return frameViewport(mFrameSize, getWindowSize(), getDrawableSize());
}

// Works in pixels: the frame is first scaled by the density, then placed in the drawable by the
// letterbox.
Rect Surface::frameViewport(const Size& frame, const Size& window, const Size& drawable) {
    const float density = window.width > 0.0f ? drawable.width / window.width : 1.0f;
    const Rect area = Letterbox(frame * density, drawable).getArea();
    // whole pixels, so that a frame that fits exactly keeps every pixel where it was
    const float x = std::round(area.getMinX());
    // Rounds both edges and subtracts, instead of rounding the width. Edges at 10.4 and 20.6 give
    // x 10 and width 11, so the right edge lands on 21; a rounded width of 10 would stop at 20.
    const float width = std::round(area.getMaxX()) - x;
    const float top = std::round(area.getMinY());
    const float height = std::round(area.getMaxY()) - top;
    // The letterbox measures from the top, GL from the bottom, so y is turned round: in a drawable
    // 1600 high, an area with top 30 and height 1440 gets y = 1600 - 30 - 1440 = 130.
    return {x, drawable.height - top - height, width, height};
}

bool Surface::isFullscreen() const {
    // SDL's desktop fullscreen flag contains this bit, so the test also covers the mode used here.
    return mWindow && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Surface::setFullscreen(bool fullscreen) {
    if (!mWindow) {
        mError = "no window: open the surface first";
        return false;
    }
    if (fullscreen == isFullscreen()) {
        return true;
    }
    if (fullscreen) {
        // Must be recorded before the switch, after which SDL reports the fullscreen geometry.
        mWindowed = currentPlacement();
    }
    if (SDL_SetWindowFullscreen(mWindow, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        mError = std::string("cannot change to or from fullscreen: ") + SDL_GetError();
        return false;
    }
    if (!fullscreen) {
        // without a window manager to remember it, SDL leaves the window at the screen's size
        SDL_SetWindowSize(mWindow, mWindowed.width, mWindowed.height);
        SDL_SetWindowPosition(mWindow, mWindowed.x, mWindowed.y);
    }
    return true;
}

WindowPlacement Surface::currentPlacement() const {
    WindowPlacement placement;
    SDL_GetWindowPosition(mWindow, &placement.x, &placement.y);
    SDL_GetWindowSize(mWindow, &placement.width, &placement.height);
    return placement;
}

// Answers where the window is, or would return to, when not fullscreen.
WindowPlacement Surface::getWindowedPlacement() const {
    if (!mWindow) {
        return {};
    }
    if (!isFullscreen()) {
        return currentPlacement();
    }
    WindowPlacement placement = mWindowed;
    SDL_Rect display{};
    // Testing `x` is enough, since `open` uses the marker for both coordinates or neither. On a
    // 1920 × 1080 display at (0, 0), a 1280 × 720 window comes out at (320, 180). If the bounds
    // cannot be read, the marker itself is returned.
    if (SDL_WINDOWPOS_ISCENTERED(placement.x) &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(mWindow), &display) == 0) {
        // a window that started fullscreen has never had a place of its own: centred
        placement.x = display.x + (display.w - placement.width) / 2;
        placement.y = display.y + (display.h - placement.height) / 2;
    }
    return placement;
}

std::uint32_t Surface::getWindowId() const {
    // SDL never gives a window the id 0, so it can stand for "no window".
    return mWindow ? SDL_GetWindowID(mWindow) : 0;
}

void Surface::swapBuffers() {
    if (mWindow && mContext) {
        // the offscreen driver's swap does not flush: without this, the software renderer
        // would queue frame after frame, and the memory of each, for as long as we run
        glFlush();
        SDL_GL_SwapWindow(mWindow);
    }
}

// Covers the whole drawable, bars included, as RGBA; empty without a context. It reads the
// framebuffer bound at the time, and a window's back buffer is not guaranteed to keep its content
// after a swap.
std::vector<unsigned char> Surface::readPixels() const {
    if (!mContext) {
        return {};
    }
    const Size drawable = getDrawableSize();
    const int width = static_cast<int>(drawable.width);
    const int height = static_cast<int>(drawable.height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(rowBytes * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads from the bottom row up; screenshots and tests want rows from the top.
    std::vector<unsigned char> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 comes from input row 2, row 1 from row 1 and row 2 from row
        // 0.
        std::memcpy(topDown.data() + rowBytes * y, bottomUp.data() + rowBytes * (height - 1 - y),
                    rowBytes);
    }
    return topDown;
}

void Surface::loseContext() {
    if (mContext) {
        SDL_GL_MakeCurrent(mWindow, nullptr);
        SDL_GL_DeleteContext(mContext);
        mContext = nullptr;
    }
}

// Textures, buffers and programs made in the old context do not carry over, so their owners must
// create them again after this succeeds.
bool Surface::recreateContext() {
    if (!mWindow) {
        mError = "no window: open the surface first";
        return false;
    }
    loseContext();
    if (!createContext()) {
        // The error is read before `loseContext`, whose SDL calls could overwrite it. That call
        // also removes a context that was created but could not be made current.
        mError = std::string("cannot recreate the OpenGL ES context: ") + SDL_GetError();
        loseContext();
        return false;
    }
    return true;
}

} // namespace eng
