/*
 * Exercises the node tree through its public calls: child ownership, draw order, coordinate
 * conversion, enter, exit and cleanup, removal during a draw pass, and refused calls. Most tests
 * build a small tree from a node subclass that appends a string to a shared log in its overrides,
 * then compare the whole log with an expected list, so order is checked as well as presence. The
 * fixture sets the window size before a test and drains the shared autorelease pool after it.
 * Life-cycle tests call the scene's enter and exit directly, and no test advances the scheduler's
 * time.
 */
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Scheduler.hpp"
#include "tests/support/ReleasePreconditions.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Node;
using eng::Point;

// Records life-cycle calls and draws into a shared log under its name.
class Recorder : public Node {
  public:
    // The log pointer is used unchecked by the overrides, so it must be non-null and outlive the
    // node. The result is a raw pointer: give it a parent or a RefPtr before the pool is drained,
    // or it dies there.
    static Recorder* create(std::vector<std::string>* log, const std::string& name) {
        Recorder* node = eng::create<Recorder>();
        node->mLog = log;
        node->mName = name;
        return node;
    }
    // Counts a death only when a test has set the counter, which must then outlive the node.
    ~Recorder() override {
        if (mDeaths) {
            ++*mDeaths;
        }
    }
    // Logs before calling the base, which passes the call on to the children, so a parent's entry
    // precedes theirs.
    void onEnter() override {
        mLog->push_back("enter " + mName);
        Node::onEnter();
    }
    // Logs after the base call, so the children's exits come before the parent's own.
    void onExit() override {
        Node::onExit();
        mLog->push_back("exit " + mName);
    }
    void cleanup() override {
        mLog->push_back("cleanup " + mName);
        Node::cleanup();
    }
    void draw(const eng::AffineTransform&) override {
        mLog->push_back(mName);
        // Runs after the name is logged, so whatever the hook causes appears in the log behind
        // this node's draw.
        if (mOnDraw) {
            mOnDraw();
        }
    }
    // An empty body is enough: the tests use it only as a handler to schedule and look up.
    void tick(float) {}

    std::vector<std::string>* mLog = nullptr;
    std::string mName;
    int* mDeaths = nullptr;
    std::function<void()> mOnDraw;
};

class NodeTest : public ::testing::Test {
  protected:
    // Scenes take their content size from the window, so this has to be set before a test creates
    // one.
    void SetUp() override { eng::Director::getInstance()->setWinSize({480, 320}); }
    // Releases nodes still held by the pool so they do not carry over into the next test. The log
    // is a fixture member and is still alive at this point.
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }

    std::vector<std::string> log;
};

TEST_F(NodeTest, ChildrenAreRetainedUntilRemovedAndOutliveNoParent) {
    int deaths = 0;
    eng::RefPtr<Node> parent = Node::create();
    Recorder* child = Recorder::create(&log, "c");
    child->mDeaths = &deaths;
    parent->addChild(child);
    // Drops the pool's reference, leaving the parent as the child's only owner. Without this step
    // the next check would pass even if the parent did not retain.
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 0) << "the parent keeps its child";
    EXPECT_EQ(child->getParent(), parent.get());

    // A second owner lets the child survive its parent, so its parent pointer can still be read
    // afterwards.
    eng::RefPtr<Node> keep(child);
    parent = nullptr;
    EXPECT_EQ(child->getParent(), nullptr) << "a destroyed parent leaves no dangling pointer";
    keep = nullptr;
    EXPECT_EQ(deaths, 1);
}

// Children with z below 0 draw before the node and the others after it, with ties in order of
// arrival: "b" and "e" share -1, so "b" comes first.
TEST_F(NodeTest, ChildrenOrderByZThenArrivalAndDrawAroundTheNode) {
    struct Add {
        const char* name;
        int z;
    };
    const Add adds[] = {{"a", 0}, {"b", -1}, {"c", 2}, {"d", 0}, {"e", -1}, {"f", -3}};
    eng::RefPtr<Recorder> root = Recorder::create(&log, "root");
    for (const Add& add : adds) {
        root->addChild(Recorder::create(&log, add.name), add.z);
    }
    root->visit(eng::AffineTransform::identity());
    EXPECT_EQ(log, (std::vector<std::string>{"f", "b", "e", "root", "a", "d", "c"}));

    log.clear();
    // The children now stand sorted as f, b, e, a, d, c, so index 3 is "a". Its z stays 0, yet
    // reordering counts as a new arrival and puts it behind "d".
    root->reorderChild(root->getChildren()->at<Node>(3), 0);        // "a" goes after "d"
    // No child was given a tag, so they all match the invalid tag and the lookup returns the first
    // in sorted order.
    root->getChildByTag(eng::Node::kInvalidTag)->setVisible(false); // first child: "f"
    root->visit(eng::AffineTransform::identity());
    EXPECT_EQ(log, (std::vector<std::string>{"b", "e", "root", "d", "a", "c"}));
}

TEST_F(NodeTest, InvisibleNodeIsSkippedWithItsChildren) {
    eng::RefPtr<Recorder> root = Recorder::create(&log, "root");
    Recorder* hidden = Recorder::create(&log, "hidden");
    // One child on each side of z 0 shows that both halves of the walk are skipped, not just the
    // node's own draw.
    hidden->addChild(Recorder::create(&log, "under"), -1);
    hidden->addChild(Recorder::create(&log, "over"), 1);
    hidden->setVisible(false);
    root->addChild(hidden);
    root->visit(eng::AffineTransform::identity());
    EXPECT_EQ(log, (std::vector<std::string>{"root"}));
}

TEST_F(NodeTest, SpaceConversionsFollowAnchorScaleAndAncestors) {
    struct Case {
        const char* name;
        Point position, anchor;
        float scaleX, scaleY;
        Point parentPosition;
        float parentScale;
        Point local;      // a point in the node's own space
        Point expected;   // where it lands in world space
        eng::Rect bounds; // the node's bounding box in its parent's space
    };
    // content size 100 x 50 throughout; worked by hand: world = parentPos + parentScale ·
    // (position + scale · (local − anchor · size))
    const Case cases[] = {
        {"plain", {10, 20}, {0, 0}, 1, 1, {0, 0}, 1, {5, 5}, {15, 25}, {10, 20, 100, 50}},
        {"centred anchor",
         {10, 20},
         {0.5f, 0.5f},
         1,
         1,
         {0, 0},
         1,
         {0, 0},
         {-40, -5},
         {-40, -5, 100, 50}},
        {"scaled about anchor",
         {100, 100},
         {0.5f, 0.5f},
         2,
         3,
         {0, 0},
         1,
         {50, 25},
         {100, 100},
         {0, 25, 200, 150}},
        {"scaled parent",
         {10, 0},
         {0, 0},
         1,
         1,
         {100, 200},
         2,
         {5, 5},
         {130, 210},
         {10, 0, 100, 50}},
        {"both",
         {10, 10},
         {1, 1},
         0.5f,
         0.5f,
         {-20, 0},
         4,
         {100, 50},
         {20, 40},
         {-40, -15, 50, 25}},
    };
    // Traced for "both": the local point equals the anchor offset (100, 50), so scaling adds
    // nothing and the node's position (10, 10) remains. The parent makes that -20 + 4 · 10 = 20
    // and 0 + 4 · 10 = 40.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::RefPtr<Node> parent = Node::create();
        parent->setPosition(c.parentPosition);
        parent->setScale(c.parentScale);
        Node* node = Node::create();
        node->setContentSize({100, 50});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        parent->addChild(node);

        const Point world = node->convertToWorldSpace(c.local);
        EXPECT_FLOAT_EQ(world.x, c.expected.x);
        EXPECT_FLOAT_EQ(world.y, c.expected.y);
        // The way back inverts the transform and may round, hence a tolerance instead of the
        // near-exact comparison above.
        const Point back = node->convertToNodeSpace(c.expected);
        EXPECT_NEAR(back.x, c.local.x, 1e-4);
        EXPECT_NEAR(back.y, c.local.y, 1e-4);
        // This variant measures from the anchor point instead of the corner. For "centred anchor",
        // local (0, 0) therefore becomes (-50, -25).
        const Point ar = node->convertToNodeSpaceAR(c.expected);
        EXPECT_NEAR(ar.x, c.local.x - c.anchor.x * 100, 1e-4);
        EXPECT_NEAR(ar.y, c.local.y - c.anchor.y * 50, 1e-4);
        // The box ignores the parent's transform. For "scaled about anchor" the corner is 100 - 2
        // · 50 = 0 and 100 - 3 · 25 = 25, and the size is 200 by 150.
        EXPECT_EQ(node->boundingBox(), c.bounds);
    }
}

TEST_F(NodeTest, SceneKeepsItsCornerAtItsPositionButScalesAboutItsCentre) {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    EXPECT_EQ(scene->getContentSize(), eng::Size(480, 320));
    EXPECT_EQ(scene->convertToWorldSpace({0, 0}), Point(0, 0));
    scene->setScale(2);
    EXPECT_EQ(scene->convertToWorldSpace({240, 160}), Point(240, 160));
    // The centre (240, 160) is the fixed point, so the corner moves to 240 - 2 · 240 = -240 and
    // 160 - 2 · 160 = -160.
    EXPECT_EQ(scene->convertToWorldSpace({0, 0}), Point(-240, -160));
}

TEST_F(NodeTest, EnterExitAndCleanupReachTheWholeSubtreeInOrder) {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    Recorder* a = Recorder::create(&log, "a");
    a->addChild(Recorder::create(&log, "a1"));
    scene->addChild(a);
    scene->onEnter();
    EXPECT_TRUE(a->isRunning());
    // The scene is already running, so adding a child enters it at once, without another call to
    // the scene.
    scene->addChild(Recorder::create(&log, "late"));
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter a1", "enter late"}));

    log.clear();
    a->schedule(eng::scheduleHandler(&Recorder::tick), 0.5f);
    a->runAction(eng::DelayTime::create(1));
    // The whole subtree exits, children first, before cleanup starts, and cleanup then goes from
    // parent to child.
    scene->removeChild(a, true);
    EXPECT_EQ(log, (std::vector<std::string>{"exit a1", "exit a", "cleanup a", "cleanup a1"}));
    // The pointer is still usable because the pool has not been drained since the node was
    // created.
    EXPECT_EQ(a->getParent(), nullptr);
    scene->onExit();
}

TEST_F(NodeTest, CleanupStopsActionsAndTimersWhileRemovalWithoutCleanupOnlyPausesThem) {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    // Held by a RefPtr so the node stays alive while it is outside the scene.
    eng::RefPtr<Recorder> node = Recorder::create(&log, "n");
    scene->addChild(node);
    scene->onEnter();
    node->schedule(eng::scheduleHandler(&Recorder::tick), 0.5f);
    node->runAction(eng::DelayTime::create(1));
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();

    // Without cleanup the action and the timer stay registered and the node is merely paused, so
    // it can be added again and carry on.
    node->removeFromParentAndCleanup(false);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_TRUE(node->isScheduled(eng::scheduleHandler(&Recorder::tick)));
    EXPECT_TRUE(scheduler->isTargetPaused(node));

    scene->addChild(node);
    EXPECT_FALSE(scheduler->isTargetPaused(node)) << "entering again resumes";
    // With cleanup both registrations are dropped, so entering a scene again would have nothing to
    // resume.
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled(eng::scheduleHandler(&Recorder::tick)));
    scene->onExit();
}

TEST_F(NodeTest, RemovingNodesDuringVisitIsSafe) {
    int deaths = 0;
    // Declared after the counter, so it is destroyed first and the third node, which dies with it,
    // can still write its count.
    eng::RefPtr<Recorder> root = Recorder::create(&log, "root");
    Recorder* first = Recorder::create(&log, "first");
    Recorder* second = Recorder::create(&log, "second");
    Recorder* third = Recorder::create(&log, "third");
    second->mDeaths = &deaths;
    third->mDeaths = &deaths;
    root->addChild(first);
    root->addChild(second);
    root->addChild(third);
    // Leaves the root as sole owner of its children, so a removal inside the walk really can
    // destroy one.
    eng::AutoreleasePool::shared().drain();
    // the first child removes itself and the next sibling, both their last owners gone
    first->mOnDraw = [&] {
        // Runs in the middle of the root's walk over its children. The removed sibling must not be
        // drawn, while the third must still get its turn.
        root->removeChild(second, true);
        first->removeFromParentAndCleanup(true);
    };
    root->visit(eng::AffineTransform::identity());
    // There are no exit entries because the root was never entered; removal goes straight to
    // cleanup.
    EXPECT_EQ(log, (std::vector<std::string>{"root", "first", "cleanup second", "cleanup first",
                                             "third"}));
    // Only the second and third nodes carry the counter, so the first one's end is not included.
    EXPECT_EQ(deaths, 1) << "the removed sibling is gone once the walk let go of it";
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(NodeTest, BrokenTreePreconditionsAreRefusedAndLeaveBothTreesAsTheyWere) {
    eng::test::ReleasePreconditions release;
    struct Case {
        const char* name;
        std::function<void(Node* parent, Node* child, Node* other)> call;
    };
    const Case cases[] = {
        {"a null child", [](Node* parent, Node*, Node*) { parent->addChild(nullptr); }},
        {"a null child with z", [](Node* parent, Node*, Node*) { parent->addChild(nullptr, 1); }},
        {"a child of another parent",
         [](Node*, Node* child, Node* other) { other->addChild(child); }},
        {"with z and tag", [](Node*, Node* child, Node* other) { other->addChild(child, 3, 9); }},
        {"the node itself", [](Node* parent, Node*, Node*) { parent->addChild(parent); }},
        {"reorder of a stranger",
         [](Node*, Node* child, Node* other) { other->reorderChild(child, 4); }},
        {"a null action",
         [](Node* parent, Node*, Node*) { EXPECT_EQ(parent->runAction(nullptr), nullptr); }},
    };
    // Each case gets fresh trees, so an effect of one call cannot hide in the next.
    for (const Case& c : cases) {
        eng::RefPtr<Node> parent = Node::create();
        eng::RefPtr<Node> other = Node::create();
        Node* child = Node::create();
        // Z 2 and tag 5 differ from the 3, 9 and 4 that the calls pass, so a refused call that
        // still wrote its arguments would show.
        parent->addChild(child, 2, 5);
        c.call(parent, child, other);
        EXPECT_EQ(child->getParent(), parent.get()) << c.name;
        EXPECT_EQ(parent->getChildrenCount(), 1u) << c.name;
        EXPECT_EQ(other->getChildrenCount(), 0u) << c.name;
        // Catches the self-add case, where the node would otherwise become its own parent.
        EXPECT_EQ(parent->getParent(), nullptr) << c.name;
        EXPECT_EQ(child->getZOrder(), 2) << c.name;
        EXPECT_EQ(child->getTag(), 5) << c.name;
    }
}

TEST_F(NodeTest, TagLookupAndRemovalByTag) {
    eng::RefPtr<Node> root = Node::create();
    root->addChild(Node::create(), 0, 7);
    root->addChild(Node::create(), 1, 8);
    // Fatal on failure, because the next line dereferences the same lookup.
    ASSERT_NE(root->getChildByTag(8), nullptr);
    EXPECT_EQ(root->getChildByTag(8)->getZOrder(), 1);
    // Takes out only the matching child; the count of 1 below shows that the one tagged 8 remains.
    root->removeChildByTag(7, true);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    root->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

} // namespace
