#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/scene/Layer.hpp"

namespace eng {
class Array;
class Menu;
} // namespace eng

/// A layer that builds a row of engine menu items from button descriptors; the base of the
/// overlay menus and the main menu.
class MenuLayer : public eng::Layer {
  public:
    const char* getClassName() const override { return "MenuLayer"; }

    /// One item per `SceneItem` of `items`, each cut from the sheet's frame into `columns` ×
    /// `rows` tiles and sized to `size`; the item's tag is the descriptor's id. Null for a
    /// null or empty array. The menu is unpositioned and not added anywhere.
    eng::Menu* initMenu(const char* plist, eng::Array* items, int columns, int rows,
                        const eng::Size& size);
    /// The same for `MenuItem` descriptors whose looks are separate frames.
    eng::Menu* initMenu(const char* plist, eng::Array* items, const eng::Size& size);
};
