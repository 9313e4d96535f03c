/*
 * Completes an action on its first step and re-arms it at each start.
 */
#include "engine/actions/ActionInstant.hpp"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mDone = false;
}

void ActionInstant::step(float) {
    mDone = true;
    update(1.0f);
}

} // namespace eng
