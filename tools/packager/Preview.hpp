#pragma once
// Pictures of what was packed, for people, read back from the package's archives so they
// show what the game will load: per level "<folder>.png", its photograph with its items in
// place, every place of the location drawn in and every item outlined and numbered (listed
// ones in yellow), and "<folder>_items.png", a sheet of its hidden pictures at 1:1 and at 3x;
// and "items.png", a contact sheet of every stage's list pictures.

#include "LevelPlan.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace pkg {

struct PreviewInput {
    std::filesystem::path packageDir;
    std::string password;
    std::filesystem::path previewDir;
    std::vector<StageDesign> design;
};

/// Writes the pictures above; throws std::runtime_error when an archive cannot be read.
void writePreview(const PreviewInput& input, unsigned jobs);

} // namespace pkg
