/*
 * Gives the base interval a duration and nothing else, so time simply passes.
 */
#include "engine/actions/DelayTime.hpp"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    return eng::create<DelayTime>(duration);
}

bool DelayTime::init(float duration) {
    return initWithDuration(duration);
}

} // namespace eng
