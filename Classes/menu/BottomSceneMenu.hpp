#pragma once

#include "Classes/menu/BottomMenu.hpp"
#include "engine/base/Geometry.hpp"

/// The bottom bar shown over the game whenever an overlay menu is open: the sound toggle,
/// and the height of the band at the top of the screen that overlays keep free (the design
/// size 100 × 40 scaled by the screen). Made once by the menu manager with the dimming
/// layer as parent and kept for the process.
class BottomSceneMenu : public BottomMenu {
  public:
    /// A bar on `parent`; autoreleased, or null when it cannot be built.
    static BottomSceneMenu* create(eng::Node* parent);
    /// The bar, then the top reserve.
    bool init(eng::Node* parent);

    /// The band overlays keep free at the top of the screen; a copy.
    virtual eng::Size getTopButtonSize() const;

  private:
    eng::Size mTopButtonSize;
};
