#pragma once
// A picture of what was packed, for people: one PNG per location with its items in place,
// outlined and numbered, and a contact sheet of every list picture. It is read back from the
// package's archives, so it shows what the game will load.

#include "ItemLayout.hpp"
#include "StagePlan.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace pkg {

struct PreviewInput {
    std::filesystem::path packageDir;
    std::string password;
    std::filesystem::path previewDir;
    std::vector<StageEntry> stages;                  ///< stage i shows at stages[i].location
    std::vector<std::vector<ItemBox>> locationBoxes; ///< item boxes by stage index
};

/// Writes "<location>.png" per stage and "items.png"; throws std::runtime_error when an
/// archive cannot be read.
void writePreview(const PreviewInput& input, unsigned jobs);

} // namespace pkg
