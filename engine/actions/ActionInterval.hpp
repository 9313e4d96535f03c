#pragma once

#include "engine/actions/FiniteTimeAction.hpp"

namespace eng {

/// An action that lasts its duration with linear timing: each step adds the frame time to
/// the elapsed time and calls `update(t)` with t = elapsed / duration, clamped to 0..1 (1 at
/// once for a zero duration). It is done once the elapsed time reaches the duration.
class ActionInterval : public FiniteTimeAction {
  public:
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    /// Seconds since the action started.
    float getElapsed() const { return mElapsed; }

  protected:
    ActionInterval() = default;
    /// Sets the duration; every subclass's `init` calls it.
    bool initWithDuration(float duration);

  private:
    float mElapsed = 0.0f;
    bool mStepped = false;
};

} // namespace eng
