/*
 * Tests the engine's actions by stepping the director's action manager by hand, so time moves only
 * by the steps a test passes in. A probe node in an entered scene receives the actions; the tests
 * then read its position, scale and opacity, and the log its callbacks write. In the timelines
 * traced here the first frame after a start counts no time, so elapsed time is the sum of the
 * later steps.
 */
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/CallFuncN.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/FadeOut.hpp"
#include "engine/actions/MoveTo.hpp"
#include "engine/actions/ScaleTo.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/ActionManager.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/RGBAProtocol.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/ReleasePreconditions.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Point;

// A node with opacity that logs the calls made on it.
class Probe : public eng::Node, public eng::RGBAProtocol {
  public:
    // The log is borrowed and must outlive the probe; the callbacks write to it without a null
    // check.
    static Probe* create(std::vector<std::string>* log) {
        Probe* probe = eng::create<Probe>();
        probe->mLog = log;
        return probe;
    }
    std::uint8_t getOpacity() const override { return mColor.a; }
    // Opacity is stored as the alpha of `mColor`, so `setColor` replaces it as well.
    void setOpacity(std::uint8_t opacity) override { mColor.a = opacity; }
    eng::Color4B getColor() const override { return mColor; }
    void setColor(const eng::Color4B& color) override { mColor = color; }

    void first() { mLog->push_back("first"); }
    void second() { mLog->push_back("second"); }
    void third() { mLog->push_back("third"); }
    void sender(eng::Node* node) { mLog->push_back(node == this ? "sender self" : "sender other"); }
    void leave() {
        // Logged before the removal, since removing the node may destroy it, and `mLog` with it.
        mLog->push_back("leave");
        removeFromParentAndCleanup(true);
    }

    std::vector<std::string>* mLog = nullptr;
    eng::Color4B mColor = eng::Color4B::White;
};

class ActionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = eng::Scene::create();
        scene->onEnter();
        probe = Probe::create(&log);
        scene->addChild(probe);
    }
    // The fixture lets go of the scene before draining the pool, so that objects held only by
    // these two are released here, while `log` still exists.
    void TearDown() override {
        scene->onExit();
        scene->cleanup();
        scene = nullptr;
        eng::AutoreleasePool::shared().drain();
    }
    // Advances every action the shared manager holds, not just the probe's, by `count` steps of
    // `dt` seconds.
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            eng::Director::getInstance()->getActionManager()->update(dt);
        }
    }
    eng::CallFunc* call(void (Probe::*method)()) {
        return eng::CallFunc::create(probe, eng::callHandler(method));
    }

    eng::RefPtr<eng::Scene> scene;
    // Not an owning pointer: once the autorelease pool is drained, the scene keeps the probe
    // alive.
    Probe* probe = nullptr;
    std::vector<std::string> log;
};

TEST_F(ActionsTest, IntervalActionsAreLinearAndEndExactlyOnTheirTarget) {
    probe->setPosition(0, 100);
    probe->runAction(eng::MoveTo::create(1.0f, {100, 0}));
    probe->runAction(eng::ScaleTo::create(1.0f, 3.0f, 0.0f));
    probe->runAction(eng::FadeOut::create(1.0f));
    frames(1, 0.25f);
    EXPECT_EQ(probe->getPosition(), Point(0, 100)) << "the first step counts no time";
    EXPECT_FLOAT_EQ(probe->getScaleX(), 1.0f);
    // A quarter of the second has now counted: x = 100 · 0.25 = 25, y = 100 - 25 = 75, scale x = 1
    // + 2 · 0.25 = 1.5 and scale y = 1 - 0.25 = 0.75.
    frames(1, 0.25f);
    EXPECT_EQ(probe->getPosition(), Point(25, 75));
    EXPECT_FLOAT_EQ(probe->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(probe->getScaleY(), 0.75f);
    EXPECT_EQ(probe->getOpacity(), 191); // 255 · 0.75, rounded
    frames(1, 5.0f);                     // an overlong frame clamps to the end
    EXPECT_EQ(probe->getPosition(), Point(100, 0));
    EXPECT_FLOAT_EQ(probe->getScaleX(), 3.0f);
    EXPECT_EQ(probe->getOpacity(), 0);
    EXPECT_EQ(probe->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, FadeOutStartsFromFullOpacityEachTime) {
    // A low starting value tells the two possible behaviours apart: fading from 10 would show 5 at
    // the halfway point, while fading from 255 shows 127.5, rounded to 128.
    probe->setOpacity(10);
    probe->runAction(eng::FadeOut::create(0.5f));
    frames(1, 0.25f);
    EXPECT_EQ(probe->getOpacity(), 255) << "the first step shows the start";
    frames(1, 0.25f);
    EXPECT_EQ(probe->getOpacity(), 128);
}

TEST_F(ActionsTest, DurationsOfGroups) {
    struct Case {
        const char* name;
        eng::FiniteTimeAction* action;
        float duration;
    };
    // Instant calls add nothing to a group's length: the first sequence is 0.5 + 0 + 0.25 = 0.75.
    const Case cases[] = {
        {"sequence sums",
         eng::Sequence::create(eng::DelayTime::create(0.5f), call(&Probe::first),
                               eng::MoveTo::create(0.25f, {1, 1})),
         0.75f},
        {"spawn takes the longest",
         eng::Spawn::create(eng::DelayTime::create(0.5f), eng::DelayTime::create(2.0f)), 2.0f},
        {"calls only", eng::Sequence::create(call(&Probe::first), call(&Probe::second)), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.action->getDuration(), c.duration) << c.name;
    }
}

TEST_F(ActionsTest, ANegativeDurationIsRefusedAndTheActionTakesOneStep) {
    eng::test::ReleasePreconditions release;
    struct Case {
        const char* name;
        eng::FiniteTimeAction* action;
    };
    const Case cases[] = {
        {"a negative delay", eng::DelayTime::create(-1.0f)},
        {"a negative move", eng::MoveTo::create(-0.5f, {30, 40})},
        {"a delay of NaN", eng::DelayTime::create(std::nanf(""))},
    };
    for (const Case& c : cases) {
        // NaN compares unequal to everything, so this check also proves that a NaN duration was
        // replaced and not stored.
        EXPECT_EQ(c.action->getDuration(), 0.0f) << c.name;
        probe->runAction(c.action);
        frames(1);
        EXPECT_EQ(probe->numberOfRunningActions(), 0u) << c.name << ": done after its one step";
    }
    EXPECT_EQ(probe->getPosition(), Point(30, 40)) << "the move applied its end";
}

TEST_F(ActionsTest, SequenceCallsHappenOnceInOrderAtTheirMoment) {
    struct Case {
        const char* name;
        // Both lists are read with the same index, so they need equal lengths.
        std::vector<float> frameSteps;
        std::vector<std::size_t> logSizeAfterEachFrame;
    };
    // delay, first, delay, second, third; times are exact in binary so no rounding decides.
    // The first frame after the start counts no time, however long it is.
    const Case cases[] = {
        {"frame by frame", {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f}, {0, 0, 1, 1, 3, 3}},
        {"one long frame covers all", {1.0f, 1.0f, 1.0f}, {0, 3, 3}},
        {"a frame lands between", {0.125f, 0.375f, 0.25f}, {0, 1, 3}},
    };
    // The calls fall due at 0.25 and 0.5 seconds. In the first case the elapsed time after each
    // frame is 0, 0.125, 0.25, 0.375, 0.5 and 0.625, which gives log sizes 0, 0, 1, 1, 3, 3. In
    // the last it is 0, 0.375 and 0.625, which gives 0, 1, 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one probe and one log, so each starts with an empty log and must run its
        // sequence to the end.
        log.clear();
        probe->runAction(eng::Sequence::create(eng::DelayTime::create(0.25f), call(&Probe::first),
                                               eng::DelayTime::create(0.25f), call(&Probe::second),
                                               call(&Probe::third)));
        for (std::size_t i = 0; i < c.frameSteps.size(); ++i) {
            frames(1, c.frameSteps[i]);
            EXPECT_EQ(log.size(), c.logSizeAfterEachFrame[i]) << "after frame " << i + 1;
        }
        EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
        EXPECT_EQ(probe->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, SequenceMovesThenCallsWithTheNodeAsSender) {
    probe->setPosition(0, 0);
    probe->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.25f, {20, 0}), eng::MoveTo::create(0.25f, {20, 40}),
        eng::CallFuncN::create(probe, eng::callNodeHandler(&Probe::sender))));
    frames(1, 0.125f);
    EXPECT_EQ(probe->getPosition(), Point(0, 0)) << "the first step counts no time";
    frames(1, 0.125f);
    EXPECT_EQ(probe->getPosition(), Point(10, 0));
    // This frame crosses the seam between the moves: elapsed time goes from 0.125 to 0.375,
    // halfway through the second move. The first must be brought to its end at x = 20 before the
    // second takes its starting point, or x would be off.
    frames(1, 0.25f);
    EXPECT_EQ(probe->getPosition(), Point(20, 20))
        << "the second move starts where the first ended";
    EXPECT_TRUE(log.empty());
    frames(1, 0.125f);
    EXPECT_EQ(probe->getPosition(), Point(20, 40));
    EXPECT_EQ(log, (std::vector<std::string>{"sender self"}));
}

TEST_F(ActionsTest, SpawnRunsChildrenSideBySideAndItsInstantCallOnce) {
    probe->setPosition(0, 0);
    probe->runAction(eng::Spawn::create(eng::MoveTo::create(0.25f, {20, 0}),
                                        eng::ScaleTo::create(0.5f, 2.0f), call(&Probe::first)));
    frames(1, 0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"})) << "the call is due at the start";
    EXPECT_EQ(probe->getPosition(), Point(0, 0));
    frames(1, 0.125f);
    EXPECT_EQ(probe->getPosition(), Point(10, 0));
    frames(2, 0.125f);
    EXPECT_EQ(probe->getPosition(), Point(20, 0)) << "the short child ended at its own end";
    // 0.375 of the 0.5 seconds have counted, so the scale is 1 + 0.75 = 1.75, though the move
    // ended at 0.25.
    EXPECT_FLOAT_EQ(probe->getScale(), 1.75f);
    frames(1, 0.125f);
    EXPECT_FLOAT_EQ(probe->getScale(), 2.0f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(probe->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CallThatRemovesItsOwnNodeEndsTheSequenceSafely) {
    eng::AutoreleasePool::shared().drain(); // the scene is the probe's only owner now
    probe->runAction(
        eng::Sequence::create(call(&Probe::first), call(&Probe::leave), call(&Probe::second)));
    // The probe removes itself in the middle of this update. From here on the raw `probe` pointer
    // must not be used; the checks read only the scene and the log.
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "leave"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frames(1); // ASan reports any step of the destroyed node's actions
}

TEST_F(ActionsTest, InstantActionCanBeRunAgainAfterItFinished) {
    // The test's own reference keeps the action alive between runs, whatever the manager releases
    // when a run finishes.
    eng::RefPtr<eng::CallFunc> again = call(&Probe::first);
    for (int run = 0; run < 2; ++run) {
        probe->runAction(again);
        frames(1);
    }
    // The third entry comes from calling the action directly, without the manager or a frame.
    again->execute();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "first"}));
}

} // namespace
