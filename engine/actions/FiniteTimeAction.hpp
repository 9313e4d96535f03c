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
    void setDuration(float duration);

  private:
    float mDuration = 0.0f;
};

} // namespace eng
