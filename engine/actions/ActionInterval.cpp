#include "engine/actions/ActionInterval.hpp"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    return true;
}

bool ActionInterval::isDone() const {
    // a zero-length action still needs its one step to apply the end state
    return mStepped && mElapsed >= getDuration();
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mElapsed = 0.0f;
    mStepped = false;
}

void ActionInterval::step(float dt) {
    // the first step counts no time: the frame it falls in was spent before the action
    // started, and a delay must span at least one drawn frame
    if (mStepped) {
        mElapsed += dt;
    }
    mStepped = true;
    const float duration = getDuration();
    update(duration > 0.0f ? std::clamp(mElapsed / duration, 0.0f, 1.0f) : 1.0f);
}

} // namespace eng
