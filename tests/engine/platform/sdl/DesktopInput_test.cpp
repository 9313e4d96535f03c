#include "engine/platform/sdl/DesktopInput.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

std::ostream& operator<<(std::ostream& out, const InputEvent& e) {
    return out << "{type " << static_cast<int>(e.type) << ", id " << e.touchId << ", ("
               << e.position.x << ", " << e.position.y << ")}";
}

namespace {

using Type = InputEvent::Type;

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
SDL_Event fromTouch(SDL_Event e) {
    e.button.which = SDL_TOUCH_MOUSEID;
    return e;
}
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
SDL_Event wheel(int y, int mouseX, int mouseY) {
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.mouseX = mouseX;
    e.wheel.mouseY = mouseY;
    return e;
}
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
    std::vector<SDL_Event> input;
    std::vector<InputEvent> expected;
};

TEST(DesktopInput, TranslatesSdlEventsIntoEngineEvents) {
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
        DesktopInput input({1280, 720});
        for (const SDL_Event& e : c.input) {
            input.handleEvent(e);
        }
        EXPECT_EQ(input.takeEvents(), c.expected) << c.name;
        EXPECT_FALSE(input.hasEvents()) << c.name;
    }
}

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
        float lastDistance = -1.0f;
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
            EXPECT_GT(distance, 0.0f) << c.name;
            if (lastDistance >= 0.0f && expected == Type::TouchMoved) {
                EXPECT_EQ(distance > lastDistance, c.apart) << c.name << " event " << i;
            }
            lastDistance = distance;
        }
    }
}

TEST(DesktopInput, PostedEventsJoinTheQueueInOrder) {
    DesktopInput input;
    input.handleEvent(keyDown(SDLK_ESCAPE));
    input.post(simple(Type::ContextLost));
    EXPECT_EQ(input.takeEvents(),
              (std::vector<InputEvent>{simple(Type::BackKey), simple(Type::ContextLost)}));
}

} // namespace

} // namespace eng
