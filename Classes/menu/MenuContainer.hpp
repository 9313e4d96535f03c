#pragma once

#include <cstdint>
#include <vector>

/// The stack of open overlay menus by id, the most recently shown last.
class MenuContainer {
  public:
    static void push(std::uint32_t id);
    /// Removes and returns the last id; the stack must not be empty.
    static std::uint32_t pop();
    static bool isEmpty();
    static void reset();
    /// A copy of the ids, oldest first.
    static std::vector<std::uint32_t> all();
};
