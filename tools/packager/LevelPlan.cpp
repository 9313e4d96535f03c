/*
 * Turns a stage number and its item positions into complete level designs: which kind lies in
 * which slot, in what pose and size, and which ids the find list names. Difficulty runs evenly
 * over all levels, and size, tone, cover and list length are simple functions of it. Choices that
 * look random come from hashing stage, level and item id, so no generator state is carried and
 * designing again repeats the result. Within a stage the levels must be designed in order, because
 * each list avoids the kinds listed earlier.
 */
#include "LevelPlan.hpp"

#include "LevelScene.hpp"
#include "art/Art.hpp"
#include "art/Items.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace pkg {

namespace {

constexpr int kLevelCount = kStageCount * kLevelsPerStage;

// The SplitMix64 step. The seeds given to pick() often differ by just 1, and this spreads them so
// that neighbouring slots start at unrelated offsets. Unsigned overflow wraps by definition.
std::uint64_t mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Expects a kind that kindFits() accepted for the place. Clutter prefers lying and surfaces prefer
// standing; the other pose is the fallback and is not checked again.
art::ItemPose poseFor(int kind, art::PlaceKind place) {
    const unsigned rests = kindRests(kind);
    switch (place) {
    case art::PlaceKind::Hook:
        return art::ItemPose::Hang;
    case art::PlaceKind::Clutter:
        return rests & art::kRestLies ? art::ItemPose::Lie : art::ItemPose::Stand;
    case art::PlaceKind::Surface:
    default:
        return rests & art::kRestStands ? art::ItemPose::Stand : art::ItemPose::Lie;
    }
}

// Picks a kind for a slot from the candidates in order, starting at a seeded offset so
// neighbouring levels take different ones; -1 when none fits.
int pick(const std::vector<int>& candidates, art::PlaceKind place, const std::set<int>& taken,
         std::uint64_t seed, bool inOrder) {
    const size_t n = candidates.size();
    // An empty list skips the modulo, which would divide by zero. The search wraps, so 5
    // candidates from offset 3 are tried as 3, 4, 0, 1, 2, and -1 means that all were tried.
    const size_t offset = inOrder || n == 0 ? 0 : static_cast<size_t>(mix(seed) % n);
    for (size_t i = 0; i < n; ++i) {
        const int kind = candidates[(offset + i) % n];
        if (!taken.count(kind) && kindFits(kind, place)) {
            return kind;
        }
    }
    return -1;
}

} // namespace

// Indexed by stage. The position documents are indexed by stage too, so reordering this list would
// lay a location's positions over another location's places.
const std::vector<int>& stageLocations() {
    // by location index: garden, beach, desert camp, winter village, harbour, greenhouse,
    // market, station, forest, kitchen, bedroom, workshop, library, castle hall, attic
    static const std::vector<int> order = {0, 1, 9, 8, 5, 11, 7, 12, 6, 2, 14, 10, 4, 13, 3};
    return order;
}

// Runs from 0 at the very first level to 1 at the very last. The cast prevents an integer division
// that would give 0 nearly everywhere.
double levelDifficulty(int stage, int level) {
    return (stage * kLevelsPerStage + level) / static_cast<double>(kLevelCount - 1);
}

// Shrinks from 64 to 38.
double itemSide(double difficulty) {
    return 64 - 26 * difficulty;
}

// Rises from 0.12 to 0.5.
double itemTone(double difficulty) {
    return 0.12 + 0.38 * difficulty;
}

// Stays 0 up to difficulty 0.1, then grows evenly: 0.175 at 0.55 and 0.35 at 1.
double coverLimit(double difficulty) {
    return 0.35 * std::clamp((difficulty - 0.1) / 0.9, 0.0, 1.0);
}

// From 5 to 12 entries, halves rounded up: difficulty 0.5 gives 8.5 and so 9. designStage() may
// shorten this further.
int listLength(double difficulty) {
    return static_cast<int>(std::lround(5 + 7 * difficulty));
}

// With 15 stages, stage 2 gets 1 (16/13 rounded), stage 8 gets 9 and the last gets 16.
int coveredSlots(int stage) {
    return stage < 2 ? 0 : static_cast<int>(std::lround(16.0 * (stage - 1) / (kStageCount - 2)));
}

// Any place but a hook takes a kind that can stand or lie; poseFor() later settles which.
bool kindFits(int kind, art::PlaceKind place) {
    const unsigned rests = kindRests(kind);
    return place == art::PlaceKind::Hook ? (rests & art::kRestHangs) != 0
                                         : (rests & (art::kRestStands | art::kRestLies)) != 0;
}

std::vector<ItemSlot> stageSlots(int stage, const std::vector<ItemPosition>& positions) {
    const int location = stageLocations()[stage];
    // Uses the side of level 0, the largest in the stage, since items shrink as the levels go on.
    return slotsAt(positions, levelPlaces(location), itemSide(levelDifficulty(stage, 0)));
}

std::vector<StageDesign> designStages(const std::vector<std::string>& documents) {
    std::vector<StageDesign> stages;
    // Fewer documents give fewer stages; surplus documents are ignored.
    for (int s = 0; s < kStageCount && s < static_cast<int>(documents.size()); ++s) {
        stages.push_back(designStage(s, stageSlots(s, parseLevelDocument(documents[s]))));
    }
    return stages;
}

// Needs a slot for each of the kItemsPerLocation ids, each naming a valid place of this stage's
// location.
StageDesign designStage(int s, const std::vector<ItemSlot>& slots) {
    StageDesign stage;
    stage.location = stageLocations()[s];
    stage.places = levelPlaces(stage.location);
    stage.slots = slots;
    {
        const std::vector<int> pool = kindPool(stage.location);
        std::vector<int> others;
        for (int kind = 0; kind < art::itemKindCount(); ++kind) {
            if (std::find(pool.begin(), pool.end(), kind) == pool.end()) {
                others.push_back(kind);
            }
        }
        // a stage never lists a kind twice, so its lists are no longer than the kinds allow
        const int longest = art::itemKindCount() / kLevelsPerStage;
        // All lengths are fixed before any kind is chosen, because their sum decides how many
        // kinds from outside the pool are needed.
        std::vector<int> lengths;
        int listedTotal = 0;
        for (int l = 0; l < kLevelsPerStage; ++l) {
            lengths.push_back(std::min(longest, listLength(levelDifficulty(s, l))));
            listedTotal += lengths.back();
        }
        // odd ones out: a few in every level, more where the pool alone cannot fill the lists
        const int needOdd = std::max(0, listedTotal - static_cast<int>(pool.size()));
        // The shortfall is spread over the levels and rounded up: 13 over six levels gives 3 each.
        // The result is held between 1 and 6.
        const int oddPerLevel =
            others.empty()
                ? 0
                : std::min(6, std::max(1, (needOdd + kLevelsPerStage - 1) / kLevelsPerStage));

        std::set<int> listedBefore;
        int cursor = 0;
        for (int l = 0; l < kLevelsPerStage; ++l) {
            LevelDesign level;
            level.stage = s;
            level.level = l;
            level.location = stage.location;
            level.folder =
                std::string(art::locationName(stage.location)) + "_" + std::to_string(l + 1);
            level.difficulty = levelDifficulty(s, l);
            const int n = lengths[l];
            // Each list continues where the last one stopped, moved back if it would run past the
            // final id. With 21 items, cursor 17 and length 6 start at 15 and end at 20.
            level.range.start = std::min(cursor % kItemsPerLocation, kItemsPerLocation - n);
            level.range.end = level.range.start + n - 1;
            cursor += n;

            std::vector<int> kinds(kItemsPerLocation, -1);
            std::set<int> inLevel;
            int odd = 0;
            const auto assign = [&](int id, bool listed) {
                const art::PlaceKind place = stage.places[stage.slots[id].place].kind;
                // Level and id occupy separate ranges below the stage, so slots get distinct
                // seeds: stage 2, level 3, id 5 gives (16 + 3) * 64 + 5 = 1221.
                const std::uint64_t seed = (static_cast<std::uint64_t>(s) * 8 + l) * 64 + id;
                // A kind never appears twice in one level. Kinds listed by earlier levels are
                // barred from listed slots alone, so they may return as unlisted scenery.
                std::set<int> taken = inLevel;
                if (listed) {
                    taken.insert(listedBefore.begin(), listedBefore.end());
                }
                int kind = -1;
                // When the pool cannot fill the lists, the odd kinds are kept for listed slots,
                // where they are needed.
                if (odd < oddPerLevel && (listed || needOdd == 0)) {
                    kind = pick(others, place, taken, seed, false);
                    odd += kind >= 0;
                }
                if (kind < 0) {
                    // Listed slots take the pool from its front, the others from a seeded offset.
                    kind = pick(pool, place, taken, seed, listed);
                }
                if (kind < 0) {
                    kind = pick(others, place, taken, seed, false);
                }
                if (kind < 0) {
                    // nothing new is left that rests here: repeat a kind (the check names it)
                    kind = pick(pool, place, inLevel, seed, false);
                }
                if (kind < 0) {
                    throw std::runtime_error(std::string("no kind rests at ") +
                                             stage.places[stage.slots[id].place].name);
                }
                kinds[id] = kind;
                inLevel.insert(kind);
            };
            // Listed ids choose first, while the fewest kinds are taken; the second loop fills the
            // rest.
            for (int id = level.range.start; id <= level.range.end; ++id) {
                assign(id, true);
            }
            for (int id = 0; id < kItemsPerLocation; ++id) {
                if (kinds[id] < 0) {
                    assign(id, false);
                }
            }
            // Only listed kinds are recorded, so a later level may still list what was scenery
            // here.
            for (int id = level.range.start; id <= level.range.end; ++id) {
                listedBefore.insert(kinds[id]);
            }
            for (int id = 0; id < kItemsPerLocation; ++id) {
                const ItemSlot& slot = stage.slots[id];
                const art::Place& place = stage.places[slot.place];
                LevelItem item;
                item.kind = kinds[id];
                // The pose comes first because the aspect ratio that sizes the box depends on it.
                item.pose = poseFor(item.kind, place.kind);
                item.placed = placeItem(slot, place, art::posedAspect(item.kind, item.pose),
                                        itemSide(level.difficulty));
                level.items.push_back(item);
            }
            stage.levels.push_back(std::move(level));
        }
    }
    return stage;
}

// Keeps the order of stages and levels, so an entry's index still matches its position document.
std::vector<StageEntry> stageEntries(const std::vector<StageDesign>& stages) {
    std::vector<StageEntry> entries;
    for (const StageDesign& stage : stages) {
        StageEntry entry;
        for (const LevelDesign& level : stage.levels) {
            entry.levels.push_back({level.folder, level.range});
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace pkg
