/*
 * Box tests in which edges may touch: a box ending at x 10 does not overlap one starting there.
 */
#include "ItemLayout.hpp"

namespace pkg {

bool boxesOverlap(const ItemBox& a, const ItemBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool boxInsidePicture(const ItemBox& box) {
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= kPictureWidth &&
           box.y + box.height <= kPictureHeight;
}

} // namespace pkg
