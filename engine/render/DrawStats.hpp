#pragma once

namespace eng {

/// Counts the draw calls of a frame. The director calls `beginFrame` at the start of each
/// frame; every drawing node adds what it issued; the statistics display and tests read the
/// finished frame's count.
class DrawStats {
  public:
    static DrawStats& getInstance();

    /// Ends the frame in progress: its count becomes the last frame's, and counting restarts.
    void beginFrame();
    /// Adds `n` draw calls to the frame in progress.
    void add(unsigned int n) { mCurrent += n; }
    /// Draw calls so far in the frame in progress.
    unsigned int getCurrentFrameCount() const { return mCurrent; }
    /// Draw calls of the last finished frame.
    unsigned int getLastFrameCount() const { return mLast; }

  private:
    unsigned int mCurrent = 0;
    unsigned int mLast = 0;
};

} // namespace eng
