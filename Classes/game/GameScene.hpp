#pragma once

#include "Classes/game/ZoomLayerDelegate.hpp"
#include "Classes/scene/Scene.hpp"

class GameSceneMenu;
class LevelMenuItem;

namespace eng {
class Layer;
class Scene;
} // namespace eng

/// The screen on which a level is played: the photograph in the pan-zoom layer framed by
/// crops of one background, the find list at the left, the button column at the right.
class GameScene : public Scene, public ZoomLayerDelegate {
  public:
    /// A new engine scene whose only child is `create(levelMenuItem)`.
    static eng::Scene* scene(LevelMenuItem* levelMenuItem);
    /// The first initialisation, then `startLevel(levelMenuItem)`; autoreleased, or null.
    static GameScene* create(LevelMenuItem* levelMenuItem);

    bool init();
    const char* getClassName() const override { return "GameScene"; }

    /// Opens `levelMenuItem`'s level on this scene.
    void startLevel(LevelMenuItem* levelMenuItem);

    virtual bool getActive() const;
    virtual void setActive(bool active);
    virtual GameSceneMenu* getGameSceneMenu() const;
    /// The frame at the right, where the button column puts its buttons.
    eng::Layer* getRightLayer() const;

    /// Centres the picture on an item still to be found and marks it.
    void hint();
    /// Switches between the whole picture and the largest zoom on its centre.
    void zoom();
    /// Opens the pause menu.
    void pause();
    /// Stores the level as passed and moves on to the next one; always true.
    bool skipLevel();
    /// Moves on to the next level through the loading overlay; always true.
    bool nextLevel();
    /// Replaces the running scene with the level menu.
    void levelMenu();

    void touchesBegan(eng::Set* touches, eng::Event* event) override;
    void touchesMoved(eng::Set* touches, eng::Event* event) override;
    void touchesEnded(eng::Set* touches, eng::Event* event) override;
    void touchesCancelled(eng::Set* touches, eng::Event* event) override;
};
