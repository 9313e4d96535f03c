#pragma once
// The stage list "levels/stages.xml": the game's stages and their levels, in play order.
//
// Format: UTF-8 XML. Every element named exactly "stage" starts a stage (its attributes are
// not read); every element named exactly "level" belongs to the last stage started before it
// in document order, whatever the nesting, and carries `location` (the level's folder under
// "levels"), `start` and `end` (the inclusive range of the stage's item indexes it asks for).
// A level before the first stage is ignored; so are the root element's name and any other
// element, attribute or text. A missing attribute reads as the empty text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

/// Path of the stage list inside the package root.
constexpr const char* kStageListPath = "levels/stages.xml";
constexpr const char* kStageElement = "stage";
constexpr const char* kLevelElement = "level";
constexpr const char* kLocationAttribute = "location";
constexpr const char* kStartAttribute = "start";
constexpr const char* kEndAttribute = "end";

/// How `start` and `end` read: the text's leading decimal integer (after white space and an
/// optional sign), 0 when it starts with none, stored unsigned, so "-1" reads as 4294967295
/// and falls outside every range.
std::uint32_t readItemIndex(const char* text);

/// One level as the list gives it.
struct LevelRecord {
    std::string location;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

/// One stage: its levels in file order.
struct StageRecord {
    std::vector<LevelRecord> levels;
};

/// The stages of a stage list's text; throws std::runtime_error when it does not parse.
std::vector<StageRecord> parseStageList(std::string_view text);
/// The file's text for the stages: one element per line, indented.
std::string formatStageList(const std::vector<StageRecord>& stages);

} // namespace pf
