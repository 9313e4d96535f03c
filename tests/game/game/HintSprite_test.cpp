/*
 * Checks the recharge indicator, which uncovers an energy image clockwise as a growing polygon.
 * Creation cuts the sweep into four beans, one per quarter, each with the arc points to add tick
 * by tick and the corners that replace them once the quarter is complete. start() begins a sweep,
 * each scheduler tick calls for one more step, and the last step shows the full rectangle and
 * hands over to the callback action. The tests read the bean and point indices, the outline and
 * the drawn pixels along the way.
 */
#include "Classes/game/HintSprite.hpp"
#include "Classes/game/PolygonBean.hpp"
#include "Classes/utils/prkit/PRFilledPolygon.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/script/SceneDump.hpp"
#include "tests/game/game/HintFixture.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace hint_test;
using widgets_test::kGreen;
using widgets_test::kNothing;

namespace {

using GlHintSprite = GlHintTest;

// Number of arc points in each quarter, in sweep order; the corner points are not counted.
std::vector<std::size_t> beanSizes(HintSprite* sprite) {
    std::vector<std::size_t> sizes;
    for (eng::Ref* bean : *sprite->getBeans()) {
        sizes.push_back(static_cast<PolygonBean*>(bean)->getRoundPolygon().size());
    }
    return sizes;
}

PolygonBean* bean(HintSprite* sprite, std::size_t i) {
    return sprite->getBeans()->at<PolygonBean>(i);
}

// counts the completions it is called for
class Completion : public eng::Ref {
  public:
    void done() { ++calls; }
    int calls = 0;
};

} // namespace

// A sweep takes one tick per arc point and one more to close each quarter: 3 + 1 + 2 + 1 points
// and 4 closings make 11 ticks, and 226 + 225 + 226 + 225 points and 4 closings make 906. With 60
// degree steps the first quarter holds the centre and the points at 90 and 30 degrees, the second
// -30, the third -90 and -150, the fourth -210.
TEST_F(GlHintSprite, TheSweepIsCutIntoFourQuartersAndTakesItsTicks) {
    struct Case {
        const char* name;
        int side;
        float t;
        std::vector<std::size_t> beans;
        int ticks;
    };
    const Case cases[] = {
        {"recharge 0.1 counts as 0.2: 60 degree steps", 64, 0.1f, {3, 1, 2, 1}, 11},
        {"64 x 64, 30 s: 0.4 degree steps", 64, 30.0f, {226, 225, 226, 225}, 906},
        {"256 x 256, 30 s", 256, 30.0f, {226, 225, 226, 225}, 906},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HintSprite* sprite = HintSprite::create(energy(c.side, c.side).c_str(), {40, 40}, c.t);
        ASSERT_NE(sprite, nullptr);
        harness->screen->addChild(sprite);
        // The tick interval is the same for every recharge time; a longer recharge gets more
        // points, not slower ticks.
        EXPECT_FLOAT_EQ(sprite->getTimeRestore(), kFrame);
        EXPECT_EQ(beanSizes(sprite), c.beans);
        const float s = static_cast<float>(c.side);
        const float m = s / 2;
        EXPECT_EQ(bean(sprite, 0)->getRoundPolygon().front(), Vector2d(m, m))
            << "the first quarter starts at the centre";
        const Vector2d twelve = bean(sprite, 0)->getRoundPolygon()[1];
        EXPECT_NEAR(twelve.x, m, 1e-5f)
            << "then twelve o'clock (cos 90 degrees is not 0 in floats)";
        EXPECT_EQ(twelve.y, s);
        // Corners are listed clockwise, and each quarter adds just what the ones before it lack.
        // The last quarter has none, because its end is the end of the sweep, where the full
        // rectangle takes over.
        EXPECT_EQ(bean(sprite, 0)->getRectPolygon(),
                  (std::vector<Vector2d>{{m, m}, {m, s}, {s, s}, {s, m}}));
        EXPECT_EQ(bean(sprite, 1)->getRectPolygon(), (std::vector<Vector2d>{{s, 0}, {m, 0}}));
        EXPECT_EQ(bean(sprite, 2)->getRectPolygon(), (std::vector<Vector2d>{{0, 0}, {0, m}}));
        EXPECT_TRUE(bean(sprite, 3)->getRectPolygon().empty());
        EXPECT_EQ(sprite->getFullRect(), (std::vector<Vector2d>{{0, 0}, {0, s}, {s, s}, {s, 0}}));

        sprite->start();
        EXPECT_EQ(framesToFinish(sprite), c.ticks) << "one tick per frame at 1/60 s";
        harness->screen->removeChild(sprite, true);
    }
}

// A timer fires once the time gathered reaches its interval. A frame of 0.016 s falls short of
// 1/60 s, so the second one fires, and the surplus is not carried over: 11 ticks take 22 frames,
// where carrying it over would take 12.
TEST_F(GlHintSprite, ThePaceFollowsTheTimerRuleAndFrozenTimersHaltIt) {
    struct Case {
        const char* name;
        float dt;
        int frames;
    };
    const Case cases[] = {
        {"frames of exactly the interval: a tick every frame", kFrame, 11},
        {"frames a little shorter: a tick every second frame", 0.016f, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HintSprite* sprite = HintSprite::create(energy(64, 64).c_str(), {40, 40}, 0.1f);
        harness->screen->addChild(sprite);
        sprite->start();
        EXPECT_EQ(framesToFinish(sprite, c.dt), c.frames);
        harness->screen->removeChild(sprite, true);
    }

    HintSprite* sprite = HintSprite::create(energy(64, 64).c_str(), {40, 40}, 30.0f);
    harness->screen->addChild(sprite);
    sprite->start();
    for (int i = 0; i < 100; ++i) {
        frame();
    }
    // The first quarter has 226 points, so after 100 ticks the index still equals the number of
    // ticks.
    EXPECT_EQ(sprite->getPointIndex(), 100);
    harness->screen->deactivateDelegates();
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    EXPECT_EQ(sprite->getPointIndex(), 100) << "frozen behind a menu";
    EXPECT_TRUE(sprite->getInProgress());
    harness->screen->activateDelegates();
    frame();
    EXPECT_EQ(sprite->getPointIndex(), 101) << "goes on from where it was";
    // The pause costs no progress: the 101 ticks already done count towards the 906, which leaves
    // 805.
    EXPECT_EQ(framesToFinish(sprite), 906 - 101);
}

TEST_F(GlHintSprite, OutlinesGrowFromTheCentreAndDropPointsSharingACoordinate) {
    HintSprite* sprite = HintSprite::create(energy(64, 64).c_str(), {64, 64}, 30.0f);
    harness->screen->addChild(sprite);
    sprite->start();
    EXPECT_TRUE(sprite->getCurrentPolygon().empty());
    // Calling the step directly leaves the scheduler out, so each call is exactly one tick.
    sprite->increase(kFrame);
    EXPECT_EQ(sprite->getCurrentPolygon(), (std::vector<Vector2d>{{32, 32}}));
    EXPECT_EQ(sprite->getPolygon()->getTrianglePointCount(), 0) << "one point draws nothing";
    sprite->increase(kFrame);
    sprite->increase(kFrame);
    EXPECT_EQ(sprite->getCurrentPolygon().size(), 3u);
    EXPECT_EQ(sprite->getPolygon()->getTrianglePointCount(), 3);

    // Ends with the closing tick, which moves to the next bean, sets the point index back to 0 and
    // swaps the arc for the quarter's corners.
    while (sprite->getBeanIndex() == 0) {
        sprite->increase(kFrame);
    }
    const std::vector<Vector2d> firstQuarter = {{32, 32}, {32, 64}, {64, 64}, {64, 32}};
    EXPECT_EQ(sprite->getCurrentPolygon(), firstQuarter);
    EXPECT_EQ(bean(sprite, 1)->getRoundPolygon().front().x, 64.0f);
    EXPECT_LT(bean(sprite, 1)->getRoundPolygon().front().y, 32.0f) << "just below the middle";
    sprite->increase(kFrame);
    EXPECT_EQ(sprite->getCurrentPolygon(), firstQuarter) << "shares x with (64, 32): dropped";
    // The index moves on although the point was dropped, so a dropped point still costs its tick.
    EXPECT_EQ(sprite->getPointIndex(), 1);
    sprite->increase(kFrame);
    EXPECT_EQ(sprite->getCurrentPolygon().size(), 5u);
    EXPECT_EQ(sprite->getCurrentPolygon().back(), bean(sprite, 1)->getRoundPolygon()[1]);

    while (sprite->getBeanIndex() == 1) {
        sprite->increase(kFrame);
    }
    std::vector<Vector2d> halves = firstQuarter;
    // The second quarter's two corners are appended to the first four, so the outline now covers
    // the right half of the image.
    halves.insert(halves.end(), {{64, 0}, {32, 0}});
    EXPECT_EQ(sprite->getCurrentPolygon(), halves);
    EXPECT_EQ(bean(sprite, 2)->getRoundPolygon().front().y, 0.0f);
    sprite->increase(kFrame);
    EXPECT_EQ(sprite->getCurrentPolygon(), halves) << "shares y with (32, 0): dropped";
}

TEST_F(GlHintSprite, ACompletedRechargeShowsTheWholeImageUntilTheNextStart) {
    Completion completion;
    HintSprite* sprite = HintSprite::create(energy(64, 64).c_str(), {40, 40}, 0.1f);
    sprite->setCallbackAction(
        eng::CallFunc::create(&completion, eng::callHandler(&Completion::done)));
    sprite->setPosition(100, 100);
    harness->screen->addChild(sprite);
    EXPECT_EQ(drawnAt({120, 120}), kNothing) << "never started: nothing shown";

    sprite->start();
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    sprite->start();
    EXPECT_EQ(sprite->getPointIndex(), 3) << "start during a recharge changes nothing";
    // Three ticks have added the centre and two arc points, which is the whole first quarter at 60
    // degree steps.
    EXPECT_EQ(sprite->getCurrentPolygon().size(), 3u);

    framesToFinish(sprite);
    // Two triangles of three points each make up the full rectangle.
    EXPECT_EQ(sprite->getPolygon()->getTrianglePointCount(), 6);
    EXPECT_EQ(completion.calls, 0) << "the callback action runs with the next frame's actions";
    frame();
    EXPECT_EQ(completion.calls, 1);
    // The sprite covers 100 to 140 on both axes, so these are its middle and the four corners one
    // unit inside the edge. A circular outline would miss the corners.
    for (const eng::Point& p : {eng::Point(101, 101), eng::Point(139, 139), eng::Point(120, 120),
                                eng::Point(101, 139), eng::Point(139, 101)}) {
        EXPECT_EQ(drawnAt(p), kGreen) << "whole image at " << p.x << ", " << p.y;
    }
    EXPECT_EQ(drawnAt({141, 120}), kNothing) << "fitted to 40 x 40";

    sprite->start();
    EXPECT_EQ(drawnAt({101, 101}), kGreen) << "the previous outline stays until the first tick";
    frame();
    // The first tick replaces the old rectangle with the centre alone, and a single point draws
    // nothing.
    EXPECT_EQ(sprite->getCurrentPolygon().size(), 1u);
    EXPECT_EQ(drawnAt({120, 120}), kNothing) << "the sweep builds up again from the centre";
    framesToFinish(sprite);
    frame();
    // The same action object runs again after the second sweep, so it need not be set anew for
    // each start.
    EXPECT_EQ(completion.calls, 2);
}

TEST_F(GlHintSprite, TheCallbackActionIsRetainedOnceAndItsProgressDumped) {
    HintSprite* sprite = HintSprite::create(energy(64, 64).c_str(), {40, 40}, 30.0f);
    eng::CallFunc* action = eng::CallFunc::create(nullptr, nullptr);
    const unsigned int before = action->getReferenceCount();
    sprite->setCallbackAction(action);
    sprite->setCallbackAction(action);
    // Setting the action it already holds must leave one reference, not two; otherwise the release
    // by the null below would not bring the count back.
    EXPECT_EQ(action->getReferenceCount(), before + 1);
    sprite->setCallbackAction(nullptr);
    EXPECT_EQ(action->getReferenceCount(), before);
    EXPECT_EQ(sprite->getCallbackAction(), nullptr);

    harness->screen->addChild(sprite);
    sprite->start();
    // The first quarter takes 227 ticks, 226 points and its closing, so 230 frames end three ticks
    // into the second.
    for (int i = 0; i < 230; ++i) {
        frame();
    }
    const nlohmann::json properties = eng::SceneDump::dumpNode(*sprite)["properties"];
    EXPECT_EQ(properties["beanIndex"], 1);
    EXPECT_EQ(properties["pointIndex"], 3);
    EXPECT_EQ(properties["inProgress"], true);
    // Four corners of the first quarter plus two points: of the three ticks since, the first
    // brought a point that was dropped.
    EXPECT_EQ(properties["outlinePoints"], 6);
}

// create() reports a missing image with null instead of an empty sprite, so callers have to check
// its result.
TEST_F(GlHintSprite, AnImageThatCannotBeLoadedMakesNoIndicator) {
    EXPECT_EQ(HintSprite::create("no_such_energy.png", {40, 40}, 30.0f), nullptr);
}
