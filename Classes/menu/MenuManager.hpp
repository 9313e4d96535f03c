#pragma once

#include "engine/base/Ref.hpp"

#include <cstdint>

class BottomSceneMenu;
class MenuScene;
class SceneDelegate;

/// Owns the pause and level-complete overlays, shows and hides them inside the current
/// screen's overlay container (its child with tag 5), keeps the stack of open ones, and
/// switches the screen underneath off while any is open.
class MenuManager : public eng::Ref {
  public:
    /// Creates the manager, its dimming layer, the shared bottom bar and both overlays.
    static void initialize();
    /// Empties the stack and binds the overlays to `sceneDelegate` (creates the manager
    /// first when there is none or the delegate is null).
    static void initialize(SceneDelegate* sceneDelegate);
    /// Shows overlay `id` (0 level complete, 1 pause).
    static void showMenu(std::uint32_t id);
    /// Closes the top overlay and shows the one below; nothing when none is open.
    static void hideMenu();
    static MenuScene* menuById(std::uint32_t id);
    static BottomSceneMenu* bottomMenu();
    static void updateBottomMenu();

    /// Binds the overlays to `sceneDelegate` without touching the stack.
    void updateGameScene(SceneDelegate* sceneDelegate);
};
