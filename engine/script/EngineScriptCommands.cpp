/*
 * Turns parsed script arguments into input events and frames, and writes pictures and reports to
 * files. Handlers receive a ScriptContext, post events through it and call step to run a frame; on
 * failure they return what context.fail gives for a message. They read their arguments by index
 * without counting them, so the grammar that addTo registers beside a handler must match what that
 * handler reads. State shared between commands lives in the context, the glue and the director,
 * not here.
 */
#include "engine/script/EngineScriptCommands.hpp"

#include "engine/platform/ProcessMemory.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/script/PressTarget.hpp"
#include "engine/script/SceneDump.hpp"
#include "engine/script/ScriptCommandRegistry.hpp"
#include "engine/script/ScriptContext.hpp"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

using Type = InputEvent::Type;
using A = ScriptArg;

/// The finger the mouse drives, and the second finger of a two-finger gesture.
constexpr int kMouseFinger = 0;
constexpr int kSecondFinger = 1;

// t is 0 at `from` and 1 at `to`: with x going from 100 to 200, t = 0.25 gives 125.
Point lerp(const Point& from, const Point& to, float t) {
    return from + (to - from) * t;
}

// Posts without running a frame, so that a caller can put the events of several fingers into the
// same frame, as pinch does.
void touch(ScriptContext& context, Type type, int id, const Point& at) {
    context.post(InputEvent::touch(type, id, at));
}

// The count arrives as a float, which holds whole numbers up to the parser's limit of a million
// exactly, so the cast loses nothing. A count of 0 skips the loop and takes no frame.
bool wait(ScriptContext& context, const ScriptCommand& command) {
    for (int i = 0; i < static_cast<int>(command.args[0]); ++i) {
        context.step();
    }
    return true;
}

// The step between the two events keeps the finger down for a frame of its own; without it, began
// and ended would fall in the same frame. press shares this helper, so both kinds of tap take two
// frames.
bool tapAt(ScriptContext& context, const Point& at) {
    touch(context, Type::TouchBegan, kMouseFinger, at);
    context.step();
    touch(context, Type::TouchEnded, kMouseFinger, at);
    context.step();
    return true;
}

bool tap(ScriptContext& context, const ScriptCommand& command) {
    return tapAt(context, Point(command.args[0], command.args[1]));
}

/// `press` fails when no node matches; `press-if` then lets the same two frames pass untouched,
/// for runs on a damaged package where a screen may lack its buttons.
ScriptHandler press(bool whenAbsentToo) {
    // The flag is captured by value because the handler outlives this call: the registry keeps it.
    return [whenAbsentToo](ScriptContext& context, const ScriptCommand& command) {
        PressTarget target;
        std::string error;
        // The target's words are split only when the command runs, since the script parser passes
        // them on as a plain path. A target such as "Tile x" therefore passes Script::parse and
        // fails here.
        if (!PressTarget::parse(command.path, target, error)) {
            return context.fail(error);
        }
        Scene* scene = Director::getInstance()->getRunningScene();
        const Node* node = scene ? target.find(*scene, error) : nullptr;
        if (node) {
            return tapAt(context, PressTarget::windowPoint(*node));
        }
        // find gives null both for no match and for several, so the matches are counted again:
        // press-if passes over an absent node but still fails on an ambiguous one. A missing scene
        // counts as absent. The two steps equal the length of a tap, so later commands start on
        // the same frame either way.
        if (whenAbsentToo && (!scene || target.countMatches(*scene) == 0)) {
            context.step();
            context.step();
            return true;
        }
        // Without a scene, find was not called and `error` is still empty, hence the separate
        // message.
        return context.fail(scene ? error : "press " + target.describe() + ": no scene is running");
    };
}

// The arguments are id, x and y. A down is not paired with an up here, so the finger stays down
// over the following commands until the script lifts it.
ScriptHandler finger(Type type) {
    return [type](ScriptContext& context, const ScriptCommand& command) {
        const std::vector<float>& a = command.args;
        touch(context, type, static_cast<int>(a[0]), {a[1], a[2]});
        context.step();
        return true;
    };
}

bool drag(ScriptContext& context, const ScriptCommand& command) {
    const std::vector<float>& a = command.args;
    const Point from(a[0], a[1]);
    const Point to(a[2], a[3]);
    const int frames = static_cast<int>(a[4]);
    touch(context, Type::TouchBegan, kMouseFinger, from);
    context.step();
    // Counting starts at 1 because the began event already stood at `from`, and the last step has
    // a fraction of exactly 1. From x 0 to 100 in 4 frames the moves land on 25, 50, 75 and 100.
    // The grammar demands at least one frame, so the division is never by zero; the whole drag
    // takes frames + 2.
    for (int i = 1; i <= frames; ++i) {
        touch(context, Type::TouchMoved, kMouseFinger, lerp(from, to, float(i) / float(frames)));
        context.step();
    }
    touch(context, Type::TouchEnded, kMouseFinger, to);
    context.step();
    return true;
}

bool pinch(ScriptContext& context, const ScriptCommand& command) {
    const std::vector<float>& a = command.args;
    const Point centre(a[0], a[1]);
    const int frames = static_cast<int>(a[4]);
    // Each finger lies half the distance from the centre on a level line: centre x 200 and
    // distance 100 give 150 and 250. Both events are posted before the caller steps, so the
    // fingers act in the same frame.
    auto fingers = [&](Type type, float distance) {
        touch(context, type, kMouseFinger, centre - Point(distance / 2.0f, 0.0f));
        touch(context, type, kSecondFinger, centre + Point(distance / 2.0f, 0.0f));
    };
    fingers(Type::TouchBegan, a[2]);
    context.step();
    for (int i = 1; i <= frames; ++i) {
        // The distance changes evenly: from 100 to 200 in 4 frames it is 125, 150, 175 and 200.
        fingers(Type::TouchMoved, a[2] + (a[3] - a[2]) * float(i) / float(frames));
        context.step();
    }
    fingers(Type::TouchEnded, a[3]);
    context.step();
    return true;
}

bool wheel(ScriptContext& context, const ScriptCommand& command) {
    const Point at(command.args[0], command.args[1]);
    const int steps = static_cast<int>(command.args[2]);
    // The size of the number sets how many notches are sent and its sign their direction: -3 posts
    // three notches of -1, one per frame.
    for (int i = 0; i < std::abs(steps); ++i) {
        context.postWheelNotch(at, steps > 0 ? 1 : -1);
        context.step();
    }
    return true;
}

ScriptHandler simple(Type type) {
    return [type](ScriptContext& context, const ScriptCommand&) {
        context.post(InputEvent::simple(type));
        context.step();
        // The event is posted and given its frame before the script is told to end; the other way
        // round, the script would be marked as ended before that frame ran.
        if (type == Type::Quit) {
            context.quit();
        }
        return true;
    };
}

bool loseContext(ScriptContext& context, const ScriptCommand&) {
    HostGlue& glue = context.getGlue();
    if (!glue.loseAndRestoreContext()) {
        return context.fail("lose-context: " + glue.getError());
    }
    return true;
}

bool screenshot(ScriptContext& context, const ScriptCommand& command) {
    HostGlue& glue = context.getGlue();
    bool saved = false;
    bool drawn = false;
    // The handler runs inside the step below and writes to these locals by reference. Two flags
    // are needed to tell a frame that was not drawn from a file that could not be saved.
    glue.setFrameDrawnHandler([&] {
        drawn = true;
        saved = glue.saveFramePng(command.path);
    });
    context.step();
    // The handler must be removed before this function returns, since it refers to locals that
    // would be gone when the next frame is drawn.
    glue.setFrameDrawnHandler(nullptr);
    if (!drawn) {
        return context.fail("screenshot: no frame was drawn (in the background?)");
    }
    if (!saved) {
        return context.fail("screenshot: cannot write " + command.path);
    }
    return true;
}

bool dump(ScriptContext& context, const ScriptCommand& command) {
    std::string error;
    // No step is taken, so the draw call count has to come from the last frame the glue drew.
    if (!SceneDump::writeFile(command.path, context.getGlue().getLastFrameDrawCalls(), error)) {
        return context.fail(error);
    }
    return true;
}

bool memory(ScriptContext& context, const ScriptCommand& command) {
    const long resident = ProcessMemory::residentKilobytes();
    if (resident < 0) {
        return context.fail("memory: the system does not say how much memory is resident");
    }
    const nlohmann::json report = {{"residentKb", resident},
                                   {"baselineKb", ProcessMemory::baselineKilobytes()},
                                   {"heapKb", ProcessMemory::heapInUseKilobytes()},
                                   {"heapFreeKb", ProcessMemory::heapFreeKilobytes()},
                                   {"textures", TextureCache::getInstance().getTextureCount()},
                                   {"texturePixelKb", Texture2D::livePixelBytes() / 1024},
                                   {"keptImageKb", Texture2D::keptSourceBytes() / 1024}};
    std::ofstream file(command.path);
    file << report.dump() << '\n';
    // Closing flushes the buffered text, so the test below also sees a write that fails only at
    // that point.
    file.close();
    if (!file) {
        return context.fail("memory: cannot write " + command.path);
    }
    return true;
}

} // namespace

// The braces hold the grammar that Script::parse checks each line against, in the order the
// handlers index it. Changing a list here means changing the handler's indices too.
void EngineScriptCommands::addTo(ScriptCommandRegistry& registry) {
    registry.add("wait", {A::Count}, wait);
    registry.add("tap", {A::Number, A::Number}, tap);
    // Registered with a path because its number is optional, which a grammar with a fixed argument
    // count cannot express.
    registry.addWithPath("press", press(false));
    registry.addWithPath("press-if", press(true));
    registry.add("down", {A::Id, A::Number, A::Number}, finger(Type::TouchBegan));
    registry.add("move", {A::Id, A::Number, A::Number}, finger(Type::TouchMoved));
    registry.add("up", {A::Id, A::Number, A::Number}, finger(Type::TouchEnded));
    registry.add("drag", {A::Number, A::Number, A::Number, A::Number, A::Frames}, drag);
    registry.add("pinch", {A::Number, A::Number, A::Distance, A::Distance, A::Frames}, pinch);
    registry.add("wheel", {A::Number, A::Number, A::Steps}, wheel);
    registry.add("back", {}, simple(Type::BackKey));
    registry.add("background", {}, simple(Type::Background));
    registry.add("foreground", {}, simple(Type::Foreground));
    registry.add("lose-context", {}, loseContext);
    registry.addWithPath("screenshot", screenshot);
    registry.addWithPath("dump", dump);
    registry.addWithPath("memory", memory);
    registry.add("quit", {}, simple(Type::Quit));
}

} // namespace eng
