#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/platform/InputEvent.hpp"
#include "engine/platform/Letterbox.hpp"

#include <SDL.h>
#include <deque>
#include <vector>

namespace eng {

/// Turns SDL events into the engine's normalised input events, queued in arrival order.
/// Positions come out in frame points: SDL's window points mapped back through the
/// letterbox that shows the frame in the window (`Letterbox::toFrame`), so a tap lands on
/// what is drawn under it however the window is sized.
///
/// | SDL input                                 | engine events                              |
/// |-------------------------------------------|--------------------------------------------|
/// | left button down / drag / up              | finger 0 began / moved / ended             |
/// | Ctrl held (or right button) while pressed | also finger 1, mirrored about the point    |
/// |                                           | where the two-finger drag started          |
/// | Ctrl pressed / released during a drag     | finger 1 begins / ends                     |
/// | mouse wheel                               | a short pinch around the cursor: fingers 2 |
/// |                                           | and 3 begin, move apart (wheel up) or      |
/// |                                           | together (down) over a few moves, and end  |
/// | touch finger down / motion / up           | its own finger (ids from 10, the lowest    |
/// |                                           | free one first), normalised position ×     |
/// |                                           | window size                                |
/// | press, finger down or wheel over a bar    | nothing (a drag begun on the frame goes on |
/// | beside the letterboxed frame              | over the bars)                             |
/// | Escape, Backspace, AC Back key down       | back key (key repeats ignored)             |
/// | F11, Alt+Enter down                       | toggle fullscreen (key repeats ignored)    |
/// | window size changed                       | nothing; later positions map to the new    |
/// |                                           | size                                       |
/// | minimised, hidden, focus lost             | background (once until coming back)        |
/// | restored, shown, focus gained             | foreground (only after a background)       |
/// | window close, quit                        | quit (once)                                |
/// | render device reset                       | context lost                               |
///
/// Mouse events that SDL synthesises from touches are dropped: the touch itself counts.
/// The translation needs no window, so tests feed synthetic `SDL_Event`s.
class DesktopInput {
  public:
    /// Half the distance between the two wheel-pinch fingers when they begin, in points.
    static constexpr float kPinchStartHalfDistance = 40.0f;
    /// How far each wheel-pinch finger moves per step, in points.
    static constexpr float kPinchStep = 8.0f;
    /// Number of move steps in one wheel pinch.
    static constexpr int kPinchSteps = 4;
    /// Finger ids of the wheel pinch; they never clash with the mouse fingers 0 and 1.
    static constexpr int kPinchFirstId = 2;
    /// Real touch fingers get ids from here on.
    static constexpr int kTouchFirstId = 10;

    /// `windowSize` in points scales normalised touch positions; the frame starts at the
    /// same size, covering the window.
    explicit DesktopInput(const Size& windowSize = {1280.0f, 720.0f});

    /// The window's size in points now; the frame keeps its size.
    void setWindowSize(const Size& windowSize);
    /// The frame's size in points, which positions are mapped into.
    void setFrameSize(const Size& frameSize);
    /// How the frame shows in the window now.
    const Letterbox& getLetterbox() const { return mLetterbox; }

    /// Translates one SDL event, appending what it means to the queue.
    void handleEvent(const SDL_Event& event);
    /// Polls SDL's pending events and translates each of them.
    void pollEvents();
    /// Appends one wheel notch's pinch around `centre` (frame points): zooming in when
    /// `direction` is positive, out when negative. What a real wheel notch gives, for input
    /// that knows the notch but has no SDL event (a script).
    void wheelNotch(const Point& centre, int direction);
    /// Appends an event made elsewhere (for example a lost context seen by the host).
    void post(const InputEvent& event) { mQueue.push_back(event); }

    bool hasEvents() const { return !mQueue.empty(); }
    /// Hands over the queued events, oldest first, and empties the queue.
    std::vector<InputEvent> takeEvents();

  private:
    void mouseDown(const SDL_MouseButtonEvent& button);
    void mouseMove(const SDL_MouseMotionEvent& motion);
    void mouseUp(const SDL_MouseButtonEvent& button);
    void wheel(const SDL_MouseWheelEvent& wheel);
    void key(const SDL_KeyboardEvent& key);
    void window(const SDL_WindowEvent& window);
    void finger(const SDL_TouchFingerEvent& finger);
    void beginMirror(const Point& centre);
    void endMirror();
    Point mirrored(const Point& p) const { return mMirrorCentre * 2.0f - p; }
    bool ctrlHeld() const;
    int touchIdFor(SDL_FingerID finger, bool create);
    void push(InputEvent::Type type, int id, const Point& position);
    Point toFrame(int x, int y) const;

    Size mWindowSize;
    Size mFrameSize;
    Letterbox mLetterbox;
    std::deque<InputEvent> mQueue;
    bool mMouseDown = false;
    Uint8 mMouseButton = 0;
    Point mMousePosition;
    bool mMirrorActive = false;
    Point mMirrorCentre;
    bool mCtrlDown = false;
    bool mInBackground = false;
    bool mQuitSent = false;
    std::vector<SDL_FingerID> mFingers;
};

} // namespace eng
