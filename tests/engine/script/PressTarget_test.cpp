#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/script/Script.hpp"
#include "tests/engine/script/GlueTestSupport.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace eng {
namespace {

using test::TouchRecorder;

/// A node that a script picks by its own number, as a level tile is picked by its level.
class Tile : public Node {
  public:
    bool init(int level) {
        mLevel = level;
        return Node::init();
    }
    const char* getClassName() const override { return "Tile"; }
    int getPressId() const override { return mLevel; }

  private:
    int mLevel = 0;
};

Node* box(Node* parent, Node* node, float x, float y, float w, float h) {
    node->setPosition(x, y);
    node->setContentSize(Size(w, h));
    parent->addChild(node);
    return node;
}

// The scene, 480 x 320 points: drawing coordinates (y up), so a window point's y is 320 - y.
//   "Ok"   a named node at (100, 40) 40 x 20, centre (120, 50), window (120, 270)
//   Tile   levels 1 and 2 at x 200 and 260, y 100, 20 x 20; level 3 beyond the right edge
//   a hidden parent holding "Secret"; "Shown" inside a parent moved by (300, 200)
class GlPressTarget : public ::testing::Test {
  protected:
    void SetUp() override {
        glue = test::sharedGlue();
        ASSERT_NE(glue, nullptr);
        scene = Scene::create();
        box(scene, Node::create(), 100, 40, 40, 20)->setName("Ok");
        for (int level = 1; level <= 3; ++level) {
            box(scene, create<Tile>(level), level == 3 ? 500 : 140 + 60 * level, 100, 20, 20);
        }
        Node* hidden = box(scene, Node::create(), 0, 0, 10, 10);
        hidden->setVisible(false);
        box(hidden, Node::create(), 0, 0, 10, 10)->setName("Secret");
        Node* moved = box(scene, Node::create(), 300, 200, 0, 0);
        box(moved, Node::create(), 10, 10, 20, 40)->setName("Shown");
        recorder = create<TouchRecorder>(true);
        scene->addChild(recorder);
        test::showScene(scene);
    }

    bool play(const std::string& text) { return test::playScript(*glue, text, error, frames); }

    HostGlue* glue = nullptr;
    RefPtr<Scene> scene;
    RefPtr<TouchRecorder> recorder;
    std::string error;
    int frames = 0;
};

TEST_F(GlPressTarget, TapsTheCentreOfTheOneNodeOnScreenNamed) {
    struct Case {
        const char* script;
        const char* at; // the window point tapped
    };
    const Case cases[] = {
        {"press Ok", "120,270"},   {"press Tile 1", "210,210"}, {"press   Tile   2  ", "270,210"},
        {"press Shown", "320,90"}, {"press Ok 0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        recorder->log.clear();
        if (!c.at) {
            // a node without an id of its own is picked by its tag, -1 by default
            EXPECT_FALSE(play(c.script));
            continue;
        }
        ASSERT_TRUE(play(c.script)) << error;
        EXPECT_EQ(recorder->log, (std::vector<std::string>{std::string("claimed 0@") + c.at,
                                                           std::string("released 0@") + c.at}));
    }
}

TEST_F(GlPressTarget, FailsWithTheReasonWhenNoneOrSeveralMatch) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"press Tile", "line 1: press Tile: 2 nodes on screen match"},
        {"press Tile 3", "line 1: press Tile 3: no node of that name is on screen"},
        {"press Secret", "line 1: press Secret: no node of that name is on screen"},
        {"press ok", "line 1: press ok: no node of that name is on screen"},
        {"press Tile two", "line 1: press: \"two\" is not a whole number"},
        {"press Tile 1 2",
         "line 1: press takes a name and at most a number, as \"press LevelTile 7\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        recorder->log.clear();
        EXPECT_FALSE(play(c.script));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(recorder->log.empty()) << "a failed press taps nothing";
    }
    Script script;
    EXPECT_FALSE(script.parse("press\n")) << "the target is required";
}

TEST_F(GlPressTarget, PressIfLetsItsFramesPassWhenNoneMatches) {
    struct Case {
        const char* script;
        bool ok;
        std::size_t touches;
    };
    const Case cases[] = {
        {"press-if Ok", true, 2},    {"press-if Missing", true, 0}, {"press-if Tile 3", true, 0},
        {"press-if Tile", false, 0}, {"press-if Tile x", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        recorder->log.clear();
        EXPECT_EQ(play(c.script), c.ok) << error;
        EXPECT_EQ(recorder->log.size(), c.touches);
        if (c.ok) {
            EXPECT_EQ(frames, 2) << "a press always takes the frames of a tap";
        }
    }
}

} // namespace
} // namespace eng
