#pragma once

namespace eng {

/// What the engine does after its drawing surface got a new GL context: everything made in
/// the old context is rebuilt, and the running scene goes on as it was.
class GraphicsRestore {
  public:
    /// Posted (with no object) through the notification centre during the restore, after the
    /// textures are back: nodes with their own GL buffers rebuild them on it.
    static constexpr const char* kEventComeToForeground = "event_come_to_foreground";

    /// In this order: re-initialises primitive drawing, invalidates the GL state cache,
    /// rebuilds the default (and added) shaders in place, reloads every texture alive from
    /// its source (the cached ones and those the cache let go of while sprites keep them), posts
    /// `kEventComeToForeground`, and resets the director's GL defaults. Call with the new context
    /// current. Every step runs; false when shaders or textures could not all be rebuilt.
    static bool restore();
};

} // namespace eng
