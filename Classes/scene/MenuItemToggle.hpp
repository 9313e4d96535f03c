#pragma once

#include "engine/scene/MenuItemToggle.hpp"

/// The engine's toggle built from exactly two sub-items, starting on the first.
///
/// A menu's activation moves to the other sub-item, then calls the callback with the toggle
/// as sender; `setSelectedIndex` changes the look without calling back (engine behaviour).
/// The toggle retains both sub-items.
class MenuItemToggle : public eng::MenuItemToggle {
  public:
    /// A toggle over `first` and `second` showing `first`; autoreleased.
    static MenuItemToggle* createWithTarget(eng::Ref* target, eng::ObjectHandler selector,
                                            eng::MenuItem* first, eng::MenuItem* second);
    using eng::MenuItemToggle::initWithTarget;
    /// The same on an allocated toggle; always true.
    bool initWithTarget(eng::Ref* target, eng::ObjectHandler selector, eng::MenuItem* first,
                        eng::MenuItem* second);
};
