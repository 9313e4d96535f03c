#pragma once
// Writing the item-position documents the game carries (tools/packageformat/LevelDocuments.hpp),
// one per stage. Document 0 holds the fixed positions of the first stage; documents 1 to 14 are
// designed from their locations' places (on the first variant's pixels, from fixed seeds) and
// kept in the repository, so positions and the packed pictures never disagree.

#include "ItemLayout.hpp"

#include <string>
#include <vector>

namespace pkg {

/// The first stage's item positions, by id.
const std::vector<ItemPosition>& firstLocationPositions();
/// Positions of all 15 stages: stage 0 from firstLocationPositions(), the others designed
/// over their location's places with fixed seeds (the painting runs on up to jobs threads).
std::vector<std::vector<ItemPosition>> designLevelPositions(unsigned jobs = 1);
/// The C++ header that carries the documents in the compact form of formatLevelDocument(),
/// written as one string literal per element so that it reads well and formats stably.
std::string levelDocumentsHeader(const std::vector<std::vector<ItemPosition>>& locations);

} // namespace pkg
