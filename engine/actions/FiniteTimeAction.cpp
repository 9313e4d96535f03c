#include "engine/actions/FiniteTimeAction.hpp"

#include <cassert>

namespace eng {

void FiniteTimeAction::setDuration(float duration) {
    assert(duration >= 0.0f && "an action's duration cannot be negative");
    mDuration = duration;
}

} // namespace eng
