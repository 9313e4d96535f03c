#pragma once

#include "engine/base/Geometry.hpp"

namespace eng {
class Dictionary;
}
class ResourceItem;

/// The registry of interface images that several screens share, by numeric id.
///
/// | Id | Name                       | Design size |
/// |----|----------------------------|-------------|
/// | 0  | "main_menu_buttons.plist"  | 149 × 50    |
/// | 1  | "main_menu_background.png" | (0, 0)      |
/// | 2  | "point.plist"              | (0, 0)      |
/// | 3  | "sound.png"                | 50 × 50     |
/// | 5  | "buttons.plist"            | 75 × 30     |
/// | 6  | "menu_background.plist"    | (0, 0)      |
/// | 7  | "cancel.png"               | 22 × 22     |
/// | 8  | "loading.png"              | 150 × 60    |
///
/// Sizes are design sizes; size sprites with `SpriteUtility::sizeSpriteProp`. Names are
/// literals, so an entry's name is the same pointer on every call (the sheet operations
/// compare sheet names by pointer). Filled once at start-up and never changed; the entries
/// live until the game context is torn down. Every operation but `initialize` and `init` needs
/// the registry: a broken precondition stops a debug build, and a release build refuses
/// (`ENG_PRECONDITION`): nothing is stored, and the lookup gives null. Main thread only.
class ResourceContainer {
  public:
    /// The table of entries by id; created and retained by `init`, null before.
    static eng::Dictionary* mResources;

    /// Runs `init` when the registry does not exist yet; later calls do nothing.
    static void initialize();
    /// Creates and retains the table and registers the entries in ascending id order.
    static void init();
    /// Lets go of the table; the game context does it when it is torn down.
    static void shutdown();
    /// Stores a new entry (name, size) under `id`; `name` must outlive the registry.
    static void addItem(int id, const char* name, const eng::Size& size);
    /// The same with size (0, 0).
    static void addItem(int id, const char* name);
    /// The entry under `id` (kept by the registry, not retained for the caller), or null.
    static ResourceItem* resourceById(int id);
};
