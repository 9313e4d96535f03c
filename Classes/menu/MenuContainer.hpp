#pragma once

#include <cstdint>
#include <vector>

/// The stack of open overlay menus by id (0 level complete, 1 pause), the most recently
/// shown last. Static members only; main thread only.
class MenuContainer {
  public:
    /// Appends the id.
    static void push(std::uint32_t id);
    /// What `pop` returns when it refuses: no overlay has this id.
    static constexpr std::uint32_t kNoMenu = UINT32_MAX;

    /// Removes and returns the last id. The stack must not be empty: a broken precondition
    /// stops a debug build, and a release build refuses (`ENG_PRECONDITION`) and returns
    /// `kNoMenu`.
    static std::uint32_t pop();
    /// True when no id is stored.
    static bool isEmpty();
    /// Removes every id.
    static void reset();
    /// A copy of the ids, oldest first.
    static std::vector<std::uint32_t> all();

  private:
    static std::vector<std::uint32_t> mMenus;
};
