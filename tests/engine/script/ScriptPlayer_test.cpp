/*
 * Plays text scripts against a real host and checks what comes out: touches logged by a recorder,
 * menu activations, scheduler time and written files. Simple cases go through the fixture's
 * play(), which leaves its outcome in error and frames; tests with their own commands parse a
 * Script and hand it to a ScriptPlayer built on the same registry. The fixture's tests share one
 * glue and the Director singleton, so those that change the animation interval or end the director
 * put things right before they finish.
 */
#include "engine/media/Image.hpp"
#include "engine/platform/ProcessMemory.hpp"
#include "engine/platform/sdl/DesktopInput.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/script/ScriptCommandRegistry.hpp"
#include "engine/script/ScriptPlayer.hpp"
#include "tests/engine/script/GlueTestSupport.hpp"

#include <GLES2/gl2.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {
namespace {

using test::TouchRecorder;

/// Fills its content rectangle with one colour by scissored clearing: enough to see a
/// frame in a screenshot without the sprite machinery.
class ColourBox : public Node {
  public:
    // The world rectangle is passed to glScissor as pixels without conversion. That holds while
    // one drawing unit is one pixel and both count y from the bottom.
    void draw(const AffineTransform& nodeToWorld) override {
        const Rect r =
            nodeToWorld.apply(Rect(0, 0, getContentSize().width, getContentSize().height));
        // glClear obeys the scissor box; without it the clear would paint the whole frame orange.
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(r.origin.x), GLint(r.origin.y), GLsizei(r.size.width),
                  GLsizei(r.size.height));
        glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        // Scissor and clear colour are global GL state. Left as they were, the next full clear
        // would fill the background with this orange.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    }
};

/// Adds up the time the scheduler gives it.
class Clock : public Node {
  public:
    // Counts calls as well as time, so a test can tell many short steps from a few long ones.
    void update(float dt) override {
        elapsed += dt;
        ++updates;
    }
    double elapsed = 0.0;
    int updates = 0;
};

// Gives each test a fresh running scene on the shared glue, so nodes added by one test are not hit
// by the touches of the next.
class GlScriptPlayer : public ::testing::Test {
  protected:
    void SetUp() override {
        glue = test::sharedGlue();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the glue without checking it again.
        ASSERT_NE(glue, nullptr);
        scene = Scene::create();
        test::showScene(scene);
    }

    bool play(const std::string& text) { return test::playScript(*glue, text, error, frames); }

    HostGlue* glue = nullptr;
    RefPtr<Scene> scene;
    std::string error;
    int frames = 0;
};

// A script and the lines the recorder should hold after it. Fingers reported together share one
// line.
struct Gesture {
    const char* script;
    std::vector<std::string> log;
};

TEST_F(GlScriptPlayer, GesturesReachTheStandardDelegatesAsTheDesktopMakesThem) {
    // what one wheel notch at (200, 100) gives on the desktop, as the recorder writes it
    DesktopInput desktop;
    SDL_Event notch{};
    notch.type = SDL_MOUSEWHEEL;
    notch.wheel.y = 1;
    notch.wheel.mouseX = 200;
    notch.wheel.mouseY = 100;
    desktop.handleEvent(notch);
    const std::vector<InputEvent> wheel = desktop.takeEvents();
    // Two fingers times one begin, four moves and one end make 12 events.
    ASSERT_EQ(wheel.size(), 12u) << "two fingers begin, move four times and end";

    // Drag splits its way evenly: (0,0) to (30,60) in 3 frames moves by (10,20) a frame. Pinch
    // places the fingers half the distance either side of the centre: 20 to 60 in 2 frames gives
    // offsets 10, 20 and 30 from x 100. The wheel's fingers start 40 either side and spread by 8 a
    // move. Lifting or moving a finger that was never put down delivers nothing.
    const Gesture cases[] = {
        {"tap 10 20", {"began 0@10,20", "ended 0@10,20"}},
        {"down 3 1 2\nmove 3 5 6\nup 3 7 8", {"began 3@1,2", "moved 3@5,6", "ended 3@7,8"}},
        {"drag 0 0 30 60 3",
         {"began 0@0,0", "moved 0@10,20", "moved 0@20,40", "moved 0@30,60", "ended 0@30,60"}},
        {"pinch 100 50 20 60 2",
         {"began 0@90,50 1@110,50", "moved 0@80,50 1@120,50", "moved 0@70,50 1@130,50",
          "ended 0@70,50 1@130,50"}},
        {"wheel 200 100 1",
         {"began 2@160,100 3@240,100", "moved 2@152,100 3@248,100", "moved 2@144,100 3@256,100",
          "moved 2@136,100 3@264,100", "moved 2@128,100 3@272,100", "ended 2@128,100 3@272,100"}},
        {"up 5 1 1\nmove 5 1 1", {}},
    };
    for (const Gesture& c : cases) {
        // A new recorder per case starts with an empty log, and removing it afterwards keeps it
        // from receiving the next case's touches.
        RefPtr<TouchRecorder> recorder = create<TouchRecorder>(false);
        scene->addChild(recorder);
        ASSERT_TRUE(play(c.script)) << error;
        EXPECT_EQ(recorder->log, c.log) << c.script;
        scene->removeChild(recorder, true);
    }
    // Ties the literal wheel log above to the desktop's own events: both must put the first finger
    // at (160, 100).
    EXPECT_EQ(wheel.front().position, Point(160, 100)) << "the wheel case follows the desktop";
}

TEST_F(GlScriptPlayer, ATapIsClaimedThroughTheRealDispatchAndSwallowed) {
    RefPtr<TouchRecorder> targeted = create<TouchRecorder>(true);
    RefPtr<TouchRecorder> standard = create<TouchRecorder>(false);
    scene->addChild(targeted);
    scene->addChild(standard);
    ASSERT_TRUE(play("tap 120 80\n"));
    EXPECT_EQ(targeted->log, (std::vector<std::string>{"claimed 0@120,80", "released 0@120,80"}));
    EXPECT_TRUE(standard->log.empty()) << "a swallowed touch reaches no standard delegate";
    // A tap takes two frames, one for the touch beginning and one for it ending.
    EXPECT_EQ(frames, 2);
}

/// Counts the activations of the menu items it is the target of.
class Presses : public Ref {
  public:
    bool init() { return true; }
    void pressed(Ref*) { ++count; }
    int count = 0;
};

TEST_F(GlScriptPlayer, ATapOnAMenuItemActivatesItAndADragOffDoesNot) {
    RefPtr<Presses> presses = create<Presses>();
    MenuItem* item = MenuItem::create(presses, objectHandler(&Presses::pressed));
    item->setContentSize({100, 40});
    item->setPosition(200, 100); // centre, in drawing coordinates: window y 320 - 100
    Menu* menu = Menu::create({item});
    // With the menu at the origin, the item's position is also its position in the scene, which
    // the window coordinates below rely on.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    struct Case {
        const char* script;
        int presses;
    };
    // The item is 100 × 40 about (200, 100), so it covers x 150..250 and y 80..120 when drawn. In
    // a window 320 high that is y 200..240 from the top, which puts (249, 239) one unit inside the
    // corner and (200, 100) well above the item.
    const Case cases[] = {
        {"tap 200 220", 1},                                  // on the item
        {"tap 200 100", 0},                                  // above it: window y grows downwards
        {"tap 249 239", 1},                                  // just inside its corner
        {"drag 200 220 400 220 4", 0},                       // slid off before lifting
        {"down 0 300 220\nmove 0 200 220\nup 0 200 220", 0}, // began outside: not claimed
    };
    for (const Case& c : cases) {
        // The same target serves all the cases, so its count has to start again from 0.
        presses->count = 0;
        ASSERT_TRUE(play(c.script)) << error;
        EXPECT_EQ(presses->count, c.presses) << c.script;
    }
}

TEST_F(GlScriptPlayer, RunsAtTheFixedAnimationStep) {
    RefPtr<Clock> clock = create<Clock>();
    scene->addChild(clock);
    clock->scheduleUpdate();
    // An interval other than the usual 1/60 shows that the step follows the director's setting and
    // is not a constant of the player.
    Director::getInstance()->setAnimationInterval(1.0 / 30.0);
    // The result is kept and checked later because a failing ASSERT returns at once, which would
    // leave the slower interval to the tests that follow.
    const bool ok = play("wait 15\ntap 1 1\nwait 0\n");
    Director::getInstance()->setAnimationInterval(1.0 / 60.0);
    ASSERT_TRUE(ok) << error;
    // 15 waited frames, 2 for the tap and none for wait 0 make 17, and the clock must see 17 / 30
    // seconds.
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(clock->updates, 17);
    EXPECT_NEAR(clock->elapsed, 17.0 / 30.0, 1e-5);
}

TEST_F(GlScriptPlayer, ScreenshotAndDumpWriteWhatTheFrameShows) {
    RefPtr<ColourBox> box = create<ColourBox>();
    box->setContentSize({100, 50});
    box->setPosition(20, 30);
    box->setTag(7);
    scene->addChild(box);
    const std::string shot = ::testing::TempDir() + "player_shot.png";
    const std::string dumpPath = ::testing::TempDir() + "player_dump.json";
    ASSERT_TRUE(play("screenshot " + shot + "\ndump " + dumpPath + "\n")) << error;

    RefPtr<Image> image = create<Image>();
    ASSERT_TRUE(image->initWithImageFile(shot));
    ASSERT_EQ(image->getWidth(), test::kGlueWidth);
    ASSERT_EQ(image->getHeight(), test::kGlueHeight);
    // Rows of the image count from the top, while node positions count from the bottom. Only red,
    // green and blue are returned, so alpha plays no part in the comparison.
    auto pixel = [&](int x, int yFromTop) {
        const unsigned char* p =
            image->getData() +
            (std::size_t(yFromTop) * image->getWidth() + x) * image->getBytesPerPixel();
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // the box covers x 20..120, y 30..80 from the bottom: rows 240..290 from the top
    EXPECT_EQ(pixel(70, test::kGlueHeight - 55), (std::vector<int>{255, 128, 0}));
    EXPECT_EQ(pixel(5, 5), (std::vector<int>{0, 0, 0}));

    std::ifstream file(dumpPath);
    const nlohmann::json dump = nlohmann::json::parse(file);
    EXPECT_EQ(dump["director"]["runningScene"], "Scene");
    EXPECT_EQ(dump["scene"]["children"][0]["tag"], 7);
    std::remove(shot.c_str());
    std::remove(dumpPath.c_str());
}

TEST_F(GlScriptPlayer, MemoryWritesTheResidentSetTheHeapAndTheTextures) {
    const std::string path = ::testing::TempDir() + "player_memory.json";
    ASSERT_TRUE(play("memory " + path + "\n")) << error;
    // Writing the report draws no frame, so a script can measure memory without changing what it
    // measures by rendering.
    EXPECT_EQ(frames, 0);
    std::ifstream file(path);
    const nlohmann::json report = nlohmann::json::parse(file);
    EXPECT_GT(report["residentKb"].get<long>(), 0);
    EXPECT_GT(report["heapKb"].get<long>(), 0);
    // Heap in use should be a part of what the process has resident, so equal or swapped figures
    // fail.
    EXPECT_LT(report["heapKb"].get<long>(), report["residentKb"].get<long>());
    EXPECT_EQ(report["textures"].get<std::size_t>(), TextureCache::getInstance().getTextureCount());
    EXPECT_GE(report["heapFreeKb"].get<long>(), 0);
    EXPECT_EQ(report["baselineKb"].get<long>(), ProcessMemory::baselineKilobytes());
    // The report is in whole kilobytes, so the byte totals are divided as integers, rounding down
    // in the same way.
    EXPECT_EQ(report["texturePixelKb"].get<std::size_t>(), Texture2D::livePixelBytes() / 1024);
    EXPECT_EQ(report["keptImageKb"].get<std::size_t>(), Texture2D::keptSourceBytes() / 1024);
    std::remove(path.c_str());
}

TEST_F(GlScriptPlayer, AFailingCommandStopsTheScriptNamingItsLine) {
    // The folder does not exist, so opening a file for writing in it fails.
    const std::string blocked = ::testing::TempDir() + "no_such_dir/x";
    struct Case {
        std::string script;
        std::string error;
        int frames;
    };
    const Case cases[] = {
        {"wait 1\nscreenshot " + blocked + ".png\nwait 5",
         "line 2: screenshot: cannot write " + blocked + ".png", 2},
        {"# dump first\n\ndump " + blocked + ".json\nwait 5",
         "line 3: cannot write the dump " + blocked + ".json", 0},
        {"wait 1\nmemory " + blocked + ".json", "line 2: memory: cannot write " + blocked + ".json",
         1},
        {"wait 2\nquit\nwait 5", "", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play(c.script), c.error.empty()) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
        EXPECT_EQ(frames, c.frames) << c.script;
    }
    // The quit case comes last, so its request is still set on the glue here.
    EXPECT_TRUE(glue->shouldQuit());
}

TEST_F(GlScriptPlayer, AnApplicationCommandPostsInputAndRunsFramesLikeTheEngines) {
    // what a game adds: a tap on a point only it knows, and a report that can fail
    ScriptCommandRegistry registry;
    Point target(150, 60);
    // The handler captures the target by reference, so the point must outlive the player's run. An
    // event is posted first and delivered by the following step; the touch begins and ends in
    // separate frames, as with the engine's tap.
    ASSERT_TRUE(registry.add("tap-target", {}, [&](ScriptContext& context, const ScriptCommand&) {
        context.post(InputEvent::touch(InputEvent::Type::TouchBegan, 0, target));
        context.step();
        context.post(InputEvent::touch(InputEvent::Type::TouchEnded, 0, target));
        context.step();
        return true;
    }));
    // The handler returns what fail() gives it, which stops the script. The player puts the line
    // number in front of the message.
    ASSERT_TRUE(registry.addWithPath("report", [](ScriptContext& context, const ScriptCommand& c) {
        return context.fail("report: nothing to say to " + c.path);
    }));
    RefPtr<TouchRecorder> recorder = create<TouchRecorder>(true);
    scene->addChild(recorder);

    Script script;
    ASSERT_TRUE(script.parse("tap-target\nwait 1\ntap 5 6\nreport out.json\nwait 9", registry))
        << script.getError();
    // The player looks commands up too, so it gets the registry the script was parsed with.
    ScriptPlayer player(*glue, registry);
    EXPECT_FALSE(player.run(script));
    EXPECT_EQ(player.getError(), "line 4: report: nothing to say to out.json");
    // 2 + 1 + 2 = 5; the report steps no frame, and the wait after it is never reached.
    EXPECT_EQ(player.getFrameCount(), 5) << "two frames of its own, then wait and tap";
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"claimed 0@150,60", "released 0@150,60",
                                                       "claimed 0@5,6", "released 0@5,6"}));
}

TEST_F(GlScriptPlayer, APacedRunTakesRealTimeAndGivesTheSameFixedSteps) {
    RefPtr<Clock> clock = create<Clock>();
    scene->addChild(clock);
    clock->scheduleUpdate();
    Director::getInstance()->setAnimationInterval(1.0 / 30.0);
    Script script;
    ASSERT_TRUE(script.parse("wait 12")) << script.getError();
    ScriptPlayer player(*glue);
    player.setPaced(true);
    const auto start = std::chrono::steady_clock::now();
    const bool ok = player.run(script);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Director::getInstance()->setAnimationInterval(1.0 / 60.0);
    ASSERT_TRUE(ok) << player.getError();
    // the first frame starts the rhythm, each later one waits its interval
    EXPECT_GE(took.count(), 11.0 / 30.0);
    EXPECT_EQ(clock->updates, 12);
    EXPECT_NEAR(clock->elapsed, 12.0 / 30.0, 1e-5) << "a paced frame is still a fixed step";
}

TEST_F(GlScriptPlayer, TheRunEndsWhenTheGameEndsItself) {
    const std::string path = ::testing::TempDir() + "after-the-end.json";
    // The test ends by checking that this file is absent, so one left by an earlier run would fail
    // it.
    std::remove(path.c_str());
    ScriptCommandRegistry registry;
    ASSERT_TRUE(registry.add("end-game", {}, [](ScriptContext& context, const ScriptCommand&) {
        // The command still steps once after ending the director. With the first wait that makes
        // the 2 frames expected below.
        Director::getInstance()->end();
        context.step();
        return true;
    }));
    Script script;
    ASSERT_TRUE(script.parse("wait 1\nend-game\nwait 5\ndump " + path, registry))
        << script.getError();
    ScriptPlayer player(*glue, registry);
    const bool ok = player.run(script);
    // Read before showScene puts the shared director back to work for later tests, and before any
    // check could end this one.
    const bool ended = Director::getInstance()->isEnded();
    test::showScene(scene);
    EXPECT_TRUE(ok) << player.getError();
    EXPECT_TRUE(ended);
    EXPECT_EQ(player.getFrameCount(), 2) << "nothing runs after the director ended";
    EXPECT_FALSE(std::ifstream(path).good());
}

TEST(ScriptPlayer, AParseErrorRunsNothing) {
    HostGlue glue;
    const std::string path = ::testing::TempDir() + "bad_script.txt";
    {
        // The inner block closes the stream, so the text is on disk before runFile reads it.
        std::ofstream file(path);
        file << "wait 3\nquit now\n";
    }
    ScriptPlayer player(glue);
    EXPECT_FALSE(player.runFile(path));
    EXPECT_EQ(player.getError(), "line 2: quit takes 0 argument(s), not 1");
    EXPECT_EQ(player.getFrameCount(), 0);
    std::remove(path.c_str());
}

} // namespace
} // namespace eng
