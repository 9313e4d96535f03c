/*
 * Drives a touch dispatcher with hand-made touch sets and compares the calls its delegates
 * receive, as lines in one shared log. Targeted delegates are offered began touches one by one and
 * hear later phases of those they claim; standard delegates then get the touches that were not
 * swallowed, as a set. Several tests change the registrations from inside a callback, to pin down
 * what takes effect at once and what waits for the dispatch to end.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDelegate.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/runtime/Director.hpp"
#include "tests/support/ReleasePreconditions.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs "<name> <phase> <touch ids>" for every call; claims began touches whose id is listed.
class Recorder : public eng::TargetedTouchDelegate, public eng::StandardTouchDelegate {
  public:
    // The log is borrowed and shared between recorders, so it also shows the order in which
    // different delegates were called.
    Recorder(Log* log, std::string name, std::vector<int> claims = {})
        : mLog(log), mName(std::move(name)), mClaims(std::move(claims)) {}

    // Logs before it decides, so a declined offer leaves a line too. With claims {1}, touch 0 is
    // logged and answered with false.
    bool touchBegan(eng::Touch* touch, eng::Event*) override {
        record("began", touch->getId());
        for (int id : mClaims) {
            if (id == touch->getId()) {
                return true;
            }
        }
        return false;
    }
    void touchMoved(eng::Touch* touch, eng::Event*) override { record("moved", touch->getId()); }
    void touchEnded(eng::Touch* touch, eng::Event*) override { record("ended", touch->getId()); }
    void touchCancelled(eng::Touch* touch, eng::Event*) override {
        record("cancelled", touch->getId());
    }
    void touchesBegan(eng::Set* touches, eng::Event*) override { record("Began", touches); }
    void touchesMoved(eng::Set* touches, eng::Event*) override { record("Moved", touches); }
    void touchesEnded(eng::Set* touches, eng::Event*) override { record("Ended", touches); }
    void touchesCancelled(eng::Set* touches, eng::Event*) override { record("Cancelled", touches); }

    // Runs after the line is logged, while the dispatcher is still inside its call, which lets a
    // test add or remove delegates in the middle of a dispatch.
    std::function<void()> onCall;

  private:
    void record(const char* phase, int id) {
        mLog->push_back(mName + " " + phase + " " + std::to_string(id));
        if (onCall) {
            onCall();
        }
    }
    // Writes the whole set as one line in the set's own order, so touches 1 and 2 become "1,2".
    // The cast relies on the set holding nothing but touches.
    void record(const char* phase, eng::Set* touches) {
        std::string ids;
        for (eng::Ref* t : *touches) {
            ids += (ids.empty() ? "" : ",") + std::to_string(static_cast<eng::Touch*>(t)->getId());
        }
        mLog->push_back(mName + " " + phase + " " + ids);
        if (onCall) {
            onCall();
        }
    }

    Log* mLog;
    std::string mName;
    std::vector<int> mClaims;
};

class TouchDispatcherTest : public ::testing::Test {
  protected:
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }
    // Builds an autoreleased set for one event. A touch is created the first time its id is used
    // and the same object is returned afterwards, so began, moved and ended refer to one touch.
    // The order of the ids becomes the order of arrival.
    eng::Set* touches(std::initializer_list<int> ids) {
        eng::Set* set = eng::Set::create();
        for (int id : ids) {
            if (!mTouches[id]) {
                mTouches[id] = eng::Touch::create(id, {0, 0});
            }
            set->addObject(mTouches[id]);
        }
        return set;
    }

    eng::TouchDispatcher dispatcher;
    Log log;
    // Indexed by touch id, so tests may use ids 0 to 3 and no others. The references keep the
    // touches alive between events, apart from the pool and the sets.
    eng::RefPtr<eng::Touch> mTouches[4];
};

TEST_F(TouchDispatcherTest, TargetedClaimAndSwallowDecideWhatLaterDelegatesSee) {
    Recorder swallower(&log, "S", {0});
    Recorder claimer(&log, "C", {1}); // claims without swallowing
    Recorder standard(&log, "M");
    // added out of order: priority decides, then order of adding
    dispatcher.addStandardDelegate(&standard, -10);
    dispatcher.addTargetedDelegate(&claimer, 0, false);
    dispatcher.addTargetedDelegate(&swallower, -1, true);

    // Touch 0 is claimed and swallowed by S, so C and M never see it. S declines touch 1 and C
    // claims it without swallowing, so M still gets it. Both decline touch 2, which goes on to M.
    // M comes last in spite of its priority of -10, because targeted delegates are served before
    // standard ones.
    dispatcher.touchesBegan(touches({0, 1, 2}));
    EXPECT_EQ(
        log, (Log{"S began 0", "S began 1", "C began 1", "S began 2", "C began 2", "M Began 1,2"}));
    log.clear();
    dispatcher.touchesMoved(touches({0, 1, 2}));
    // Later phases go to the claimer alone: S does not hear of touch 1, and nobody but M hears of
    // touch 2.
    EXPECT_EQ(log, (Log{"S moved 0", "C moved 1", "M Moved 1,2"}));
    log.clear();
    dispatcher.touchesEnded(touches({1}));
    dispatcher.touchesEnded(touches({0}));
    EXPECT_EQ(log, (Log{"C ended 1", "M Ended 1", "S ended 0"}))
        << "a set left empty by swallowing reaches no standard delegate";
    log.clear();
    // Moving touch 0 after its end shows that the claim is gone, and the swallowing with it: S is
    // silent and M now receives the touch.
    dispatcher.touchesMoved(touches({0}));
    EXPECT_EQ(log, (Log{"M Moved 0"})) << "an ended touch is no longer claimed";
}

TEST_F(TouchDispatcherTest, NullDelegatesAreRefusedAndTheRegisteredOnesGoOn) {
    eng::test::ReleasePreconditions release;
    struct Case {
        const char* name;
        std::function<void(eng::TouchDispatcher&)> call;
    };
    const Case cases[] = {
        {"a null targeted delegate",
         [](eng::TouchDispatcher& d) { d.addTargetedDelegate(nullptr, -1, true); }},
        {"a null standard delegate",
         [](eng::TouchDispatcher& d) { d.addStandardDelegate(nullptr, -1); }},
    };
    for (const Case& c : cases) {
        // A new dispatcher for each case keeps one refused call from influencing the next.
        eng::TouchDispatcher fresh;
        Recorder recorder(&log, "R");
        fresh.addTargetedDelegate(&recorder, 0, false);
        log.clear();
        c.call(fresh);
        fresh.touchesBegan(touches({0}));
        fresh.touchesEnded(touches({0}));
        // R claims nothing, so it is offered the began touch and does not hear of its end.
        EXPECT_EQ(log, (Log{"R began 0"})) << c.name;
        EXPECT_FALSE(fresh.hasDelegate(nullptr)) << c.name;
    }
}

TEST_F(TouchDispatcherTest, EqualPrioritiesKeepTheOrderOfAdding) {
    Recorder first(&log, "1"), second(&log, "2"), third(&log, "3");
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 0, false);
    dispatcher.addTargetedDelegate(&third, 0, false);
    dispatcher.addTargetedDelegate(&first, 5, false); // a second add is ignored
    dispatcher.touchesBegan(touches({0}));
    // Had the second add of the first delegate been taken with its priority of 5, it would appear
    // last or twice.
    EXPECT_EQ(log, (Log{"1 began 0", "2 began 0", "3 began 0"}));
}

TEST_F(TouchDispatcherTest, ChangesDuringDispatchApplyAfterItAndRemovedAreNotCalledAgain) {
    Recorder remover(&log, "R");
    Recorder removed(&log, "X");
    Recorder added(&log, "A");
    Recorder standard(&log, "M");
    dispatcher.addTargetedDelegate(&remover, 0, false);
    dispatcher.addTargetedDelegate(&removed, 1, false);
    dispatcher.addStandardDelegate(&standard, 0);
    // This runs once for each of the two touches of the first event, so the repeated removals and
    // the repeated add must have no further effect.
    remover.onCall = [&] {
        dispatcher.removeDelegate(&removed);
        dispatcher.removeDelegate(&standard);
        dispatcher.addTargetedDelegate(&added, -5, false);
    };
    dispatcher.touchesBegan(touches({0, 1}));
    // X was registered when the dispatch began but is removed before its turn, and so is M. A is
    // added meanwhile and does not hear touch 1, although its priority would put it before R.
    EXPECT_EQ(log, (Log{"R began 0", "R began 1"}));
    remover.onCall = nullptr;
    log.clear();
    dispatcher.touchesBegan(touches({2}));
    // A now comes first, since -5 sorts before 0, and is called once even though it was added
    // twice.
    EXPECT_EQ(log, (Log{"A began 2", "R began 2"}));
}

TEST_F(TouchDispatcherTest, DelegateRemovingItselfMidTouchHearsOfTheCancelAndNothingMore) {
    Recorder claimer(&log, "C", {0});
    dispatcher.addTargetedDelegate(&claimer, 0, true);
    dispatcher.touchesBegan(touches({0}));
    claimer.onCall = [&] {
        claimer.onCall = nullptr;
        dispatcher.removeDelegate(&claimer);
    };
    dispatcher.touchesMoved(touches({0}));
    dispatcher.touchesMoved(touches({0}));
    dispatcher.touchesEnded(touches({0}));
    // The removal happens inside the first move, so the cancel follows that move; the second move
    // and the end find nobody registered.
    EXPECT_EQ(log, (Log{"C began 0", "C moved 0", "C cancelled 0"}));
}

// A delegate removed while it holds touches is told they are cancelled, once, in order of
// arrival; touches it never held, or that already ended, are not mentioned.
TEST_F(TouchDispatcherTest, RemovingADelegateCancelsTheTouchesItHolds) {
    struct Case {
        const char* name;
        std::function<void()> before; // events before the removal
        Log told;                     // what the removal tells
    };
    const Case cases[] = {
        {"a targeted delegate holding two claims",
         [this] {
             // Touch 1 arrives before touch 0, so cancels sent in order of id would fail.
             dispatcher.touchesBegan(touches({1, 0}));
         },
         {"C cancelled 1", "C cancelled 0"}},
        {"a standard delegate holding what it was given",
         [this] {
             dispatcher.touchesBegan(touches({2, 3}));
             // The move must not make the delegate hold the same touches a second time.
             dispatcher.touchesMoved(touches({2, 3}));
         },
         {"M Cancelled 2,3"}},
        {"both, one touch each, the swallowed one hidden from the standard delegate",
         [this] {
             // The claimer takes and swallows 0, which leaves 2 as the only touch the standard
             // delegate was given.
             dispatcher.touchesBegan(touches({0, 2}));
         },
         {"C cancelled 0", "M Cancelled 2"}},
        {"ended and cancelled touches are no longer held",
         [this] {
             // The claimer starts with 0 and 1, the standard delegate with 2 and 3. Ending 0 and 2
             // and cancelling 1 leaves just 3, so the claimer has nothing to be told.
             dispatcher.touchesBegan(touches({0, 1, 2, 3}));
             dispatcher.touchesEnded(touches({0, 2}));
             dispatcher.touchesCancelled(touches({1}));
         },
         {"M Cancelled 3"}},
        {"nothing held", [] {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // the targeted delegate claims 0 and 1 and swallows them
        Recorder claimer(&log, "C", {0, 1});
        Recorder standard(&log, "M");
        dispatcher.addTargetedDelegate(&claimer, 0, true);
        dispatcher.addStandardDelegate(&standard, 0);
        c.before();
        // Drops the lines of the preceding events, so that only what the removals say is compared.
        log.clear();
        dispatcher.removeDelegate(&claimer);
        dispatcher.removeDelegate(&standard);
        // A targeted delegate hears one cancel for each touch, a standard delegate one call with
        // the whole set.
        EXPECT_EQ(log, c.told);
        log.clear();
        dispatcher.touchesEnded(touches({0, 1, 2, 3}));
        dispatcher.removeDelegate(&claimer);
        EXPECT_TRUE(log.empty()) << "removed delegates hear nothing more, a second removal too";
        // The dispatcher belongs to the fixture and serves the next case too, while the recorders
        // die with this pass of the loop.
        dispatcher.removeAllDelegates();
    }
}

TEST_F(TouchDispatcherTest, ADelegateAddedAgainWhileHearingOfTheCancelIsRegisteredAfterIt) {
    Recorder standard(&log, "M");
    dispatcher.addStandardDelegate(&standard, 0);
    dispatcher.touchesBegan(touches({0}));
    log.clear();
    standard.onCall = [&] {
        standard.onCall = nullptr;
        dispatcher.addStandardDelegate(&standard, 0);
        EXPECT_TRUE(dispatcher.hasDelegate(&standard));
    };
    // The removal calls the delegate with the cancel, and the delegate registers itself again
    // during that call. The removal in progress must not take the new registration with it, so the
    // next event still arrives.
    dispatcher.removeDelegate(&standard);
    dispatcher.touchesBegan(touches({1}));
    // Touch 0 is cancelled once and belongs to the old registration; the new one starts with touch
    // 1.
    EXPECT_EQ(log, (Log{"M Cancelled 0", "M Began 1"}));
}

TEST_F(TouchDispatcherTest, RemovingEveryDelegateTellsNoneOfThem) {
    Recorder claimer(&log, "C", {0});
    Recorder standard(&log, "M");
    dispatcher.addTargetedDelegate(&claimer, 0, true);
    dispatcher.addStandardDelegate(&standard, 0);
    dispatcher.touchesBegan(touches({0, 1}));
    log.clear();
    // At this point the claimer holds touch 0 and the standard delegate touch 1. Removing them
    // singly would cancel both touches; removing all at once stays silent.
    dispatcher.removeAllDelegates();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, SwitchedOffDispatchDropsEvents) {
    Recorder standard(&log, "M");
    dispatcher.addStandardDelegate(&standard, 0);
    dispatcher.setDispatchEvents(false);
    dispatcher.touchesBegan(touches({0}));
    EXPECT_TRUE(log.empty());
    dispatcher.setDispatchEvents(true);
    dispatcher.touchesBegan(touches({0}));
    // The event sent while dispatch was off is lost rather than queued: switching it on again
    // replays nothing, and one line is left from the second event.
    EXPECT_EQ(log, (Log{"M Began 0"}));
}

TEST(Touch, KeepsWindowLocationsAndConvertsToDrawingCoordinates) {
    // The height matters here: drawing coordinates count y from the other edge, so a window y of
    // 20 becomes 320 - 20 = 300, and 300 becomes 20. The director is shared by the process.
    eng::Director::getInstance()->setWinSize({480, 320});
    eng::RefPtr<eng::Touch> touch = eng::Touch::create(3, {10, 20});
    // The location held so far becomes the previous one before the new location is stored.
    touch->setTouchInfo(3, {15, 300});
    EXPECT_EQ(touch->getPreviousLocationInView(), eng::Point(10, 20));
    EXPECT_EQ(touch->getLocationInView(), eng::Point(15, 300));
    EXPECT_EQ(touch->getPreviousLocation(), eng::Point(10, 300));
    EXPECT_EQ(touch->getLocation(), eng::Point(15, 20));
    // This test has no fixture, so it gives up the pool's reference itself.
    eng::AutoreleasePool::shared().drain();
}

} // namespace
