/*
 * Drives a scheduler of the fixture's own with hand-fed frame times and checks which frames its
 * timers and updates fire on. Nodes made by the fixture log the shared frame counter at each timer
 * call, so an expectation is simply a list of frame numbers. The nodes can also unschedule
 * themselves or another node from inside a callback. The fixture holds them until teardown, which
 * unschedules them before letting go.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scheduler.hpp"
#include "tests/support/ReleasePreconditions.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Logs which frame each of its callbacks fired on.
class Ticker : public eng::Node {
  public:
    static Ticker* create() { return eng::create<Ticker>(); }
    // The firing is logged before anything is unscheduled, so the call that stops the timer counts
    // too: with stopSelfAfter at 2 the log holds two frames. Zero means no limit, and a null
    // victim means none.
    void tick(float dt) {
        firedFrames.push_back(*frame);
        elapsed.push_back(dt);
        if (stopSelfAfter > 0 && static_cast<int>(firedFrames.size()) == stopSelfAfter) {
            scheduler->unschedule(eng::scheduleHandler(&Ticker::tick), this);
        }
        if (victim) {
            scheduler->unscheduleAllForTarget(victim);
        }
    }
    // Writes through order unchecked, so a test must set it before scheduling updates for this
    // node.
    void update(float) override { order->push_back(name); }

    eng::Scheduler* scheduler = nullptr;
    const int* frame = nullptr;
    std::vector<int> firedFrames;
    std::vector<float> elapsed;
    int stopSelfAfter = 0;
    eng::Ref* victim = nullptr;
    std::vector<std::string>* order = nullptr;
    std::string name;
};

class SchedulerTest : public ::testing::Test {
  protected:
    Ticker* ticker() {
        Ticker* t = Ticker::create();
        t->scheduler = &scheduler;
        t->frame = &frame;
        keep.emplace_back(t);
        return t;
    }
    void run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            // Counted up before the update, so the first frame a callback sees is 1.
            ++frame;
            scheduler.update(dt);
        }
    }
    // Targets leave the scheduler while keep still holds them, so no entry outlives its node; the
    // drain then lets go of what the pool still has.
    void TearDown() override {
        for (auto& t : keep) {
            scheduler.unscheduleAllForTarget(t);
        }
        keep.clear();
        eng::AutoreleasePool::shared().drain();
    }

    eng::Scheduler scheduler;
    int frame = 0;
    std::vector<eng::RefPtr<Ticker>> keep;
};

TEST_F(SchedulerTest, TimerFiresWhenItsAccumulatedTimeReachesTheIntervalThenStartsFromZero) {
    struct Case {
        const char* name;
        float dt;
        float interval;
        std::vector<int> firedFrames; // worked out by hand over 12 frames
    };
    const Case cases[] = {
        {"0.1 at 1/60", 1.0f / 60, 0.1f, {6, 12}},
        {"0.1 at 1/30", 1.0f / 30, 0.1f, {3, 6, 9, 12}},
        // with the remainder carried over this would fire on 2, 3, 5, 6, ...
        {"0.05 at 1/30 drops the remainder", 1.0f / 30, 0.05f, {2, 4, 6, 8, 10, 12}},
        {"0.25 at 1/10", 0.1f, 0.25f, {3, 6, 9, 12}},
        {"every frame", 1.0f / 60, 0.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"interval equal to the frame",
         1.0f / 60,
         1.0f / 60,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Numbering restarts for each case. Tickers of earlier cases stay scheduled until TearDown
        // and go on firing, but each writes to its own log, so they don't disturb this one.
        frame = 0;
        Ticker* t = ticker();
        scheduler.schedule(eng::scheduleHandler(&Ticker::tick), t, c.interval, false);
        run(12, c.dt);
        EXPECT_EQ(t->firedFrames, c.firedFrames);
        // each firing is given the time accumulated since the previous one
        const int framesPerFiring =
            c.firedFrames.size() > 1 ? c.firedFrames[1] - c.firedFrames[0] : c.firedFrames[0];
        // For 0.25 at 1/10 the gap is 3 frames, so a callback must be given 0.3, the time that
        // really passed, and not the interval.
        for (float dt : t->elapsed) {
            EXPECT_NEAR(dt, c.dt * framesPerFiring, 1e-5);
        }
    }
}

// Callbacks run in the order they were scheduled. In frame 1 killer removes victim, which is next
// in line, while the scheduler is in the middle of its pass; in frame 2 self removes its own
// running timer. Neither may make killer miss one of its four frames.
TEST_F(SchedulerTest, UnschedulingFromInsideACallbackIsSafe) {
    Ticker* self = ticker();
    self->stopSelfAfter = 2;
    Ticker* killer = ticker();
    Ticker* victim = ticker();
    killer->victim = victim;
    scheduler.schedule(eng::scheduleHandler(&Ticker::tick), self, 0, false);
    scheduler.schedule(eng::scheduleHandler(&Ticker::tick), killer, 0, false);
    scheduler.schedule(eng::scheduleHandler(&Ticker::tick), victim, 0, false);
    run(4, 1.0f / 60);
    EXPECT_EQ(self->firedFrames, (std::vector<int>{1, 2}));
    EXPECT_TRUE(victim->firedFrames.empty()) << "removed before its turn in the first frame";
    EXPECT_EQ(killer->firedFrames.size(), 4u);
}

TEST_F(SchedulerTest, PauseAllReturnsTheTargetsItPausedAndResumesThose) {
    Ticker* running = ticker();
    Ticker* alreadyPaused = ticker();
    scheduler.schedule(eng::scheduleHandler(&Ticker::tick), running, 0, false);
    scheduler.schedule(eng::scheduleHandler(&Ticker::tick), alreadyPaused, 0, true);
    // A target that was paused beforehand is left out of the returned set, so resuming the set
    // does not wake it.
    eng::RefPtr<eng::Set> paused = scheduler.pauseAllTargets();
    ASSERT_EQ(paused->count(), 1u);
    EXPECT_TRUE(paused->containsObject(running));

    Ticker* late = ticker();
    scheduler.schedule(eng::scheduleHandler(&Ticker::tick), late, 0, false);
    run(2, 1.0f / 60);
    EXPECT_TRUE(running->firedFrames.empty());
    EXPECT_EQ(late->firedFrames.size(), 2u) << "scheduled after the pause: runs";

    scheduler.resumeTargets(paused);
    run(1, 1.0f / 60);
    EXPECT_EQ(running->firedFrames, (std::vector<int>{3}));
    EXPECT_TRUE(alreadyPaused->firedFrames.empty());
}

// The timer needs six running frames: three before the pause and three after, with ten paused
// between, so it fires on frame 3 + 10 + 3 = 16. Counting paused time would fire it on frame 6,
// and losing the first three frames would leave it silent.
TEST_F(SchedulerTest, PausedTimerKeepsItsAccumulatedTime) {
    Ticker* t = ticker();
    scheduler.schedule(eng::scheduleHandler(&Ticker::tick), t, 0.1f, false);
    run(3, 1.0f / 60);
    scheduler.pauseTarget(t);
    run(10, 1.0f / 60);
    scheduler.resumeTarget(t);
    run(3, 1.0f / 60);
    EXPECT_EQ(t->firedFrames, (std::vector<int>{16}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderOfScheduling) {
    std::vector<std::string> order;
    // Lower numbers run first, and the equal pair b and d keeps its order of scheduling.
    const std::pair<const char*, int> updates[] = {{"b", 0}, {"c", 5}, {"a", -1}, {"d", 0}};
    for (const auto& [name, priority] : updates) {
        Ticker* t = ticker();
        t->order = &order;
        t->name = name;
        scheduler.scheduleUpdateForTarget(t, priority, false);
    }
    run(1, 1.0f / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "d", "c"}));
}

TEST_F(SchedulerTest, BrokenPreconditionsAreRefusedAndScheduleNothing) {
    eng::test::ReleasePreconditions release;
    struct Case {
        const char* name;
        std::function<void(eng::Scheduler&, Ticker*)> call;
    };
    const Case cases[] = {
        {"a timer without a handler",
         [](eng::Scheduler& s, Ticker* t) { s.schedule(nullptr, t, 0.0f, false); }},
        {"a timer without a target",
         [](eng::Scheduler& s, Ticker*) {
             s.schedule(eng::scheduleHandler(&Ticker::tick), nullptr, 0.0f, false);
         }},
        {"an update without a target",
         [](eng::Scheduler& s, Ticker*) { s.scheduleUpdateForTarget(nullptr, 0, false); }},
    };
    for (const Case& c : cases) {
        Ticker* t = ticker();
        std::vector<std::string> order;
        t->order = &order;
        c.call(scheduler, t);
        run(2, 0.1f);
        EXPECT_TRUE(t->firedFrames.empty()) << c.name;
        EXPECT_TRUE(order.empty()) << c.name;
        // The logs alone would miss an entry made for a null target; an empty set from pausing
        // everything shows that no running one exists.
        EXPECT_EQ(scheduler.pauseAllTargets()->count(), 0u) << c.name << ": no entry was made";
    }
}

} // namespace
