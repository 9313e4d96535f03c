/*
 * Keeps one shared size: set overwrites it, and references from get see the change.
 */
#include "engine/input/WindowSize.hpp"

namespace eng {

namespace {

Size gWindowSize;

} // namespace

const Size& WindowSize::get() {
    return gWindowSize;
}

void WindowSize::set(const Size& points) {
    gWindowSize = points;
}

} // namespace eng
