#pragma once

#include "engine/scene/Action.hpp"

namespace eng {

/// An action with a known duration in seconds (0 for instant actions). Sequences and
/// parallel groups are built from these.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return mDuration; }

  protected:
    FiniteTimeAction() = default;
    /// A negative duration (or NaN) is refused (`ENG_PRECONDITION`): the duration stays as it
    /// was, 0 for a new action.
    void setDuration(float duration);

  private:
    float mDuration = 0.0f;
};

} // namespace eng
