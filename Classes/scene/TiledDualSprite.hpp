#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/scene/Node.hpp"

namespace eng {
class Sprite;
}

/// A two-state picture without touch handling: tile 0 and tile 1 of a 2 × 1 strip, both
/// children of the node at the same position, each sized exactly to the node's size.
///
/// Until the first `setActive` both show (tile 1 drawn over tile 0); then exactly one does.
/// The sprites are owned by the node as its children.
class TiledDualSprite : public eng::Node {
  public:
    /// The node of `size` showing the strip image file `file` at `position` (node space);
    /// autoreleased.
    static TiledDualSprite* create(const char* file, const eng::Point& position,
                                   const eng::Size& size);
    /// The same on an allocated node; always true.
    bool init(const char* file, const eng::Point& position, const eng::Size& size);

    const char* getClassName() const override { return "TiledDualSprite"; }

    /// Shows tile 0 only when `active`, tile 1 only otherwise.
    void setActive(bool active);

  private:
    eng::Sprite* mActiveSprite = nullptr;
    eng::Sprite* mInactiveSprite = nullptr;
};
