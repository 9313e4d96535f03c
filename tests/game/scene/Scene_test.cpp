/*
 * Tests how a `Scene` routes touches to its registered buttons, how a `Button` decides what it
 * covers and when it fires, and how a scene freezes and resumes the work of its nodes. The routing
 * tests send fingers through a `SceneHarness` and read the outcome from two places: the `Target`
 * log for callbacks and the `Behind` count for touches the screen left alone. The freezing tests
 * step the scheduler by hand, so ticks and positions are exact numbers that depend on how many
 * frames ran while a `Worker` was awake.
 */
#include "Classes/scene/Button.hpp"
#include "Classes/scene/Scene.hpp"
#include "engine/actions/MoveTo.hpp"
#include "engine/scene/ActionManager.hpp"
#include "engine/scene/Scheduler.hpp"
#include "tests/game/scene/SceneTouchHarness.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using widgets_test::SceneHarness;
using widgets_test::Target;
using Log = std::vector<std::string>;

namespace {

// Registers in call order, which decides who wins where buttons overlap. The target is kept by
// address, so it must outlive the touches sent to the button.
Button* addButton(SceneHarness& h, Target& target, int tag, const eng::Rect& area) {
    Button* button = Button::create(&target, eng::objectHandler(&Target::hit), area.size);
    button->setTag(tag);
    button->setPosition(area.origin);
    h.screen->addChild(button);
    h.screen->registerTouchArea(button);
    return button;
}

} // namespace

TEST(SceneTouches, RouteOneTouchToTheFirstRegisteredButtonUnderIt) {
    enum Op { Press, Move, Lift, Cancel };
    struct Step {
        Op op;
        int finger;
        eng::Point at;
    };
    // The trickier rows: after the slide from (15, 15) to (150, 150) the press is over, so coming
    // back and lifting fires nothing. With finger 0 holding A, finger 1 at (80, 80) is over B yet
    // goes to the layer behind, giving a count of 1, and the later lift of finger 0 still fires
    // "1".
    struct Case {
        const char* name;
        bool firstEnabled;
        std::vector<Step> steps;
        Log fired;
        std::size_t seenBehind; // touches the screen did not take
    };
    // A (1) covers 10..60, B (2) covers 40..90 on both axes: they overlap in 40..60
    const Case cases[] = {
        {"overlap: the first registered wins",
         true,
         {{Press, 0, {50, 50}}, {Lift, 0, {}}},
         {"1"},
         0},
        {"only B under the finger", true, {{Press, 0, {80, 80}}, {Lift, 0, {}}}, {"2"}, 0},
        {"edges count", true, {{Press, 0, {90, 90}}, {Lift, 0, {}}}, {"2"}, 0},
        {"disabled A still takes it, fires nothing",
         false,
         {{Press, 0, {50, 50}}, {Lift, 0, {}}},
         {},
         0},
        {"outside every button: not taken", true, {{Press, 0, {200, 200}}, {Lift, 0, {}}}, {}, 1},
        {"moving within the button keeps it pressed",
         true,
         {{Press, 0, {15, 15}}, {Move, 0, {25, 30}}, {Lift, 0, {}}},
         {"1"},
         0},
        {"slide off and back: nothing",
         true,
         {{Press, 0, {15, 15}}, {Move, 0, {150, 150}}, {Move, 0, {15, 15}}, {Lift, 0, {}}},
         {},
         0},
        {"a cancelled touch fires nothing", true, {{Press, 0, {15, 15}}, {Cancel, 0, {}}}, {}, 0},
        {"a second finger is not taken while one presses",
         true,
         {{Press, 0, {15, 15}}, {Press, 1, {80, 80}}, {Lift, 1, {}}, {Lift, 0, {}}},
         {"1"},
         1},
        {"after a release the next touch is taken",
         true,
         {{Press, 0, {15, 15}}, {Lift, 0, {}}, {Press, 1, {80, 80}}, {Lift, 1, {}}},
         {"1", "2"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case keeps the registry, a held press and the count behind from
        // reaching the next one.
        SceneHarness h;
        Target target;
        Button* a = addButton(h, target, 1, {10, 10, 50, 50});
        addButton(h, target, 2, {40, 40, 50, 50});
        // Disabling does not unregister: A still takes the touch at (50, 50), so neither B below
        // it nor the layer behind gets it.
        if (!c.firstEnabled) {
            a->disable();
        }
        for (const Step& s : c.steps) {
            // `Lift` and `Cancel` ignore `at` and act where the finger last was, which is why the
            // table gives them an empty point.
            switch (s.op) {
            case Press:
                h.press(s.finger, s.at);
                break;
            case Move:
                h.move(s.finger, s.at);
                break;
            case Lift:
                h.lift(s.finger);
                break;
            case Cancel:
                h.cancel(s.finger);
                break;
            }
        }
        EXPECT_EQ(target.log, c.fired);
        EXPECT_EQ(h.behind->began, c.seenBehind);
    }
}

TEST(SceneTouches, ACallbackMayUnregisterItsButtonAndCleanupLetsTheRegistryGo) {
    SceneHarness h;
    Target target;
    eng::RefPtr<Button> kept = addButton(h, target, 1, {10, 10, 50, 50});
    // Taken after registration, so the count includes the registry's reference; losing that one
    // reference reads as `owners - 1` whatever else holds the button.
    const unsigned int owners = kept->getReferenceCount();
    // The button leaves the registry while the screen is still handling its release, so the
    // routing has to survive its list changing under it.
    target.onHit = [&](eng::Ref* sender) {
        h.screen->unregisterTouchArea(static_cast<Button*>(sender));
    };
    h.tap({20, 20});
    EXPECT_EQ(target.log, Log{"1"});
    EXPECT_EQ(kept->getReferenceCount(), owners - 1) << "the registry dropped its reference";
    h.tap({20, 20});
    EXPECT_EQ(target.log, Log{"1"}) << "an unregistered button is not asked";
    // The first tap was swallowed by the screen and the second passed through, hence exactly one.
    EXPECT_EQ(h.behind->began, 1u);

    // Without this reset a tap that fired would unregister the button itself and hide what
    // `cleanup` does.
    target.onHit = nullptr;
    // Registering again brings the count back to `owners`, so the drop checked below comes from
    // `cleanup`.
    h.screen->registerTouchArea(kept);
    h.screen->registerTouchArea(Button::create(&target, nullptr, {5, 5}));
    h.screen->cleanup();
    EXPECT_EQ(kept->getReferenceCount(), owners - 1) << "clean-up dropped the registry";
    h.tap({20, 20});
    EXPECT_EQ(target.log, Log{"1"});
}

// For the scaled parent, x is 100 + 2 * 10 = 120 and y is 0 + 2 * 20 = 40, while the size stays 30
// x 40 and is not doubled.
TEST(Buttons, TouchRectangleIsThePositionInWorldAndTheUnscaledContentSize) {
    struct Case {
        const char* name;
        eng::Point parentAt;
        float parentScale;
        eng::Point anchor;
        eng::Rect rect;
    };
    // worked by hand: the parent's own space maps by scale about its (0, 0) anchor, then
    // moves to its position; the button's anchor and the scale never reach the size
    const Case cases[] = {
        {"plain", {0, 0}, 1, {0, 0}, {10, 20, 30, 40}},
        {"moved parent", {100, 50}, 1, {0, 0}, {110, 70, 30, 40}},
        {"scaled parent", {100, 0}, 2, {0, 0}, {120, 40, 30, 40}},
        {"the anchor is ignored", {0, 0}, 1, {0.5f, 0.5f}, {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* parent = eng::Node::create();
        parent->setPosition(c.parentAt);
        parent->setScale(c.parentScale);
        Button* button = Button::create(nullptr, nullptr, {30, 40});
        // Has to be asked before `addChild`, while the button has no parent.
        EXPECT_EQ(button->rect(), eng::Rect()) << "no parent: the zero rectangle";
        button->setPosition(10, 20);
        button->setAnchorPoint(c.anchor);
        parent->addChild(button);
        EXPECT_EQ(button->rect(), c.rect);
        const eng::Rect& r = c.rect;
        // Both corners belong to the rectangle. In the plain case it spans 10..40 by 20..60, so
        // (40, 60) and (10, 20) are inside, while (40.5, 40) and (25, 19.5) miss by half a point.
        EXPECT_TRUE(button->containsPoint({r.getMaxX(), r.getMaxY()}));
        EXPECT_TRUE(button->containsPoint(r.origin));
        EXPECT_FALSE(button->containsPoint({r.getMaxX() + 0.5f, r.getMidY()}));
        EXPECT_FALSE(button->containsPoint({r.getMidX(), r.getMinY() - 0.5f}));
    }
}

TEST(Buttons, DownAndCancelIgnoreTheFlagAndUpNeedsItAndATarget) {
    SceneHarness h;
    Target target;
    Button* button = addButton(h, target, 3, {10, 10, 50, 50});
    // The button covers 10..60 on both axes. Touches hold window coordinates, so the drawing
    // points are converted first, as the harness does for its fingers.
    eng::Touch* inside = eng::Touch::create(0, h.director()->convertToUI({20, 20}));
    eng::Touch* outside = eng::Touch::create(1, h.director()->convertToUI({100, 20}));
    // `down` tells whether the touch is inside and `cancel` whether it has left, and both answer
    // alike in the two rounds. The log runs on through both, so of four `up` calls just one may
    // add a "3".
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        enabled ? button->activate() : button->disable();
        EXPECT_EQ(button->isEnabled(), enabled);
        EXPECT_TRUE(button->down(inside));
        EXPECT_FALSE(button->down(outside));
        EXPECT_FALSE(button->cancel(inside));
        EXPECT_TRUE(button->cancel(outside));
        button->up(outside);
        button->up(inside);
    }
    EXPECT_EQ(target.log, Log{"3"}) << "only the enabled release inside fires";
    Button* untargeted = Button::create(nullptr, eng::objectHandler(&Target::hit), {50, 50});
    // Given a parent because a button without one has the zero rectangle, and the release would
    // then miss for that reason and not for the null target.
    h.screen->addChild(untargeted);
    untargeted->up(inside);
    EXPECT_EQ(target.log, Log{"3"});
}

namespace {

// A node with a timer that counts its ticks and a long move.
class Worker : public eng::Node {
  public:
    static Worker* create() { return eng::create<Worker>(); }
    bool init() {
        Node::init();
        // An interval of 0 ticks on every scheduler update, so `ticks` equals the frames the node
        // was awake for.
        schedule(eng::scheduleHandler(&Worker::tick), 0);
        // 100 points in 10 seconds is 1 point for each 0.1 second frame, after a first step that
        // counts no time.
        runAction(eng::MoveTo::create(10, {100, 0}));
        return true;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;
};

// Steps timers and actions together through the shared scheduler, without a running main loop.
void frames(int n) {
    for (int i = 0; i < n; ++i) {
        eng::Director::getInstance()->getScheduler()->update(0.1f);
    }
}

} // namespace

TEST(SceneFreezing, FreezesWhatRunsAndResumesExactlyThat) {
    SceneHarness h;
    eng::RefPtr<Worker> before = Worker::create();
    eng::RefPtr<Worker> heldElsewhere = Worker::create();
    h.screen->addChild(before);
    h.screen->addChild(heldElsewhere);
    frames(2); // a move's first step counts no time
    ASSERT_EQ(before->ticks, 2);
    ASSERT_FLOAT_EQ(before->getPosition().x, 1);
    // Paused by hand before the freeze at 2 ticks and x = 1; the freeze must not claim it, or
    // activation would wake it too.
    heldElsewhere->pauseSchedulerAndActions();

    h.screen->activateDelegates();
    frames(1);
    EXPECT_EQ(before->ticks, 3) << "activating without a freeze changes nothing";

    h.screen->deactivateDelegates();
    eng::RefPtr<Worker> after = Worker::create();
    // Joins the root while the screen is frozen: three frames give 3 ticks but x = 2, as its move
    // spends the first frame starting.
    h.root->addChild(after);
    frames(3);
    EXPECT_EQ(before->ticks, 3) << "the timer is frozen";
    EXPECT_FLOAT_EQ(before->getPosition().x, 2) << "the move is frozen";
    EXPECT_EQ(after->ticks, 3) << "work started afterwards runs";
    EXPECT_FLOAT_EQ(after->getPosition().x, 2);

    h.screen->activateDelegates();
    frames(1);
    EXPECT_EQ(before->ticks, 4);
    EXPECT_FLOAT_EQ(before->getPosition().x, 3);
    EXPECT_EQ(heldElsewhere->ticks, 2) << "what was paused before the freeze stays paused";
    EXPECT_FLOAT_EQ(heldElsewhere->getPosition().x, 1);
    h.screen->activateDelegates();
    frames(1);
    EXPECT_EQ(before->ticks, 5) << "a second activation does nothing more";
}

// The second freeze finds `first` already paused. If it replaced the list of frozen nodes instead
// of adding to it, `first` would never wake, so one activation must resume both workers.
TEST(SceneFreezing, AFreezeOverAFreezeForgetsNothing) {
    SceneHarness h;
    eng::RefPtr<Worker> first = Worker::create();
    h.screen->addChild(first);
    h.screen->deactivateDelegates();
    eng::RefPtr<Worker> second = Worker::create();
    h.screen->addChild(second);
    h.screen->deactivateDelegates();
    frames(1);
    EXPECT_EQ(first->ticks + second->ticks, 0);
    h.screen->activateDelegates();
    frames(2); // a move's first step counts no time
    EXPECT_EQ(first->ticks, 2) << "stacked overlays: the first freeze resumes too";
    EXPECT_EQ(second->ticks, 2);
    // Frozen before its first frame, the move starts only now: one step without time, then one
    // point.
    EXPECT_FLOAT_EQ(first->getPosition().x, 1);
}
