#pragma once

#include "engine/base/Geometry.hpp"

#include <cstdint>
#include <string>
#include <vector>

class GameScene;

/// What is left to find on a game scene, read from its nodes as a player would see it:
/// the find-list cells (`FindItem`s of the left layer) still in their to-find look, in list
/// order, each with the on-screen centre of the `FindButton` of its id in the items layer.
///
/// List order is the left layer's child order: the game scene adds its cells there at one
/// z-order, in order of creation, so they come from the lowest cell upwards.
///
/// The centre is where a finger would tap: the middle of the button's touch rectangle in
/// world coordinates, converted to window points (origin top-left). It is not checked
/// against the picture area or what covers it: an item panned out of view or under an
/// overlay still reports where it lies.
class ItemsToFind {
  public:
    /// One item still to be found.
    struct Entry {
        std::uint32_t id = 0;
        /// Centre of the item's touch rectangle in window points.
        eng::Point windowCentre;
    };

    /// Reads the items left on `scene` into `entries`, in list order. False with `error` set
    /// when a cell still to be found has no `FindButton` of its id in the items layer.
    static bool read(const GameScene& scene, std::vector<Entry>& entries, std::string& error);
};
