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
     "pumpkin",      "book",       "glasses",  "bell",    "mug"},
    // beach
    {"shell",   "starfish",    "crab",     "bucket",  "spade",      "sailboat",  "lifebuoy",
     "sandals", "ball",        "fish",     "bottle",  "rope_coil",  "net_float", "buoy",
     "feather", "bird",        "hat",      "glasses", "umbrella",   "camera",    "book",
     "cup",     "mug",         "spyglass", "anchor",  "oars",       "coin",      "key",
     "ring",    "star",        "lemon",    "banana",  "watermelon", "canteen",   "compass",
     "map",     "rubber_duck", "apple",    "sock",    "whistle",    "jar"},
    // kitchen
    {"whisk",    "ladle",  "jar",     "teapot",     "rolling_pin", "grater", "pepper_mill",
     "egg",      "cheese", "bread",   "frying_pan", "jug",         "bowl",   "fork",
     "mug",      "spoon",  "kettle",  "cup",        "bottle",      "onion",  "tomato",
     "lemon",    "apple",  "pear",    "carrot",     "banana",      "grapes", "strawberry",
     "cherries", "basket", "pumpkin", "mushroom",   "fish",        "candle", "scissors",
     "clock",    "bell",   "book",    "glasses",    "key",         "mouse",  "coin"},
    // attic
    {"rocking_horse", "picture_frame", "spider",    "mouse",        "teddy_bear", "suitcase",
     "violin",        "trumpet",       "candle",    "lantern",      "clock",      "hourglass",
     "globe",         "book",          "letter",    "map",          "camera",     "hat",
     "boot",          "umbrella",      "glasses",   "key",          "compass",    "magnifier",
     "lamp",          "bottle",        "jar",       "dice",         "ball",       "sock",
     "slipper",       "hand_mirror",   "scroll",    "pocket_watch", "feather",    "crown",
     "toy_train",     "sled",          "ice_skate", "bauble",       "paint_can",  "bell",
     "basket",        "helmet"},
    // library
    {"book",       "quill",         "inkpot",    "scroll",       "candle",       "glasses",
     "globe",      "magnifier",     "hourglass", "letter",       "map",          "compass",
     "pencil",     "lamp",          "clock",     "pocket_watch", "chess_knight", "key",
     "coin",       "feather",       "newspaper", "spyglass",     "cup",          "teapot",
     "mug",        "hat",           "umbrella",  "bell",         "violin",       "trumpet",
     "crown",      "goblet",        "dice",      "scissors",     "camera",       "ticket",
     "binoculars", "picture_frame", "lantern",   "star",         "ring",         "apple",
     "mouse",      "spider",        "owl"},
    // harbour
    {"rope_coil", "buoy",       "anchor",     "lifebuoy",  "fish",     "crab",      "oars",
     "net_float", "starfish",   "ship_wheel", "spyglass",  "sailboat", "lantern",   "bucket",
     "bottle",    "shell",      "bird",       "bell",      "compass",  "map",       "hat",
     "boot",      "coin",       "key",        "hammer",    "nails",    "paint_can", "brush",
     "oil_can",   "wrench",     "kettle",     "mug",       "cup",      "whistle",   "glove",
     "basket",    "binoculars", "ticket",     "newspaper", "lemon",    "pliers"},
    // forest
    {"pinecone",   "acorn",    "mushroom",   "leaf",     "owl",     "axe",     "log",
     "snail",      "bird",     "butterfly",  "feather",  "frog",    "ladybug", "bee",
     "spider",     "mouse",    "strawberry", "cherries", "apple",   "pear",    "lantern",
     "canteen",    "boot",     "hat",        "glove",    "basket",  "compass", "map",
     "binoculars", "spyglass", "saw",        "kettle",   "mug",     "cup",     "bucket",
     "rope_coil",  "candle",   "key",        "book",     "glasses", "whistle", "beanie",
     "bread",      "cheese"},
    // market
    {"basket",     "apple",      "pear",        "banana", "grapes",     "pumpkin", "cherries",
     "strawberry", "watermelon", "lemon",       "tomato", "onion",      "carrot",  "mushroom",
     "egg",        "cheese",     "bread",       "fish",   "jar",        "jug",     "bowl",
     "bottle",     "cup",        "mug",         "teapot", "kettle",     "coin",    "hat",
     "umbrella",   "bell",       "ladle",       "whisk",  "frying_pan", "candle",  "lantern",
     "flower_pot", "tulip",      "seed_packet", "ticket", "newspaper",  "ball",    "rubber_duck",
     "teddy_bear", "scissors"},
    // winter_village
    {"mitten",     "sled",   "ice_skate", "gingerbread",   "candy_cane", "bauble",       "beanie",
     "lantern",    "candle", "bell",      "boot",          "hat",        "sock",         "glove",
     "pinecone",   "acorn",  "star",      "kettle",        "teapot",     "mug",          "cup",
     "log",        "axe",    "bird",      "owl",           "key",        "book",         "letter",
     "apple",      "bread",  "cheese",    "jar",           "bucket",     "horseshoe",    "spade",
     "teddy_bear", "ball",   "toy_train", "rocking_horse", "clock",      "pocket_watch", "umbrella",
     "basket"},
    // desert_camp
    {"cactus",  "canteen",      "scorpion",  "sandals", "oil_lamp",   "map",    "binoculars",
     "compass", "spyglass",     "teapot",    "kettle",  "cup",        "mug",    "lantern",
     "hat",     "boot",         "bottle",    "jar",     "jug",        "bowl",   "coin",
     "key",     "ring",         "hourglass", "star",    "bread",      "grapes", "rope_coil",
     "bucket",  "spade",        "log",       "candle",  "book",       "letter", "scroll",
     "camera",  "pocket_watch", "glasses",   "whistle", "frying_pan", "shell",  "feather",
     "basket"},
    // workshop
    {"saw",          "wrench",       "pliers",        "screwdriver", "nails",     "spirit_level",
     "clamp",        "tape_measure", "paint_can",     "oil_can",     "hammer",    "brush",
     "pencil",       "scissors",     "axe",           "bucket",      "lantern",   "lamp",
     "glasses",      "glove",        "rope_coil",     "key",         "magnifier", "clock",
     "pocket_watch", "mug",          "cup",           "kettle",      "bottle",    "jar",
     "horseshoe",    "log",          "spade",         "trowel",      "rake",      "watering_can",
     "compass",      "toy_train",    "rocking_horse", "sled",        "boot",      "hat",
     "book"},
    // greenhouse
    {"flower_pot", "seed_packet", "watering_can", "trowel",   "glove",  "spray_bottle",
     "tulip",      "cactus",      "snail",        "ladybug",  "bee",    "butterfly",
     "frog",       "leaf",        "mushroom",     "tomato",   "lemon",  "strawberry",
     "carrot",     "onion",       "pumpkin",      "pear",     "apple",  "grapes",
     "cherries",   "bucket",      "rake",         "scissors", "basket", "jar",
     "bird",       "hat",         "boot",         "cup",      "mug",    "book",
     "pencil",     "magnifier",   "spider",       "mouse"},
    // station
    {"ticket",  "suitcase", "pocket_watch", "whistle",    "newspaper", "camera",      "toy_train",
     "clock",   "lantern",  "bell",         "umbrella",   "hat",       "glasses",     "coin",
     "key",     "letter",   "map",          "book",       "cup",       "mug",         "teapot",
     "bottle",  "apple",    "bread",        "glove",      "boot",      "spyglass",    "binoculars",
     "compass", "pencil",   "ring",         "teddy_bear", "ball",      "rubber_duck", "bird",
     "feather", "oil_can",  "wrench",       "hammer",     "basket",    "banana",      "cheese"},
    // castle_hall
    {"crown",     "shield",  "goblet",       "helmet",  "horseshoe", "candle", "key",
     "bell",      "ring",    "coin",         "scroll",  "quill",     "inkpot", "book",
     "hourglass", "lantern", "chess_knight", "dice",    "trumpet",   "violin", "star",
     "letter",    "map",     "globe",        "compass", "teapot",    "jug",    "bowl",
     "bread",     "cheese",  "apple",        "pear",    "grapes",    "fish",   "feather",
     "bird",      "owl",     "spider",       "mouse",   "hat",       "boot",   "picture_frame"},
    // bedroom
    {"teddy_bear", "slipper",     "comb",          "perfume",       "rubber_duck", "ball",
     "sock",       "hand_mirror", "rocking_horse", "picture_frame", "clock",       "lamp",
     "candle",     "book",        "glasses",       "cup",           "mug",         "teapot",
     "ring",       "hat",         "boot",          "umbrella",      "letter",      "pocket_watch",
     "key",        "dice",        "toy_train",     "star",          "feather",     "butterfly",
     "crown",      "violin",      "trumpet",       "ice_skate",     "mitten",      "beanie",
     "apple",      "camera",      "hourglass",     "brush"},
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
