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
    {"watering_can", "flower_pot", "snail",    "glove",   "seed_packet", "rake",
     "ladybug",      "birdhouse",  "frog",     "bee",     "butterfly",   "tulip",
     "trowel",       "apple",      "pear",     "carrot",  "bird",        "leaf",
     "mushroom",     "acorn",      "bucket",   "basket",  "tomato",      "strawberry",
     "spray_bottle", "boot",       "hat",      "feather", "teapot",      "cup",
     "jug",          "scissors",   "umbrella", "lantern", "ball",        "cherries",
     "pumpkin",      "book",       "glasses",  "bell",    "mug",         "spade",
     "log",          "pinecone",   "onion",    "lemon",   "cactus",      "paint_can",
     "hammer",       "nails"},
    // beach
    {"shell",     "starfish",    "crab",     "bucket",     "spade",      "sailboat",  "lifebuoy",
     "sandals",   "ball",        "fish",     "bottle",     "rope_coil",  "net_float", "buoy",
     "feather",   "bird",        "hat",      "glasses",    "umbrella",   "camera",    "book",
     "cup",       "mug",         "spyglass", "anchor",     "oars",       "coin",      "key",
     "ring",      "star",        "lemon",    "banana",     "watermelon", "canteen",   "compass",
     "map",       "rubber_duck", "apple",    "sock",       "whistle",    "jar",       "bread",
     "cheese",    "basket",      "grapes",   "strawberry", "cherries",   "lantern",   "binoculars",
     "newspaper", "ship_wheel"},
    // kitchen
    {"whisk",       "ladle",     "jar",        "teapot",     "rolling_pin",  "grater",
     "pepper_mill", "egg",       "cheese",     "bread",      "frying_pan",   "jug",
     "bowl",        "fork",      "mug",        "spoon",      "kettle",       "cup",
     "bottle",      "onion",     "tomato",     "lemon",      "apple",        "pear",
     "carrot",      "banana",    "grapes",     "strawberry", "cherries",     "basket",
     "pumpkin",     "mushroom",  "fish",       "candle",     "scissors",     "clock",
     "bell",        "book",      "glasses",    "key",        "mouse",        "coin",
     "gingerbread", "glove",     "hourglass",  "lantern",    "lamp",         "watering_can",
     "flower_pot",  "tulip",     "cactus",     "bucket",     "brush",        "pencil",
     "letter",      "newspaper", "candy_cane", "watermelon", "spray_bottle", "seed_packet",
     "ring",        "oil_lamp"},
    // attic
    {"rocking_horse", "picture_frame", "spider",       "mouse",        "teddy_bear", "suitcase",
     "violin",        "trumpet",       "candle",       "lantern",      "clock",      "hourglass",
     "globe",         "book",          "letter",       "map",          "camera",     "hat",
     "boot",          "umbrella",      "glasses",      "key",          "compass",    "magnifier",
     "lamp",          "bottle",        "jar",          "dice",         "ball",       "sock",
     "slipper",       "hand_mirror",   "scroll",       "pocket_watch", "feather",    "crown",
     "toy_train",     "sled",          "ice_skate",    "bauble",       "paint_can",  "bell",
     "basket",        "helmet",        "teapot",       "cup",          "mug",        "jug",
     "bowl",          "kettle",        "spoon",        "scissors",     "ring",       "hammer",
     "pencil",        "coin",          "watering_can", "shell",        "owl",        "rope_coil",
     "oars",          "lifebuoy",      "ship_wheel",   "spyglass",     "sailboat",   "flower_pot",
     "birdhouse",     "saw",           "wrench",       "nails",        "oil_can",    "horseshoe",
     "quill",         "inkpot",        "chess_knight", "shield",       "goblet",     "mitten",
     "beanie",        "canteen",       "oil_lamp",     "binoculars",   "newspaper",  "rubber_duck",
     "comb",          "perfume",       "whistle",      "ticket"},
    // library
    {"book",       "quill",         "inkpot",      "scroll",       "candle",       "glasses",
     "globe",      "magnifier",     "hourglass",   "letter",       "map",          "compass",
     "pencil",     "lamp",          "clock",       "pocket_watch", "chess_knight", "key",
     "coin",       "feather",       "newspaper",   "spyglass",     "cup",          "teapot",
     "mug",        "hat",           "umbrella",    "bell",         "violin",       "trumpet",
     "crown",      "goblet",        "dice",        "scissors",     "camera",       "ticket",
     "binoculars", "picture_frame", "lantern",     "star",         "ring",         "apple",
     "mouse",      "spider",        "owl",         "butterfly",    "leaf",         "shell",
     "scorpion",   "crab",          "starfish",    "pinecone",     "acorn",        "sailboat",
     "shield",     "helmet",        "oil_lamp",    "slipper",      "bottle",       "brush",
     "spoon",      "kettle",        "jar",         "jug",          "suitcase",     "pear",
     "grapes",     "whistle",       "hand_mirror", "bowl",         "horseshoe"},
    // harbour
    {"rope_coil",  "buoy",        "anchor",       "lifebuoy",   "fish",     "crab",
     "oars",       "net_float",   "starfish",     "ship_wheel", "spyglass", "sailboat",
     "lantern",    "bucket",      "bottle",       "shell",      "bird",     "bell",
     "compass",    "map",         "hat",          "boot",       "coin",     "key",
     "hammer",     "nails",       "paint_can",    "brush",      "oil_can",  "wrench",
     "kettle",     "mug",         "cup",          "whistle",    "glove",    "basket",
     "binoculars", "ticket",      "newspaper",    "lemon",      "pliers",   "umbrella",
     "candle",     "clock",       "pocket_watch", "teapot",     "spoon",    "saw",
     "axe",        "screwdriver", "tape_measure", "apple",      "banana",   "bread",
     "cheese",     "suitcase",    "letter",       "camera",     "ball"},
    // forest
    {"pinecone",   "acorn",    "mushroom",     "leaf",     "owl",     "axe",       "log",
     "snail",      "bird",     "butterfly",    "feather",  "frog",    "ladybug",   "bee",
     "spider",     "mouse",    "strawberry",   "cherries", "apple",   "pear",      "lantern",
     "canteen",    "boot",     "hat",          "glove",    "basket",  "compass",   "map",
     "binoculars", "spyglass", "saw",          "kettle",   "mug",     "cup",       "bucket",
     "rope_coil",  "candle",   "key",          "book",     "glasses", "whistle",   "beanie",
     "bread",      "cheese",   "teapot",       "jug",      "spoon",   "jar",       "egg",
     "fish",       "carrot",   "grapes",       "spade",    "rake",    "birdhouse", "sled",
     "mitten",     "camera",   "pocket_watch", "umbrella", "bottle",  "hammer",    "coin",
     "tulip"},
    // market
    {"basket",     "apple",       "pear",        "banana", "grapes",      "pumpkin", "cherries",
     "strawberry", "watermelon",  "lemon",       "tomato", "onion",       "carrot",  "mushroom",
     "egg",        "cheese",      "bread",       "fish",   "jar",         "jug",     "bowl",
     "bottle",     "cup",         "mug",         "teapot", "kettle",      "coin",    "hat",
     "umbrella",   "bell",        "ladle",       "whisk",  "frying_pan",  "candle",  "lantern",
     "flower_pot", "tulip",       "seed_packet", "ticket", "newspaper",   "ball",    "rubber_duck",
     "teddy_bear", "scissors",    "rolling_pin", "grater", "pepper_mill", "fork",    "spoon",
     "crab",       "gingerbread", "glove",       "mitten", "sock",        "slipper", "sandals",
     "comb",       "perfume",     "hand_mirror", "cactus", "trowel",      "clock",   "pocket_watch",
     "violin"},
    // winter_village
    {"mitten", "sled",      "ice_skate",     "gingerbread", "candy_cane",   "bauble",
     "beanie", "lantern",   "candle",        "bell",        "boot",         "hat",
     "sock",   "glove",     "pinecone",      "acorn",       "star",         "kettle",
     "teapot", "mug",       "cup",           "log",         "axe",          "bird",
     "owl",    "key",       "book",          "letter",      "apple",        "bread",
     "cheese", "jar",       "bucket",        "horseshoe",   "spade",        "teddy_bear",
     "ball",   "toy_train", "rocking_horse", "clock",       "pocket_watch", "umbrella",
     "basket", "fish",      "jug",           "bowl",        "egg",          "saw",
     "hammer", "nails",     "newspaper",     "camera",      "slipper",      "suitcase",
     "onion",  "brush",     "glasses",       "coin"},
    // desert_camp
    {"cactus",  "canteen",      "scorpion",  "sandals", "oil_lamp",   "map",    "binoculars",
     "compass", "spyglass",     "teapot",    "kettle",  "cup",        "mug",    "lantern",
     "hat",     "boot",         "bottle",    "jar",     "jug",        "bowl",   "coin",
     "key",     "ring",         "hourglass", "star",    "bread",      "grapes", "rope_coil",
     "bucket",  "spade",        "log",       "candle",  "book",       "letter", "scroll",
     "camera",  "pocket_watch", "glasses",   "whistle", "frying_pan", "shell",  "feather",
     "basket",  "ladle",        "spoon",     "fork",    "egg",        "axe",    "hammer",
     "lemon",   "bird",         "owl",       "mouse",   "suitcase",   "brush",  "magnifier",
     "pencil",  "newspaper"},
    // workshop
    {"saw",           "wrench",       "pliers",        "screwdriver",  "nails",     "spirit_level",
     "clamp",         "tape_measure", "paint_can",     "oil_can",      "hammer",    "brush",
     "pencil",        "scissors",     "axe",           "bucket",       "lantern",   "lamp",
     "glasses",       "glove",        "rope_coil",     "key",          "magnifier", "clock",
     "pocket_watch",  "mug",          "cup",           "kettle",       "bottle",    "jar",
     "horseshoe",     "log",          "spade",         "trowel",       "rake",      "watering_can",
     "compass",       "toy_train",    "rocking_horse", "sled",         "boot",      "hat",
     "book",          "violin",       "birdhouse",     "chess_knight", "shield",    "helmet",
     "picture_frame", "sailboat",     "ship_wheel",    "oars",         "ice_skate", "candle",
     "teapot",        "spoon",        "coin",          "bell",         "hourglass", "trumpet",
     "jug",           "camera",       "binoculars",    "canteen",      "whistle",   "newspaper",
     "oil_lamp",      "spider",       "mouse",         "flower_pot"},
    // greenhouse
    {"flower_pot", "seed_packet", "watering_can", "trowel",   "glove",     "spray_bottle",
     "tulip",      "cactus",      "snail",        "ladybug",  "bee",       "butterfly",
     "frog",       "leaf",        "mushroom",     "tomato",   "lemon",     "strawberry",
     "carrot",     "onion",       "pumpkin",      "pear",     "apple",     "grapes",
     "cherries",   "bucket",      "rake",         "scissors", "basket",    "jar",
     "bird",       "hat",         "boot",         "cup",      "mug",       "book",
     "pencil",     "magnifier",   "spider",       "mouse",    "lantern",   "teapot",
     "kettle",     "glasses",     "bottle",       "brush",    "hammer",    "nails",
     "spade",      "acorn",       "pinecone",     "feather",  "birdhouse", "egg",
     "lamp",       "key"},
    // station
    {"ticket",    "suitcase",   "pocket_watch", "whistle",     "newspaper", "camera",
     "toy_train", "clock",      "lantern",      "bell",        "umbrella",  "hat",
     "glasses",   "coin",       "key",          "letter",      "map",       "book",
     "cup",       "mug",        "teapot",       "bottle",      "apple",     "bread",
     "glove",     "boot",       "spyglass",     "binoculars",  "compass",   "pencil",
     "ring",      "teddy_bear", "ball",         "rubber_duck", "bird",      "feather",
     "oil_can",   "wrench",     "hammer",       "basket",      "banana",    "cheese",
     "kettle",    "spoon",      "jug",          "lamp",        "magnifier", "violin",
     "canteen",   "comb",       "hand_mirror",  "perfume",     "tulip",     "flower_pot",
     "lemon",     "grapes",     "screwdriver",  "pliers",      "scissors",  "candle"},
    // castle_hall
    {"crown",     "shield",   "goblet",     "helmet",   "horseshoe",     "candle",
     "key",       "bell",     "ring",       "coin",     "scroll",        "quill",
     "inkpot",    "book",     "hourglass",  "lantern",  "chess_knight",  "dice",
     "trumpet",   "violin",   "star",       "letter",   "map",           "globe",
     "compass",   "teapot",   "jug",        "bowl",     "bread",         "cheese",
     "apple",     "pear",     "grapes",     "fish",     "feather",       "bird",
     "owl",       "spider",   "mouse",      "hat",      "boot",          "picture_frame",
     "mug",       "cup",      "clock",      "bottle",   "spoon",         "kettle",
     "magnifier", "log",      "jar",        "egg",      "fork",          "onion",
     "pumpkin",   "cherries", "strawberry", "basket",   "lemon",         "rope_coil",
     "bucket",    "axe",      "oil_lamp",   "spyglass", "rocking_horse", "hand_mirror",
     "perfume",   "comb",     "brush",      "scissors", "hammer",        "glove",
     "mitten"},
    // bedroom
    {"teddy_bear",  "slipper",     "comb",          "perfume",       "rubber_duck", "ball",
     "sock",        "hand_mirror", "rocking_horse", "picture_frame", "clock",       "lamp",
     "candle",      "book",        "glasses",       "cup",           "mug",         "teapot",
     "ring",        "hat",         "boot",          "umbrella",      "letter",      "pocket_watch",
     "key",         "dice",        "toy_train",     "star",          "feather",     "butterfly",
     "crown",       "violin",      "trumpet",       "ice_skate",     "mitten",      "beanie",
     "apple",       "camera",      "hourglass",     "brush",         "bell",        "scissors",
     "bottle",      "compass",     "spoon",         "lantern",       "magnifier",   "pencil",
     "coin",        "shell",       "jar",           "jug",           "bowl",        "glove",
     "gingerbread", "candy_cane",  "bauble",        "suitcase",      "ticket",      "newspaper",
     "globe",       "map",         "chess_knight",  "quill",         "inkpot",      "whistle",
     "sailboat",    "flower_pot",  "tulip",         "cactus"},
};

// Turns a pool name into its index in the catalogue array, the number by which the pools refer to
// a kind. The scan is linear and repeated for each name in the table, which is acceptable because
// pools() keeps the results and does not look names up again.
int kindNamed(const char* name) {
    // The table is fetched once per lookup, and the index returned below is a position in it.
    // Inserting or reordering catalogue entries therefore changes the numbers but needs no edit to
    // the pools, which are written in names.
    const ItemKind* kinds = itemKinds();
    for (int kind = 0; kind < itemKindCount(); ++kind) {
        // Compares the characters, since equal names in the two tables need not share an address.
        // The match is exact, including case and underscores: "oil_lamp" and "lamp" are different
        // kinds. If two catalogue entries had the same name, the first would be taken.
        if (std::strcmp(kinds[kind].name, name) == 0) {
            return kind;
        }
    }
    // Reached when the scan found no match, so a misspelt name stops a build with asserts the
    // first time the pools are needed, whichever location was asked for.
    assert(false && "a pool names a kind the catalogue lacks: add it or fix the name");
    // Where asserts are compiled out, an unknown name resolves to kind 0 and the pool keeps its
    // length.
    return 0;
}

// Gives the name table in resolved form, with one vector of kind indices per location. The first
// call does the work for all locations together; later calls return the same object. Callers get a
// const reference because the table is shared.
const std::array<std::vector<int>, kLocationCount>& pools() {
    // A function-local static is built on first use, so the catalogue is not consulted while this
    // file's own globals are being set up. The language also makes the initialisation run once
    // when several threads arrive together; the others wait until it is complete.
    static const std::array<std::vector<int>, kLocationCount> resolved = [] {
        std::array<std::vector<int>, kLocationCount> out;
        // The location number is the row number in kPoolNames, so rows must keep the order of the
        // location indices: row 0 is the garden, row 1 the beach and row 2 the kitchen. A new
        // location needs its row at the matching position. If kLocationCount grew without one, the
        // last row would be an empty list and its pool an empty vector, without a compile error.
        for (int location = 0; location < kLocationCount; ++location) {
            // Names are visited as written, so position in the row is the ranking. For the
            // kitchen, "whisk" comes out first and "ladle" second, whatever their places in the
            // catalogue. Sorting the result by index would lose the best-fitting-first order.
            for (const char* name : kPoolNames[location]) {
                // Nothing here removes duplicates: a name written twice in a row would give its
                // kind two entries in that pool. The same kind in several rows is normal;
                // "lantern", for instance, is looked up afresh for each location that lists it.
                out[location].push_back(kindNamed(name));
            }
        }
        return out;
    }();
    // The reference stays valid for the rest of the run, and the vectors behind it do not change
    // once built.
    return resolved;
}

} // namespace

// Returns a copy of the location's kinds, best fitting first, so the caller may shuffle, trim or
// extend it without disturbing the shared table. For location 1 the list begins with the indices
// of "shell" and "starfish". The copy is made on each call, so keep the result rather than calling
// again inside a loop.
std::vector<int> locationPool(int location) {
    // The array access below does no range check, so this assert states the caller's duty: a valid
    // location is at least 0 and below kLocationCount. It runs before pools(), so a wrong number
    // is reported before the names are resolved.
    assert(location >= 0 && location < kLocationCount &&
           "location out of range: use 0 to kLocationCount - 1");
    // The first call from anywhere pays for resolving every row; after that this is an array
    // access and a vector copy.
    return pools()[location];
}

} // namespace art
