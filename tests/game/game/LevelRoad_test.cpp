#include "Classes/GameApplication.hpp"
#include "Classes/game/GameSceneMenu.hpp"
#include "Classes/game/LevelRoad.hpp"
#include "Classes/menu/CompleteMenu.hpp"
#include "Classes/menu/GameMenu.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "Classes/scene/Button.hpp"
#include "Classes/scene/LoadingOverlay.hpp"
#include "Classes/utils/LoadingUtility.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/game/game/GameSceneFixture.hpp"

#include <fstream>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace game_test {
namespace {

// the finishing window: the 2 s between the last find and the level-complete menu
constexpr int kFinishingFrames = 120;
// more than any route needs from its tap to the new level's first frame
constexpr int kRoadFrames = 10;

/// The road into a level over the real screens: the main menu, the level menu, the game
/// scene and the overlays, with the progress file read straight from disk.
class GlLevelRoad : public GlGameSceneTest {
  protected:
    /// The progress rows as "id|active" by id.
    std::vector<std::string> rows() {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(mDir.file("progress.sqlite").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* step = nullptr;
        sqlite3_prepare_v2(db, "select h_id || '|' || h_active from hidden_objects order by h_id",
                           -1, &step, nullptr);
        std::vector<std::string> result;
        while (step && sqlite3_step(step) == SQLITE_ROW) {
            result.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(step, 0)));
        }
        sqlite3_finalize(step);
        sqlite3_close(db);
        return result;
    }
    /// The centre of a node in drawing coordinates.
    static eng::Point centreOf(const eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    static eng::Point centreOf(const Button* button) {
        const eng::Rect r = button->rect();
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }
    /// The main menu's play button on the running main menu.
    static eng::Point playButton() {
        for (eng::Ref* child : *screenNode()->getChildren()) {
            if (auto* menu = dynamic_cast<eng::Menu*>(child); menu && menu->getZOrder() == 1) {
                return centreOf(menu->getChildByTag(0));
            }
        }
        ADD_FAILURE() << "no main menu on screen";
        return {};
    }
    static eng::Point tileButton(int levelId) { return centreOf(menuTiles().at(levelId)); }
    static eng::Point columnButton(std::uint32_t id) {
        return centreOf(gameScene()->getGameSceneMenu()->buttonById(id));
    }
    static eng::Point overlayButton(std::uint32_t overlay, int tag) {
        return centreOf(MenuManager::menuById(overlay)->getMenu()->getChildByTag(tag));
    }
    static eng::Node* screenNode() {
        eng::Scene* running = director()->getRunningScene();
        return running && running->getChildrenCount() ? running->getChildren()->at<eng::Node>(0)
                                                      : nullptr;
    }
    static void backKey() { director()->getBackKeyDispatcher()->dispatchBackKey(); }

    /// Level `levelId` running from its tile on the level menu.
    void openLevel(int levelId) {
        director()->runWithScene(LevelMenu::scene());
        frames(1);
        tap(tileButton(levelId));
        frames(kRoadFrames);
        ASSERT_NE(gameScene(), nullptr);
        ASSERT_EQ(gameScene()->getLevelMenuItem()->getLevelId(),
                  static_cast<std::uint32_t>(levelId));
    }
    /// Runs frames until a game scene other than `from` runs (at most `kRoadFrames`), doing
    /// `each` after every frame before then; the number of frames. The new scene's first
    /// frame has been drawn when it returns.
    static int untilArrived(const eng::Node* from, const std::function<void()>& each = nullptr) {
        int count = 0;
        const auto arrived = [from] { return gameScene() && gameScene() != from; };
        while (!arrived() && count < kRoadFrames) {
            frames(1);
            ++count;
            if (each && !arrived()) {
                each();
            }
        }
        EXPECT_TRUE(arrived()) << "a new level runs";
        EXPECT_FALSE(LevelRoad::isRunning()) << "the road ends with the new level's first frame";
        return count;
    }
    static long currentLevel() {
        LevelMenuItem* tile = LevelMenu::currentLevelMenuItem();
        return tile ? static_cast<long>(tile->getLevelId()) : -1;
    }
    static long levelOnScreen() {
        GameScene* game = gameScene();
        return game ? static_cast<long>(game->getLevelMenuItem()->getLevelId()) : -1;
    }
    void fresh();
    void forgetProgress() {
        sqlite3* db = nullptr;
        sqlite3_open(mDir.file("progress.sqlite").c_str(), &db);
        sqlite3_exec(db, "delete from hidden_objects", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

/// Ends the running screen, with every overlay closed, and forgets the progress and the
/// first play, so the next case starts as a fresh installation does.
void GlLevelRoad::fresh() {
    while (!MenuContainer::isEmpty()) {
        MenuManager::hideMenu();
    }
    if (director()->getRunningScene()) {
        director()->end();
        frames(1);
    }
    forgetProgress();
    SettingsManager::setPrefsById(1, true);
}

struct Route {
    const char* name;
    // brings the screen the route starts from, and gives the point the starting tap lands on
    std::function<eng::Point()> screen;
    std::vector<std::string> rows;
    long level;
};

} // namespace

// Fault: the hold ended a frame early (and began a frame late) on some routes, so a second
// tap on play sent the first play to the level menu, and a second skip passed a level never
// seen. The starting button is tapped again, and the back key pressed, after every frame
// until the new level's first frame is drawn: only the first tap counts.
TEST_F(GlLevelRoad, EveryRouteHoldsInputFromItsTapToTheNewLevelsFirstFrame) {
    const std::vector<Route> routes{
        {"the first play from the main menu",
         [] {
             director()->runWithScene(GameMenu::scene());
             frames(1);
             return playButton();
         },
         {},
         0},
        {"a tile of the level menu",
         [] {
             director()->runWithScene(LevelMenu::scene());
             frames(1);
             return tileButton(0);
         },
         {},
         0},
        {"next on the level-complete menu",
         [this] {
             openLevel(0);
             findAll();
             frames(kFinishingFrames + 2);
             EXPECT_EQ(MenuContainer::all(), std::vector<std::uint32_t>{CompleteMenu::kId});
             return overlayButton(CompleteMenu::kId, 1);
         },
         {"0|1"},
         1},
        {"skip",
         [this] {
             openLevel(0);
             return columnButton(0);
         },
         {"0|0"},
         1},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        fresh();
        const eng::Point button = route.screen();
        eng::Node* from = screenNode();
        tap(button);
        const int taken = untilArrived(from, [&] {
            tap(button);
            backKey();
        });
        EXPECT_GT(taken, 1);
        EXPECT_EQ(levelOnScreen(), route.level);
        EXPECT_EQ(currentLevel(), route.level);
        EXPECT_EQ(rows(), route.rows);
        EXPECT_TRUE(MenuContainer::isEmpty());
        EXPECT_TRUE(gameScene() && gameScene()->getActive());
        EXPECT_TRUE(director()->getBackKeyDispatcher()->isDispatchEvents());

        backKey();
        EXPECT_EQ(MenuContainer::all(), std::vector<std::uint32_t>{PauseMenu::kId})
            << "input reaches the new level once it is drawn";
    }
}

// Fault: skip inside the 2 s before the level-complete menu let the delayed end of the level
// fire on the next level, storing a level never played as completed, submitting the score
// twice and leaving the complete menu under a stuck loading box with the back key dead; and
// the level whose items were all found was stored as skipped. Skip is pressed in every frame
// of the window, each frame range a case of its own. Once the next level runs the old scene
// is cleaned up with its actions, so a late end of the level could only fire on the way.
//
// The levels are the garden's first two with plain photographs of their own, of the garden's
// pixel size so that every item lies on the picture: the window is played more than a hundred
// times, and the real photographs are what takes long to load.
class GlLevelRoadFinishing : public GlLevelRoad,
                             public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    void SetUp() override {
        GlLevelRoad::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        eng::Sprite* garden = SpriteUtility::initFromZipFile(
            (std::string(kGarden) + "background.bn").c_str(), "background.jpg");
        ASSERT_NE(garden, nullptr);
        const float k = director()->getContentScaleFactor();
        const eng::Size pixels = garden->getContentSize();
        location("small", static_cast<int>(pixels.width * k), static_cast<int>(pixels.height * k));
        const fs::path stages = fs::path(mDir.path()) / "levels" / "stages.xml";
        fs::remove(stages);
        std::ofstream(stages) << "<stages><stage><level location=\"small\" start=\"0\" "
                                 "end=\"5\"/><level location=\"small\" start=\"6\" "
                                 "end=\"11\"/></stage></stages>";
        LevelMenu::shutdown();
        LevelMenu::initialize();
        ASSERT_EQ(menuTiles().size(), 2u);
    }
};

TEST_P(GlLevelRoadFinishing, SkipInTheFinishingWindowStoresTheLevelCompletedAndMovesOn) {
    const auto [first, last] = GetParam();
    for (int frame = first; frame < last; ++frame) {
        SCOPED_TRACE("skip " + std::to_string(frame) + " frames after the last find");
        fresh();
        openLevel(0);
        findAll();
        // the frames before the skip only step the actions: the scene is not drawn meanwhile
        gameScene()->setVisible(false);
        frames(frame);
        gameScene()->setVisible(true);
        host.host.calls.clear();
        eng::Node* from = screenNode();
        tap(columnButton(0));
        untilArrived(from);
        frames(1);
        EXPECT_EQ(rows(), std::vector<std::string>{"0|1"});
        EXPECT_EQ(std::count(host.host.calls.begin(), host.host.calls.end(), "submitScore"), 1);
        EXPECT_EQ(levelOnScreen(), 1);
        EXPECT_EQ(currentLevel(), 1);
        EXPECT_TRUE(MenuContainer::isEmpty()) << "no level-complete menu on the next level";
        EXPECT_EQ(LoadingUtility::mLoadingUtility->getOverlay()->getParent(), nullptr);
        EXPECT_TRUE(gameScene()->getActive());
        backKey();
        EXPECT_EQ(MenuContainer::all(), std::vector<std::uint32_t>{PauseMenu::kId})
            << "the back key works";
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GlFrames, GlLevelRoadFinishing,
                         ::testing::Values(std::pair{0, 15}, std::pair{15, 30}, std::pair{30, 45},
                                           std::pair{45, 60}, std::pair{60, 75}, std::pair{75, 90},
                                           std::pair{90, 105},
                                           std::pair{105, kFinishingFrames + 1}),
                         [](const auto& info) {
                             return "From" + std::to_string(info.param.first);
                         });

// Fault: leaving a level whose items were all found, before the level-complete menu, stored
// it as passed or not at all. Whatever the player presses in the window, it is completed.
TEST_F(GlLevelRoad, ALevelWithEveryItemFoundIsStoredCompletedWhateverComesNext) {
    struct Case {
        const char* name;
        std::function<void()> press;
        const char* screen;
    };
    const Case cases[] = {
        {"skip", [this] { tap(columnButton(0)); }, "GameScene"},
        {"pause, then the level menu",
         [this] {
             tap(columnButton(2));
             tap(overlayButton(PauseMenu::kId, 1));
         },
         "LevelMenu"},
        {"the back key, then the level menu",
         [this] {
             backKey();
             tap(overlayButton(PauseMenu::kId, 1));
         },
         "LevelMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        openLevel(0);
        findAll();
        frames(kFinishingFrames / 2);
        c.press();
        frames(kRoadFrames + kFinishingFrames);
        EXPECT_EQ(rows(), std::vector<std::string>{"0|1"});
        EXPECT_STREQ(screenNode()->getClassName(), c.screen);
        EXPECT_TRUE(menuTiles().at(1)->isEnabled()) << "the next level opens";
    }
}

// Fault: going to the background in the frame where a level replaced another put the pause
// menu on the new scene, which switched itself back on: the level played under an open
// pause menu. The background comes in every frame of every route: the level that arrives
// is paused, with the pause menu over it, and takes no touches until it is closed.
TEST_F(GlLevelRoad, GoingToTheBackgroundOnTheWayPausesTheLevelThatArrives) {
    struct Case {
        const char* name;
        std::function<eng::Point()> screen;
    };
    const Case routes[] = {
        {"the first play",
         [] {
             director()->runWithScene(GameMenu::scene());
             frames(1);
             return playButton();
         }},
        {"a tile",
         [] {
             director()->runWithScene(LevelMenu::scene());
             frames(1);
             return tileButton(0);
         }},
        {"skip",
         [this] {
             openLevel(0);
             return columnButton(0);
         }},
    };
    GameApplication application;
    for (const Case& route : routes) {
        for (int frame = 0; frame < kRoadFrames; ++frame) {
            SCOPED_TRACE(std::string(route.name) + ", background after frame " +
                         std::to_string(frame));
            fresh();
            const eng::Point button = route.screen();
            eng::Node* from = screenNode();
            tap(button);
            frames(frame);
            const bool onTheWay = gameScene() == nullptr || gameScene() == from;
            application.applicationDidEnterBackground();
            application.applicationWillEnterForeground();
            untilArrived(from);
            frames(2);
            GameScene* game = gameScene();
            ASSERT_NE(game, nullptr);
            EXPECT_EQ(MenuContainer::all(), std::vector<std::uint32_t>{PauseMenu::kId});
            const eng::Node* container = MenuManager::menuById(PauseMenu::kId)->getParent();
            EXPECT_TRUE(container && container->getParent() == game)
                << "the pause menu lies on the level on screen";
            EXPECT_FALSE(game->getActive()) << "the level waits under its pause menu";
            EXPECT_EQ(LoadingUtility::mLoadingUtility->getOverlay()->getParent(), nullptr)
                << "no loading box left over the pause menu's caption";
            if (!onTheWay) {
                break;
            }
        }
    }
}

} // namespace game_test

namespace game_test {

// The hold swallows new touches only: a finger already on the picture when skip is tapped
// still ends where it was (a miss mark). And a road whose screen leaves before a level is
// built lets input go with the next frame.
TEST_F(GlLevelRoad, TheHoldLetsHeldTouchesEndAndEndsWhenItsScreenLeaves) {
    openLevel(0);
    GameScene* game = gameScene();
    const eng::Point free = onNoItem(game, frameOf(game->getCenterLayer()));
    press(1, free);
    tap(columnButton(0));
    ASSERT_TRUE(LevelRoad::isRunning());
    ASSERT_FALSE(game->getCancelledIcon()->isVisible());
    lift(1);
    EXPECT_TRUE(game->getCancelledIcon()->isVisible()) << "the held finger ended on the picture";
    untilArrived(game);

    fresh();
    director()->runWithScene(LevelMenu::scene());
    frames(1);
    tap(tileButton(0));
    director()->replaceScene(GameMenu::scene());
    frames(1);
    EXPECT_FALSE(LevelRoad::isRunning());
    EXPECT_TRUE(director()->getBackKeyDispatcher()->isDispatchEvents());
    frames(kRoadFrames);
    EXPECT_STREQ(screenNode()->getClassName(), "GameMenu") << "no level was started";
}

} // namespace game_test
