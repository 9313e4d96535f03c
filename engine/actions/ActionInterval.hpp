#pragma once

#include "engine/actions/FiniteTimeAction.hpp"

namespace eng {

/// An action that lasts its duration with linear timing: each step after the first adds the
/// frame time to the elapsed time, and every step calls `update(t)` with t = elapsed /
/// duration, clamped to 0..1 (1 at once for a zero duration). It is done once the elapsed
/// time reaches the duration.
///
/// The first step after `startWithTarget` counts 0 s: it applies the start state and runs
/// what is due at once (instant calls at the head of a sequence), so a delay of any length
/// spans at least one drawn frame. An action of duration d on fixed steps dt ends on step
/// 1 + ceil(d / dt).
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
