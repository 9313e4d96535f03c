#pragma once

#include "engine/scene/Layer.hpp"

class LevelActions;

/// A screen that can be switched off while an overlay menu covers it and on again when the
/// last overlay closes. The overlay-menu manager calls `deactivateDelegates` on the screen
/// below when it shows a menu and `activateDelegates` when it hides the last one.
class SceneDelegate : public eng::Layer {
  public:
    /// Tag and z-order of the empty child in which a screen that can show overlays receives
    /// them from the menu manager, above everything else it shows.
    static constexpr int kOverlayContainer = 5;

    const char* getClassName() const override { return "SceneDelegate"; }

    /// The screen takes input and runs again; nothing here.
    virtual void activateDelegates();
    /// The screen stops taking input and freezes; nothing here.
    virtual void deactivateDelegates();
    /// What the overlays may ask of a level on this screen; null here (no level).
    virtual LevelActions* levelActions();
};
