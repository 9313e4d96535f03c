/*
 * Interpolates the node's position between a start read when the action begins and a fixed end.
 */
#include "engine/actions/MoveTo.hpp"

#include "engine/scene/Node.hpp"

namespace eng {

MoveTo* MoveTo::create(float duration, const Point& position) {
    return eng::create<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Point& position) {
    mEnd = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here rather than in init, so a move inside a sequence begins where the earlier steps
    // left the node.
    mStart = target->getPosition();
}

void MoveTo::update(float t) {
    if (Node* target = getTarget()) {
        target->setPosition(mStart + (mEnd - mStart) * t);
    }
}

} // namespace eng
