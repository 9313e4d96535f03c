/*
 * Routes queued input to the touch and back-key dispatchers, the application and the director,
 * then has the director draw and the surface present the result. openSurface comes first: it opens
 * the window, builds the shaders and makes the surface the director's view. After that runLoop
 * paces calls to frame, which routes events before it draws, so input acts on the frame that
 * follows it. Between batches mTouches remembers the fingers that are down, and mInBackground
 * pairs pause with resume. Failures leave their text in mError.
 */
#include "engine/runtime/HostGlue.hpp"

#include "engine/base/Set.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/media/Image.hpp"
#include "engine/media/PngWriter.hpp"
#include "engine/platform/AppIdentity.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/ShaderCache.hpp"
#include "engine/runtime/Application.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/GraphicsRestore.hpp"

#include <SDL.h>
#include <algorithm>
#include <utility>

namespace eng {

using Type = InputEvent::Type;

namespace {

constexpr double kMaxFrameTime = 0.1;

// The application's icon: its pixels, else its package image with straight alpha, as a
// window icon wants them (decoded images come premultiplied); empty when there is none.
AppIdentity::Icon windowIcon(const AppIdentity& identity) {
    // Ready pixels win over a file; with neither, the icon returned here is the empty one.
    if (!identity.windowIcon.empty() || identity.windowIconFile.empty()) {
        return identity.windowIcon;
    }
    RefPtr<Image> image = create<Image>();
    const std::string path = FileUtils::getInstance().fullPathForFilename(identity.windowIconFile);
    if (!image->initWithImageFile(path)) {
        return {};
    }
    AppIdentity::Icon icon;
    icon.width = image->getWidth();
    icon.height = image->getHeight();
    const int bytes = image->getBytesPerPixel();
    const std::size_t count = static_cast<std::size_t>(icon.width) * icon.height;
    icon.rgba.resize(count * 4);
    const unsigned char* from = image->getData();
    for (std::size_t i = 0; i < count; ++i) {
        // Only four-byte pixels carry an alpha; the others count as opaque.
        const unsigned alpha = bytes == 4 ? from[i * 4 + 3] : 255u;
        for (int c = 0; c < 3; ++c) {
            const unsigned value = from[i * bytes + c];
            // Undoes the premultiplication: a stored 64 at alpha 128 becomes 64 * 255 / 128 = 127.
            // Alpha 0 is left out because it would divide by zero, and the cap at 255 catches a
            // colour larger than its alpha, such as 130 at 128, which would give 258 and wrap in a
            // byte.
            icon.rgba[i * 4 + c] = static_cast<unsigned char>(
                image->isPremultipliedAlpha() && alpha > 0 ? std::min(255u, value * 255u / alpha)
                                                           : value);
        }
        icon.rgba[i * 4 + 3] = static_cast<unsigned char>(alpha);
    }
    return icon;
}

bool isTouch(Type type) {
    return type == Type::TouchBegan || type == Type::TouchMoved || type == Type::TouchEnded ||
           type == Type::TouchCancelled;
}

} // namespace

HostGlue::HostGlue() = default;

HostGlue::~HostGlue() {
    Director* director = Director::getInstance();
    // The director is never destroyed, so it must not keep a pointer to this member; a view set by
    // someone else stays.
    if (director->getOpenGLView() == &mSurface) {
        director->setOpenGLView(nullptr);
    }
}

bool HostGlue::openSurface(int width, int height, bool fullscreen, bool requireDisplay) {
    SurfaceOptions options;
    options.width = width;
    options.height = height;
    options.fullscreen = fullscreen;
    options.requireDisplay = requireDisplay;
    return openSurface(std::move(options));
}

bool HostGlue::openSurface(SurfaceOptions options) {
    if (mSurface.isOpen()) {
        mError = "the surface is open already";
        return false;
    }
    // Title and icon come from the application's identity, whatever the caller put in the options.
    options.title = AppIdentity::get().windowTitle;
    options.icon = windowIcon(AppIdentity::get());
    if (!mSurface.open(options)) {
        mError = mSurface.getError();
        return false;
    }
    if (!ShaderCache::getInstance().loadDefaultShaders()) {
        mError = "the default shaders do not build";
        // Closed again, so that a failed call does not leave a surface open without shaders and
        // the director never gets it as its view.
        mSurface.close();
        return false;
    }
    // the director takes the window size in points and the scale factor from its view
    Director::getInstance()->setOpenGLView(&mSurface);
    mInput.setFrameSize(mSurface.getFrameSize());
    mInput.setWindowSize(mSurface.getWindowSize());
    return true;
}

void HostGlue::frame(float dt) {
    // A scripted run does not poll the platform, but events already queued in mInput are still
    // routed below.
    if (!mScripted) {
        mInput.pollEvents();
    }
    routeEvents(mInput.takeEvents());
    // Events are routed even when nothing is drawn, so a return to the foreground or a context
    // loss is handled while animation is stopped.
    if (mSurface.hasContext() && Director::getInstance()->isAnimating()) {
        drawFrame(dt);
    }
}

void HostGlue::drawFrame(float dt) {
    // the director clears the frame, sets the projection and starts the draw statistics
    Director::getInstance()->drawScene(dt);
    // Read before the callback runs, so draws the callback makes are not in this figure.
    mLastFrameDrawCalls = DrawStats::getInstance().getCurrentFrameCount();
    if (mFrameDrawn) {
        mFrameDrawn();
    }
    mSurface.swapBuffers();
}

bool HostGlue::saveFramePng(const std::string& path) const {
    std::vector<unsigned char> pixels = mSurface.readPixels();
    // a window shows no alpha: the file shows the frame as the player sees it
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    const Size drawable = mSurface.getDrawableSize();
    // An empty read-back writes no file and gives false.
    return !pixels.empty() &&
           PngWriter::writeRgba(path, pixels.data(), static_cast<int>(drawable.width),
                                static_cast<int>(drawable.height));
}

void HostGlue::routeEvents(const std::vector<InputEvent>& events) {
    std::size_t i = 0;
    while (i < events.size()) {
        const InputEvent& event = events[i];
        if (isTouch(event.type)) {
            // consecutive events of one phase, one per finger, make one Set: a pinch's two
            // fingers move together
            std::vector<InputEvent> group{event};
            // A group ends at another event type or at a finger it already holds: moves of fingers
            // 1, 2, 1 make the sets {1, 2} and {1}. Without the second rule the later position
            // would overwrite the earlier one before anyone saw it.
            std::size_t next = i + 1;
            while (next < events.size() && events[next].type == event.type &&
                   std::none_of(group.begin(), group.end(), [&](const InputEvent& e) {
                       return e.touchId == events[next].touchId;
                   })) {
                group.push_back(events[next]);
                ++next;
            }
            routeTouches(event.type, group);
            i = next;
            continue;
        }
        switch (event.type) {
        case Type::BackKey:
            Director::getInstance()->getBackKeyDispatcher()->dispatchBackKey();
            break;
        case Type::Background:
            pause();
            break;
        case Type::Foreground:
            resume();
            break;
        case Type::Quit:
            // The flag stops the loop even if no further frame is drawn; end only takes effect
            // inside drawScene, which this same frame still runs when it can draw.
            mQuit = true;
            Director::getInstance()->end();
            break;
        case Type::ContextLost:
            recreateAndRestore();
            break;
        case Type::ToggleFullscreen:
            if (!mSurface.setFullscreen(!mSurface.isFullscreen())) {
                mError = mSurface.getError();
            }
            break;
        default:
            break;
        }
        ++i;
    }
}

void HostGlue::routeTouches(Type phase, const std::vector<InputEvent>& events) {
    RefPtr<Set> touches = Set::create();
    for (const InputEvent& event : events) {
        // One Touch object stands for a finger from press to release, updated in place, so
        // receivers meet the same object in each phase.
        auto found = mTouches.find(event.touchId);
        if (phase == Type::TouchBegan) {
            // a second press of a finger that is down already is noise: the first one goes on
            if (found == mTouches.end()) {
                RefPtr<Touch> touch = Touch::create(event.touchId, event.position);
                mTouches.emplace(event.touchId, touch);
                touches->addObject(touch);
            }
            continue;
        }
        // A move or release of a finger with no recorded press is dropped.
        if (found == mTouches.end()) {
            continue;
        }
        found->second->setTouchInfo(event.touchId, event.position);
        touches->addObject(found->second);
        if (phase != Type::TouchMoved) {
            // The finger leaves the map before the dispatch, so its id can begin again with a new
            // Touch.
            mTouches.erase(found);
        }
    }
    // Nothing is dispatched when every event of the group was ignored above.
    if (touches->empty()) {
        return;
    }
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    switch (phase) {
    case Type::TouchBegan:
        dispatcher->touchesBegan(touches);
        break;
    case Type::TouchMoved:
        dispatcher->touchesMoved(touches);
        break;
    case Type::TouchEnded:
        dispatcher->touchesEnded(touches);
        break;
    // routeEvents passes only touch types, so what remains here is TouchCancelled.
    default:
        dispatcher->touchesCancelled(touches);
        break;
    }
}

void HostGlue::pause() {
    // Repeated background events reach the application once, until resume clears the flag.
    if (mInBackground) {
        return;
    }
    mInBackground = true;
    // The application hears of it before the memory is handed back, so that what it frees in
    // answer can go too.
    if (Application* application = Application::getInstance()) {
        application->applicationDidEnterBackground();
    }
    // in the background a phone ends the largest processes first: even a scene that keeps
    // its free heap for the next one gives it back
    Director::getInstance()->handBackFreeMemory();
}

void HostGlue::resume() {
    // A foreground event without an earlier pause does nothing.
    if (!mInBackground) {
        return;
    }
    mInBackground = false;
    if (Application* application = Application::getInstance()) {
        application->applicationWillEnterForeground();
    }
}

void HostGlue::setGraphicsRestoreHandler(std::function<bool()> handler) {
    // A handler runs in place of restoreGraphics, not after it; an empty one brings the default
    // back.
    mRestore = std::move(handler);
}

bool HostGlue::restoreGraphics() {
    return GraphicsRestore::restore();
}

bool HostGlue::loseAndRestoreContext() {
    if (!mSurface.isOpen()) {
        mError = "no surface: call openSurface first";
        return false;
    }
    // From here on this takes the same path as a ContextLost event.
    mSurface.loseContext();
    return recreateAndRestore();
}

bool HostGlue::recreateAndRestore() {
    // The restore needs the new context, so it is not tried when none could be made.
    if (!mSurface.recreateContext()) {
        mError = mSurface.getError();
        return false;
    }
    const bool restored = mRestore ? mRestore() : restoreGraphics();
    if (!restored) {
        mError = "the graphics restore failed";
    }
    return restored;
}

bool HostGlue::shouldQuit() const {
    // Either side can stop the loop: a quit event, or the game ending the director.
    return mQuit || Director::getInstance()->isEnded();
}

void HostGlue::runLoop() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!shouldQuit()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / frequency;
        const double interval = Director::getInstance()->getAnimationInterval();
        if (elapsed < interval) {
            // Cut down to whole milliseconds, so rounding does not lengthen the wait: at 1/60 s
            // with 10 ms gone, 6.67 ms are left and the delay is 6. The rest passes in rounds of
            // zero delay; last is not moved meanwhile, so elapsed keeps growing.
            SDL_Delay(static_cast<Uint32>((interval - elapsed) * 1000.0));
            continue;
        }
        // Taken before the frame runs, so the time spent drawing counts towards the next interval.
        last = now;
        // a stall (a debugger break, a slow window move) must not make every action jump
        frame(static_cast<float>(std::min(elapsed, kMaxFrameTime)));
    }
}

} // namespace eng
