#pragma once

#include "Classes/menu/MenuScene.hpp"

namespace eng {
class Ref;
}

/// The level-complete overlay (id 0): back to the level menu, or on to the next level.
class CompleteMenu : public MenuScene {
  public:
    /// The overlay with its two buttons and caption; autoreleased, or null.
    static CompleteMenu* create();
    bool init();

    const char* getClassName() const override { return "CompleteMenu"; }

    void menu(eng::Ref* sender);
    void nextLevel(eng::Ref* sender);
};
