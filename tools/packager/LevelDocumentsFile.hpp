#pragma once
// Writing the item-position documents the game carries (tools/packageformat/LevelDocuments.hpp).
// Document 0 holds the fixed positions of the first location; documents 1 to 14 are designed
// once from fixed seeds and then kept in the repository, so positions and the packed pictures
// never disagree.

#include "ItemLayout.hpp"

#include <string>
#include <vector>

namespace pkg {

/// The first location's item positions, by id.
const std::vector<ItemPosition>& firstLocationPositions();
/// Positions of all 15 locations: location 0 from firstLocationPositions(), the others from
/// designPositions() with their fixed seeds.
std::vector<std::vector<ItemPosition>> designLevelPositions();
/// The C++ header that carries the documents in the compact form of formatLevelDocument(),
/// written as one string literal per element so that it reads well and formats stably.
std::string levelDocumentsHeader(const std::vector<std::vector<ItemPosition>>& locations);

} // namespace pkg
