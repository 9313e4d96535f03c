#pragma once
// Where the hidden items of a location lie and how large they are drawn.
//
// Positions come from the item-position documents the game carries (one per stage, 21 items
// each): (x, y) is an item picture's lower-left corner in pixels of the 1200 x 800
// photograph, y growing upwards. Sizes are not carried: each level's pictures have their own
// (Placement.hpp works them out), so the documents and the packed pictures always agree.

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
/// Distance from the picture's edges and shortest side of an item's touch box, in photograph
/// pixels: 6 and 20 points at the smallest zoom on a 1280 x 720 screen, where the photograph
/// is shown at 0.8 points per pixel (fitted into the 960-point-wide picture area).
constexpr double kPointsPerPixel = 0.8;
constexpr int kEdgeMargin = 8;
constexpr int kMinTouchSide = 25;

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

/// True when the two boxes share interior pixels.
bool boxesOverlap(const ItemBox& a, const ItemBox& b);
/// True when the box lies wholly inside the photograph.
bool boxInsidePicture(const ItemBox& box);

} // namespace pkg
