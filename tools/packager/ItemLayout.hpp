#pragma once
// Where the hidden items of a location lie and how large they are drawn.
//
// Positions come from the item-position documents the game carries (one per location, 21
// items each): (x, y) is an item picture's lower-left corner in pixels of the 1200 x 800
// photograph, y growing upwards. Sizes are not carried: the packager derives them here from
// the location, the item id and the item kind's aspect, shrinking any item that would leave
// the picture or touch a neighbour, so the pictures it packs always agree with the positions.

#include "tools/packageformat/ItemDocument.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace pkg {

constexpr int kPictureWidth = 1200;
constexpr int kPictureHeight = 800;
constexpr int kItemsPerLocation = 21;
constexpr int kLocationCount = 15;
/// Bounds the carried positions keep to.
constexpr int kMaxItemX = 1156;
constexpr int kMaxItemY = 743;
/// Range of an item picture's longer side, in photograph pixels.
constexpr int kMinItemSide = 36;
constexpr int kMaxItemSide = 56;

// the documents are read and written by the package-format library
using ItemPosition = pf::ItemPosition;
using pf::formatLevelDocument;
using pf::parseLevelDocument;

/// One item as drawn into the photograph: lower-left corner (y up) and size in pixels.
struct ItemBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// Top edge in the picture's own rows (y down), as drawing code needs it.
    int topRow() const { return kPictureHeight - y - height; }
};

/// 21 positions drawn from the seed, each leaving a kMaxItemSide square plus a gap free around
/// it, so they hold whatever aspects the items get.
std::vector<ItemPosition> designPositions(std::uint32_t seed);

/// Sizes for one location: aspects[i] is width / height of item i's kind. Longer sides start
/// from a per-item value in [kMinItemSide, kMaxItemSide] and shrink (never below
/// kMinItemSide) until every item is inside the picture and no two overlap.
std::vector<ItemBox> layoutItems(int location, const std::vector<ItemPosition>& positions,
                                 const std::vector<double>& aspects);

/// True when the two boxes share interior pixels.
bool boxesOverlap(const ItemBox& a, const ItemBox& b);
/// True when the box lies wholly inside the photograph.
bool boxInsidePicture(const ItemBox& box);

} // namespace pkg
