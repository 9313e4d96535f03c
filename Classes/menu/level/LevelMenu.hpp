#pragma once

#include "Classes/scene/SceneDelegate.hpp"

class LevelMenuItem;

namespace eng {
class Array;
class Ref;
class Scene;
} // namespace eng

/// The level selection screen and the keeper of the player's place: built once at start-up,
/// it shows every level as a tile, opens levels as they are passed, and knows the current
/// and the next level.
class LevelMenu : public SceneDelegate {
  public:
    /// Builds the menu the first time; later calls leave it as it is.
    static void initialize();
    /// The menu, or null before `initialize`.
    static LevelMenu* instance();
    /// Binds the overlay menus to the level menu and returns its scene.
    static eng::Scene* scene();
    /// The level id of every progress row, in the database's order.
    static eng::Array* getLevelIdsFromDb();

    static LevelMenuItem* currentLevelMenuItem();
    static void setCurrentLevelMenuItem(LevelMenuItem* levelMenuItem);
    /// The next tile as last worked out by `updateNextLevelMenuItem`.
    static LevelMenuItem* nextLevelMenuItem();
    /// Works out the tile after the current one (the first after the last) and opens it.
    static void updateNextLevelMenuItem();
    /// Stores the current level as passed (`completed` or skipped), submits the score and
    /// updates the tiles.
    static void updateOpened(bool completed);

    const char* getClassName() const override { return "LevelMenu"; }

    /// Tile callback: makes the tile current and opens its level through the loading overlay.
    void launchLevel(eng::Ref* sender);
    /// Replaces the running scene with the game scene of the current tile.
    void goGame();
    /// Back button: replaces the running scene with the main menu.
    void showGameMenu(eng::Ref* sender);
    /// Tile 0.
    LevelMenuItem* getFirstLevelMenuItem() const;
};
