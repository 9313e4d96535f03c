#pragma once

#include "Classes/game/ZoomLayerDelegate.hpp"
#include "Classes/scene/LevelActions.hpp"
#include "Classes/scene/Scene.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Dictionary.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/scene/PropertyWriter.hpp"

namespace eng {
class Action;
}
class FindButton;
class GameSceneMenu;
class LevelMenuItem;
class PanZoomLayer;

namespace eng {
class Layer;
class Scene;
class Sprite;
} // namespace eng

/// The screen on which a level is played: the photograph in the pan-zoom layer framed by
/// crops of one background, the find list at the left, the button column at the right.
///
/// Scene graph: six containers, container k at z-order k with tag k. Container 1 holds the
/// picture area (`centerLayer`: the pan-zoom layer, then the miss mark); container 2 the
/// four frame layers drawn over it, so they hide whatever of the zoomed photograph lies
/// outside the picture area; container 5 the overlay menus. The pan-zoom layer holds the
/// photograph, the items layer (one `FindButton` per item of the location, at z-order = its
/// id) and the star bursts.
///
/// Touches:
/// | where the touch begins   | taken by the scene | buttons                  | pan, pinch |
/// |--------------------------|--------------------|--------------------------|------------|
/// | outside the picture area | yes (swallowed)    | press, slide-off, release| no         |
/// | inside the picture area  | no                 | press recorded; release  | yes        |
/// |                          |                    | and cancel come through  |            |
/// |                          |                    | the pan-zoom delegate    |            |
/// A gesture that becomes a drag or a pinch cancels the pending tap and the pressed item; a
/// tap that ends on a pressed item still to be found finds it; any other tap on the
/// picture shows the miss mark where it ends.
///
/// States:
/// | state                 | active | levelComplete | left by                           |
/// |-----------------------|--------|---------------|-----------------------------------|
/// | playing               | true   | 0             | last find, pause, back key, skip  |
/// | paused (menu open)    | false  | 0 or 1        | continue, back key, menu button   |
/// | finishing (2 s)       | true   | 0             | `gameComplete`                    |
/// | complete (menu open)  | false  | 1             | next, menu, back key              |
/// | complete, menu closed | true   | 1             | pause, skip, leaving the scene    |
/// While an overlay is open the scene takes no touches, the pan-zoom layer ignores them,
/// and every action and timer that existed when it opened is frozen (the pending end of the
/// level included).
///
/// The finishing sequence belongs to the scene: moving on before it ends (skip, next, the
/// level menu) stops it and stores the level as completed at once, and leaving the scene
/// stops it, so `gameComplete` only ever stores the level this scene shows, and a level
/// whose items are all found is stored as completed whatever the player presses next.
///
/// Items whose pictures cannot be read are left out of the level: not drawn, not listed,
/// not touchable; the others can still all be found.
///
/// Ownership: the layers, sprites and buttons belong to the scene graph; the scene retains
/// the level tile, the button column and both dictionaries until it is cleaned up.
class GameScene : public Scene, public ZoomLayerDelegate, public LevelActions {
  public:
    /// A new engine scene whose only child is `create(levelMenuItem)`; an empty one when the
    /// game scene cannot be made.
    static eng::Scene* scene(LevelMenuItem* levelMenuItem);
    /// The first initialisation, then `startLevel(levelMenuItem)`; autoreleased, or null.
    static GameScene* create(LevelMenuItem* levelMenuItem);
    ~GameScene() override;

    /// Builds the containers, the five layers, the pan-zoom and items layers and the miss
    /// mark, and binds the overlay menus to this scene; false only when the `Scene` part
    /// fails.
    bool init();
    const char* getClassName() const override { return "GameScene"; }
    /// Scene dumps name the level id, `levelComplete` and `active`.
    void describe(eng::PropertyWriter& writer) const override;

    /// Adds the six containers.
    void initComponentsGameScene();
    /// Centres the picture area on the fitted picture (size `fitted`, vertical margin
    /// `margin`), lays the four frames around it and gives each its crop of the background.
    void initCenterTopLayer(const eng::Size& fitted, float margin);
    /// Gives `layer` the part of `background` that lies behind it when the background is
    /// stretched over the whole screen.
    void initBackgroud(eng::Sprite* background, eng::Layer* layer); // sic: the game's name
    /// Opens `levelMenuItem`'s level on this scene: photograph, frame, items, list, column.
    void startLevel(LevelMenuItem* levelMenuItem);

    virtual bool getActive() const;
    virtual void setActive(bool active);
    virtual GameSceneMenu* getGameSceneMenu() const;
    /// The frame at the right, where the button column puts its buttons.
    eng::Layer* getRightLayer() const;

    /// Selector of every `FindButton`: finds its item (burst, fade, list, sound) and, after
    /// the last one, starts the 2 s delay before `gameComplete` (the finishing sequence).
    void pressFindButton(eng::Ref* sender);
    /// A star burst of `duration` seconds in `color` on `button`'s centre, in the pan-zoom
    /// layer so it follows pan and zoom.
    void showParticle(FindButton* button, float duration, const eng::Color4B& color);
    /// The end of the level: stored as completed, the complete menu and its sound.
    void gameComplete();
    /// Shows the miss mark centred on `worldPoint` and fades it out.
    void showCancelledIcon(const eng::Point& worldPoint);

    /// Centres the picture on the last-listed item still to be found and marks it.
    void hint();
    /// Switches between the whole picture and the largest zoom on its centre.
    void zoom();
    /// Opens the pause menu.
    void pause();
    /// Stores the level as passed (as completed when every item is found) and moves on to
    /// the next one; always true. Nothing while a level is on its way (`LevelRoad`).
    bool skipLevel();
    /// Moves on to the next level through the level road; always true. Nothing while a level
    /// is on its way.
    bool nextLevel() override;
    /// Replaces the running scene with the level menu.
    void levelMenu() override;
    /// Called by the loading overlay: the road's hop to the level menu's `goGame`.
    void goGame();

    void touchesBegan(eng::Set* touches, eng::Event* event) override;
    void touchesMoved(eng::Set* touches, eng::Event* event) override;
    void touchesEnded(eng::Set* touches, eng::Event* event) override;
    void touchesCancelled(eng::Set* touches, eng::Event* event) override;
    /// Pause menu when playing with no menu open, else closes the top menu.
    void backKeyClicked() override;

    /// Routes the touch to the registered buttons, and takes it only when it begins outside
    /// the picture area (edges count as inside). A touch that begins outside it presses the
    /// column's buttons but no hidden item, even one zoomed under the frames, and so finds
    /// nothing and shows no miss mark.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Input on: the scene as a swallowing targeted delegate at priority 0, the pan-zoom
    /// layer's touches, and what `deactivateDelegates` froze.
    void activateDelegates() override;
    /// Input off and every timer and action frozen.
    void deactivateDelegates() override;
    /// The scene itself: the overlays' next and menu buttons act on this level.
    LevelActions* levelActions() override;
    /// Runs `activateDelegates`: the scene registers itself with the touch dispatcher.
    void registerWithTouchDispatcher() override;
    /// Lets go of the dictionaries, the column, the level tile and every child, then cleans
    /// up as a `Scene`.
    void cleanup() override;

    /// 0 from level start, 1 once `gameComplete` has run.
    int getLevelComplete() const { return mLevelComplete; }
    /// The level being played; null after clean-up.
    LevelMenuItem* getLevelMenuItem() const { return mLevelMenuItem.get(); }
    eng::Layer* getLeftLayer() const { return mLeftLayer; }
    eng::Layer* getTopLayer() const { return mTopLayer; }
    eng::Layer* getCenterLayer() const { return mCenterLayer; }
    eng::Layer* getBottomLayer() const { return mBottomLayer; }
    PanZoomLayer* getZoomLayer() const { return mZoomLayer; }
    eng::Layer* getItemsLayer() const { return mItemsLayer; }
    eng::Sprite* getCancelledIcon() const { return mCancelledIcon; }
    /// Item id → `FindItem` / `FindButton` of the items still to be found (same keys).
    eng::Dictionary* getFindItems() const { return mFindItems.get(); }
    eng::Dictionary* getFindButtons() const { return mFindButtons.get(); }

  protected:
    bool mayPress(const Button* button, const eng::Touch* touch) const override;

  private:
    /// Stops a finishing sequence still under way and stores the level as completed.
    void storeFinishedLevel();
    /// Whether the touch lies on the picture area (edges count as inside).
    bool inPictureArea(const eng::Touch* touch) const;

    int mLevelComplete = 0;
    eng::Layer* mLeftLayer = nullptr;
    eng::Layer* mTopLayer = nullptr;
    eng::Layer* mCenterLayer = nullptr;
    eng::Layer* mRightLayer = nullptr;
    eng::Layer* mBottomLayer = nullptr;
    PanZoomLayer* mZoomLayer = nullptr;
    eng::Layer* mItemsLayer = nullptr;
    eng::RefPtr<LevelMenuItem> mLevelMenuItem;
    eng::Sprite* mCancelledIcon = nullptr;
    eng::RefPtr<eng::Dictionary> mFindItems;
    eng::RefPtr<eng::Dictionary> mFindButtons;
    bool mTapPending = false;
    bool mActive = false;
    eng::RefPtr<GameSceneMenu> mGameSceneMenu;
    // the delay before `gameComplete`, from the last find until it runs or is stopped
    eng::RefPtr<eng::Action> mFinishing;
};
