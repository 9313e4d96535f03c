// Which kinds belong where: each location lists the things really found there, best fitting
// first, so a level's list can start from the most telling ones and still find more.
#include "Art.hpp"
#include "Items.hpp"

#include <array>
#include <cassert>
#include <cstring>
#include <initializer_list>

namespace art {

namespace {

using Names = std::initializer_list<const char*>;

// in location index order; a name is a kind of the catalogue
const Names kPoolNames[kLocationCount] = {
    // garden
    {"watering_can", "snail", "apple", "pear", "carrot", "butterfly", "bird", "leaf", "mushroom",
     "acorn", "boot", "hat", "feather", "teapot", "cup", "scissors", "umbrella", "lantern"},
    // beach
    {"shell", "fish", "bottle", "feather", "bird", "star", "anchor", "hat", "glasses", "umbrella",
     "cup", "book", "coin", "ring", "key", "apple", "compass"},
    // kitchen
    {"teapot", "kettle", "spoon", "cup", "bottle", "apple", "pear", "carrot", "mushroom", "fish",
     "scissors", "clock", "bell", "candle", "book", "key", "glasses", "coin"},
    // attic
    {"violin", "trumpet", "candle",   "lantern", "clock", "hourglass", "book",
     "hat",    "boot",    "umbrella", "glasses", "key",   "compass",   "magnifier",
     "lamp",   "bottle",  "dice",     "feather", "crown", "brush",     "bell"},
    // library
    {"book", "candle", "glasses", "magnifier", "hourglass", "compass",  "pencil", "feather",
     "lamp", "clock",  "key",     "coin",      "cup",       "teapot",   "hat",    "umbrella",
     "bell", "violin", "trumpet", "crown",     "dice",      "scissors", "star",   "ring"},
    // harbour
    {"anchor", "fish", "lantern", "shell", "bird", "bell", "compass", "bottle", "hat", "boot",
     "coin", "key", "hammer", "brush", "kettle", "cup", "star", "feather"},
    // forest
    {"mushroom", "acorn", "leaf", "snail", "bird", "butterfly", "feather", "apple", "pear",
     "lantern", "boot", "hat", "compass", "kettle", "cup", "candle", "key", "book", "glasses"},
    // market
    {"apple", "pear", "carrot", "mushroom", "fish", "bottle", "cup", "teapot", "kettle", "coin",
     "hat", "umbrella", "bell", "spoon", "candle", "lantern", "scissors", "watering_can"},
    // winter_village
    {"lantern", "candle", "bell", "boot", "hat", "acorn", "star", "kettle", "teapot", "cup", "bird",
     "key", "book", "apple", "clock", "umbrella"},
    // desert_camp
    {"compass", "teapot", "kettle", "cup", "lantern", "hat", "boot", "bottle", "coin", "key",
     "ring", "hourglass", "star", "candle", "book", "glasses", "shell", "feather"},
    // workshop
    {"hammer", "brush", "pencil", "scissors", "lantern", "lamp", "glasses", "key", "magnifier",
     "clock", "cup", "kettle", "bottle", "compass", "watering_can", "boot", "hat", "book"},
    // greenhouse
    {"watering_can", "snail", "butterfly", "leaf", "mushroom", "carrot", "pear", "apple",
     "scissors", "bird", "hat", "boot", "cup", "book", "pencil", "magnifier"},
    // station
    {"clock",   "lantern", "bell", "umbrella", "hat",     "glasses", "coin",
     "key",     "book",    "cup",  "teapot",   "bottle",  "apple",   "boot",
     "compass", "pencil",  "ring", "bird",     "feather", "trumpet"},
    // castle_hall
    {"crown",   "candle", "key",     "bell",   "ring", "coin",    "book",   "hourglass",
     "lantern", "dice",   "trumpet", "violin", "star", "compass", "teapot", "apple",
     "pear",    "fish",   "feather", "bird",   "hat",  "boot"},
    // bedroom
    {"clock", "lamp",   "candle",   "book",  "glasses",   "cup",  "teapot",  "ring",
     "hat",   "boot",   "umbrella", "key",   "dice",      "star", "feather", "butterfly",
     "crown", "violin", "trumpet",  "apple", "hourglass", "brush"},
};

int kindNamed(const char* name) {
    const ItemKind* kinds = itemKinds();
    for (int kind = 0; kind < itemKindCount(); ++kind) {
        if (std::strcmp(kinds[kind].name, name) == 0) {
            return kind;
        }
    }
    assert(false && "a pool names a kind the catalogue lacks: add it or fix the name");
    return 0;
}

const std::array<std::vector<int>, kLocationCount>& pools() {
    static const std::array<std::vector<int>, kLocationCount> resolved = [] {
        std::array<std::vector<int>, kLocationCount> out;
        for (int location = 0; location < kLocationCount; ++location) {
            for (const char* name : kPoolNames[location]) {
                out[location].push_back(kindNamed(name));
            }
        }
        return out;
    }();
    return resolved;
}

} // namespace

std::vector<int> locationPool(int location) {
    assert(location >= 0 && location < kLocationCount &&
           "location out of range: use 0 to kLocationCount - 1");
    return pools()[location];
}

} // namespace art
