#pragma once

#include "Classes/menu/MenuLayer.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/scene/Menu.hpp"

#include <cstdint>
#include <string>

namespace eng {
class Label;
} // namespace eng
class BottomSceneMenu;
class SceneDelegate;

/// An overlay menu: the panel picture "menu_background.png" with a caption and a row of
/// buttons, shown over the screen underneath, which it switches off while it is shown.
///
/// Layout (from the overlays' shared bottom bar, handed to the initialiser): with the
/// sound toggle's place at (sx, sy), sw wide (kept by the bar also without the toggle), the bar's
/// border d and its top reserve t high, the panel is fitted into a box (sx − margin − (sw +
/// margin)) × (screen height − t − sy − 0.05 d), centred across the screen and in the band above
/// the toggle's y; the buttons (2 × 1 strips of "buttons.plist", resource id 5, design size 75 ×
/// 30) sit in a row with a padding of 5 design units, centred across the screen, their centres at
/// panel y + half a button + 1.5 margins. The margin is 10 design units.
///
/// An overlay is built from what the package can give: without the panel picture the panel
/// is a plain dimmed rectangle filling the box, and without the font there is no caption.
///
/// Ownership: the overlay retains its descriptors; the panel and the menu are its children.
/// The screen underneath is not retained: it binds itself through the menu manager when it
/// is entered, and must stay alive while it is bound.
class MenuScene : public MenuLayer {
  public:
    const char* getClassName() const override { return "MenuScene"; }

    /// The layer, the panel and, when `items` is given, the button row, laid out above `bar`;
    /// false when the layer cannot be made.
    bool init(eng::Array* items, const BottomSceneMenu* bar);
    /// A caption of the key's text at `size` design units in the overlays' brown; returned,
    /// not added.
    eng::Label* initCaption(const std::string& key, float size);
    /// The screen underneath; not retained.
    void updateScene(SceneDelegate* sceneDelegate);

    /// The button row, or null without descriptors.
    virtual eng::Menu* getMenu() const;
    virtual void setMenu(eng::Menu* menu);
    /// Switches the screen underneath off. Both need a bound screen: a broken precondition
    /// stops a debug build, and a release build refuses (`ENG_PRECONDITION`).
    virtual void show();
    /// Switches the screen underneath on.
    virtual void hide();

    /// The panel, a child of the overlay: the picture, or a plain `Rectangle` without it.
    eng::Node* getPanel() const;
    /// The screen the overlay is bound to, or null.
    SceneDelegate* getSceneDelegate() const;

  protected:
    /// The caption of `key` (30 design units) centred across the panel, its bottom half a
    /// font size below the panel's middle, added above the panel; nothing without a font.
    void addCaption(const std::string& key);

    float mMargin = 0.0f;
    eng::Point mPanelPosition;
    eng::Node* mPanel = nullptr;
    SceneDelegate* mSceneDelegate = nullptr;
    eng::RefPtr<eng::Array> mDescriptors;
    eng::Menu* mMenu = nullptr;
};
