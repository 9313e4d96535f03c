#pragma once
// The quality gate of every package build: reads the written package back and reports each
// violation, so a package the game would stumble over never leaves the build.
//
// Checked: the stage file parses, holds at most one stage per document, and every range lies
// within 0..20 and within its stage's items; every item is inside its picture, within the
// carried bounds, and overlaps no other item of its location; every required name is present
// (archives open with the password and hold their entry); every picture decodes, is not blank
// and has the size the game expects; an image drawn repeating has sides that are powers of two.

#include "ItemLayout.hpp"
#include "RequiredNames.hpp"
#include "StagePlan.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace pkg {

struct CheckInput {
    std::filesystem::path packageDir;
    std::string password;
    std::vector<std::string> documents;              ///< carried item documents, by stage index
    std::vector<std::vector<ItemBox>> locationBoxes; ///< the item boxes drawn, by stage index
    RequiredParts parts;
    unsigned jobs = 1; ///< threads for reading the archives
};

/// The stages of a stage file's text; throws std::runtime_error when it does not parse.
std::vector<StageEntry> parseStagesXml(const std::string& text);
/// Every violation found, one readable line each; empty when the package is sound.
std::vector<std::string> checkPackage(const CheckInput& input);

} // namespace pkg
