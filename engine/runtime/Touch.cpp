/*
 * Keeps a finger's current and previous points as window points, and converts them through the
 * director only when they are asked for.
 */
#include "engine/runtime/Touch.hpp"

#include "engine/runtime/Director.hpp"

namespace eng {

Touch* Touch::create(int id, const Point& location) {
    return eng::create<Touch>(id, location);
}

bool Touch::init(int id, const Point& location) {
    mId = id;
    mLocation = location;
    mPreviousLocation = location;
    return true;
}

void Touch::setTouchInfo(int id, const Point& location) {
    mId = id;
    // The old location moves over first: after (1, 2) then (5, 2), the previous one is (1, 2).
    mPreviousLocation = mLocation;
    mLocation = location;
}

Point Touch::getLocation() const {
    return Director::getInstance()->convertToGL(mLocation);
}

Point Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(mPreviousLocation);
}

} // namespace eng
