#pragma once

#include "Classes/menu/MenuLayer.hpp"

class SceneDelegate;

/// An overlay menu: a panel with a caption and a row of buttons over the screen underneath,
/// which it switches off while it is shown.
class MenuScene : public MenuLayer {
  public:
    const char* getClassName() const override { return "MenuScene"; }

    /// Lays out the panel and, when `items` is given, the button row.
    bool init(eng::Array* items);
    /// The screen underneath; not retained.
    void updateScene(SceneDelegate* sceneDelegate);
    /// Switches the screen underneath off.
    virtual void show();
    /// Switches the screen underneath on.
    virtual void hide();
};
