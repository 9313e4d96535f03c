/*
 * Starts all children together on one node and feeds each its own fraction of the shared time. The
 * finished flag, shared by update and stop, ensures that a child is stopped once per run,
 * whichever of the two gets to it first.
 */
#include "engine/actions/Spawn.hpp"

#include <algorithm>

namespace eng {

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return eng::create<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            mChildren.push_back(Child{action});
            longest = std::max(longest, action->getDuration());
        }
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Child& child : mChildren) {
        child.finished = false;
        child.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Child& child : mChildren) {
        // Children that ended earlier were already stopped by update.
        if (!child.finished) {
            child.finished = true;
            child.action->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t >= 1.0f ? getDuration() : t * getDuration();
    for (Child& child : mChildren) {
        if (!getTarget()) {
            return; // a child stopped the whole group
        }
        if (child.finished) {
            continue;
        }
        const float duration = child.action->getDuration();
        if (now < duration) {
            // In a group lasting 4 seconds, t = 0.25 is 1 second, so a child of 2 seconds gets
            // 0.5. A zero duration fails the test above and is not divided by.
            child.action->update(now / duration);
            continue;
        }
        // Set before the final update, because that call may stop the whole group, and stop must
        // then pass over this child.
        child.finished = true;
        child.action->update(1.0f);
        child.action->stop();
    }
}

} // namespace eng
