#pragma once

#include "Classes/menu/MenuLayer.hpp"

class BottomGameMenu;

namespace eng {
class Array;
class Ref;
class Scene;
} // namespace eng

/// The game's first screen: a picture, a centred column of play, rate and more games above
/// the banner, and the bottom bar with the sound toggle and the leaderboard.
///
/// Play opens the level menu; the very first play of an installation (preference
/// "first.play") goes through the loading overlay straight into the first level instead.
/// The back key ends the director, which ends the application. When the stage list gave
/// no level, play shows the level menu's assertion box again and does nothing else.
///
/// A new main menu is made each time it is shown. The three button descriptors (`mButtons`)
/// are made by the first one, retained and shared by every later one for the process. The
/// menu retains its bottom bar and releases it in its clean-up. Main thread only.
class GameMenu : public MenuLayer {
  public:
    /// The descriptors of play, rate and more games; null until the first menu is built.
    static eng::Array* mButtons;

    /// A new engine scene holding a new main menu; empty when the menu cannot be built.
    static eng::Scene* scene();

    /// Builds the screen; false only when the engine layer cannot be initialised.
    bool init();

    const char* getClassName() const override { return "GameMenu"; }
    /// Scene dumps show whether the next play is the very first one.
    void describe(eng::PropertyWriter& writer) const override;

    /// Play: the first level on the very first play, the level menu afterwards.
    void startGame(eng::Ref* sender);
    /// Opens the current level through the level menu, from an action on this layer.
    void goGame();
    /// Opens the store page through the host.
    void rate(eng::Ref* sender);
    /// Opens the maker's catalogue through the host.
    void moreGames(eng::Ref* sender);

    /// Ends the director: the application closes.
    void backKeyClicked() override;
    /// Releases the bottom bar, then cleans up as any node.
    void cleanup() override;

    /// The bar with the sound toggle and the leaderboard; owned by the menu.
    BottomGameMenu* getBottomMenu() const { return mBottomMenu; }

  private:
    BottomGameMenu* mBottomMenu = nullptr;
};
