#pragma once
// The design of every level: which location each stage shows (sparse and bright first, busy
// and dim last, the garden first since the first document was made for it), the stage's 21
// slots, and per level its folder, its variant, its difficulty and the kind, pose and box of
// each of its 21 items.
//
// Difficulty d runs from 0 (the first level) to 1 (the last) and sets everything that makes
// a level harder: smaller items, longer lists, colours closer to the ground, more cover.

#include "ItemLayout.hpp"
#include "Placement.hpp"
#include "StagePlan.hpp"
#include "art/HiddenItem.hpp"

#include <string>
#include <vector>

namespace pkg {

constexpr int kLevelsPerStage = 6;
constexpr int kStageCount = kLocationCount;

/// The location shown by each stage, in play order.
const std::vector<int>& stageLocations();
/// Difficulty of a level, 0..1 over all levels.
double levelDifficulty(int stage, int level);
/// Longer side (pixels, at depth 1) of the items of a level of that difficulty.
double itemSide(double difficulty);
/// How far the items' colours lean to the ground's.
double itemTone(double difficulty);
/// The largest share of an item the foreground may cover (0 in the first levels, 0.35 last).
double coverLimit(double difficulty);
/// How many items a level of that difficulty lists (5 first, 12 last).
int listLength(double difficulty);
/// How many of a stage's 21 slots its design puts partly behind the foreground (none in the
/// first two stages, up to 16 in the last).
int coveredSlots(int stage);

struct LevelItem {
    int kind = 0;
    art::ItemPose pose = art::ItemPose::Stand;
    PlacedItem placed;
};

struct LevelDesign {
    int stage = 0;
    int level = 0; ///< within the stage, also the painted variant
    int location = 0;
    std::string folder; ///< under "levels", e.g. "garden_1"
    LevelRange range;
    double difficulty = 0;
    std::vector<LevelItem> items; ///< by item id
};

struct StageDesign {
    int location = 0;
    std::vector<art::Place> places;
    std::vector<ItemSlot> slots; ///< by item id
    std::vector<LevelDesign> levels;
};

/// The stage's slots for its carried positions; throws std::runtime_error when one rests at
/// no place.
std::vector<ItemSlot> stageSlots(int stage, const std::vector<ItemPosition>& positions);
/// The stage's levels over its slots.
StageDesign designStage(int stage, const std::vector<ItemSlot>& slots);
/// Every stage designed over its carried document; throws as stageSlots does.
std::vector<StageDesign> designStages(const std::vector<std::string>& documents);
/// The stage file's entries for the design.
std::vector<StageEntry> stageEntries(const std::vector<StageDesign>& stages);
/// The posed kinds a slot's place takes: a hook hangs, a surface holds what stands or lies,
/// clutter what lies or stands.
bool kindFits(int kind, art::PlaceKind place);

} // namespace pkg
