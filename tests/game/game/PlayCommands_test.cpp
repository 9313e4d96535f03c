/*
 * Plays one- and two-line scripts against a live game scene and compares the items found, the
 * error text and the JSON written with the scene's own list of items. The fixture registers the
 * commands once. run() then parses a text against that registry, plays it through the shared glue
 * and leaves the player's message in `error`, so a test reads the scene and `error` after run()
 * returns. The scene has to be running before the script starts, because the commands look at the
 * director's running scene and fail when it is not a game scene.
 */
#include "Classes/game/ItemsToFind.hpp"
#include "Classes/game/PlayCommands.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/script/ScriptCommandRegistry.hpp"
#include "engine/script/ScriptPlayer.hpp"
#include "tests/game/game/GameSceneFixture.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace game_test {
namespace {

/// The playing commands on a real game scene, their taps going through a host glue's input
/// queue and the director's touch dispatch as a script's do. The glue opens no surface of its
/// own: it routes the input, and the fixture draws the frames when time must pass.
class GlPlayCommands : public GlGameSceneTest {
  protected:
    void SetUp() override {
        GlGameSceneTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it is
        // checked again here before a screen or registry is needed.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useScreen(480, 320, 0);
        ASSERT_TRUE(PlayCommands::addTo(registry));
    }

    // A text that does not parse is reported as a test failure at once, so a test that expects
    // `false` cannot pass on a misspelt script. A failure while playing is only returned, with its
    // text in `error`. The player is new for each call, while the glue and the registry are kept.
    bool run(const std::string& text) {
        eng::Script script;
        if (!script.parse(text, registry)) {
            ADD_FAILURE() << script.getError();
            return false;
        }
        eng::ScriptPlayer player(glue, registry);
        const bool ok = player.run(script);
        error = player.getError();
        return ok;
    }

    /// `play` again in the same test: the level's scene replaces the one running.
    GameScene* replay(LevelMenuItem* item) {
        // With no scene running there is nothing to replace, so the first case goes through
        // play().
        if (!director()->getRunningScene()) {
            return play(item);
        }
        director()->replaceScene(GameScene::scene(item));
        // The frame comes before gameScene() is asked, so that the replacement is the running
        // scene by then.
        frames(1);
        return gameScene();
    }

    // Ids come in cell order, so comparing them with the start of listedIds() checks which items
    // were found as well as how many.
    static std::vector<std::uint32_t> foundIds(GameScene* scene) {
        std::vector<std::uint32_t> ids;
        for (FindItem* cell : cells(scene)) {
            if (cell->isFound()) {
                ids.push_back(cell->getId());
            }
        }
        return ids;
    }

    eng::ScriptCommandRegistry registry;
    eng::HostGlue glue;
    // Overwritten by each run() that gets as far as playing; a successful script is expected to
    // leave it empty.
    std::string error;
};

TEST_F(GlPlayCommands, AreAddedOnceBesideTheEngines) {
    EXPECT_FALSE(PlayCommands::addTo(registry)) << "the names are taken now";
    for (const char* name : {"find", "find-all", "left", "tap"}) {
        EXPECT_NE(registry.find(name), nullptr) << name;
    }
    // `left` is followed by a file path in the script, as in "left " + path below.
    EXPECT_TRUE(registry.find("left")->takesPath);
}

TEST_F(GlPlayCommands, FindTapsItemsInListOrderUntilNoneIsLeft) {
    struct Case {
        const char* script;
        std::size_t found; // how many of the list's first cells are found after it
        const char* error;
    };
    const Case cases[] = {
        {"find", 1, ""},
        {"find\nwait 3\nfind", 2, ""},
        {"find-all", 3, ""},
        {"find\nfind-all", 3, ""},
        {"find-all\nfind", 3, "line 2: find: nothing is left to find"},
        {"find-all\nfind-all", 3, "line 2: find-all: nothing is left to find"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The cases share one fixture, so each needs a new scene; items found by the case before
        // would otherwise still count.
        GameScene* scene = replay(level(0, 4, 6));
        ASSERT_NE(scene, nullptr);
        const std::vector<std::uint32_t> listed = listedIds(scene);
        // Fatal because `listed.begin() + c.found` below goes up to 3 and must stay inside the
        // vector.
        ASSERT_EQ(listed.size(), 3u);
        EXPECT_EQ(run(c.script), std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(foundIds(scene),
                  std::vector<std::uint32_t>(listed.begin(), listed.begin() + c.found));
        EXPECT_FALSE(scene->getCancelledIcon()->isVisible()) << "every tap was on its item";
    }
}

TEST_F(GlPlayCommands, TheLastFindEndsTheLevelAsAPlayersWould) {
    GameScene* scene = play(level(0, 0, 5));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(run("find-all")) << error;
    EXPECT_EQ(scene->getFindItems()->count(), 0u);
    EXPECT_EQ(scene->getFindButtons()->count(), 0u);
    // The script returns while the end of the level is still waiting, so the scene can be examined
    // here before it goes.
    EXPECT_EQ(scene->numberOfRunningActions(), 1u) << "the delayed end of the level";
}

TEST_F(GlPlayCommands, LeftWritesTheLevelAndWhereATapWouldLand) {
    GameScene* scene = play(level(7, 4, 6));
    ASSERT_NE(scene, nullptr);
    const std::string path = mDir.file("left.json");
    ASSERT_TRUE(run("find\nleft " + path)) << error;
    const nlohmann::json left = nlohmann::json::parse(std::ifstream(path));
    EXPECT_EQ(left["levelId"], 7);
    const std::vector<std::uint32_t> listed = listedIds(scene);
    // Three items are listed and `find` takes the first, which leaves two. The check is fatal
    // because the loop indexes this array.
    ASSERT_EQ(left["left"].size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const nlohmann::json& entry = left["left"][i];
        EXPECT_EQ(entry["id"], listed[i + 1]) << "the first was found, the rest in list order";
        // The file holds window coordinates, so the button's centre is converted from drawing
        // coordinates before the two are compared.
        const eng::Point window = director()->convertToUI(centre(button(scene, listed[i + 1])));
        EXPECT_FLOAT_EQ(entry["window"][0].get<float>(), window.x);
        EXPECT_FLOAT_EQ(entry["window"][1].get<float>(), window.y);
    }
}

TEST_F(GlPlayCommands, ItemsToFindFollowTheZoomOnScreen) {
    GameScene* scene = play(level(0, 4, 6));
    ASSERT_NE(scene, nullptr);
    scene->zoom();
    std::vector<ItemsToFind::Entry> left;
    std::string readError;
    ASSERT_TRUE(ItemsToFind::read(*scene, left, readError)) << readError;
    ASSERT_EQ(left.size(), 3u);
    for (const ItemsToFind::Entry& entry : left) {
        const eng::Rect r = button(scene, entry.id)->rect();
        // Converted the other way here, from window to drawing coordinates, and looked up by id,
        // so the order of the entries does not matter.
        const eng::Point world = director()->convertToGL(entry.windowCentre);
        EXPECT_TRUE(r.containsPoint(world)) << entry.id << " at the zoomed item's centre";
    }
}

TEST_F(GlPlayCommands, ATapThatFindsNothingFailsFindAllNamingTheItem) {
    GameScene* scene = play(level(0, 4, 6));
    ASSERT_NE(scene, nullptr);
    // switched off as under an overlay menu: the item is covered, the taps reach nothing
    scene->deactivateDelegates();
    const std::uint32_t first = listedIds(scene).front();
    EXPECT_FALSE(run("find-all"));
    // rfind() with position 0 can match only at the start, which makes this a prefix test. The
    // coordinates after the bracket are left open.
    EXPECT_EQ(error.rfind("line 1: find-all: item " + std::to_string(first) + " at (", 0), 0u)
        << error;
    EXPECT_NE(error.find("still to be found after its tap"), std::string::npos) << error;
    EXPECT_TRUE(foundIds(scene).empty());
    scene->activateDelegates();
}

TEST_F(GlPlayCommands, FailOffAGameScene) {
    director()->runWithScene(eng::Scene::create());
    frames(1);
    const std::string path = mDir.file("left.json");
    struct Case {
        std::string script;
        std::string error;
    };
    const Case cases[] = {
        {"find", "line 1: find: the running scene is not a game scene (its first child is "
                 "missing)"},
        {"find-all", "line 1: find-all: the running scene is not a game scene (its first "
                     "child is missing)"},
        {"left " + path, "line 1: left: the running scene is not a game scene (its first "
                         "child is missing)"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(run(c.script));
        EXPECT_EQ(error, c.error);
    }
    // The failing `left` must not leave a file behind.
    EXPECT_FALSE(fs::exists(path));
    // With a first child of the wrong type the message names that type instead of "missing".
    director()->getRunningScene()->addChild(eng::Layer::create());
    EXPECT_FALSE(run("find"));
    EXPECT_EQ(error, "line 1: find: the running scene is not a game scene (its first child is "
                     "Layer)");
}

} // namespace
} // namespace game_test
