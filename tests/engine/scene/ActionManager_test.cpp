/*
 * Steps an action manager by hand and checks which nodes move, which actions remain and which
 * targets are paused. The fixture owns a manager of its own and two nodes, so time passes there
 * only when a test calls update(). An action's first step counts no time, so expected positions
 * come from the steps after it: a move of 100 points in one second stands at 50 after a free step
 * and one of 0.5 s. Further tests remove actions from inside a running step. The last one uses the
 * director's shared manager, because runAction() registers there.
 */
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/MoveTo.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/ActionManager.hpp"
#include "engine/scene/Node.hpp"
#include "tests/support/ReleasePreconditions.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A node whose call removes another node's actions, or its own.
class Remover : public eng::Node {
  public:
    static Remover* create() { return eng::create<Remover>(); }
    // Runs as the callback of a CallFunc, that is, while the manager is still inside update().
    void stopVictim() { mManager->removeAllActionsFromTarget(mVictim); }
    void stopEverything() { mManager->removeAllActions(); }

    // Both pointers are plain and own nothing; the test sets them before the first step, and the
    // manager and victim belong to the fixture.
    eng::ActionManager* mManager = nullptr;
    eng::Node* mVictim = nullptr;
};

class ActionManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        a = eng::Node::create();
        b = eng::Node::create();
    }
    void TearDown() override {
        // The actions go while the fixture still holds their targets, then the nodes are let go,
        // and the drain comes last to drop the references left in the pool by the create() calls.
        manager.removeAllActions();
        a = nullptr;
        b = nullptr;
        eng::AutoreleasePool::shared().drain();
    }
    static eng::Action* move(int tag = eng::Action::kInvalidTag) {
        // 100 points in one second keeps the sums simple: each counted 0.25 s adds 25 to x.
        eng::Action* action = eng::MoveTo::create(1.0f, {100, 0});
        action->setTag(tag);
        return action;
    }

    eng::ActionManager manager;
    eng::RefPtr<eng::Node> a;
    eng::RefPtr<eng::Node> b;
};

TEST_F(ActionManagerTest, RemovesByIdentityTagAndTarget) {
    eng::Action* first = move(1);
    manager.addAction(first, a, false);
    manager.addAction(move(2), a, false);
    manager.addAction(move(2), b, false);
    EXPECT_EQ(manager.getActionByTag(2, a)->getTag(), 2);
    // Removal by pointer leaves the action tagged 2 on the same node, so the count drops from 2 to
    // 1 and not to 0.
    manager.removeAction(first);
    EXPECT_EQ(manager.numberOfRunningActionsInTarget(a), 1u);
    // Tag 2 is in use on both nodes; the count for b staying at 1 shows that the target is part of
    // the lookup.
    manager.removeActionByTag(2, a);
    EXPECT_EQ(manager.numberOfRunningActionsInTarget(a), 0u);
    EXPECT_EQ(manager.numberOfRunningActionsInTarget(b), 1u);
    manager.removeAllActionsFromTarget(b);
    EXPECT_EQ(manager.getActionByTag(2, b), nullptr);
}

TEST_F(ActionManagerTest, BrokenPreconditionsAreRefusedAndLeaveTheActionsAsTheyWere) {
    eng::test::ReleasePreconditions release;
    eng::Action* running = move();
    manager.addAction(running, a, false);
    manager.update(0.25f); // the first step counts no time
    // Second step: 0.25 of 100 points puts the node at x = 25, the value that must still stand
    // after each refused call below.
    manager.update(0.25f);
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The cases run one after another against the same manager, so a call that did change
    // something would also spoil the checks of the cases after it.
    const Case cases[] = {
        {"a null action", [&] { manager.addAction(nullptr, b, false); }},
        {"a null target", [&] { manager.addAction(move(), nullptr, false); }},
        {"an action that runs on the target already",
         [&] { manager.addAction(running, a, false); }},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(manager.numberOfRunningActionsInTarget(a), 1u) << c.name;
        EXPECT_EQ(manager.numberOfRunningActionsInTarget(b), 0u) << c.name;
        EXPECT_FLOAT_EQ(a->getPosition().x, 25.0f) << c.name;
    }
    // 0.25 s before the cases and 0.25 s now make 0.5 s, hence x = 50. Had the action been started
    // again, this step would have been its free first one and the node would not have reached 50.
    manager.update(0.25f);
    EXPECT_FLOAT_EQ(a->getPosition().x, 50.0f) << "the running action was not started again";
}

TEST_F(ActionManagerTest, PausingAllReturnsOnlyTheTargetsItPausedAndResumesExactlyThose) {
    manager.addAction(move(), a, false);
    manager.addAction(move(), b, true); // already paused: not part of the returned set
    manager.update(0.5f);               // each action's first step counts no time
    // The returned set is held in a RefPtr because it is needed again further down, to resume
    // exactly these targets.
    eng::RefPtr<eng::Set> paused = manager.pauseAllRunningActions();
    EXPECT_EQ(paused->count(), 1u);
    EXPECT_TRUE(paused->containsObject(a));

    eng::RefPtr<eng::Node> late = eng::Node::create();
    manager.addAction(move(), late, false); // started after the pause: runs
    // Two steps are needed: the late node spends the first on its free step and moves 0.5 × 100 =
    // 50 in the second. The paused node had its free step before the pause and stays at 0 through
    // both.
    manager.update(0.5f);
    manager.update(0.5f);
    EXPECT_EQ(a->getPosition().x, 0);
    EXPECT_EQ(late->getPosition().x, 50);

    manager.resumeTargets(paused);
    // The resumed node continues where it stopped: its free step is already spent, so this 0.5 s
    // counts in full and moves it to 50.
    manager.update(0.5f);
    EXPECT_EQ(a->getPosition().x, 50);
    EXPECT_EQ(b->getPosition().x, 0) << "a target paused before stays paused";
    // This node is a local that the fixture does not hold, so its action is taken out here, before
    // the local reference goes.
    manager.removeAllActionsFromTarget(late);
}

TEST_F(ActionManagerTest, RemovingFromInsideAStepIsSafe) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop drive both ways of removing; callHandler() turns it
        // into the handler the CallFunc stores.
        void (Remover::*call)();
    };
    const Case cases[] = {{"another target", &Remover::stopVictim},
                          {"everything", &Remover::stopEverything}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::RefPtr<Remover> remover = Remover::create();
        remover->mManager = &manager;
        remover->mVictim = b;
        // the victim was added after the remover, so it would be stepped later this frame
        manager.addAction(
            eng::Sequence::create(eng::CallFunc::create(remover, eng::callHandler(c.call))),
            remover, false);
        // The order of the two addAction() calls matters: the remover has to be stepped first for
        // its callback to hit an action still waiting for its turn in the same update().
        manager.addAction(move(), b, false);
        manager.update(0.5f);
        EXPECT_EQ(b->getPosition().x, 0) << "a removed action is not stepped again";
        EXPECT_EQ(manager.numberOfRunningActionsInTarget(b), 0u);
        EXPECT_EQ(manager.numberOfRunningActionsInTarget(remover), 0u);
    }
}

TEST(ActionManager, DestroyedNodeTakesItsActionsAlong) {
    eng::ActionManager* shared = eng::Director::getInstance()->getActionManager();
    // Declared outside the block so that the address can still serve as a lookup key after the
    // node has died; it is not dereferenced there.
    eng::Node* raw = nullptr;
    {
        eng::RefPtr<eng::Node> node = eng::Node::create();
        node->runAction(eng::MoveTo::create(1.0f, {1, 1}));
        // Drops the reference create() left in the pool, so that the end of the block destroys the
        // node instead of a later drain.
        eng::AutoreleasePool::shared().drain();
        raw = node;
        EXPECT_EQ(shared->numberOfRunningActionsInTarget(raw), 1u);
    }
    // the node let go of its actions when it died: no step touches it (ASan would report)
    EXPECT_EQ(shared->numberOfRunningActionsInTarget(raw), 0u);
    shared->update(0.5f);
}

} // namespace
