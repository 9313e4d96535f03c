#pragma once
// The quality gate of every package build: reads the written package back and reports each
// violation, so a package the game would stumble over, or a level that does not hide its
// items fairly, never leaves the build.
//
// Checked: the stage file parses, holds at most one stage per document, and every range lies
// within 0..20; every required name is present (archives open with the password and hold
// their entry), decodes, is not blank and has the size the game expects. Per level and item,
// measured on the finished pixels (the photograph with every item drawn on it):
// - it rests at a place of its location, a kind that rests there; at least 15 of a level's
//   21 kinds belong to the location, and no kind is listed twice within a stage;
// - its touch box (the hidden picture) has a short side of at least 20 points at the
//   smallest zoom on a 1280 x 720 screen, overlaps no other, and keeps 6 points from the
//   picture's edges (unless the first stage's carried position itself lies nearer);
// - the foreground covers at most the level's share of it, never over 40 %;
// - it does not lie on plain ground (its 10-point ring's mean brightness gradient is at least
//   2 on 0..255, in daylight: a dimmer level's gradient is taken over its light's brightness,
//   since the dark flattens every ground alike), let alone stand out there (80th-percentile
//   colour distance to the ring's mean over 100 with a plain ring: named apart as the worst
//   case);
// and per stage the averages grow harder: from each third of the stages to the next the
// items shrink and come closer in colour to their ground, and lists and cover do not shrink.

#include "LevelPlan.hpp"
#include "StagePlan.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pkg {

/// File name of the measured table in the preview folder.
constexpr const char* kCheckTableName = "content-check.txt";

/// Limits of the measures (points are those of a 1280 x 720 screen at the smallest zoom).
constexpr double kMinTouchPoints = 20;
constexpr double kEdgePoints = 6;
constexpr double kMaxCoverShare = 0.40;
constexpr double kPlainGradient = 2;
constexpr double kConspicuousDistance = 100;
constexpr int kMinPoolKinds = 15;

/// What the builder knows of an item it drew and the pixels cannot tell.
struct ItemFacts {
    double coveredShare = 0; ///< share of the item's paint cut away by the foreground
    double brightness = 1;   ///< the level's light (SceneLight::brightness)
};

struct CheckInput {
    std::filesystem::path packageDir;
    std::string password;
    std::vector<std::string> documents;        ///< carried item documents, by stage index
    std::vector<StageDesign> design;           ///< what was drawn, by stage index
    std::vector<std::vector<ItemFacts>> facts; ///< by level over all stages
    unsigned jobs = 1;                         ///< threads for reading the archives
    /// Where to write the table of every level's and item's measures and the stage averages.
    std::optional<std::filesystem::path> tableFile;
};

/// An item as measured on the finished pixels.
struct ItemMeasure {
    double sizePoints = 0;       ///< longer side of its paint
    double touchShortPoints = 0; ///< short side of its touch box
    double coveredShare = 0;
    double ringGradient = 0;
    double distance = 0; ///< 80th percentile of its colours' distance to the ring's mean
};

/// The stages of a stage file's text; throws std::runtime_error when it does not parse.
std::vector<StageEntry> parseStagesXml(const std::string& text);
/// Every violation found, one readable line each; empty when the package is sound.
std::vector<std::string> checkPackage(const CheckInput& input);

} // namespace pkg
