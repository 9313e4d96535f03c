/*
 * Feeds hand-built SDL events to the desktop input translator and compares the engine events it
 * queues. Small builders fill in only the SDL fields that matter, tables pair an input sequence
 * with the exact output expected, and a loop runs each row through a new translator. Events enter
 * through handleEvent or post and leave, in order, through takeEvents, which empties the queue.
 * Where a window size is set, it comes before the events, because positions are mapped with the
 * size known at that moment.
 */
#include "engine/platform/sdl/DesktopInput.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

// It stands in the namespace of InputEvent so that argument-dependent lookup finds it when
// GoogleTest prints a mismatch.
std::ostream& operator<<(std::ostream& out, const InputEvent& e) {
    return out << "{type " << static_cast<int>(e.type) << ", id " << e.touchId << ", ("
               << e.position.x << ", " << e.position.y << ")}";
}

namespace {

using Type = InputEvent::Type;

// SDL_Event is a union whose members all begin with the type, so setting it through the button
// member is enough for a reader of e.type. Zeroing the rest leaves "which" at 0, an ordinary
// mouse.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.button.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event press(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return mouseButton(SDL_MOUSEBUTTONDOWN, button, x, y);
}
SDL_Event release(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return mouseButton(SDL_MOUSEBUTTONUP, button, x, y);
}
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL marks mouse events it makes up from touches with this device id. The real finger events
// arrive as well, so translating both would report one touch twice.
SDL_Event fromTouch(SDL_Event e) {
    e.button.which = SDL_TOUCH_MOUSEID;
    return e;
}
// SDL sets repeat to a non-zero value on the key-down events that a held key goes on producing.
SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.key.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}
SDL_Event keyDown(SDL_Keycode code) {
    return key(SDL_KEYDOWN, code);
}
SDL_Event keyUp(SDL_Keycode code) {
    return key(SDL_KEYUP, code);
}
SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}
SDL_Event resized(int width, int height) {
    SDL_Event e = window(SDL_WINDOWEVENT_SIZE_CHANGED);
    e.window.data1 = width;
    e.window.data2 = height;
    return e;
}
// Expects a key event: the modifier state is written into the union's key member.
SDL_Event withMod(SDL_Event e, Uint16 mod) {
    e.key.keysym.mod = mod;
    return e;
}
// A positive y means the wheel turned away from the user. The cursor position travels in the
// event, so no motion event has to come before it.
SDL_Event wheel(int y, int mouseX, int mouseY) {
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.mouseX = mouseX;
    e.wheel.mouseY = mouseY;
    return e;
}
// SDL gives finger positions as fractions of the window, not in points: (0.5, 0.25) in a window of
// 1280 by 720 is the point (640, 180).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

InputEvent touch(Type type, int id, float x, float y) {
    return InputEvent::touch(type, id, {x, y});
}
InputEvent simple(Type type) {
    return InputEvent::simple(type);
}

struct TranslationCase {
    const char* name;
    // The whole sequence goes to one translator, so later events meet the state left by earlier
    // ones, such as a held button or ctrl key.
    std::vector<SDL_Event> input;
    std::vector<InputEvent> expected;
};

// The mirrored finger sits at twice the centre minus the pointer. With the press at (100, 100) and
// the pointer at (110, 120), finger 1 is at (90, 80). When ctrl goes down during a drag, the
// centre is where the pointer was then: (50, 50) and a move to (60, 40) give (40, 60).
TEST(DesktopInput, TranslatesSdlEventsIntoEngineEvents) {
    // In the finger row SDL ids map to the lowest free id from 10 up: 77 becomes 10 and 12 becomes
    // 11. Once 77 lifts, 99 takes over 10 while 11 is still down. Finger 5 moves without having
    // gone down, so it gives no event.
    const TranslationCase cases[] = {
        {"mouse tap is finger 0",
         {press(10, 20), release(10, 20)},
         {touch(Type::TouchBegan, 0, 10, 20), touch(Type::TouchEnded, 0, 10, 20)}},
        {"motion without a button is nothing; drag moves finger 0",
         {motion(1, 1), press(10, 20), motion(15, 25), release(16, 26)},
         {touch(Type::TouchBegan, 0, 10, 20), touch(Type::TouchMoved, 0, 15, 25),
          touch(Type::TouchEnded, 0, 16, 26)}},
        {"ctrl-drag mirrors finger 1 about the press point",
         {keyDown(SDLK_LCTRL), press(100, 100), motion(110, 120), release(110, 120)},
         {touch(Type::TouchBegan, 0, 100, 100), touch(Type::TouchBegan, 1, 100, 100),
          touch(Type::TouchMoved, 0, 110, 120), touch(Type::TouchMoved, 1, 90, 80),
          touch(Type::TouchEnded, 0, 110, 120), touch(Type::TouchEnded, 1, 90, 80)}},
        {"right-button drag mirrors too",
         {press(200, 50, SDL_BUTTON_RIGHT), motion(190, 60), release(190, 60, SDL_BUTTON_RIGHT)},
         {touch(Type::TouchBegan, 0, 200, 50), touch(Type::TouchBegan, 1, 200, 50),
          touch(Type::TouchMoved, 0, 190, 60), touch(Type::TouchMoved, 1, 210, 40),
          touch(Type::TouchEnded, 0, 190, 60), touch(Type::TouchEnded, 1, 210, 40)}},
        {"ctrl during a drag adds finger 1 there and removes it on release of ctrl",
         {press(10, 10), motion(50, 50), keyDown(SDLK_RCTRL), motion(60, 40), keyUp(SDLK_RCTRL),
          motion(70, 40), release(70, 40)},
         {touch(Type::TouchBegan, 0, 10, 10), touch(Type::TouchMoved, 0, 50, 50),
          touch(Type::TouchBegan, 1, 50, 50), touch(Type::TouchMoved, 0, 60, 40),
          touch(Type::TouchMoved, 1, 40, 60), touch(Type::TouchEnded, 1, 40, 60),
          touch(Type::TouchMoved, 0, 70, 40), touch(Type::TouchEnded, 0, 70, 40)}},
        {"a second button while dragging and a middle click change nothing",
         {press(5, 5), press(9, 9, SDL_BUTTON_RIGHT), release(9, 9, SDL_BUTTON_RIGHT),
          release(6, 6), press(1, 1, SDL_BUTTON_MIDDLE)},
         {touch(Type::TouchBegan, 0, 5, 5), touch(Type::TouchEnded, 0, 6, 6)}},
        {"mouse events synthesised from touches are dropped",
         {fromTouch(press(10, 10)), fromTouch(release(10, 10))},
         {}},
        {"escape, backspace and the back key are the back key; repeats are not",
         {keyDown(SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1), keyUp(SDLK_ESCAPE),
          keyDown(SDLK_BACKSPACE), keyDown(SDLK_AC_BACK), keyDown(SDLK_a)},
         {simple(Type::BackKey), simple(Type::BackKey), simple(Type::BackKey)}},
        {"minimise then restore: background then foreground, once each",
         {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_LOST),
          window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {simple(Type::Background), simple(Type::Foreground)}},
        {"coming back without having left is nothing",
         {window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {}},
        {"hidden window is background",
         {window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN)},
         {simple(Type::Background), simple(Type::Foreground)}},
        {"close and quit give one quit",
         {window(SDL_WINDOWEVENT_CLOSE), quit()},
         {simple(Type::Quit)}},
        {"touch fingers get ids from 10 at window-point positions",
         {finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 12, 0.0f, 1.0f),
          finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f), finger(SDL_FINGERUP, 77, 0.75f, 0.5f),
          finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f), finger(SDL_FINGERUP, 12, 0.0f, 1.0f),
          finger(SDL_FINGERMOTION, 5, 0.2f, 0.2f)},
         {touch(Type::TouchBegan, 10, 640, 180), touch(Type::TouchBegan, 11, 0, 720),
          touch(Type::TouchMoved, 10, 960, 360), touch(Type::TouchEnded, 10, 960, 360),
          touch(Type::TouchBegan, 10, 128, 72), touch(Type::TouchEnded, 11, 0, 720)}},
    };
    for (const TranslationCase& c : cases) {
        // A translator remembers drags, fingers, background state and a quit already sent, so each
        // row needs a new one.
        DesktopInput input({1280, 720});
        for (const SDL_Event& e : c.input) {
            input.handleEvent(e);
        }
        EXPECT_EQ(input.takeEvents(), c.expected) << c.name;
        // Taking the events must also clear them, or the next caller would get them twice.
        EXPECT_FALSE(input.hasEvents()) << c.name;
    }
}

struct LetterboxCase {
    const char* name;
    Size window; // the frame is 640 × 360 points
    std::vector<SDL_Event> input;
    std::vector<InputEvent> expected;
};

// Window points map back to frame points through the letterbox; presses on the bars are
// dropped, a drag begun on the frame follows the pointer over them.
TEST(DesktopInput, MapsWindowPointsIntoTheLetterboxedFrame) {
    // The scale is the smaller of the two window-to-frame ratios. For 1280 × 1000 that is 2, so
    // the picture is 720 high and each bar is (1000 - 720) / 2 = 140. A press at y 340 maps to
    // (340 - 140) / 2 = 100, and a drag to y 100 maps to -20, outside the frame but still
    // reported. For 1600 × 720 the bars are 160 wide, so x 180 maps to 10 and x 1500 lies past the
    // right edge at 1440.
    const LetterboxCase cases[] = {
        {"twice the frame: halved",
         {1280, 720},
         {press(100, 60), release(1279, 719)},
         {touch(Type::TouchBegan, 0, 50, 30), touch(Type::TouchEnded, 0, 639.5f, 359.5f)}},
        {"taller: bars of 140 above and below",
         {1280, 1000},
         {press(200, 340), motion(200, 100), release(200, 100), press(200, 50), release(200, 50)},
         {touch(Type::TouchBegan, 0, 100, 100), touch(Type::TouchMoved, 0, 100, -20),
          touch(Type::TouchEnded, 0, 100, -20)}},
        {"wider: bars of 160 at the sides",
         {1600, 720},
         {press(180, 10), release(180, 10), press(50, 300), release(50, 300),
          press(1500, 300, SDL_BUTTON_RIGHT)},
         {touch(Type::TouchBegan, 0, 10, 5), touch(Type::TouchEnded, 0, 10, 5)}},
        {"touch fingers map too; one down on a bar is nothing to its end",
         {1600, 720},
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.05f, 0.5f),
          finger(SDL_FINGERUP, 8, 0.05f, 0.5f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
         {touch(Type::TouchBegan, 10, 320, 180), touch(Type::TouchEnded, 10, 320, 180)}},
        {"a size change maps what follows",
         {640, 360},
         {press(100, 100), release(100, 100), resized(1280, 1000), press(200, 340),
          release(200, 340)},
         {touch(Type::TouchBegan, 0, 100, 100), touch(Type::TouchEnded, 0, 100, 100),
          touch(Type::TouchBegan, 0, 100, 100), touch(Type::TouchEnded, 0, 100, 100)}},
        {"F11 and Alt+Enter toggle fullscreen; repeats and a plain Enter do not",
         {640, 360},
         {keyDown(SDLK_F11), key(SDL_KEYDOWN, SDLK_F11, 1), keyUp(SDLK_F11),
          withMod(keyDown(SDLK_RETURN), KMOD_LALT), withMod(keyDown(SDLK_KP_ENTER), KMOD_RALT),
          keyDown(SDLK_RETURN)},
         {simple(Type::ToggleFullscreen), simple(Type::ToggleFullscreen),
          simple(Type::ToggleFullscreen)}},
    };
    for (const LetterboxCase& c : cases) {
        DesktopInput input({640, 360});
        // The constructor takes the frame size; a different window size has to be given before the
        // first event for the bars to count.
        input.setWindowSize(c.window);
        for (const SDL_Event& e : c.input) {
            input.handleEvent(e);
        }
        EXPECT_EQ(input.takeEvents(), c.expected) << c.name;
    }
}

TEST(DesktopInput, AWheelOverTheFramePinchesAroundItsFramePointAndOverABarNot) {
    DesktopInput input({640, 360});
    input.setWindowSize({1600, 720});
    // The bars are 160 points wide here, so x 50 misses the frame, while (800, 360) maps to ((800
    // - 160) / 2, 360 / 2) = (320, 180).
    input.handleEvent(wheel(1, 50, 300));
    EXPECT_FALSE(input.hasEvents()) << "over the left bar";
    input.handleEvent(wheel(1, 800, 360));
    const std::vector<InputEvent> events = input.takeEvents();
    // Two fingers each send one begin, kPinchSteps moves and one end. No further events are needed
    // to finish the gesture.
    ASSERT_EQ(events.size(), 2u * (DesktopInput::kPinchSteps + 2));
    EXPECT_EQ(events[0].position.midpoint(events[1].position), Point(320, 180));
}

// The sign of wheelY picks the direction. The row with -2 must yield as many events as the row
// with 1, so a larger step does not lengthen the gesture.
struct PinchCase {
    const char* name;
    int wheelY;
    bool apart;
};

// A wheel step is a short two-finger pinch centred on the cursor: both fingers stay
// symmetric about it, and their distance grows (wheel up) or shrinks (wheel down) each move.
TEST(DesktopInput, WheelGivesAShortPinchAroundTheCursor) {
    const PinchCase cases[] = {{"wheel up spreads", 1, true}, {"wheel down pinches", -2, false}};
    for (const PinchCase& c : cases) {
        DesktopInput input;
        input.handleEvent(wheel(c.wheelY, 300, 200));
        const std::vector<InputEvent> events = input.takeEvents();
        ASSERT_EQ(events.size(), 2u * (DesktopInput::kPinchSteps + 2)) << c.name;
        // Negative means there is no earlier distance yet; a real distance cannot be below zero.
        float lastDistance = -1.0f;
        // Events come in pairs, one for each finger, so index 0 is the begin, the last pair is the
        // end and the pairs between are moves.
        for (std::size_t i = 0; i < events.size(); i += 2) {
            const InputEvent& a = events[i];
            const InputEvent& b = events[i + 1];
            const Type expected = i == 0                   ? Type::TouchBegan
                                  : i + 2 == events.size() ? Type::TouchEnded
                                                           : Type::TouchMoved;
            EXPECT_EQ(a.type, expected) << c.name << " event " << i;
            EXPECT_EQ(b.type, expected) << c.name << " event " << i;
            EXPECT_EQ(a.touchId, DesktopInput::kPinchFirstId) << c.name;
            EXPECT_EQ(b.touchId, DesktopInput::kPinchFirstId + 1) << c.name;
            EXPECT_EQ(a.position.midpoint(b.position), Point(300, 200)) << c.name << " event " << i;
            const float distance = a.position.distance(b.position);
            // Even when pinching, the fingers must not meet: a zero distance would leave a zoom
            // ratio between two steps undefined.
            EXPECT_GT(distance, 0.0f) << c.name;
            // The first move is compared with the begin pair. The end pair is left out, so the
            // fingers may lift where the last move put them.
            if (lastDistance >= 0.0f && expected == Type::TouchMoved) {
                EXPECT_EQ(distance > lastDistance, c.apart) << c.name << " event " << i;
            }
            lastDistance = distance;
        }
    }
}

// A context loss does not come from the keyboard or mouse here but is posted directly; it must
// queue behind the key event already waiting.
TEST(DesktopInput, PostedEventsJoinTheQueueInOrder) {
    DesktopInput input;
    input.handleEvent(keyDown(SDLK_ESCAPE));
    input.post(simple(Type::ContextLost));
    EXPECT_EQ(input.takeEvents(),
              (std::vector<InputEvent>{simple(Type::BackKey), simple(Type::ContextLost)}));
}

} // namespace

} // namespace eng
