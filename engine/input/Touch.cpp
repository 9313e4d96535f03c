/*
 * Tracks a finger's current and previous position in window coordinates and flips y on request.
 */
#include "engine/input/Touch.hpp"

#include "engine/input/WindowSize.hpp"

namespace eng {

Touch* Touch::create(int id, const Point& location) {
    return eng::create<Touch>(id, location);
}

bool Touch::init(int id, const Point& location) {
    mId = id;
    mLocation = location;
    // Both start equal, so a new touch shows no movement.
    mPreviousLocation = location;
    return true;
}

void Touch::setTouchInfo(int id, const Point& location) {
    mId = id;
    mPreviousLocation = mLocation;
    mLocation = location;
}

Point Touch::getLocation() const {
    // With a height of 320, a stored y of 20 becomes 300.
    return {mLocation.x, WindowSize::get().height - mLocation.y};
}

Point Touch::getPreviousLocation() const {
    return {mPreviousLocation.x, WindowSize::get().height - mPreviousLocation.y};
}

} // namespace eng
