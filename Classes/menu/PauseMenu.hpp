#pragma once

#include "Classes/menu/MenuScene.hpp"

namespace eng {
class Ref;
}
class BottomSceneMenu;

/// The pause overlay (id 1), captioned "menu.paused": "btn_menu.png" (id 1) back to the
/// level menu, "btn_continue.png" (id 0) back to the level in play.
class PauseMenu : public MenuScene {
  public:
    /// The overlay id the menu manager keeps it under.
    static constexpr std::uint32_t kId = 1;

    /// The overlay with its two buttons and caption, laid out above `bar` (the overlays'
    /// shared bottom bar, which must outlive it); autoreleased, or null.
    static PauseMenu* create(BottomSceneMenu* bar);
    /// Makes the descriptors once, lays out the overlay and adds the caption.
    virtual bool init(BottomSceneMenu* bar);

    const char* getClassName() const override { return "PauseMenu"; }
    /// Writes the overlay's id.
    void describe(eng::PropertyWriter& writer) const override;

    /// Closes the overlay, then, over a level, goes back to the level menu.
    void menu(eng::Ref* sender);
    /// Closes the overlay.
    void continueGame(eng::Ref* sender);
};
