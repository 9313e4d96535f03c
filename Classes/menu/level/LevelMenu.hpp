#pragma once

#include "Classes/scene/SceneDelegate.hpp"
#include "engine/base/RefPtr.hpp"

class LevelMenuItem;
class SlidingMenuGrid;

namespace eng {
class Array;
class Menu;
class MenuItem;
class Ref;
class Scene;
} // namespace eng

/// The level selection screen and the keeper of the player's place: built once at start-up,
/// it shows every level as a tile, opens levels as they are passed, and knows the current
/// and the next level.
///
/// Screen: the background, one page point per stage centred above the back button, the back
/// button at the bottom left (its corner on the grid's left edge, above the banner), and the
/// grid of tiles, 3 × 2 per page, one page per stage, centred in the space above the points.
/// The overlay container (child with tag and z-order 5) takes the overlay menus.
///
/// Tiles: tile i stands for level i of the stage list (stage by stage); tiles 0 … r are open,
/// r being the number of progress rows, and the grid opens on the page of the last open
/// tile (page 0 when every level has been passed). Tiles only ever open further.
///
/// Ownership: `initialize` makes the one menu layer and the scene holding it; the scene is
/// retained until the game context is torn down, the layer lives as its child. The menu retains its
/// tiles and page points; the current and next tiles are tiles of the menu, not retained again.
///
/// A stage list that is missing, unreadable or names no level leaves the game without a
/// level menu: `initialize` shows the game's assertion box naming the stage file and builds
/// nothing, `hasLevels` is false, and `raiseNoLevels` shows the same box again. Main thread
/// only.
class LevelMenu : public SceneDelegate {
  public:
    /// Builds the menu the first time; later calls leave it as it is.
    static void initialize();
    /// The menu, or null before `initialize` (or when it could not be built).
    static LevelMenu* instance();
    /// Binds the overlay menus to the level menu (emptying their stack) and returns its
    /// scene; null, binding nothing, when there is no menu.
    static eng::Scene* scene();
    /// The level id of every progress row, as engine integers, in the database's order.
    static eng::Array* getLevelIdsFromDb();

    /// The level being played or last started; null until one is set.
    static LevelMenuItem* currentLevelMenuItem();
    static void setCurrentLevelMenuItem(LevelMenuItem* levelMenuItem);
    /// The next tile as last worked out by `updateNextLevelMenuItem`.
    static LevelMenuItem* nextLevelMenuItem();
    /// Works out the tile after the current one (the first after the last) and opens it;
    /// shows its page at once when it lies on another page. Nothing without a current tile.
    static void updateNextLevelMenuItem();
    /// Stores the current level as passed (`completed` or skipped), submits the score and
    /// updates the tiles. Nothing without a current tile (or without a menu).
    static void updateOpened(bool completed);

    /// Whether the menu exists with at least one tile: false when the stage list gave none.
    static bool hasLevels();
    /// Shows the assertion box of a stage list without levels, naming the stage file.
    static void raiseNoLevels();
    /// Drops the menu and its scene so that the next `initialize` builds them anew; the game
    /// context does it when it is torn down.
    static void shutdown();

    /// Builds the screen (see the class notes); false when the engine layer cannot be
    /// initialised or the stage list holds no level.
    bool init();

    const char* getClassName() const override { return "LevelMenu"; }
    /// Scene dumps show the number of tiles and the current and next levels (-1 for none).
    void describe(eng::PropertyWriter& writer) const override;

    /// Tile callback: makes the tile current and opens its level through the loading overlay.
    void launchLevel(eng::Ref* sender);
    /// Replaces the running scene with the game scene of the current tile.
    void goGame();
    /// Back button: replaces the running scene with the main menu.
    void showGameMenu(eng::Ref* sender);
    /// Tile 0.
    LevelMenuItem* getFirstLevelMenuItem() const;
    /// Grid callback after each page move: lights the point of the page on show.
    void updateActivePoint();

    /// The grid takes touches again and the back button works.
    void activateDelegates() override;
    /// The grid leaves the touch dispatch and the back button is switched off.
    void deactivateDelegates() override;
    /// Closes the top overlay when one is open; otherwise returns to the main menu.
    void backKeyClicked() override;
    /// The tiles' pictures give their GL storage back while another screen runs: the tiles
    /// stay for the process, their pixels need not. They come back the same, read again from
    /// their archives, as each tile comes into view (the page shown at once, the others as
    /// the player scrolls to them). The tiles are built at start without them.
    void onExit() override;

    /// Every tile, index = level id; owned by the menu.
    eng::Array* getTiles() const { return mTiles; }
    /// One `TiledDualSprite` per stage, in stage order; owned by the menu.
    eng::Array* getPagePoints() const { return mPagePoints; }
    /// The paged grid of tiles (a child of the menu).
    SlidingMenuGrid* getGrid() const { return mGrid; }
    /// The menu holding the back button (a child of the menu).
    eng::Menu* getBackMenu() const { return mBackMenu; }

  private:
    void initBackButton();
    void initPoint();

    static LevelMenu* mLevelMenu;
    static eng::Scene* mScene;

    eng::Array* mStageList = nullptr;
    eng::RefPtr<eng::Array> mPagePoints;
    float mPointSize = 0.0f;
    float mPointGap = 0.0f;
    float mPointsStartX = 0.0f;
    float mPointsY = 0.0f;
    float mBackButtonHeight = 0.0f;
    float mMargin = 0.0f;
    eng::MenuItem* mBackButton = nullptr;
    SlidingMenuGrid* mGrid = nullptr;
    eng::Menu* mBackMenu = nullptr;
    float mBackY = 0.0f;
    float mGridBottom = 0.0f;
    eng::RefPtr<eng::Array> mTiles;
    LevelMenuItem* mCurrentTile = nullptr;
    LevelMenuItem* mNextTile = nullptr;
};
