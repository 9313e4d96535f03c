/*
 * Converts float colours to bytes and defines the named colours.
 */
#include "engine/base/Color.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
std::uint8_t toByte(float v) {
    // Clamping keeps the result within a byte; 0.5 gives 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Color4B::Color4B(const Color4F& c)
    : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {
}

const Color4B Color4B::White{255, 255, 255, 255};
const Color4B Color4B::Black{0, 0, 0, 255};

} // namespace eng
