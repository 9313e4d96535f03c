/*
 * Translates SDL events into queued touch, key and lifecycle events. `handleEvent` sends each
 * event to a handler by its type; the handlers map positions through the letterbox and append to
 * `mQueue`, which `takeEvents` empties. Mouse, mirror finger, wheel pinch and real touches use
 * separate finger ids, so their sequences can overlap in the queue. The flags for a held button,
 * an active mirror, background and quit keep the output paired: moves and ends follow a begin, and
 * repeated window events collapse into one.
 */
#include "engine/platform/sdl/DesktopInput.hpp"

#include <algorithm>

namespace eng {

using Type = InputEvent::Type;

DesktopInput::DesktopInput(const Size& windowSize)
    : mWindowSize(windowSize), mFrameSize(windowSize), mLetterbox(windowSize, windowSize) {
}

// The letterbox is derived from both sizes, so it has to be rebuilt whenever either changes.
// `mWindowSize` also scales the normalised touch positions in `finger`.
void DesktopInput::setWindowSize(const Size& windowSize) {
    mWindowSize = windowSize;
    mLetterbox = Letterbox(mFrameSize, mWindowSize);
}

void DesktopInput::setFrameSize(const Size& frameSize) {
    mFrameSize = frameSize;
    mLetterbox = Letterbox(mFrameSize, mWindowSize);
}

Point DesktopInput::toFrame(int x, int y) const {
    return mLetterbox.toFrame(Point(static_cast<float>(x), static_cast<float>(y)));
}

void DesktopInput::push(Type type, int id, const Point& position) {
    mQueue.push_back(InputEvent::touch(type, id, position));
}

std::vector<InputEvent> DesktopInput::takeEvents() {
    std::vector<InputEvent> events(mQueue.begin(), mQueue.end());
    mQueue.clear();
    return events;
}

void DesktopInput::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
}

void DesktopInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        mouseDown(event.button);
        break;
    case SDL_MOUSEMOTION:
        mouseMove(event.motion);
        break;
    case SDL_MOUSEBUTTONUP:
        mouseUp(event.button);
        break;
    case SDL_MOUSEWHEEL:
        wheel(event.wheel);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.key);
        break;
    case SDL_WINDOWEVENT:
        window(event.window);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(event.tfinger);
        break;
    case SDL_QUIT:
        // `mQuitSent` is shared with the window-close case, because SDL follows the closing of the
        // last window with its own quit event; one request must not arrive twice.
        if (!mQuitSent) {
            mQuitSent = true;
            mQueue.push_back(InputEvent::simple(Type::Quit));
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
        mQueue.push_back(InputEvent::simple(Type::ContextLost));
        break;
    default:
        break;
    }
}

bool DesktopInput::ctrlHeld() const {
    // `mCtrlDown` follows the key events handled here, which covers events fed in directly, as
    // these do not change SDL's modifier state. The SDL query covers a Ctrl press that never came
    // through `key`.
    return mCtrlDown || (SDL_GetModState() & KMOD_CTRL) != 0;
}

// Both callers pass the current mouse position, so finger 1 begins exactly on finger 0 and they
// part as the mouse moves. With the centre at (100, 50), a drag to (130, 60) puts finger 1 at (70,
// 40).
void DesktopInput::beginMirror(const Point& centre) {
    mMirrorActive = true;
    mMirrorCentre = centre;
    push(Type::TouchBegan, 1, mirrored(mMousePosition));
}

void DesktopInput::endMirror() {
    // The guard lets `mouseUp` call this after every drag, whether or not a mirror finger is down.
    if (mMirrorActive) {
        mMirrorActive = false;
        push(Type::TouchEnded, 1, mirrored(mMousePosition));
    }
}

void DesktopInput::mouseDown(const SDL_MouseButtonEvent& button) {
    // One button owns a drag: a second press is ignored until the first button is released.
    if (button.which == SDL_TOUCH_MOUSEID || mMouseDown) {
        return;
    }
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) {
        return;
    }
    // Only the press is tested against the bars. `mouseMove` and `mouseUp` skip this test, so a
    // drag that leaves the frame still continues and ends.
    if (!mLetterbox.showsFrameAt(
            Point(static_cast<float>(button.x), static_cast<float>(button.y)))) {
        return;
    }
    mMouseDown = true;
    mMouseButton = button.button;
    mMousePosition = toFrame(button.x, button.y);
    push(Type::TouchBegan, 0, mMousePosition);
    if (button.button == SDL_BUTTON_RIGHT || ctrlHeld()) {
        beginMirror(mMousePosition);
    }
}

void DesktopInput::mouseMove(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID || !mMouseDown) {
        return;
    }
    mMousePosition = toFrame(motion.x, motion.y);
    push(Type::TouchMoved, 0, mMousePosition);
    if (mMirrorActive) {
        push(Type::TouchMoved, 1, mirrored(mMousePosition));
    }
}

void DesktopInput::mouseUp(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || !mMouseDown || button.button != mMouseButton) {
        return;
    }
    mMouseDown = false;
    // The position is updated before `endMirror`, which computes the end of finger 1 from it.
    mMousePosition = toFrame(button.x, button.y);
    push(Type::TouchEnded, 0, mMousePosition);
    endMirror();
}

void DesktopInput::wheel(const SDL_MouseWheelEvent& wheel) {
    // A purely horizontal scroll has `y` 0 and must stop here, since `wheelNotch` would take a
    // direction of 0 as zooming out.
    if (wheel.which == SDL_TOUCH_MOUSEID || wheel.y == 0) {
        return;
    }
    const Point over(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY));
    if (!mLetterbox.showsFrameAt(over)) {
        return;
    }
    // SDL_MOUSEWHEEL_FLIPPED reports natural scrolling with the sign turned round
    wheelNotch(mLetterbox.toFrame(over),
               (wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y));
}

// Only the sign of the direction counts, so a wheel event with `y` 3 still makes one pinch.
// Zooming in moves each finger from 40 to 72 points off the centre (4 steps of 8), zooming out
// from 72 back to 40. The whole gesture is queued at once: 2 begins, 8 moves and 2 ends.
void DesktopInput::wheelNotch(const Point& centre, int direction) {
    const int sign = direction > 0 ? 1 : -1;
    const float startHalf =
        sign > 0 ? kPinchStartHalfDistance : kPinchStartHalfDistance + kPinchStep * kPinchSteps;
    auto fingerAt = [&](float half, int side) { return Point(centre.x + side * half, centre.y); };
    push(Type::TouchBegan, kPinchFirstId, fingerAt(startHalf, -1));
    push(Type::TouchBegan, kPinchFirstId + 1, fingerAt(startHalf, 1));
    float half = startHalf;
    for (int step = 0; step < kPinchSteps; ++step) {
        half += sign * kPinchStep;
        push(Type::TouchMoved, kPinchFirstId, fingerAt(half, -1));
        push(Type::TouchMoved, kPinchFirstId + 1, fingerAt(half, 1));
    }
    push(Type::TouchEnded, kPinchFirstId, fingerAt(half, -1));
    push(Type::TouchEnded, kPinchFirstId + 1, fingerAt(half, 1));
}

void DesktopInput::key(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_LCTRL || code == SDLK_RCTRL) {
        mCtrlDown = key.type == SDL_KEYDOWN;
        // Ctrl adds or removes the mirror finger only in a left-button drag; a right-button drag
        // has had one since the press and keeps it until release. Checking `mMirrorActive` stops
        // key repeats from beginning finger 1 again.
        if (mMouseDown && mMouseButton == SDL_BUTTON_LEFT) {
            if (mCtrlDown && !mMirrorActive) {
                beginMirror(mMousePosition);
            } else if (!mCtrlDown) {
                endMirror();
            }
        }
        return;
    }
    if (key.type != SDL_KEYDOWN || key.repeat) {
        return;
    }
    if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) {
        mQueue.push_back(InputEvent::simple(Type::BackKey));
    }
    const bool altEnter =
        (code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDLK_F11 || altEnter) {
        mQueue.push_back(InputEvent::simple(Type::ToggleFullscreen));
    }
}

void DesktopInput::window(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimising can bring several of these events, for example minimised and focus lost. The
        // flag lets the first one through and waits for a return before reporting again.
        if (!mInBackground) {
            mInBackground = true;
            mQueue.push_back(InputEvent::simple(Type::Background));
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (mInBackground) {
            mInBackground = false;
            mQueue.push_back(InputEvent::simple(Type::Foreground));
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        setWindowSize(Size(static_cast<float>(window.data1), static_cast<float>(window.data2)));
        break;
    case SDL_WINDOWEVENT_CLOSE:
        if (!mQuitSent) {
            mQuitSent = true;
            mQueue.push_back(InputEvent::simple(Type::Quit));
        }
        break;
    default:
        break;
    }
}

// A finger's id is its slot index plus `kTouchFirstId`, and a slot holding -1 is free. If fingers
// A and B hold 10 and 11 and A lifts, the next new finger gets 10 while B stays 11. Without
// `create`, an unknown finger gives -1.
int DesktopInput::touchIdFor(SDL_FingerID finger, bool create) {
    auto found = std::find(mFingers.begin(), mFingers.end(), finger);
    if (found != mFingers.end()) {
        return kTouchFirstId + static_cast<int>(found - mFingers.begin());
    }
    if (!create) {
        return -1;
    }
    // reuse the lowest free slot so ids stay small however many touches come and go
    auto freeSlot = std::find(mFingers.begin(), mFingers.end(), SDL_FingerID(-1));
    if (freeSlot != mFingers.end()) {
        *freeSlot = finger;
        return kTouchFirstId + static_cast<int>(freeSlot - mFingers.begin());
    }
    mFingers.push_back(finger);
    return kTouchFirstId + static_cast<int>(mFingers.size() - 1);
}

void DesktopInput::finger(const SDL_TouchFingerEvent& finger) {
    const Point inWindow(finger.x * mWindowSize.width, finger.y * mWindowSize.height);
    const Point position = mLetterbox.toFrame(inWindow);
    if (finger.type == SDL_FINGERDOWN) {
        // A finger that lands on a bar gets no slot, so its later motion and up events find no id
        // and are dropped too.
        if (!mLetterbox.showsFrameAt(inWindow)) {
            return;
        }
        push(Type::TouchBegan, touchIdFor(finger.fingerId, true), position);
        return;
    }
    const int id = touchIdFor(finger.fingerId, false);
    if (id < 0) {
        return;
    }
    if (finger.type == SDL_FINGERMOTION) {
        push(Type::TouchMoved, id, position);
    } else {
        push(Type::TouchEnded, id, position);
        // The slot is marked free rather than erased, since erasing would shift the later slots
        // and change the ids of fingers still down.
        mFingers[id - kTouchFirstId] = SDL_FingerID(-1);
    }
}

} // namespace eng
