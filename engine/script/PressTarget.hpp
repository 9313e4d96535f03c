#pragma once

#include "engine/base/Geometry.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace eng {

class Node;

/// The node a script's `press NAME` or `press NAME N` means, told by what the scene dump
/// writes of it rather than by where it lies, so that a layout change breaks no script.
///
/// A node matches when NAME is its name (`Node::getName`) or its class (`getClassName`) and,
/// when N is given, N is its press id (`Node::getPressId`: the tag, a level tile's level id, a
/// hidden item's id). Only nodes that are drawn count: the node and every ancestor visible,
/// the centre of its world box inside the window.
struct PressTarget {
    std::string name;
    std::optional<int> id;

    /// Reads "NAME" or "NAME N" (N a whole number); false with `error` set otherwise.
    static bool parse(const std::string& text, PressTarget& target, std::string& error);
    /// The one node under `root` that matches, or null with `error` saying that none or how
    /// many do.
    Node* find(Node& root, std::string& error) const;
    /// How many nodes under `root` match.
    std::size_t countMatches(Node& root) const;
    /// Where a press of `node` taps, in window points: the centre of its world box.
    static Point windowPoint(const Node& node);
    /// "NAME" or "NAME N", for messages.
    std::string describe() const;
};

} // namespace eng
