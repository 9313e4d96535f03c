/*
 * Plays children in turn on one shared clock. init records the time at which each child ends, and
 * update turns its fraction into seconds and walks forward from the current child, starting,
 * updating and stopping as it goes.
 */
#include "engine/actions/Sequence.hpp"

namespace eng {

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return eng::create<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float end = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            mActions.emplace_back(action);
            end += action->getDuration();
            // Running sums: durations 1, 0 and 2 give ends 1, 1 and 3.
            mEnds.push_back(end);
        }
    }
    return initWithDuration(end);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mCurrent = 0;
    // Children start lazily in update, so each sees the node as its predecessors left it.
    mCurrentStarted = false;
}

void Sequence::stop() {
    if (mCurrentStarted && mCurrent < mActions.size()) {
        mActions[mCurrent]->stop();
    }
    mCurrentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // the last end is the duration itself, so t = 1 always finishes every child
    const float now = t >= 1.0f ? getDuration() : t * getDuration();
    while (mCurrent < mActions.size()) {
        Node* target = getTarget();
        if (!target) {
            return;
        }
        FiniteTimeAction* action = mActions[mCurrent];
        if (!mCurrentStarted) {
            action->startWithTarget(target);
            mCurrentStarted = true;
        }
        const float end = mEnds[mCurrent];
        const float duration = action->getDuration();
        if (now < end) {
            // With durations 1, 0 and 2, now = 1.5 gives the last child (1.5 - 1) / 2 = 0.25. An
            // instant child does not get here, as its end is not after its start, so nothing
            // divides by zero.
            action->update((now - (end - duration)) / duration);
            return;
        }
        action->update(1.0f);
        if (!getTarget()) {
            return; // the child stopped the whole sequence
        }
        action->stop();
        mCurrentStarted = false;
        ++mCurrent;
    }
}

} // namespace eng
