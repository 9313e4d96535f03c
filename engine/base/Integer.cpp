/*
 * Wraps an int in a reference-counted object, handed out autoreleased.
 */
#include "engine/base/Integer.hpp"

namespace eng {

Integer* Integer::create(int value) {
    return eng::create<Integer>(value);
}

bool Integer::init(int value) {
    mValue = value;
    return true;
}

} // namespace eng
