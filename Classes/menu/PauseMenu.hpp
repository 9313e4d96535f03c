#pragma once

#include "Classes/menu/MenuScene.hpp"

namespace eng {
class Ref;
}

/// The pause overlay (id 1): back to the level menu, or continue.
class PauseMenu : public MenuScene {
  public:
    /// The overlay with its two buttons and caption; autoreleased, or null.
    static PauseMenu* create();
    bool init();

    const char* getClassName() const override { return "PauseMenu"; }

    void menu(eng::Ref* sender);
    void continueGame(eng::Ref* sender);
};
