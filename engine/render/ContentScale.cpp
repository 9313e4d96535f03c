/*
 * Keeps one process-wide pixels-per-point factor. A zero, negative or NaN value asserts in debug
 * builds; in release builds it is ignored and the previous factor stays.
 */
#include "engine/render/ContentScale.hpp"

#include <cassert>

namespace eng {

namespace {

float gPixelsPerPoint = 1.0f;

} // namespace

float ContentScale::get() {
    return gPixelsPerPoint;
}

void ContentScale::set(float pixelsPerPoint) {
    assert(pixelsPerPoint > 0.0f &&
           "content scale factor must be positive: pass drawable / window size");
    if (pixelsPerPoint > 0.0f) {
        gPixelsPerPoint = pixelsPerPoint;
    }
}

} // namespace eng
