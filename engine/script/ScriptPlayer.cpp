/*
 * Runs a parsed script's commands one after another on the calling thread. run() hands each to
 * runCommand(), whose registered handler calls back into the player to queue input, step frames,
 * quit or fail. The running command and the error text are shared state: fail() reads the first to
 * write the second.
 */
#include "engine/script/ScriptPlayer.hpp"

#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/script/ScriptCommandRegistry.hpp"

#include <thread>

namespace eng {

ScriptPlayer::ScriptPlayer(HostGlue& glue)
    : ScriptPlayer(glue, ScriptCommandRegistry::getInstance()) {
}

ScriptPlayer::ScriptPlayer(HostGlue& glue, const ScriptCommandRegistry& registry)
    : mGlue(glue), mRegistry(registry) {
}

void ScriptPlayer::post(const InputEvent& event) {
    mGlue.postEvent(event);
}

void ScriptPlayer::postWheelNotch(const Point& at, int direction) {
    mGlue.postWheelNotch(at, direction);
}

void ScriptPlayer::step() {
    if (mPaced) {
        waitForFrameTime();
    }
    mGlue.frame(static_cast<float>(Director::getInstance()->getAnimationInterval()));
    ++mFrames;
}

// The deadline moves by whole intervals, so small delays don't add up. With a 16 ms interval and
// the last frame due at 100, arriving at 105 sleeps until 116; arriving at 125 doesn't sleep, and
// the next is due at 132; arriving at 140 restarts the rhythm there.
void ScriptPlayer::waitForFrameTime() {
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Director::getInstance()->getAnimationInterval()));
    const Clock::time_point now = Clock::now();
    // the first frame, and one after a stall (a slow screenshot), start a new rhythm rather
    // than rushing to catch up
    if (mFrames == 0 || now - mLastFrame > interval * 2) {
        mLastFrame = now;
        return;
    }
    mLastFrame += interval;
    std::this_thread::sleep_until(mLastFrame);
}

bool ScriptPlayer::fail(const std::string& message) {
    mError = "line " + std::to_string(mCommand ? mCommand->line : 0) + ": " + message;
    return false;
}

bool ScriptPlayer::runFile(const std::string& path) {
    Script script;
    if (!script.load(path, mRegistry)) {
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
        // Quitting or a director that ended stops the loop with ok still true, so run() reports
        // success.
        if (!ok || mQuit || Director::getInstance()->isEnded()) {
            break;
        }
    }
    // The pointer refers into the script, which runFile() destroys on return.
    mCommand = nullptr;
    mGlue.setScripted(wasScripted);
    return ok;
}

bool ScriptPlayer::runCommand(const ScriptCommand& command) {
    mCommand = &command;
    const ScriptCommandRegistry::Command* registered = mRegistry.find(command.name);
    if (!registered) {
        return fail("unknown command \"" + command.name + "\"");
    }
    // run() cleared the error beforehand, so an empty one here means the handler gave no reason.
    const bool ok = registered->handler(*this, command);
    // a handler that fails without saying why still names its line
    if (!ok && mError.empty()) {
        fail(command.name + " failed");
    }
    return ok;
}

} // namespace eng
