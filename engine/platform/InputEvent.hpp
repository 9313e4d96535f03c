#pragma once

#include "engine/base/Geometry.hpp"

namespace eng {

/// One normalised input event, the same on every platform: what the engine's touch and
/// lifecycle dispatch consume. Positions are in window points with the origin at the
/// top-left corner (the engine converts them to its bottom-left drawing coordinates).
struct InputEvent {
    enum class Type {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        BackKey,
        Background,
        Foreground,
        Quit,
        ContextLost,
        /// The player asks the window to fill the screen, or to leave it (F11, Alt+Enter).
        ToggleFullscreen,
    };

    Type type = Type::Quit;
    /// Finger id of a touch event; 0 for the others.
    int touchId = 0;
    /// Position of a touch event in window points, top-left origin.
    Point position;

    static InputEvent touch(Type type, int id, const Point& position) {
        return {type, id, position};
    }
    static InputEvent simple(Type type) { return {type, 0, {}}; }

    bool operator==(const InputEvent& o) const {
        return type == o.type && touchId == o.touchId && position == o.position;
    }
    bool operator!=(const InputEvent& o) const { return !(*this == o); }
};

} // namespace eng
