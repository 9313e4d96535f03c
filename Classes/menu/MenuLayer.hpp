#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/scene/Layer.hpp"

namespace eng {
class Array;
class Menu;
} // namespace eng

/// A layer that builds a row of engine menu items from button descriptors; the base of the
/// overlay menus and the main menu. Every item calls its descriptor's selector on this layer,
/// so the selectors must be members of the concrete layer.
class MenuLayer : public eng::Layer {
  public:
    const char* getClassName() const override { return "MenuLayer"; }

    /// One item per `SceneItem` of `items`, in order: the sheet's frame `buttonName` cut into
    /// `columns` × `rows` tiles (normal, selected, disabled), each sized proportionally to
    /// `size`; the item's tag is the descriptor's id. Null for a null or empty array (engine
    /// arrays hold no null entries). The menu (autoreleased) is unpositioned and added
    /// nowhere.
    eng::Menu* initMenu(const char* plist, eng::Array* items, int columns, int rows,
                        const eng::Size& size);
    /// The same for `MenuItem` descriptors whose looks are separate frames: the normal image
    /// is the frame `buttonName`, the selected one `buttonSelectedName`; no disabled image.
    eng::Menu* initMenu(const char* plist, eng::Array* items, const eng::Size& size);
};
