#pragma once

#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"

#include <cstdint>
#include <map>

class BottomSceneMenu;
class MenuScene;
class Rectangle;
class SceneDelegate;

/// Owns the pause and level-complete overlays, shows and hides them inside the current
/// screen's overlay container (its child with tag 5), keeps the stack of open ones
/// (`MenuContainer`), and switches the screen underneath off while any is open.
///
/// | Id | Overlay        |
/// |----|----------------|
/// | 0  | `CompleteMenu` |
/// | 1  | `PauseMenu`    |
///
/// While the stack is empty the container holds neither; otherwise it holds the dimming
/// layer (a solid black rectangle at alpha 127 over the whole screen, z-order 0, tag 0, with
/// the shared bottom bar's sound toggle on it) and exactly the overlay on top of the stack
/// (z-order 1, tag 1). Each show switches the screen off (`deactivateDelegates`), each hide
/// on (`activateDelegates`); re-showing a lower overlay switches it off again.
///
/// The manager, the dimming layer, the bottom bar and both overlays are made once and kept
/// until the game context is torn down; overlays move between screens and are never rebuilt. A
/// package without the panel picture, the sound strip or the font still gets both overlays,
/// built from what can be read (`MenuScene`, `BottomMenu`); only a set-up that cannot make
/// its nodes at all leaves no manager, and then showing and refreshing do nothing. The bound
/// screen is not retained. Main thread only; the screen metrics,
/// preferences, sound, image registry and strings must exist.
class MenuManager : public eng::Ref {
  public:
    /// The one manager; null until `initialize`.
    static MenuManager* mMenuManager;
    /// The shared bottom bar, its menu inside the dimming layer; retained.
    static BottomSceneMenu* mBottomSceneMenu;
    /// True once a set-up failed: it is not tried again until `shutdown`, and what it made
    /// is let go.
    static bool mSetUpFailed;

    /// Empties the stack; the first call also creates the manager, the dimming layer, the
    /// bottom bar and both overlays (the bar first: the overlays' layout reads it). A set-up
    /// that fails lets go of what it made and is not tried again until `shutdown`.
    static void initialize();
    /// Empties the stack and binds the overlays to `sceneDelegate`; with no manager or a
    /// null delegate, `initialize()`.
    static void initialize(SceneDelegate* sceneDelegate);
    /// Lets go of the manager, the dimming layer, the bar and both overlays and empties the
    /// stack; the game context does it when it is torn down.
    static void shutdown();
    /// Shows overlay `id` (0 or 1) in the bound screen's container and pushes it. The id must
    /// name an overlay and a screen with a container must be bound: a broken precondition
    /// stops a debug build, and a release build refuses (`ENG_PRECONDITION`), nothing shown.
    static void showMenu(std::uint32_t id);
    /// Closes the top overlay and shows the one below, if any; nothing when none is open.
    static void hideMenu();
    /// The overlay with that id (kept by the manager), or null.
    static MenuScene* menuById(std::uint32_t id);
    /// `mBottomSceneMenu`.
    static BottomSceneMenu* bottomMenu();
    /// Brings the shared bar's toggle and the music in line with the preference.
    static void updateBottomMenu();

    /// Binds the manager and every overlay to `sceneDelegate` without touching the stack.
    void updateGameScene(SceneDelegate* sceneDelegate);

    /// The dimming layer, retained by the manager.
    Rectangle* getDimmingLayer() const;
    /// The bound screen, or null.
    SceneDelegate* getSceneDelegate() const;

  private:
    MenuManager() = default;
    bool init();

    SceneDelegate* mSceneDelegate = nullptr;
    eng::RefPtr<Rectangle> mDimmingLayer;
    std::map<std::uint32_t, eng::RefPtr<MenuScene>> mMenus;
};
