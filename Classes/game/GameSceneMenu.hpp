#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Ref.hpp"

#include <cstdint>

class Button;
class GameScene;

/// The column of pause, skip, zoom and hint buttons at the right of the picture; the buttons
/// are touch areas of the game scene and forward their presses to it.
class GameSceneMenu : public eng::Ref {
  public:
    /// The column for `gameScene`, `size` being (column width, picture height); autoreleased.
    static GameSceneMenu* create(GameScene* gameScene, const eng::Size& size);
    bool init(GameScene* gameScene, const eng::Size& size);

    /// The button of the first descriptor with `id`, or null.
    Button* buttonById(std::uint32_t id) const;
    /// Lets go of the descriptors; the game scene calls it from its own clean-up.
    void cleanup();
};
