/*
 * Drives the shared Director one frame at a time and checks, mostly through an ordered text log,
 * when scenes enter, draw, leave and are freed. A frame can run timers and actions, a pending
 * scene change, the drawing and the drain of the autorelease pool, so comparing the whole log
 * checks the order as well as the events. What create() returns lives on the pool until a director
 * or parent keeps it, so where a drain falls matters. The Director outlives each test, so teardown
 * ends it while the log still exists. The closing tests cover the single Application instance.
 */
#include "engine/actions/CallFunc.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/media/Image.hpp"
#include "engine/runtime/Application.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/FrameObserver.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/ReleasePreconditions.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A scene that logs its life cycle, its draws and its timer under its name.
class LoggedScene : public eng::Scene {
  public:
    // The log is set right after creation because the destructor writes to it without a null
    // check. The caller gets no reference of its own: a scene nobody has taken goes at the next
    // pool drain.
    static LoggedScene* create(Log* log, const std::string& name) {
        LoggedScene* scene = eng::create<LoggedScene>();
        scene->mLog = log;
        scene->mName = name;
        return scene;
    }
    ~LoggedScene() override { mLog->push_back("release " + mName); }
    void onEnter() override {
        mLog->push_back("enter " + mName);
        Scene::onEnter();
    }
    // The base call comes first here but last in onEnter and cleanup, so "exit" is written when
    // the base work is done, "enter" and "cleanup" before it starts.
    void onExit() override {
        Scene::onExit();
        mLog->push_back("exit " + mName);
    }
    void cleanup() override {
        mLog->push_back("cleanup " + mName);
        Scene::cleanup();
    }
    void draw(const eng::AffineTransform&) override { mLog->push_back("draw " + mName); }
    void tick(float) { mLog->push_back("tick " + mName); }
    void replaceByNext() { eng::Director::getInstance()->replaceScene(mNext); }

    Log* mLog = nullptr;
    std::string mName;
    // Not owned: the scene must still be held by the pool when replaceByNext runs, so it is
    // created after the last frame that drains before the action.
    eng::Scene* mNext = nullptr;
};

// A targeted layer that takes every touch and drops itself from the scene when touched.
class SelfRemovingLayer : public eng::Layer {
  public:
    static SelfRemovingLayer* create() { return eng::create<SelfRemovingLayer>(); }
    void registerWithTouchDispatcher() override {
        // The false leaves the touch unclaimed for the others, so one touch reaches both layers of
        // the test and the count comes to 2.
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    }
    bool touchBegan(eng::Touch*, eng::Event*) override {
        // Counted before the removal, which may drop the last reference to this layer; no member
        // is used after it.
        ++*touched;
        removeFromParentAndCleanup(true);
        return true;
    }
    int* touched = nullptr;
};

class Observer : public eng::FrameObserver {
  public:
    explicit Observer(Log* log) : mLog(log) {}
    void frameWillDraw() override { mLog->push_back("will draw"); }
    void frameDidDraw() override { mLog->push_back("did draw"); }

  private:
    Log* mLog;
};

class DirectorTest : public ::testing::Test {
  protected:
    void SetUp() override { director->setWinSize({480, 320}); }
    // Ending takes effect in a drawn frame, so drawScene has to follow end(). It releases the
    // remaining scenes here, before the fixture's log is destroyed, as their destructors still
    // write to it. The resume undoes a pause for the next test, which gets the same Director.
    void TearDown() override {
        director->resume();
        director->end();
        director->drawScene(0);
    }
    void frame() { director->drawScene(1.0f / 60); }

    eng::Director* director = eng::Director::getInstance();
    Log log;
};

TEST_F(DirectorTest, ReplacementTakesEffectNextFrameOldSceneLeavesBeforeTheNewEnters) {
    director->runWithScene(LoggedScene::create(&log, "a"));
    // This frame also drains the pool. With no "release a" in the log, the director must hold a
    // reference of its own.
    frame();
    EXPECT_EQ(log, (Log{"enter a", "draw a"})) << "the first scene was not kept alive";
    log.clear();

    director->replaceScene(LoggedScene::create(&log, "b"));
    EXPECT_TRUE(log.empty()) << "nothing happens before the next frame";
    frame();
    // The director's reference to a is the last one by now, so a is freed before b enters and the
    // two scenes never hold their resources together.
    EXPECT_EQ(log, (Log{"exit a", "cleanup a", "release a", "enter b", "draw b"}));
    log.clear();

    director->end();
    frame();
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(log, (Log{"exit b", "cleanup b", "release b"}));
}

// A scene replaced from an action is the one its frame draws: the old one, which asked to go, is
// not drawn once more.
TEST_F(DirectorTest, ReplacementFromAnActionIsDrawnInTheSameFrame) {
    LoggedScene* a = LoggedScene::create(&log, "a");
    director->runWithScene(a);
    frame();
    log.clear();
    // b is created after the frame above, so the pool still holds it when the action hands it to
    // the director during the next frame.
    a->mNext = LoggedScene::create(&log, "b");
    a->runAction(eng::CallFunc::create(a, eng::callHandler(&LoggedScene::replaceByNext)));
    frame();
    EXPECT_EQ(log, (Log{"exit a", "cleanup a", "release a", "enter b", "draw b"}));
    EXPECT_EQ(static_cast<LoggedScene*>(director->getRunningScene())->mName, "b");
}

// The pixel buffers images leave for the next ones of their size go after a scene's first frame,
// and only then: pictures made for it until that frame is drawn still take them.
TEST_F(DirectorTest, AScenesFirstFrameGivesBackTheImagesSpareBuffers) {
    // Makes a 1024 × 1024 RGBA image (4,194,304 bytes) and drains the pool to destroy it, then
    // tells whether its buffer was kept as spare. The drain also frees any other object only the
    // pool holds, so scenes are created after this call.
    const auto imageGone = [] {
        const std::vector<unsigned char> pixels(1024 * 1024 * 4, 7);
        eng::Image* image = eng::create<eng::Image>();
        image->initWithRawData(pixels.data(), 1024, 1024, true, false);
        eng::AutoreleasePool::shared().drain();
        return eng::Image::spareBufferBytes() >= pixels.size();
    };
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a first scene", [&] { director->runWithScene(LoggedScene::create(&log, "a")); }},
        {"a replacement", [&] { director->replaceScene(LoggedScene::create(&log, "b")); }},
    };
    // The order of the cases counts: the replacement needs the scene the first case started. In
    // each round the buffer survives a frame without a change and the new scene's first frame, and
    // is gone after the second.
    for (const Case& c : cases) {
        ASSERT_TRUE(imageGone()) << c.name << ": the buffer is kept at first";
        frame();
        EXPECT_GT(eng::Image::spareBufferBytes(), 0u) << c.name << ": no scene change yet";
        c.change();
        frame();
        EXPECT_GT(eng::Image::spareBufferBytes(), 0u) << c.name << ": its first frame keeps them";
        frame();
        EXPECT_EQ(eng::Image::spareBufferBytes(), 0u) << c.name;
    }
}

// A scene between heavy ones keeps what the last one left for the next, until it is told to
// hand it back (the host's background) or a scene that does not keep it follows.
TEST_F(DirectorTest, ASceneThatKeepsFreeMemoryKeepsTheSpareBuffersUntilHandedBack) {
    director->runWithScene(LoggedScene::create(&log, "a"));
    // Two frames let a finish its own hand-back, so it cannot take the buffer made below.
    frame();
    frame();
    const std::vector<unsigned char> pixels(1024 * 1024 * 4, 7);
    const auto imageGone = [&] {
        eng::create<eng::Image>()->initWithRawData(pixels.data(), 1024, 1024, true, false);
        eng::AutoreleasePool::shared().drain();
    };
    LoggedScene* between = LoggedScene::create(&log, "between");
    between->setKeepsFreeMemory(true);
    // The director has to take the scene before imageGone drains the pool, or the drain would free
    // it.
    director->replaceScene(between);
    imageGone();
    // Three frames go past the second one, at which an ordinary scene would have given the buffers
    // back.
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_GE(eng::Image::spareBufferBytes(), pixels.size()) << "kept for the next scene";
    director->handBackFreeMemory();
    EXPECT_EQ(eng::Image::spareBufferBytes(), 0u);

    // The spare buffer is filled again, since the hand-back above emptied it and the last check
    // would otherwise pass without a scene doing anything.
    imageGone();
    director->replaceScene(LoggedScene::create(&log, "next"));
    frame();
    frame();
    EXPECT_EQ(eng::Image::spareBufferBytes(), 0u) << "the next scene hands back as ever";
}

TEST_F(DirectorTest, RunningASecondSceneOrNoneIsRefusedAndTheFirstGoesOn) {
    // Stays in scope over the refused calls below, which are expected to return and leave the
    // state as it was: the scene is still a and the interval still 1/60.
    eng::test::ReleasePreconditions release;
    director->runWithScene(LoggedScene::create(&log, "a"));
    eng::Scene* first = director->getRunningScene();
    director->runWithScene(LoggedScene::create(&log, "b"));
    director->runWithScene(nullptr);
    director->replaceScene(nullptr);
    director->setAnimationInterval(0.0);
    frame();
    EXPECT_EQ(director->getRunningScene(), first);
    // b is freed only after "draw a" because the pool was its one owner and drains at the end of
    // the frame.
    EXPECT_EQ(log, (Log{"enter a", "draw a", "release b"})) << "b never entered";
    EXPECT_EQ(director->getAnimationInterval(), 1.0 / 60.0);
}

// No frame runs between the three calls, so a leaves without being drawn and the pool still holds
// it. That is why "release a" comes after "draw c" here and not right after its cleanup.
TEST_F(DirectorTest, LaterReplacementInTheSameFrameWins) {
    director->runWithScene(LoggedScene::create(&log, "a"));
    director->replaceScene(LoggedScene::create(&log, "b"));
    director->replaceScene(LoggedScene::create(&log, "c"));
    frame();
    // b never enters; both go when the frame drains the pool that still held them
    EXPECT_EQ(log, (Log{"enter a", "exit a", "cleanup a", "enter c", "draw c", "release a",
                        "release b"}));
}

TEST_F(DirectorTest, PausedDirectorDrawsButFreezesTimersAndActions) {
    LoggedScene* scene = LoggedScene::create(&log, "a");
    director->runWithScene(scene);
    scene->schedule(eng::scheduleHandler(&LoggedScene::tick));
    // The observer lives on the stack and has to be removed before the test returns, as the
    // teardown draws another frame.
    Observer observer(&log);
    director->addFrameObserver(&observer);
    director->pause();
    frame();
    director->resume();
    frame();
    director->removeFrameObserver(&observer);
    // The paused frame gives "will draw", "draw a", "did draw" with no tick; the resumed one ticks
    // once, before its drawing starts.
    EXPECT_EQ(log, (Log{"enter a", "will draw", "draw a", "did draw", "tick a", "will draw",
                        "draw a", "did draw"}));
}

TEST_F(DirectorTest, CoordinatesFlipBetweenWindowAndDrawing) {
    // The window is 320 high, so y = 20 from the top becomes 320 - 20 = 300 from the bottom, and
    // the same subtraction leads back. x stays as it is.
    EXPECT_EQ(director->convertToGL({10, 20}), eng::Point(10, 300));
    EXPECT_EQ(director->convertToUI({10, 300}), eng::Point(10, 20));
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
}

TEST_F(DirectorTest, LayerRemovingItselfDuringATouchIsSafe) {
    LoggedScene* scene = LoggedScene::create(&log, "a");
    director->runWithScene(scene);
    int touched = 0;
    for (int i = 0; i < 2; ++i) {
        SelfRemovingLayer* layer = SelfRemovingLayer::create();
        layer->touched = &touched;
        layer->setTouchEnabled(true);
        scene->addChild(layer);
    }
    frame(); // the scene is the layers' only owner now
    eng::Set* touches = eng::Set::create();
    touches->addObject(eng::Touch::create(0, {5, 5}));
    // Each layer leaves the scene while the dispatcher is still going through its delegates, and
    // the second must get the touch all the same. The end of the touch is then sent when both
    // layers have left.
    director->getTouchDispatcher()->touchesBegan(touches);
    director->getTouchDispatcher()->touchesEnded(touches);
    EXPECT_EQ(touched, 2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

class CountingApplication : public eng::Application {
  public:
    bool applicationDidFinishLaunching() override {
        ++launches;
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    int launches = 0;
};

TEST(Application, RunLaunchesOnceAndIsTheInstance) {
    CountingApplication app;
    EXPECT_EQ(eng::Application::getInstance(), &app);
    EXPECT_TRUE(app.run());
    // A second run still reports success but does not launch again.
    EXPECT_TRUE(app.run());
    EXPECT_EQ(app.launches, 1);
}

TEST(Application, ASecondOneIsRefusedAndTheFirstStaysTheInstance) {
    eng::test::ReleasePreconditions release;
    CountingApplication first;
    {
        // The inner scope destroys the refused application while the first is alive, to check that
        // its destructor does not clear an instance that is not its own.
        CountingApplication second;
        EXPECT_EQ(eng::Application::getInstance(), &first);
    }
    EXPECT_EQ(eng::Application::getInstance(), &first) << "the refused one's end leaves it";
}

} // namespace
