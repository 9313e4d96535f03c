#pragma once
// The level pictures as the packager needs them, drawn by the scenery library: one place that
// turns locations, item ids and item boxes into the scenery's calls.

#include "ItemLayout.hpp"
#include "common/Canvas.hpp"

#include <string>
#include <vector>

namespace pkg {

/// Side of the clear list picture's longer edge, in pixels.
constexpr int kClearItemSide = 128;

/// Folder name of a location (0 to kLocationCount - 1).
std::string levelLocationName(int location);
/// width / height of each of the location's 21 items, by id.
std::vector<double> levelItemAspects(int location);
/// The 1200 x 800 picture without its items.
Canvas drawLevelPicture(int location);
/// Item id as hidden in the picture, exactly box.width x box.height, transparent around it.
Canvas drawLevelItemHidden(int location, int id, const ItemBox& box);
/// Item id shown clearly for the find list, its longer side kClearItemSide.
Canvas drawLevelItemClear(int location, int id);

} // namespace pkg
