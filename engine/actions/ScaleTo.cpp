/*
 * Interpolates both scale axes separately, from values read when the action begins to the ends
 * given at creation.
 */
#include "engine/actions/ScaleTo.hpp"

#include "engine/scene/Node.hpp"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return eng::create<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return eng::create<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    mEndX = scaleX;
    mEndY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Reading the scale at the start lets one action object run again from whatever scale the node
    // has by then.
    mStartX = target->getScaleX();
    mStartY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (Node* target = getTarget()) {
        // From 1 to 3, t = 0.25 gives 1.5.
        target->setScaleX(mStartX + (mEndX - mStartX) * t);
        target->setScaleY(mStartY + (mEndY - mStartY) * t);
    }
}

} // namespace eng
