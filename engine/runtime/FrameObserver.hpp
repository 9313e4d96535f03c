#pragma once

namespace eng {

/// Told around the drawing of each frame, so that the drawing layer can prepare the target
/// before the scene is visited and present it afterwards. Observers are not owned by the
/// director; one must be removed before it is destroyed.
class FrameObserver {
  public:
    virtual ~FrameObserver() = default;
    /// Before the running scene is visited.
    virtual void frameWillDraw() = 0;
    /// After the running scene was visited, before the autorelease pool drains.
    virtual void frameDidDraw() = 0;
};

} // namespace eng
