/*
 * Supplies the defaults: a plain action is done at once and ignores time and progress.
 */
#include "engine/scene/Action.hpp"

namespace eng {

bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    mTarget = target;
    mOriginalTarget = target;
}

void Action::stop() {
    mTarget = nullptr;
}

void Action::step(float) {
}

void Action::update(float) {
}

} // namespace eng
