#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Ref.hpp"

#include <cstdint>

namespace eng {
class Array;
}

class Button;
class GameScene;

/// The column of buttons in the frame at the right of the picture: pause, skip and zoom
/// stacked from the bottom, the hint button at the top, level with the picture's top. The
/// buttons are touch areas of the game scene, registered in that order before any hidden
/// item, and each forwards its press to the game scene.
///
/// | id | strip             | callback    | game scene |
/// |----|-------------------|-------------|------------|
/// | 2  | "btn_pause.png"   | `pause`     | `pause`    |
/// | 0  | "btn_skip.png"    | `skipLevel` | `skipLevel`|
/// | 1  | "btn_zoom.png"    | `zoomGame`  | `zoom`     |
/// | 3  | "hint_button.png" | `hint`      | `hint`     |
///
/// The first three are 2 × 1 strips (normal, pressed) of the sheet of interface image 5; the
/// hint button recharges for 30 s, and starts each level recharging.
///
/// Ownership: the game scene retains the column and calls `cleanup` from its own clean-up;
/// the column does not retain the game scene. The buttons belong to the game scene's right
/// layer and its touch registry; the descriptors only point at them.
class GameSceneMenu : public eng::Ref {
  public:
    /// The column for `gameScene`, `size` being (column width, picture height); autoreleased.
    static GameSceneMenu* create(GameScene* gameScene, const eng::Size& size);
    ~GameSceneMenu() override;
    /// Builds the column into the game scene's right layer and registers its buttons; true.
    bool init(GameScene* gameScene, const eng::Size& size);

    /// The game scene's `pause`.
    void pause(eng::Ref* sender);
    /// The game scene's `skipLevel`.
    void skipLevel(eng::Ref* sender);
    /// The game scene's `zoom`.
    void zoomGame(eng::Ref* sender);
    /// The game scene's `hint`.
    void hint(eng::Ref* sender);

    /// The button of the first descriptor with `id`, or null.
    Button* buttonById(std::uint32_t id) const;
    /// The content size of the first button built; zero before.
    const eng::Size& getButtonSize() const { return mButtonSize; }
    /// Lets go of the descriptors; the game scene calls it from its own clean-up.
    void cleanup();

  private:
    eng::Array* mSceneItems = nullptr;
    GameScene* mGameScene = nullptr;
    eng::Size mButtonSize;
};
