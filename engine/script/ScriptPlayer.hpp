#pragma once

#include "engine/platform/sdl/InputEvent.hpp"
#include "engine/script/Script.hpp"

#include <string>
#include <vector>

namespace eng {

class HostGlue;

/// Plays a parsed script through the host glue at a fixed frame step (the director's
/// animation interval), so that every run of a script gives the same frames.
///
/// The glue is switched to scripted input for the run: SDL's own input is ignored, and the
/// player posts the same input events the desktop input makes (finger 0 is the mouse,
/// finger 1 the mirrored second finger, the wheel pinches with fingers 2 and 3).
///
/// | command              | events and frames                                           |
/// |----------------------|-------------------------------------------------------------|
/// | wait N               | N frames                                                    |
/// | tap X Y              | finger 0 began, a frame, ended, a frame                     |
/// | down/move/up ID X Y  | that finger's event, a frame                                |
/// | drag X1 Y1 X2 Y2 F   | finger 0 began at 1, a frame; F frames each moving it a     |
/// |                      | step on the line, the last at 2; ended at 2, a frame        |
/// | pinch CX CY D0 D1 F  | fingers 0 and 1 side by side D0 apart about the centre      |
/// |                      | begin, a frame; F frames spreading them to D1; end, a frame |
/// | wheel X Y S          | |S| wheel notches at the point, one frame each              |
/// | back, background,    | the event, a frame                                          |
/// | foreground, quit     | (quit also ends the script)                                 |
/// | lose-context         | the glue loses and restores the graphics context at once    |
/// | screenshot PATH      | a frame, saved as PNG before it is presented                |
/// | dump PATH            | the scene dump, as the last frame left it; no frame         |
///
/// The glue must outlive the player.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(HostGlue& glue);

    /// Runs every command in order. False with `getError` set ("line N: ...") when a command
    /// fails (a file cannot be written, the context cannot be restored); the rest is skipped.
    bool run(const Script& script);
    /// Loads the file at `path` and runs it; parse errors are reported before anything runs.
    bool runFile(const std::string& path);
    const std::string& getError() const { return mError; }
    /// Frames run so far by this player.
    int getFrameCount() const { return mFrames; }

  private:
    bool runCommand(const ScriptCommand& command);
    void post(const InputEvent& event);
    void step();
    bool fail(const ScriptCommand& command, const std::string& message);

    HostGlue& mGlue;
    std::string mError;
    int mFrames = 0;
    bool mQuit = false;
};

} // namespace eng
