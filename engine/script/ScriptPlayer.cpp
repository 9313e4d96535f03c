#include "engine/script/ScriptPlayer.hpp"

#include "engine/platform/sdl/DesktopInput.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/script/SceneDump.hpp"

#include <SDL.h>
#include <cstdlib>

namespace eng {

namespace {

using Kind = ScriptCommand::Kind;
using Type = InputEvent::Type;

/// The finger the mouse drives, and the second finger of a two-finger gesture.
constexpr int kMouseFinger = 0;
constexpr int kSecondFinger = 1;

Point lerp(const Point& from, const Point& to, float t) {
    return from + (to - from) * t;
}

} // namespace

ScriptPlayer::ScriptPlayer(HostGlue& glue) : mGlue(glue) {
}

void ScriptPlayer::post(const InputEvent& event) {
    mGlue.postEvent(event);
}

void ScriptPlayer::step() {
    mGlue.frame(static_cast<float>(Director::getInstance()->getAnimationInterval()));
    ++mFrames;
}

bool ScriptPlayer::fail(const ScriptCommand& command, const std::string& message) {
    mError = "line " + std::to_string(command.line) + ": " + message;
    return false;
}

bool ScriptPlayer::runFile(const std::string& path) {
    Script script;
    if (!script.load(path)) {
        mError = script.getError();
        return false;
    }
    return run(script);
}

bool ScriptPlayer::run(const Script& script) {
    mError.clear();
    mQuit = false;
    const bool wasScripted = mGlue.isScripted();
    mGlue.setScripted(true);
    bool ok = true;
    for (const ScriptCommand& command : script.getCommands()) {
        ok = runCommand(command);
        if (!ok || mQuit) {
            break;
        }
    }
    mGlue.setScripted(wasScripted);
    return ok;
}

bool ScriptPlayer::runCommand(const ScriptCommand& command) {
    const std::vector<float>& a = command.args;
    auto touch = [&](Type type, int id, const Point& at) { post(InputEvent::touch(type, id, at)); };
    switch (command.kind) {
    case Kind::Wait:
        for (int i = 0; i < static_cast<int>(a[0]); ++i) {
            step();
        }
        return true;
    case Kind::Tap:
        touch(Type::TouchBegan, kMouseFinger, {a[0], a[1]});
        step();
        touch(Type::TouchEnded, kMouseFinger, {a[0], a[1]});
        step();
        return true;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up: {
        const Type type = command.kind == Kind::Down   ? Type::TouchBegan
                          : command.kind == Kind::Move ? Type::TouchMoved
                                                       : Type::TouchEnded;
        touch(type, static_cast<int>(a[0]), {a[1], a[2]});
        step();
        return true;
    }
    case Kind::Drag: {
        const Point from(a[0], a[1]);
        const Point to(a[2], a[3]);
        const int frames = static_cast<int>(a[4]);
        touch(Type::TouchBegan, kMouseFinger, from);
        step();
        for (int i = 1; i <= frames; ++i) {
            touch(Type::TouchMoved, kMouseFinger, lerp(from, to, float(i) / float(frames)));
            step();
        }
        touch(Type::TouchEnded, kMouseFinger, to);
        step();
        return true;
    }
    case Kind::Pinch: {
        const Point centre(a[0], a[1]);
        const int frames = static_cast<int>(a[4]);
        auto fingers = [&](Type type, float distance) {
            touch(type, kMouseFinger, centre - Point(distance / 2.0f, 0.0f));
            touch(type, kSecondFinger, centre + Point(distance / 2.0f, 0.0f));
        };
        fingers(Type::TouchBegan, a[2]);
        step();
        for (int i = 1; i <= frames; ++i) {
            fingers(Type::TouchMoved, a[2] + (a[3] - a[2]) * float(i) / float(frames));
            step();
        }
        fingers(Type::TouchEnded, a[3]);
        step();
        return true;
    }
    case Kind::Wheel: {
        // the desktop input itself turns each notch into its pinch, so both agree exactly
        DesktopInput wheelInput(Director::getInstance()->getWinSize());
        const int steps = static_cast<int>(a[2]);
        for (int i = 0; i < std::abs(steps); ++i) {
            SDL_Event event{};
            event.type = SDL_MOUSEWHEEL;
            event.wheel.y = steps > 0 ? 1 : -1;
            event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            event.wheel.mouseX = static_cast<Sint32>(a[0]);
            event.wheel.mouseY = static_cast<Sint32>(a[1]);
            wheelInput.handleEvent(event);
            for (const InputEvent& made : wheelInput.takeEvents()) {
                post(made);
            }
            step();
        }
        return true;
    }
    case Kind::Back:
    case Kind::Background:
    case Kind::Foreground:
    case Kind::Quit: {
        const Type type = command.kind == Kind::Back         ? Type::BackKey
                          : command.kind == Kind::Background ? Type::Background
                          : command.kind == Kind::Foreground ? Type::Foreground
                                                             : Type::Quit;
        post(InputEvent::simple(type));
        step();
        mQuit = command.kind == Kind::Quit;
        return true;
    }
    case Kind::LoseContext:
        if (!mGlue.loseAndRestoreContext()) {
            return fail(command, "lose-context: " + mGlue.getError());
        }
        return true;
    case Kind::Screenshot: {
        bool saved = false;
        bool drawn = false;
        mGlue.setFrameDrawnHandler([&] {
            drawn = true;
            saved = mGlue.getSurface().savePng(command.path);
        });
        step();
        mGlue.setFrameDrawnHandler(nullptr);
        if (!drawn) {
            return fail(command, "screenshot: no frame was drawn (in the background?)");
        }
        if (!saved) {
            return fail(command, "screenshot: cannot write " + command.path);
        }
        return true;
    }
    case Kind::Dump: {
        std::string error;
        if (!SceneDump::writeFile(command.path, mGlue.getLastFrameDrawCalls(), error)) {
            return fail(command, error);
        }
        return true;
    }
    }
    return true;
}

} // namespace eng
