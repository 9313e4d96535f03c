#pragma once
// The level tile picture: a 3 x 1 strip of 160 x 138 tiles cut from the location's picture,
// one look per tile state of the level menu.

#include "common/Canvas.hpp"

namespace pkg {

constexpr int kIconTileWidth = 160;
constexpr int kIconTileHeight = 138;

/// The strip (480 x 138) for a picture: tile 0 normal, tile 1 selected (brighter, framed),
/// tile 2 disabled (grey, darker, a lock). The picture is scaled to cover a tile and centred;
/// a number above 0 is drawn into its lower-left corner, so a page's six tiles tell apart.
Canvas makeIconStrip(const Canvas& picture, int number = 0);

} // namespace pkg
