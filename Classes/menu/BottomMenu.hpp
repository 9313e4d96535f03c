#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/scene/Menu.hpp"

namespace eng {
class Node;
}
class MenuItemToggle;

/// The strip of small buttons just above the banner: the sound toggle in the bottom-right
/// corner (sub-item 0 sound on, sub-item 1 sound off, from the 2 × 1 strip "sound.png",
/// resource id 3, design size 50 × 50).
///
/// A bar is not a node: it builds an engine menu at (0, 0) and adds it to the node given at
/// creation, which must sit at the screen's origin (positions are screen positions). The
/// toggle's right edge is `border` (half its width) from the screen's right edge and its
/// bottom edge `border` above the banner. The toggle always shows the stored sound
/// preference (`SettingsManager` id 0), and music follows it (`SoundManager`).
///
/// A package without the strip gives a bar without the toggle: a blank button would say
/// nothing to the player. Its place is kept (`getSoundFrame`, from the design size), so the
/// leaderboard button and the overlays lay out as they would with it, and music still
/// follows the stored preference.
///
/// Ownership: the bar keeps a reference to its menu; the parent node holds the menu on
/// screen. The buttons call back into the bar without retaining it: whoever creates a bar
/// retains it for as long as its menu is on screen. Main thread only; the screen metrics,
/// preferences and sound must exist.
class BottomMenu : public eng::Ref {
  public:
    /// A bar on `parent`; autoreleased.
    static BottomMenu* create(eng::Node* parent);
    /// Builds the toggle (when the sound strip can be read) and the menu, adds the menu to
    /// `parent`, brings music and toggle in line with the preference.
    bool init(eng::Node* parent);

    /// Half the toggle's width: the buttons' distance from the screen edges and the banner.
    virtual float getBorder() const;
    virtual void setBorder(float border);
    /// The sound toggle, held by the bar's menu; null without the sound strip.
    virtual MenuItemToggle* getSoundMenuItem() const;
    virtual void setSoundMenuItem(MenuItemToggle* soundMenuItem);

    /// The toggle's callback: flips the stored preference, then music and look follow it.
    void sound(eng::Ref* sender);
    /// Music and toggle in line with the stored preference.
    void update();

    /// The bar's menu (its buttons); held by the parent node.
    eng::Menu* getMenu() const;
    /// Where the toggle lies in screen points (anchor (0, 0)), also when it is missing.
    eng::Rect getSoundFrame() const;

  private:
    void showPreference();

    eng::RefPtr<eng::Menu> mMenu;
    eng::Rect mSoundFrame;
    float mBorder = 0.0f;
    MenuItemToggle* mSoundMenuItem = nullptr;
};
