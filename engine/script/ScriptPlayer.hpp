#pragma once

#include "engine/script/Script.hpp"
#include "engine/script/ScriptContext.hpp"

#include <chrono>
#include <string>

namespace eng {

class HostGlue;
class ScriptCommandRegistry;

/// Plays a parsed script through the host glue at a fixed frame step (the director's
/// animation interval), so that every run of a script gives the same frames.
///
/// The glue is switched to scripted input for the run: SDL's own input is ignored, and each
/// command's handler (from the registry the player was given) posts the same input events
/// the desktop input makes and runs its frames through the player (`ScriptContext`).
///
/// A paced player holds each frame until the animation interval has passed since the one
/// before, so that a script shown in a window plays at the game's real speed; the time each
/// frame is given stays the fixed step, so a paced run draws the same frames as an unpaced one.
///
/// The run ends early when the game ends itself (the director ended): the
/// commands after that one do not run.
///
/// The glue and the registry must outlive the player; the script must have been parsed
/// against the same registry.
class ScriptPlayer : public ScriptContext {
  public:
    /// A player of the process-wide registry's commands.
    explicit ScriptPlayer(HostGlue& glue);
    ScriptPlayer(HostGlue& glue, const ScriptCommandRegistry& registry);

    /// Runs every command in order. False with `getError` set ("line N: ...") when a command
    /// fails (a file cannot be written, the context cannot be restored); the rest is skipped.
    bool run(const Script& script);
    /// Loads the file at `path` and runs it; parse errors are reported before anything runs.
    bool runFile(const std::string& path);
    const std::string& getError() const { return mError; }
    /// Frames run so far by this player.
    int getFrameCount() const { return mFrames; }
    /// Whether frames are paced to the animation interval (off by default, as tests want).
    void setPaced(bool paced) { mPaced = paced; }
    bool isPaced() const { return mPaced; }

    void post(const InputEvent& event) override;
    void postWheelNotch(const Point& at, int direction) override;
    void step() override;
    void quit() override { mQuit = true; }
    HostGlue& getGlue() override { return mGlue; }
    bool fail(const std::string& message) override;

  private:
    bool runCommand(const ScriptCommand& command);
    void waitForFrameTime();

    HostGlue& mGlue;
    const ScriptCommandRegistry& mRegistry;
    const ScriptCommand* mCommand = nullptr;
    std::string mError;
    int mFrames = 0;
    bool mQuit = false;
    bool mPaced = false;
    std::chrono::steady_clock::time_point mLastFrame;
};

} // namespace eng
