/*
 * Guards the stored duration of finite actions.
 */
#include "engine/actions/FiniteTimeAction.hpp"

#include "engine/base/Precondition.hpp"

namespace eng {

void FiniteTimeAction::setDuration(float duration) {
    // NaN fails this comparison too, so it is refused like a negative value.
    if (!ENG_PRECONDITION(duration >= 0.0f, "an action's duration cannot be negative")) {
        return;
    }
    mDuration = duration;
}

} // namespace eng
