#pragma once

#include "Classes/menu/MenuLayer.hpp"

namespace eng {
class Ref;
class Scene;
} // namespace eng

/// The game's first screen: a picture, a column of play, rate and more games, and the bottom
/// bar with the sound toggle and the leaderboard.
class GameMenu : public MenuLayer {
  public:
    /// A new engine scene holding a new main menu.
    static eng::Scene* scene();

    const char* getClassName() const override { return "GameMenu"; }

    /// Play: the first level on the very first play, the level menu afterwards.
    void startGame(eng::Ref* sender);
    /// Opens the current level through the level menu.
    void goGame();
    void rate(eng::Ref* sender);
    void moreGames(eng::Ref* sender);
};
