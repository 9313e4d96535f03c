#include "LevelArt.hpp"

#include "art/Art.hpp"

#include <cmath>

namespace pkg {

static_assert(art::kPictureWidth == kPictureWidth && art::kPictureHeight == kPictureHeight,
              "the scenery and the item positions must agree on the picture size");
static_assert(art::kItemsPerLocation == kItemsPerLocation && art::kLocationCount == kLocationCount,
              "the scenery and the item positions must agree on the counts");

namespace {

int kindOf(int location, int id) {
    return art::locationItemKinds(location)[id];
}

} // namespace

std::string levelLocationName(int location) {
    return art::locationName(location);
}

std::vector<double> levelItemAspects(int location) {
    std::vector<double> aspects;
    for (int kind : art::locationItemKinds(location)) {
        aspects.push_back(art::itemAspect(kind));
    }
    return aspects;
}

Canvas drawLevelPicture(int location) {
    Canvas picture(kPictureWidth, kPictureHeight);
    art::drawLocation(picture.cr(), location);
    return picture;
}

Canvas drawLevelItemHidden(int location, int id, const ItemBox& box) {
    Canvas item(box.width, box.height);
    art::drawItemHidden(item.cr(), location, kindOf(location, id), 0, 0, box.width, box.height);
    return item;
}

Canvas drawLevelItemClear(int location, int id) {
    // a small margin keeps the outline inside the picture
    constexpr int kMargin = 3;
    const int kind = kindOf(location, id);
    const double aspect = art::itemAspect(kind);
    const int width =
        aspect >= 1 ? kClearItemSide : static_cast<int>(std::lround(kClearItemSide * aspect));
    const int height =
        aspect >= 1 ? static_cast<int>(std::lround(kClearItemSide / aspect)) : kClearItemSide;
    Canvas item(width + 2 * kMargin, height + 2 * kMargin);
    art::drawItemClear(item.cr(), kind, kMargin, kMargin, width, height);
    return item;
}

} // namespace pkg
