#pragma once

#include "Classes/menu/MenuScene.hpp"

namespace eng {
class Ref;
}
class BottomSceneMenu;

/// The level-complete overlay (id 0), captioned "menu.complete": "btn_menu.png" (id 0) back
/// to the level menu, "btn_next.png" (id 1) on to the next level.
class CompleteMenu : public MenuScene {
  public:
    /// The overlay id the menu manager keeps it under.
    static constexpr std::uint32_t kId = 0;

    /// The overlay with its two buttons and caption, laid out above `bar` (the overlays'
    /// shared bottom bar, which must outlive it); autoreleased, or null.
    static CompleteMenu* create(BottomSceneMenu* bar);
    /// Makes the descriptors once, lays out the overlay and adds the caption.
    virtual bool init(BottomSceneMenu* bar);

    const char* getClassName() const override { return "CompleteMenu"; }
    /// Writes the overlay's id.
    void describe(eng::PropertyWriter& writer) const override;

    /// Closes the overlay, then replaces the running scene with the level menu.
    void menu(eng::Ref* sender);
    /// Over a level: its next level, then the overlay closes; elsewhere nothing.
    void nextLevel(eng::Ref* sender);
};
