#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/platform/InputEvent.hpp"

#include <string>

namespace eng {

class HostGlue;

/// What a script command's handler may do while the player runs it: post input through the
/// path the desktop input uses, run frames at the script's fixed step, end the script, or
/// fail. The player that runs the script is the context; a handler must not keep it.
class ScriptContext {
  public:
    virtual ~ScriptContext() = default;

    /// Queues an input event for the next frame, behind the events queued already.
    virtual void post(const InputEvent& event) = 0;
    /// Queues one mouse-wheel notch at `at` (window points): the desktop input's short pinch,
    /// zooming in when `direction` is positive and out when it is negative.
    virtual void postWheelNotch(const Point& at, int direction) = 0;
    /// Runs one frame of the director's animation interval, routing what was queued.
    virtual void step() = 0;
    /// Ends the script once the running command returns.
    virtual void quit() = 0;
    /// The glue the script drives; it outlives every command.
    virtual HostGlue& getGlue() = 0;
    /// Makes the running command fail with `message` (the player adds "line N: "); returns
    /// false, so that a handler can `return context.fail(...)`.
    virtual bool fail(const std::string& message) = 0;
};

} // namespace eng
