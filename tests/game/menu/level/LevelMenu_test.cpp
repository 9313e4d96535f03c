/*
 * Runs the level menu on a real GL screen and checks which tiles are open, which page shows, how
 * it is laid out and how it leads to a game or back to the main menu. LevelMenu is one shared
 * instance that takes the stage list and the stored progress rows when it is initialized, so a
 * test prepares both first and then calls restart(). Progress made during a test goes the other
 * way: a current tile is set, updateOpened stores its row, and the next restart reads it. Input is
 * played through taps, touches and the back key, with frames run in between to let screens change.
 */
#include "Classes/game/GameScene.hpp"
#include "Classes/menu/GameMenu.hpp"
#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "Classes/menu/level/SlidingMenuGrid.hpp"
#include "Classes/scene/LoadingOverlay.hpp"
#include "Classes/scene/TiledDualSprite.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "DumpFields.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/script/PressTarget.hpp"
#include "tests/game/menu/GameScreensFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace screens_test;

namespace {

// The static helpers ask LevelMenu::instance() on each call, so they follow the menu that
// restart() builds. A tile pointer taken before a restart belongs to the earlier menu and should
// be fetched again.
class GlLevelMenu : public GlGameScreens {
  protected:
    static LevelMenu* menu() { return LevelMenu::instance(); }
    static LevelMenuItem* tile(std::size_t i) { return menu()->getTiles()->at<LevelMenuItem>(i); }
    static std::size_t tileCount() { return menu()->getTiles()->count(); }
    /// The tiles that are open, by index.
    static std::vector<std::size_t> openTiles() {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < tileCount(); ++i) {
            if (tile(i)->isEnabled()) {
                open.push_back(i);
            }
        }
        return open;
    }
    static bool marked(std::size_t i) {
        return tile(i)->getChildByTag(LevelMenuItem::kMarkTag)->isVisible();
    }
    /// The index of the one page point that shows its second (lit) look; -1 unless exactly one.
    static int litPoint() {
        // Reads both looks of each point, so a wrong state is not mistaken for an unlit one.
        // Points off, on, off give 1; two lit points, none lit, or a point with both or neither of
        // its looks visible give -1.
        int lit = -1;
        eng::Array* points = menu()->getPagePoints();
        for (std::size_t i = 0; i < points->count(); ++i) {
            eng::Array* looks = points->at<TiledDualSprite>(i)->getChildren();
            const bool first = looks->at<eng::Node>(0)->isVisible();
            const bool second = looks->at<eng::Node>(1)->isVisible();
            if (second && !first) {
                if (lit != -1) {
                    return -1;
                }
                lit = static_cast<int>(i);
            } else if (second || !first) {
                return -1;
            }
        }
        return lit;
    }
    // Both ends are included: range(0, 5) gives the six indexes of the first page.
    static std::vector<std::size_t> range(std::size_t from, std::size_t to) {
        std::vector<std::size_t> indexes;
        for (std::size_t i = from; i <= to; ++i) {
            indexes.push_back(i);
        }
        return indexes;
    }
    /// Builds the menu afresh (as a new start of the process would) and shows it.
    void restart() {
        // The shutdown is needed because initialize leaves an existing menu as it is; without it,
        // changed rows or stage lists would have no effect.
        LevelMenu::shutdown();
        LevelMenu::initialize();
        // A failed ASSERT leaves this helper but not the test that called it, so a test that needs
        // the menu can still go on to use a null pointer.
        ASSERT_NE(menu(), nullptr);
        show(LevelMenu::scene());
    }
};

} // namespace

// Uses the package's own stage list with no stored progress. Its 90 levels fill 15 pages of six,
// hence the 15 points and the stage of tile i being i / 6, such as 1 for tile 7.
TEST_F(GlLevelMenu, FirstStartOpensOnlyTheFirstLevelOnPageZero) {
    restart();
    ASSERT_EQ(tileCount(), 90u);
    EXPECT_EQ(openTiles(), std::vector<std::size_t>{0});
    EXPECT_EQ(menu()->getGrid()->getCurrentPage(), 0);
    EXPECT_EQ(litPoint(), 0);
    EXPECT_EQ(menu()->getPagePoints()->count(), 15u);
    for (std::size_t i = 0; i < tileCount(); ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        EXPECT_EQ(tile(i)->getLevelId(), i);
        EXPECT_EQ(tile(i)->getStageId(), i / 6) << "one stage per page";
        EXPECT_FALSE(marked(i));
    }
    EXPECT_EQ(tile(0)->getLocation(), "levels/garden_1/");
    EXPECT_EQ(tile(0)->getStart(), 0u);
    EXPECT_EQ(tile(0)->getEnd(), 4u);
    EXPECT_EQ(menu()->getFirstLevelMenuItem(), tile(0));
    // The container with tag 5 is where overlays are put over the menu. It has to exist from the
    // start, and it is empty until one opens.
    eng::Node* overlays = menu()->getChildByTag(5);
    ASSERT_NE(overlays, nullptr);
    EXPECT_EQ(overlays->getZOrder(), 5);
    EXPECT_EQ(overlays->getChildrenCount(), 0u);
    EXPECT_TRUE(dispatcher()->hasDelegate(menu()->getGrid()));
    EXPECT_EQ(DumpFields::of(*menu()->getGrid())["page"], "0");
    EXPECT_EQ(DumpFields::of(*tile(7))["levelId"], "7");

    // Initialize has to be harmless when repeated: the scene still holds the same menu object, so
    // progress shown on it is not lost.
    LevelMenu::initialize();
    EXPECT_EQ(LevelMenu::scene()->getChildren()->at<eng::Node>(0), menu())
        << "a second initialize keeps the menu";
}

// With n rows, tiles 0 to n are open, and the page is that of the tile after the last row: 5 rows
// lead to tile 5 on page 0, 6 rows to tile 6 on page 1. With 20 rows there is no tile 20, so all
// stay open and page 0 shows. Skipped rows open tiles just as completed ones do.
TEST_F(GlLevelMenu, ProgressRowsOpenTilesAndChooseThePage) {
    struct Case {
        const char* name;
        int rows;
        int active;
        std::vector<std::size_t> open;
        int page;
    };
    // four stages of 6, 6, 6 and 2 levels: 20 tiles
    const Case cases[] = {
        {"no rows", 0, 1, {0}, 0},
        {"5 completed rows", 5, 1, range(0, 5), 0},
        {"6 completed rows open the first tile of page 1", 6, 1, range(0, 6), 1},
        {"7 completed rows", 7, 1, range(0, 7), 1},
        {"7 skipped rows", 7, 0, range(0, 7), 1},
        {"every level passed", 20, 1, range(0, 19), 0},
    };
    useStageList(stageList({6, 6, 6, 2}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the rows of the case before must go, or the count would
        // grow from case to case.
        sql("delete from hidden_objects");
        storeRows(c.rows, c.active);
        restart();
        ASSERT_EQ(tileCount(), 20u);
        EXPECT_EQ(openTiles(), c.open);
        EXPECT_EQ(menu()->getGrid()->getCurrentPage(), c.page);
        EXPECT_EQ(litPoint(), c.page);
        for (std::size_t i = 0; i < tileCount(); ++i) {
            // A mark needs a row with the active flag. In the case of 7 skipped rows, eight tiles
            // are open and none is marked.
            EXPECT_EQ(marked(i), c.active == 1 && static_cast<int>(i) < c.rows) << "tile " << i;
        }
    }
}

// Five points take 5 × 24 + 4 × 4.8 = 139.2, so they start at (800 − 139.2) / 2 = 330.4. Without a
// banner the grid's area begins at 60 + 24 + 7.5 = 91.5, and half of the remaining 121.5 puts the
// grid at y 152.25. A banner of 40 lifts the button and the points by 40 but the grid by 20,
// because it is centred in what is left.
TEST_F(GlLevelMenu, LaysOutTheScreenFromTheScreenTheBannerAndTheFirstTile) {
    struct Case {
        const char* name;
        int stages;
        float banner;
        float pointsStartX;
        float backY;
        float pointsY;
        float gridY;
    };
    // worked by hand for 800 × 480 (scale 1.5): margin 7.5, back button 112.5 × 45, points
    // 24 wide 4.8 apart centred, tiles 120 × 103.5 with padding 60, so the grid is 480 wide
    // at x 160 and 267 high, centred between the grid bottom (points y + 24 + 7.5) and the top
    const Case cases[] = {
        {"five stages, no banner", 5, 0, 330.4f, 7.5f, 60, 152.25f},
        {"the package's fifteen stages", 15, 0, 186.4f, 7.5f, 60, 152.25f},
        {"five stages above a banner of 40", 5, 40, 330.4f, 47.5f, 100, 172.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::initializer_list<int> five = {6, 6, 6, 6, 6};
        if (c.stages == 5) {
            useStageList(stageList(five));
        } else {
            // Points the package root at the real package again, because the other cases work with
            // a generated stage list.
            eng::FileUtils::getInstance().setPackageRoot(std::getenv("HO_TEST_PACKAGE_DIR"));
        }
        scoped.host.adsHeight = c.banner;
        // The order matters: the banner height is set, then GlobalUtility is built again, and then
        // the menu, so that both are built with this case's banner in place.
        GlobalUtility::shutdown();
        GlobalUtility::initialize();
        restart();

        eng::Menu* back = menu()->getBackMenu();
        EXPECT_EQ(back->getPosition(), eng::Point(160, c.backY));
        eng::Node* button = back->getChildren()->at<eng::Node>(0);
        EXPECT_EQ(button->getPosition(), eng::Point(0, 0));
        EXPECT_FLOAT_EQ(button->getContentSize().width, 112.5f);
        EXPECT_FLOAT_EQ(button->getContentSize().height, 45);

        eng::Array* points = menu()->getPagePoints();
        ASSERT_EQ(points->count(), static_cast<std::size_t>(c.stages));
        for (std::size_t i = 0; i < points->count(); ++i) {
            eng::Node* point = points->at<eng::Node>(i);
            // 28.8 is one point and one gap, 24 + 4.8. In the five-stage case the third point is
            // therefore at 330.4 + 57.6 = 388.
            EXPECT_NEAR(point->getPosition().x, c.pointsStartX + 28.8f * i, 1e-3) << "point " << i;
            EXPECT_FLOAT_EQ(point->getPosition().y, c.pointsY);
            EXPECT_FLOAT_EQ(point->getContentSize().width, 24);
            EXPECT_FLOAT_EQ(point->getContentSize().height, 24);
        }

        SlidingMenuGrid* grid = menu()->getGrid();
        EXPECT_FLOAT_EQ(grid->GetSwipeDeadZone(), 45);
        EXPECT_FLOAT_EQ(grid->getAnimSpeed(), 0.7f);
        EXPECT_FLOAT_EQ(tile(0)->getContentSize().width, 120);
        EXPECT_FLOAT_EQ(tile(0)->getContentSize().height, 103.5f);
        // The tiles fill the upper row first. Columns are 120 + 60 = 180 apart, and the upper row
        // lies 103.5 + 60 = 163.5 above the lower one.
        const eng::Point at[] = {{160, c.gridY + 163.5f}, {340, c.gridY + 163.5f},
                                 {520, c.gridY + 163.5f}, {160, c.gridY},
                                 {340, c.gridY},          {520, c.gridY}};
        for (int i = 0; i < 6; ++i) {
            // World coordinates take in the position of the grid, so this checks where the tile
            // really appears and not just its place within the grid.
            const eng::Point world = tile(i)->convertToWorldSpace({0, 0});
            EXPECT_NEAR(world.x, at[i].x, 1e-3) << "tile " << i;
            EXPECT_NEAR(world.y, at[i].y, 1e-3) << "tile " << i;
        }
        EXPECT_NEAR(tile(6)->getPosition().x - tile(0)->getPosition().x, 800, 1e-3)
            << "the next stage a screen width to the right";
    }
}

// The page changes when the next tile belongs to another stage than the current one, and is
// otherwise left alone. That is why going from 7 to 8 leaves page 3 on show although both tiles
// are on page 1, while going from 19 to 0 returns to page 0.
TEST_F(GlLevelMenu, TheNextTileOpensAndItsPageShowsAtOnce) {
    struct Case {
        const char* name;
        std::size_t current;
        int pageBefore;
        std::size_t next;
        int pageAfter;
    };
    // four stages of 6, 6, 6 and 2 levels
    const Case cases[] = {
        {"inside a stage the page stays", 3, 0, 4, 0},
        {"the last of a stage moves to the next page", 5, 0, 6, 1},
        {"within a stage another page on show stays", 7, 3, 8, 3},
        {"the last level is followed by the first", 19, 3, 0, 0},
    };
    useStageList(stageList({6, 6, 6, 2}));
    restart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu()->getGrid()->gotoPage(c.pageBefore, false);
        // updateNextLevelMenuItem works from the current tile, so this has to be set first. The
        // menu is not rebuilt between cases, and tiles opened by earlier ones stay open.
        LevelMenu::setCurrentLevelMenuItem(tile(c.current));
        LevelMenu::updateNextLevelMenuItem();
        EXPECT_EQ(LevelMenu::nextLevelMenuItem(), tile(c.next));
        EXPECT_TRUE(tile(c.next)->isEnabled());
        EXPECT_EQ(menu()->getGrid()->getCurrentPage(), c.pageAfter);
        // No frame runs between the update and this check, so the grid must already be in place:
        // page 1 is at x −800.
        EXPECT_FLOAT_EQ(menu()->getGrid()->getPosition().x, -800.0f * c.pageAfter);
        EXPECT_EQ(litPoint(), c.pageAfter);
    }
    EXPECT_EQ(std::count(scoped.host.calls.begin(), scoped.host.calls.end(), "submitScore"), 0)
        << "working out the next level submits nothing";
    EXPECT_TRUE(rows().empty()) << "and stores nothing";
}

// A row reads as level id, then 1 for completed or 0 for skipped. The same menu is used up to the
// restart, so each step builds on the rows left by the one before.
TEST_F(GlLevelMenu, PassingALevelStoresItSubmitsTheScoreAndOpensTheNext) {
    useStageList(stageList({6, 6}));
    restart();
    LevelMenu::setCurrentLevelMenuItem(tile(0));
    LevelMenu::updateOpened(true);
    EXPECT_EQ(rows(), std::vector<std::string>{"0|1"});
    EXPECT_EQ(std::count(scoped.host.calls.begin(), scoped.host.calls.end(), "submitScore"), 1);
    EXPECT_TRUE(marked(0));
    EXPECT_EQ(LevelMenu::nextLevelMenuItem(), tile(1));
    EXPECT_EQ(openTiles(), range(0, 1));

    // The current tile is still tile 0, so this is a skip of a level that was already completed.
    // The stored 1 must survive it.
    LevelMenu::updateOpened(false);
    EXPECT_EQ(rows(), std::vector<std::string>{"0|1"}) << "a skip keeps a completion";
    EXPECT_TRUE(marked(0));

    LevelMenu::setCurrentLevelMenuItem(tile(1));
    LevelMenu::updateOpened(false);
    EXPECT_EQ(rows(), (std::vector<std::string>{"0|1", "1|0"}));
    EXPECT_FALSE(marked(1)) << "a skipped level carries no mark";
    EXPECT_EQ(openTiles(), range(0, 2));

    // Page 1 is brought up first, so that the return to page 0 below is a real change of page.
    menu()->getGrid()->gotoPage(1, false);
    LevelMenu::setCurrentLevelMenuItem(tile(11));
    LevelMenu::updateOpened(true);
    EXPECT_EQ(LevelMenu::nextLevelMenuItem(), tile(0)) << "the first level follows the last";
    EXPECT_EQ(menu()->getGrid()->getCurrentPage(), 0);
    // There have been four updateOpened calls by now, two completions and two skips, and a score
    // was submitted for each.
    EXPECT_EQ(std::count(scoped.host.calls.begin(), scoped.host.calls.end(), "submitScore"), 4);

    restart();
    // The rows are for levels 0, 1 and 11. Opening goes by their number, so three rows open tiles
    // 0 to 3, while the marks go by level id and reach tile 11.
    EXPECT_EQ(openTiles(), range(0, 3)) << "the next start opens as many tiles as rows, and one";
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_TRUE(marked(11)) << "completed, though not open";
}

// Seven rows open tile 7 and so start the menu on page 1, the middle one of three, which has a
// neighbour on both sides.
TEST_F(GlLevelMenu, SwipesFromStageToStageAndLightsItsPoint) {
    useStageList(stageList({6, 6, 6}));
    storeRows(7);
    restart();
    ASSERT_EQ(menu()->getGrid()->getCurrentPage(), 1);
    // an inner page follows the finger one to one: 60 points pass the dead zone of 45
    press(0, {700, 100});
    move(0, {640, 100});
    lift(0);
    // Gives the grid time to glide to its resting place after the finger lifts; the exact position
    // is checked afterwards.
    frames(14);
    EXPECT_EQ(menu()->getGrid()->getCurrentPage(), 2);
    EXPECT_EQ(litPoint(), 2);
    EXPECT_FLOAT_EQ(menu()->getGrid()->getPosition().x, -1600);

    // tiles of page 2 are closed: a tap on one starts nothing
    tap({220, 200});
    // Without a banner the lower left tile covers x 160 to 280 and y 152.25 to 255.75, so the tap
    // does hit tile 15. Tiles 0 to 7 are open, which leaves it without effect.
    EXPECT_EQ(LevelMenu::currentLevelMenuItem(), nullptr);
}

// Touches reach the grid through the dispatcher and the back button through its menu, so both have
// to be switched off and later switched on again as a pair.
TEST_F(GlLevelMenu, AnOverlaySwitchesTheGridAndTheBackButtonOff) {
    restart();
    menu()->deactivateDelegates();
    EXPECT_FALSE(dispatcher()->hasDelegate(menu()->getGrid()));
    EXPECT_FALSE(menu()->getBackMenu()->isEnabled());
    menu()->activateDelegates();
    EXPECT_TRUE(dispatcher()->hasDelegate(menu()->getGrid()));
    EXPECT_TRUE(menu()->getBackMenu()->isEnabled());
}

// A null document stands for a file that is not there. The other cases are broken XML and
// well-formed XML with no level in it, and all four must end in the same way.
TEST_F(GlLevelMenu, AStageListWithoutLevelsLeavesNoMenuAndNamesTheFile) {
    struct Case {
        const char* name;
        const char* document;
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"malformed", "<stages><stage><level location=\"garden\"/></stage>"},
        {"stages without levels", "<stages><stage/><stage/></stages>"},
        {"no stages", "<stages/>"},
    };
    // The text stops at "line:", so the check does not depend on where in the source the assertion
    // stands.
    const std::string box =
        "Assert error: Classes/menu/level/LevelMenu: no level in levels/stages.xml "
        "function:initialize line:";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useStageList(c.document);
        LevelMenu::shutdown();
        ::testing::internal::CaptureStderr();
        LevelMenu::initialize();
        const std::string shown = ::testing::internal::GetCapturedStderr();
        // Position 0 means that nothing was printed before the message. The search from position 1
        // then finds a second copy if there is one.
        EXPECT_EQ(shown.find(box), 0u) << shown;
        EXPECT_EQ(shown.find(box, 1), std::string::npos) << "shown once: " << shown;
        EXPECT_EQ(LevelMenu::instance(), nullptr);
        EXPECT_FALSE(LevelMenu::hasLevels());
        // The accessors have to cope with a menu that was not built: callers get null or false
        // from them and can test for it.
        EXPECT_EQ(LevelMenu::scene(), nullptr);
        EXPECT_EQ(LevelMenu::currentLevelMenuItem(), nullptr);
    }
}

// One stored row opens tiles 0 and 1, so tile 1 can be tapped. The tap sets the current tile at
// once, the next frame puts the overlay on the menu, and the game scene follows within four more.
TEST_F(GlLevelMenu, TappingAnOpenTileStartsItsLevelThroughTheLoadingOverlay) {
    useStageList(stageList({6, 6}));
    storeRows(1);
    restart();
    const eng::Size& size = tile(1)->getContentSize();
    tap(tile(1)->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_EQ(LevelMenu::currentLevelMenuItem(), tile(1));
    frames(1);
    ASSERT_NE(LoadingUtility::mLoadingUtility, nullptr);
    EXPECT_EQ(LoadingUtility::mLoadingUtility->getOverlay()->getParent(), menu())
        << "the overlay is drawn over the level menu first";
    frames(4);
    EXPECT_NE(dynamic_cast<GameScene*>(screen()), nullptr) << "the level runs";
    EXPECT_EQ(LevelMenu::currentLevelMenuItem(), tile(1));
}

// A script presses a tile by the level id its dump names ("press LevelTile 7"), and the dump
// names the stage, folder and range of the level the tile then starts, as the stage file has
// them.
TEST_F(GlLevelMenu, APressOfATileByItsLevelIdStartsTheLevelItsDumpNames) {
    std::string document = "<stages>";
    // Stage 1 and position 1 make level id 6 × 1 + 1 = 7. That tile alone has another folder and
    // range, so a mix-up with a neighbour would show in the dump.
    for (int stage = 0; stage < 2; ++stage) {
        document += "<stage>";
        for (int i = 0; i < 6; ++i) {
            document += stage == 1 && i == 1
                            ? "<level location=\"garden_2\" start=\"3\" end=\"8\"/>"
                            : "<level location=\"garden_1\" start=\"0\" end=\"4\"/>";
        }
        document += "</stage>";
    }
    useStageList(document + "</stages>");
    // Seven rows open tile 7 and bring its page into view, so the press meets a tile that is both
    // enabled and on the screen.
    storeRows(7);
    restart();
    std::string error;
    eng::Node* pressed =
        eng::PressTarget{"LevelTile", 7}.find(*director()->getRunningScene(), error);
    ASSERT_NE(pressed, nullptr) << error;
    EXPECT_EQ(DumpFields::of(*pressed),
              (std::map<std::string, std::string>{{"levelId", "7"},
                                                  {"stageId", "1"},
                                                  {"location", "levels/garden_2/"},
                                                  {"start", "3"},
                                                  {"end", "8"}}));

    // The press point is given in window coordinates, while tap expects GL ones, so it is
    // converted on the way.
    tap(director()->convertToGL(eng::PressTarget::windowPoint(*pressed)));
    frames(5);
    auto* game = dynamic_cast<GameScene*>(screen());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLevelMenuItem()->getLevelId(), 7u);
    std::vector<long> listed;
    // Looks beyond both ends of the range, so items that do not belong to the level would be
    // listed as well. The end is included: 3 to 8 gives six items.
    for (long id = 0; id < 21; ++id) {
        if (game->getFindItems()->objectForKey(id)) {
            listed.push_back(id);
        }
    }
    EXPECT_EQ(listed, (std::vector<long>{3, 4, 5, 6, 7, 8})) << "the range it named";
}

// The tiles' pictures hold GL storage only while the menu shows: it is built at start without
// them, and while another screen runs they are given back; each comes in when its tile comes
// into view (the page shown at once, another page when the player goes there) and shows the
// same pixels every time.
TEST_F(GlLevelMenu, TilePicturesAreHeldOnlyWhileTheMenuShowsAndComeBackTheSameInView) {
    // a location of the package, so that every tile has its picture; two pages of six
    std::string document = "<stages><stage>";
    for (int i = 0; i < 12; ++i) {
        document += "<level location=\"garden_1\" start=\"0\" end=\"4\"/>";
    }
    useStageList(document + "</stage></stages>");
    storeRows(3);
    // whatever an earlier screen held is gone before the pixels are counted
    show(eng::Scene::create());
    frames(1);
    LevelMenu::shutdown();
    LevelMenu::initialize();
    // The baseline for the byte counts below. It is taken after the menu is built but before it is
    // shown, when the tiles have texture objects without pixel storage.
    const std::size_t built = eng::Texture2D::livePixelBytes();
    ASSERT_NE(menu(), nullptr);
    const auto picture = [](std::size_t i) {
        return static_cast<eng::Sprite*>(tile(i)->getNormalImage())->getTexture();
    };
    ASSERT_NE(picture(0), nullptr);
    ASSERT_NE(picture(11), nullptr);
    const auto bytes = [](const eng::Texture2D* texture) {
        // Three bytes for each pixel, the size of an RGB picture without alpha.
        return static_cast<std::size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 3;
    };
    for (std::size_t i = 0; i < tileCount(); ++i) {
        EXPECT_TRUE(picture(i)->isStorageReleased()) << "tile " << i << " at start";
    }

    show(LevelMenu::scene());
    frames(1);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(picture(i)->isStorageReleased()) << "tile " << i << " of the page shown";
    }
    // All twelve tiles name the same folder, yet the picture of tile 11 is still released while
    // those of the first page are loaded, so it is a texture of its own.
    EXPECT_TRUE(picture(11)->isStorageReleased()) << "a tile of the page not shown";
    // A lower bound, because other pictures of the screen may take up storage as well in the same
    // frame.
    EXPECT_GE(eng::Texture2D::livePixelBytes(), built + 6 * bytes(picture(0)));
    SlidingMenuGrid* grid = menu()->getGrid();
    grid->gotoPage(1, false);
    // A frame has to be drawn after the page change, since a picture gets its storage when its
    // tile comes into view.
    frames(1);
    const std::vector<unsigned char> secondPage = frame();
    grid->gotoPage(0, false);
    frames(1);
    const std::vector<unsigned char> firstPage = frame();

    show(eng::Scene::create());
    // Checked without running a frame: leaving the menu gives the storage back at once, for both
    // pages.
    EXPECT_TRUE(picture(0)->isStorageReleased());
    EXPECT_TRUE(picture(11)->isStorageReleased());
    EXPECT_LE(eng::Texture2D::livePixelBytes(), built) << "every picture is given back";

    show(LevelMenu::scene());
    frames(1);
    EXPECT_FALSE(picture(0)->isStorageReleased());
    EXPECT_TRUE(picture(11)->isStorageReleased());
    EXPECT_TRUE(frame() == firstPage) << "the first page shows the same pixels again";
    grid->gotoPage(1, false);
    frames(1);
    EXPECT_FALSE(picture(11)->isStorageReleased());
    EXPECT_TRUE(frame() == secondPage) << "the second page shows the same pixels again";
}

TEST_F(GlLevelMenu, TheBackButtonAndTheBackKeyReturnToTheMainMenu) {
    restart();
    eng::Node* button = menu()->getBackMenu()->getChildren()->at<eng::Node>(0);
    const eng::Size& size = button->getContentSize();
    tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    frames(1);
    EXPECT_NE(dynamic_cast<GameMenu*>(screen()), nullptr) << "the back button";

    show(LevelMenu::scene());
    // Makes sure that the level menu is on screen again, so the main menu found below is the work
    // of the back key and not left over from the button.
    ASSERT_EQ(screen(), menu());
    backKey();
    frames(1);
    EXPECT_NE(dynamic_cast<GameMenu*>(screen()), nullptr) << "the back key";
}

// The first back key is taken by the overlay and the second by the menu itself. Closing the
// overlay must also register the grid again, or the menu would stay on screen without answering
// swipes.
TEST_F(GlLevelMenu, TheBackKeyClosesAnOpenOverlayFirst) {
    restart();
    MenuManager::showMenu(1);
    frames(1);
    ASSERT_FALSE(MenuContainer::isEmpty());
    EXPECT_FALSE(dispatcher()->hasDelegate(menu()->getGrid())) << "the overlay froze the menu";
    backKey();
    frames(1);
    EXPECT_TRUE(MenuContainer::isEmpty()) << "only the overlay closed";
    EXPECT_EQ(screen(), menu());
    EXPECT_TRUE(dispatcher()->hasDelegate(menu()->getGrid()));
    backKey();
    frames(1);
    EXPECT_NE(dynamic_cast<GameMenu*>(screen()), nullptr);
}
