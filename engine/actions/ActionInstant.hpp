#pragma once

#include "engine/actions/FiniteTimeAction.hpp"

namespace eng {

/// An action that happens at one moment: its first step calls `update(1)` and it is done.
/// Inside a sequence or parallel group it happens exactly once, when its moment comes.
class ActionInstant : public FiniteTimeAction {
  public:
    bool isDone() const override { return mDone; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

  protected:
    ActionInstant() = default;

  private:
    bool mDone = false;
};

} // namespace eng
