#pragma once

#include "engine/base/Handlers.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/input/TouchDelegate.hpp"
#include "engine/runtime/FrameObserver.hpp"

class LevelMenuItem;

namespace eng {
class Node;
class Scene;
} // namespace eng

/// The one road into a level, taken by every route: the very first play from the main menu,
/// a tile of the level menu, next on the level-complete menu, and skip (after the last level
/// both lead to the first).
///
/// | step | when                                   | what                                     |
/// |------|----------------------------------------|------------------------------------------|
/// | 1    | `start`, at the tap                    | the tile becomes the current one, input  |
/// |      |                                        | is held, the loading overlay is shown on |
/// |      |                                        | the screen with the screen's `goGame`    |
/// | 2    | the next frames                        | the overlay is drawn, comes off and calls|
/// |      |                                        | `goGame` (`LoadingUtility`)              |
/// | 3    | `goGame` of the main menu or the game  | `hop`: one more action step (see there)  |
/// |      | scene                                  |                                          |
/// | 4    | `openCurrentLevel` (the level menu's   | a game scene of the current tile is      |
/// |      | `goGame`)                              | built and replaces the running scene     |
/// | 5    | the new scene's first frame is drawn   | the hold ends; a pause asked for on the  |
/// |      |                                        | way opens the pause menu on the new level|
///
/// The hold: from `start` until step 5 every new touch is swallowed (the road is asked
/// before every other touch delegate) and the back key does nothing, so a second tap on
/// play, a tile, next or skip cannot start or pass another level. Touches already held by
/// others go on to them. A second `start` while the road runs is refused. Should the screen
/// that started it leave before a level is built, the hold ends with the next frame.
///
/// One road per game context, made on first use and dropped by `shutdown` when the context
/// is torn down (`GameContext::close`); it watches every frame while it exists. Main thread
/// only; the level menu must exist for a level to be built.
class LevelRoad : public eng::TargetedTouchDelegate, public eng::FrameObserver {
  public:
    /// The road of the context, made on first use.
    static LevelRoad& shared();
    /// Drops the road, ending a hold it keeps; the next use makes a new one.
    static void shutdown();

    /// Step 1: makes `tile` the current level, holds input and shows the loading overlay on
    /// `screen`, which calls `goGame` (a member of `screen`) once the overlay has been drawn.
    /// Refused while the road runs.
    static void start(eng::Node* screen, eng::CallHandler goGame, LevelMenuItem* tile);
    /// Step 3, the `goGame` of the main menu and the game scene: a call action on `screen`
    /// that runs the level menu's `goGame` (step 4) at the next action step.
    static void hop(eng::Node* screen);
    /// Step 4: replaces the running scene with a new game scene of the current tile; nothing
    /// without one.
    static void openCurrentLevel();
    /// Whether the road runs: from `start` until the new scene's first frame is drawn.
    static bool isRunning();
    /// Going to the background on the way: the pause menu opens once the new level's first
    /// frame is drawn (the level that is loading is not in play yet).
    static void pauseOnArrival();

    ~LevelRoad() override;

    /// The hold: takes every new touch while the road runs.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;
    void frameWillDraw() override;
    /// Step 5, or the end of a road whose screen left before a level was built.
    void frameDidDraw() override;

  private:
    LevelRoad();
    void holdInput();
    void releaseInput();
    void arrive();

    static LevelRoad* mLevelRoad;

    bool mRunning = false;
    bool mPauseOnArrival = false;
    // the screen that started the road, until a level is built
    eng::RefPtr<eng::Node> mScreen;
    // the scene the road built, until its first frame is drawn
    eng::RefPtr<eng::Scene> mArrival;
};
