/*
 * Drives a PanZoomLayer with made-up fingers and checks where its panning, pinching, clamping and
 * recovery leave it. Touches enter through the director's dispatcher, as a real gesture's would,
 * while stepped frames carry the recovery that a lift may start. Limits and bounds are set with
 * the layer's own setters, and states they would refuse are forced through the base node. The
 * order matters: bounds change the scale and position, so a case's own scale and position come
 * after them. Tables that need a fresh layer for each row run the fixture's tear-down and set-up
 * again inside the loop.
 */
#include "Classes/game/PanZoomLayer.hpp"
#include "Classes/game/ZoomLayerDelegate.hpp"
#include "Classes/game/ZoomNode.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scene.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Six of these steps make 0.1 s, half of the 0.2 s recovery; the tests use that to catch the layer
// on its way.
constexpr float kFrame = 1.0f / 60.0f;
// comfortably past the 0.2 s recovery
constexpr int kRecoveryFrames = 20;

// A node whose content size follows the zoom.
class ZoomBox : public eng::Node, public ZoomNode {
  public:
    static ZoomBox* create(const eng::Size& size) { return eng::create<ZoomBox>(size); }
    bool init(const eng::Size& size) {
        // The size at zoom 1, which stays as it is while the content size follows the factor.
        // Factors therefore replace one another and do not multiply: a width of 10 zoomed by 4 and
        // then by 0.1 ends at 1, not 4.
        mNodeSize = size;
        setContentSize(size);
        return Node::init();
    }
};

// What the delegate saw of the layer when it was told of an event.
struct Seen {
    std::string phase;
    // Touches in the event itself, as against those the layer holds; the two differ on a press,
    // where the event has one and the layer still has none.
    std::size_t eventTouches;
    std::size_t heldTouches;
    eng::Point position;
    float distance;
    bool allowMove;
};

class RecordingDelegate : public ZoomLayerDelegate {
  public:
    explicit RecordingDelegate(PanZoomLayer* watched) : layer(watched) {}
    void touchesBegan(eng::Set* touches, eng::Event*) override { record("began", touches); }
    void touchesMoved(eng::Set* touches, eng::Event*) override { record("moved", touches); }
    void touchesEnded(eng::Set* touches, eng::Event*) override { record("ended", touches); }
    void touchesCancelled(eng::Set* touches, eng::Event*) override { record("cancelled", touches); }

    // Not owned: the fixture's reference keeps the layer alive while the delegate reads it.
    PanZoomLayer* layer;
    std::vector<Seen> seen;

  private:
    // Copies the layer's values at the moment of the call, so a test can run a whole gesture first
    // and still check what held at each event. It reads the layer's touch set without a null
    // check, so it suits a layer that is in its scene; after a cleanup that set is null.
    void record(const char* phase, eng::Set* touches) {
        seen.push_back({phase, touches->count(), layer->gettouches()->count(), layer->getPosition(),
                        layer->gettouchDistance(), layer->allowMove()});
    }
};

// The default tolerance leaves room for expected values written as rounded decimals, such as
// -21.4286.
void expectPoint(const eng::Point& actual, const eng::Point& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A 480 × 320 window with a running scene holding a fresh layer; fingers go through the
// director's touch dispatcher in window coordinates (y down), actions step at 1/60 s.
class PanZoomLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director()->setWinSize({480, 320});
        scene = eng::Scene::create();
        // The scene is entered by hand and before the layer is added, so that adding the layer
        // makes it enter too, which is when it registers for touches.
        scene->onEnter();
        layer = PanZoomLayer::layer();
        ASSERT_NE(layer.get(), nullptr);
        scene->addChild(layer);
    }
    // Tests also call this between table rows, so it has to leave nothing for the next layer. The
    // scene exits and cleans up while the layer is still its child, and only then are the
    // references dropped. Clearing the fingers also restarts the touch ids at 0.
    void TearDown() override {
        scene->onExit();
        scene->cleanup();
        layer = nullptr;
        scene = nullptr;
        fingers.clear();
        // The dispatcher belongs to the shared director and outlives the fixture; a delegate left
        // in it would get the next case's touches.
        dispatcher()->removeAllDelegates();
        eng::AutoreleasePool::shared().drain();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }
    static eng::Set* setOf(std::initializer_list<eng::Touch*> touches) {
        eng::Set* set = eng::Set::create();
        for (eng::Touch* touch : touches) {
            set->addObject(touch);
        }
        return set;
    }

    // The id is the number of fingers pressed so far in this case, so ids run 0, 1, 2 and are not
    // used again after a lift. The returned pointer stays valid until the tear-down, because the
    // list keeps a reference.
    eng::Touch* press(const eng::Point& at) {
        eng::Touch* touch = eng::Touch::create(static_cast<int>(fingers.size()), at);
        fingers.emplace_back(touch);
        dispatcher()->touchesBegan(setOf({touch}));
        return touch;
    }
    // One event moving each finger to its new window location.
    void move(std::initializer_list<std::pair<eng::Touch*, eng::Point>> steps) {
        eng::Set* set = eng::Set::create();
        // All fingers take their new locations before the single dispatch, so the layer sees one
        // step of the whole hand. Dispatching finger by finger would turn an even slide into two
        // pinch steps with a changed distance in between.
        for (const auto& [touch, to] : steps) {
            touch->setTouchInfo(touch->getId(), to);
            set->addObject(touch);
        }
        dispatcher()->touchesMoved(set);
    }
    // The offset is in window coordinates and counts from where the finger is now, so repeated
    // drags add up.
    void drag(eng::Touch* touch, const eng::Point& by) {
        move({{touch, touch->getLocationInView() + by}});
    }
    void lift(eng::Touch* touch) { dispatcher()->touchesEnded(setOf({touch})); }
    void cancel(eng::Touch* touch) { dispatcher()->touchesCancelled(setOf({touch})); }
    // A press and lift without a move: it pans nothing, so whatever the layer does afterwards
    // comes from the lift alone.
    void tap() { lift(press({240, 160})); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director()->drawScene(kFrame);
        }
    }
    // Scale and position through the engine node, unclamped, as an animation would set them.
    void placeRaw(float scale, const eng::Point& position) {
        // The call goes through the base type because the layer's own setScale and setPosition
        // clamp. This works only while those hide the node's setters without overriding them; as
        // overrides they would be reached from here too, and the uncovered starting states could
        // not be set up.
        eng::Node& node = *layer;
        node.setScale(scale);
        node.setPosition(position);
    }

    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<PanZoomLayer> layer;
    // Holds each touch after its lift as well, so draining the autorelease pool in the middle of a
    // test does not free it.
    std::vector<eng::RefPtr<eng::Touch>> fingers;
};

TEST_F(PanZoomLayerTest, StartsAsAnUnboundedTouchLayer) {
    EXPECT_EQ(layer->getDelegate(), nullptr);
    ASSERT_NE(layer->gettouches(), nullptr);
    EXPECT_TRUE(layer->gettouches()->empty());
    // The dead zone: the distance a single finger has to travel before it pans.
    EXPECT_EQ(layer->getAllowDistanse(), 10.0f);
    EXPECT_EQ(layer->gettouchDistance(), 0.0f);
    EXPECT_FLOAT_EQ(layer->getrubberEffectRecoveryTime(), 0.2f);
    EXPECT_FLOAT_EQ(layer->minScale(), 0.7f);
    EXPECT_EQ(layer->maxScale(), 3.0f);
    EXPECT_FLOAT_EQ(layer->minPossibleScale(), 0.7f) << "no bounds: the lower limit";
    EXPECT_FALSE(layer->allowMove());
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(dispatcher()->hasDelegate(layer.get())) << "registered on entering the scene";

    layer->setPosition({-700, 900});
    EXPECT_EQ(layer->getPosition(), eng::Point(-700, 900)) << "no bounds: no clamping";
    tap();
    EXPECT_EQ(layer->numberOfRunningActions(), 0u) << "no bounds: no recovery";
}

// The layer adds up the length of each step, and steps are dropped while the sum is below 10. The
// step that reaches 10 is applied whole, but the dropped ones are not made up for: three steps of
// 6 travel 18 and move 12. Direction does not matter to the sum, so 6 left and 6 right travel 12
// and leave the layer 6 to the right.
TEST_F(PanZoomLayerTest, OneFingerPansOnlyPastTheDeadZoneAndLags) {
    struct Case {
        const char* name;
        std::vector<eng::Point> steps; // window coordinates, y down
        float travelled;
        eng::Point moved; // drawing coordinates, y up
    };
    const Case cases[] = {
        {"nine points never move", {{3, 0}, {3, 0}, {3, 0}}, 9, {0, 0}},
        {"the step reaching ten moves by itself", {{3, 0}, {3, 0}, {3, 0}, {4, 0}}, 13, {4, 0}},
        {"exactly ten counts", {{5, 0}, {5, 0}}, 10, {5, 0}},
        {"the lag stays for the drag", {{6, 0}, {6, 0}, {6, 0}}, 18, {12, 0}},
        {"window y down is drawing y down", {{0, 4}, {0, 8}}, 12, {0, -8}},
        {"a diagonal step counts its length", {{6, 8}}, 10, {6, -8}},
        {"back and forth adds up", {{-6, 0}, {6, 0}}, 12, {6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one layer, so the position is put back by hand; the lift at the end of
        // each row has already reset the travelled distance.
        layer->setPosition({0, 0});
        eng::Touch* finger = press({200, 150});
        for (const eng::Point& step : c.steps) {
            drag(finger, step);
        }
        EXPECT_FLOAT_EQ(layer->gettouchDistance(), c.travelled);
        EXPECT_EQ(layer->allowMove(), c.travelled >= 10);
        expectPoint(layer->getPosition(), c.moved);
        lift(finger);
        EXPECT_EQ(layer->gettouchDistance(), 0.0f);
        EXPECT_FALSE(layer->allowMove());
        EXPECT_TRUE(layer->gettouches()->empty());
    }
}

// A step multiplies the scale by the new finger distance over the old one, limits it, and then
// corrects the position. Spreading from 100 to 200 points apart gives scale 2 and a midpoint of
// (200, 160), which is (100, 80) in the layer at that scale. Times the scale change of 1 this
// moves the layer by (-100, -80), and the midpoint's own shift of 50 brings it to (-50, -80).
TEST_F(PanZoomLayerTest, PinchScalesAboutTheFingersWithinTheLimits) {
    using Moves = std::vector<std::vector<std::pair<int, eng::Point>>>;
    struct Case {
        const char* name;
        std::function<void(PanZoomLayer&)> setup;
        eng::Point first;
        eng::Point second;
        Moves moves; // per event: finger index and its new window location
        float scale;
        eng::Point position;
        // Whether a pinch step ran. One that did sets the travelled distance to infinity, which
        // puts the gesture past the dead zone for good.
        bool pinched;
    };
    const auto unbounded = [](PanZoomLayer&) {};
    // content 480 × 320 over bounds 240 × 160: covering needs 0.5
    const auto halfBounds = [](PanZoomLayer& l) {
        // Below the covering scale of 0.5, so that the bounds and not the default lower limit of
        // 0.7 stop the pinch.
        l.setMinScale(0.2f);
        l.setPanBoundsRect({0, 0, 240, 160});
        // Setting the bounds has taken the layer to its covering scale, 0.5; without going back to
        // 1 there would be nothing left to close.
        l.setScale(1);
    };
    const Case cases[] = {
        {"spreading to twice the distance doubles",
         unbounded,
         {100, 160},
         {200, 160},
         {{{1, {300, 160}}}},
         2,
         {-50, -80},
         true},
        {"spreading past the upper limit stops there",
         unbounded,
         {100, 160},
         {200, 160},
         {{{1, {500, 160}}}},
         3,
         {-50, -106.667f},
         true},
        {"closing stops at the lower limit",
         unbounded,
         {100, 160},
         {300, 160},
         {{{1, {150, 160}}}},
         0.7f,
         {-21.4286f, 68.5714f},
         true},
        {"closing stops where the bounds are still covered",
         halfBounds,
         {100, 160},
         {300, 160},
         {{{1, {120, 160}}}},
         0.5f,
         {0, 0},
         true},
        {"an even slide pans by the midpoint at once",
         unbounded,
         {100, 160},
         {200, 160},
         {{{0, {130, 140}}, {1, {230, 140}}}},
         1,
         {30, 20},
         true},
        {"a second finger last at x 0 skips the step",
         unbounded,
         {100, 160},
         {0, 160},
         {{{1, {200, 160}}}},
         1,
         {0, 0},
         false},
        {"the step after it runs",
         unbounded,
         {100, 160},
         {0, 160},
         {{{1, {200, 160}}}, {{1, {300, 160}}}},
         2,
         {-50, -80},
         true},
        {"fingers that last met at one point give no ratio",
         unbounded,
         {200, 160},
         {200, 160},
         {{{1, {300, 160}}}},
         1,
         {50, 0},
         true},
        {"a first finger at x 0 does not skip",
         unbounded,
         {0, 160},
         {100, 160},
         {{{1, {200, 160}}}},
         2,
         {0, -80},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.setup(*layer);
        // The entries of a braced list are evaluated in order, so the first point is pressed
        // first. That order counts: a last location at x 0 skips the step for the second finger
        // but not for the first.
        eng::Touch* touches[] = {press(c.first), press(c.second)};
        for (const auto& event : c.moves) {
            eng::Set* set = eng::Set::create();
            // The event carries only the fingers that moved, while the layer takes the pinch from
            // the two it holds; most rows move just one of them.
            for (const auto& [index, to] : event) {
                touches[index]->setTouchInfo(touches[index]->getId(), to);
                set->addObject(touches[index]);
            }
            dispatcher()->touchesMoved(set);
        }
        EXPECT_NEAR(layer->getScale(), c.scale, 1e-5);
        expectPoint(layer->getPosition(), c.position);
        EXPECT_EQ(std::isinf(layer->gettouchDistance()), c.pinched);
        EXPECT_EQ(layer->allowMove(), c.pinched);
    }
}

TEST_F(PanZoomLayerTest, AfterAPinchTheRemainingFingerDragsAtOnce) {
    eng::Touch* first = press({100, 160});
    eng::Touch* second = press({200, 160});
    move({{second, {210, 160}}});
    lift(second);
    EXPECT_TRUE(std::isinf(layer->gettouchDistance()));
    EXPECT_TRUE(layer->allowMove());

    // The pinch has already shifted the layer, so the drag is measured from here. Two points would
    // be lost in the dead zone if the infinite distance did not last until the final finger lifts.
    const eng::Point before = layer->getPosition();
    drag(first, {2, 0});
    expectPoint(layer->getPosition(), before + eng::Point(2, 0));

    lift(first);
    EXPECT_EQ(layer->gettouchDistance(), 0.0f);
    EXPECT_FALSE(layer->allowMove());
}

TEST_F(PanZoomLayerTest, ThirdFingerIsIgnoredByThePinch) {
    eng::Touch* first = press({100, 160});
    eng::Touch* second = press({200, 160});
    eng::Touch* third = press({400, 100});
    // This event does reach the pinch, but the first two fingers are where they were, so the ratio
    // is 1 and the midpoint has not shifted.
    move({{third, {50, 50}}});
    EXPECT_EQ(layer->getScale(), 1.0f) << "the first two did not move";
    EXPECT_EQ(layer->getPosition(), eng::Point(0, 0));
    move({{second, {300, 160}}});
    EXPECT_FLOAT_EQ(layer->getScale(), 2.0f);
    EXPECT_EQ(layer->gettouches()->count(), 3u);
    lift(first);
    lift(second);
    lift(third);
}

// The box has to cover the bounds, which limits the position on each axis. At scale 1 a 960 wide
// box over 480 may sit from -480 to 0 with its anchor at the left, and from 0 to 480 with a centre
// anchor. A box too small to cover ends on the right or top edge: 200 wide goes to 480 - 200 =
// 280.
TEST_F(PanZoomLayerTest, SetPositionKeepsTheBoundsCovered) {
    struct Case {
        const char* name;
        eng::Size content;
        eng::Point anchor;
        eng::Rect bounds;
        float scale;
        eng::Point requested;
        eng::Point clamped;
    };
    const eng::Rect screen(0, 0, 480, 320);
    const Case cases[] = {
        {"no bounds", {960, 640}, {0, 0}, eng::Rect(), 1, {10, 10}, {10, 10}},
        {"past bottom-left", {960, 640}, {0, 0}, screen, 1, {10, 10}, {0, 0}},
        {"past top-right", {960, 640}, {0, 0}, screen, 1, {-600, -400}, {-480, -320}},
        {"inside the slack", {960, 640}, {0, 0}, screen, 1, {-100, -50}, {-100, -50}},
        {"box equal to the bounds", {960, 640}, {0, 0}, screen, 0.5f, {-30, 25}, {0, 0}},
        {"narrower: on the right edge", {200, 640}, {0, 0}, screen, 1, {50, -10}, {280, -10}},
        {"lower: on the top edge", {960, 100}, {0, 0}, screen, 1, {-10, 50}, {-10, 220}},
        {"centre anchor past the left", {960, 640}, {0.5f, 0.5f}, screen, 1, {500, 0}, {480, 0}},
        {"centre anchor past top-right", {960, 640}, {0.5f, 0.5f}, screen, 1, {-100, -10}, {0, 0}},
        {"offset bounds, bottom-left",
         {960, 640},
         {0, 0},
         {50, 20, 480, 320},
         1,
         {60, 30},
         {50, 20}},
        {"offset bounds, top-right",
         {960, 640},
         {0, 0},
         {50, 20, 480, 320},
         1,
         {-500, -400},
         {-430, -300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        layer->setContentSize(c.content);
        layer->setAnchorPoint(c.anchor);
        // Lets the row with scale 0.5 through, which the default limit of 0.7 would raise.
        layer->setMinScale(0.1f);
        layer->setPanBoundsRect(c.bounds);
        // Comes after the bounds, which set a scale of their own: the 200 wide content would
        // otherwise stay above 1, since covering 480 needs 2.4.
        layer->setScale(c.scale);
        layer->setPosition(c.requested);
        expectPoint(layer->getPosition(), c.clamped);
    }
}

TEST_F(PanZoomLayerTest, PanBoundsSetTheCoveringScaleAndReclamp) {
    layer->setContentSize({960, 640});
    // Starts at a position that leaves strips at the left and bottom, so that the move to (0, 0)
    // shows the bounds clamping it.
    placeRaw(1, {100, 100});
    layer->setMinScale(0.1f);
    layer->setPanBoundsRect({0, 0, 480, 320});
    EXPECT_FLOAT_EQ(layer->minPossibleScale(), 0.5f);
    EXPECT_FLOAT_EQ(layer->getScale(), 0.5f);
    EXPECT_EQ(layer->getPosition(), eng::Point(0, 0));

    layer->setMinScale(1.0f);
    // Covering now needs 480 / 960 = 0.5 across and 400 / 640 = 0.625 up. The larger counts, as
    // the smaller would leave a strip at the top.
    layer->setPanBoundsRect({0, 0, 480, 400});
    EXPECT_FLOAT_EQ(layer->minPossibleScale(), 0.625f) << "the taller ratio wins";
    EXPECT_EQ(layer->getScale(), 1.0f) << "the lower limit still holds";
}

// The layer's own scale is limited, but the nodes below it get the factor that was asked for: at
// setScale(5) the layer stops at 3 and a 10 wide box becomes 50. Changing a limit counts as a
// request too when it pushes the scale.
TEST_F(PanZoomLayerTest, ScaleIsLimitedButZoomNodesFollowTheRequest) {
    struct Case {
        const char* name;
        std::function<void(PanZoomLayer&)> act;
        float scale;
        float nodeFactor;
    };
    const Case cases[] = {
        {"within the limits", [](PanZoomLayer& l) { l.setScale(2); }, 2, 2},
        {"above the upper limit", [](PanZoomLayer& l) { l.setScale(5); }, 3, 5},
        {"below the lower limit", [](PanZoomLayer& l) { l.setScale(0.1f); }, 0.7f, 0.1f},
        {"lowering the upper limit", [](PanZoomLayer& l) { l.setMaxScale(0.8f); }, 0.8f, 0.8f},
        {"raising the lower limit", [](PanZoomLayer& l) { l.setMinScale(2); }, 2, 2},
        {"a lower limit above the upper", [](PanZoomLayer& l) { l.setMinScale(4); }, 3, 4},
        {"crossed limits hold any request",
         [](PanZoomLayer& l) {
             // With the lower limit above the upper one, a request of 0.1 is raised to 4 and then
             // cut to 3: the upper limit has the last word.
             l.setMinScale(4);
             l.setScale(0.1f);
         },
         3, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ZoomBox* box = ZoomBox::create({10, 20});
        layer->addChild(box);
        c.act(*layer);
        EXPECT_NEAR(layer->getScale(), c.scale, 1e-6);
        EXPECT_NEAR(box->getContentSize().width, 10 * c.nodeFactor, 1e-5);
        EXPECT_NEAR(box->getContentSize().height, 20 * c.nodeFactor, 1e-5);
    }
}

TEST_F(PanZoomLayerTest, ZoomNodesAnywhereBelowAreResized) {
    ZoomBox* direct = ZoomBox::create({10, 20});
    eng::Node* plain = eng::Node::create();
    plain->setContentSize({7, 7});
    ZoomBox* nested = ZoomBox::create({4, 6});
    ZoomBox* innermost = ZoomBox::create({1, 3});
    layer->addChild(direct);
    layer->addChild(plain);
    plain->addChild(nested);
    nested->addChild(innermost);

    layer->setScale(2);
    EXPECT_EQ(direct->getContentSize(), eng::Size(20, 40));
    EXPECT_EQ(plain->getContentSize(), eng::Size(7, 7)) << "not a zoom node";
    EXPECT_EQ(nested->getContentSize(), eng::Size(8, 12)) << "below a plain node";
    EXPECT_EQ(innermost->getContentSize(), eng::Size(2, 6)) << "below a zoom node";
    EXPECT_EQ(innermost->getNodeSize(), eng::Size(1, 3));

    placeRaw(2.5f, {0, 0});
    EXPECT_EQ(direct->getContentSize(), eng::Size(20, 40)) << "the node's own setter resizes none";

    // A null parent is accepted and changes nothing.
    layer->scaleChildren(nullptr, 3);
    EXPECT_EQ(direct->getContentSize(), eng::Size(20, 40));
}

// Each distance is the width of the strip between the box and the bounds, with the fraction cut
// off, and 0 where the box covers. At y -322.7 a 640 tall box ends at 317.3, which leaves 2.7 of
// the 320 open and reads as 2.
TEST_F(PanZoomLayerTest, EdgeDistancesAreWholeUncoveredPoints) {
    struct Case {
        const char* name;
        eng::Point anchor;
        float scale;
        eng::Point position;
        float top, bottom, left, right;
    };
    const Case cases[] = {
        {"covered", {0, 0}, 1, {-10, -10}, 0, 0, 0, 0},
        {"under a point at the left", {0, 0}, 1, {0.9f, 0}, 0, 0, 0, 0},
        {"a point and a half at the left", {0, 0}, 1, {1.5f, 0}, 0, 0, 1, 0},
        {"at the right", {0, 0}, 1, {-481.5f, 0}, 0, 0, 0, 1},
        {"at the bottom", {0, 0}, 1, {-100, 3.2f}, 0, 3, 0, 0},
        {"at the top", {0, 0}, 1, {-100, -322.7f}, 2, 0, 0, 0},
        {"small box on every side", {0, 0}, 0.25f, {5, 5}, 155, 5, 5, 235},
        {"centre anchor", {0.5f, 0.5f}, 1, {482.5f, 320}, 0, 0, 2, 0},
    };
    layer->setContentSize({960, 640});
    layer->setMinScale(0.1f);
    layer->setPanBoundsRect({0, 0, 480, 320});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer->setAnchorPoint(c.anchor);
        // Has to bypass the layer's own setter, which would close the strip before it could be
        // measured.
        placeRaw(c.scale, c.position);
        EXPECT_EQ(layer->topEdgeDistance(), c.top);
        EXPECT_EQ(layer->bottomEdgeDistance(), c.bottom);
        EXPECT_EQ(layer->leftEdgeDistance(), c.left);
        EXPECT_EQ(layer->rightEdgeDistance(), c.right);
    }
}

// The layer moves by the whole-point distances, so the fraction of a strip stays open after the
// recovery: 1.5 at the left goes back by 1 and ends at 0.5. A strip under one point reads as 0 and
// starts no action.
TEST_F(PanZoomLayerTest, LiftAtACoveringScaleMovesBackByTheDistances) {
    struct Case {
        const char* name;
        eng::Point position;
        eng::Point target;
    };
    const Case cases[] = {
        {"under a point starts nothing", {0.9f, 0}, {0.9f, 0}},
        {"left strip", {1.5f, 0}, {0.5f, 0}},
        {"right and top strips", {-482.5f, -323.2f}, {-480.5f, -320.2f}},
        {"left and bottom strips", {3.5f, 2.5f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        layer->setContentSize({960, 640});
        layer->setPanBoundsRect({0, 0, 480, 320});
        layer->setScale(1);
        placeRaw(1, c.position);
        tap();
        const bool recovers = c.position != c.target;
        EXPECT_EQ(layer->numberOfRunningActions(), recovers ? 1u : 0u);
        frames(6);
        if (recovers) {
            EXPECT_NE(layer->getPosition(), c.target) << "still on its way at 0.1 s";
        }
        frames(kRecoveryFrames);
        expectPoint(layer->getPosition(), c.target);
        EXPECT_EQ(layer->getScale(), 1.0f);
        EXPECT_EQ(layer->numberOfRunningActions(), 0u);
    }
}

// Which edges are open is judged against the bounds, but the target is placed in the window. Both
// sides open centres the box, one side open puts it on that window edge, and an axis that is
// covered keeps its position. At 0.125 the box is 120 × 80; from (130, -10) it is open at the left
// and top, so at scale 0.25 it goes to x 0 and y 320 - 160 = 160.
TEST_F(PanZoomLayerTest, LiftBelowTheCoveringScaleZoomsToATargetAgainstTheWindow) {
    struct Case {
        const char* name;
        eng::Size content;
        eng::Point anchor;
        float scale; // below the covering scale
        eng::Point position;
        float covering;
        eng::Point target;
    };
    // bounds 240 × 160 in a 480 × 320 window. For 960 × 640 at anchor (0, 0) the covering
    // scale 0.25 gives a 240 × 160 box: centred (120, 80), left 0, right 240, bottom 0, top 160.
    const eng::Size wide(960, 640);
    const eng::Point corner(0, 0);
    const eng::Point centre(0.5f, 0.5f);
    const Case cases[] = {
        {"all four", wide, corner, 0.125f, {60, 40}, 0.25f, {120, 80}},
        {"right, left, top", wide, corner, 0.125f, {60, -10}, 0.25f, {120, 160}},
        {"right, left, bottom", wide, corner, 0.125f, {60, 90}, 0.25f, {120, 0}},
        {"right, top, bottom", wide, corner, 0.125f, {-10, 40}, 0.25f, {240, 80}},
        {"left, top, bottom", wide, corner, 0.125f, {130, 40}, 0.25f, {0, 80}},
        {"left, top", wide, corner, 0.125f, {130, -10}, 0.25f, {0, 160}},
        {"left, bottom", wide, corner, 0.125f, {130, 90}, 0.25f, {0, 0}},
        {"right, top", wide, corner, 0.125f, {-10, -10}, 0.25f, {240, 160}},
        {"right, bottom", wide, corner, 0.125f, {-10, 90}, 0.25f, {240, 0}},
        // 320 × 960 needs 0.75; at 0.5 the box is 160 × 480, covering only vertically
        {"only sideways", {320, 960}, corner, 0.5f, {30, -100}, 0.75f, {120, -100}},
        // 960 × 320 needs 0.5; at 0.3 the box is 288 × 96, covering only horizontally
        {"only up and down", {960, 320}, corner, 0.3f, {-20, 30}, 0.5f, {-20, 80}},
        {"all four, centre anchor", wide, centre, 0.125f, {120, 80}, 0.25f, {240, 160}},
        {"left, top, centre anchor", wide, centre, 0.125f, {190, 30}, 0.25f, {120, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ZoomBox* box = ZoomBox::create({10, 10});
        layer->addChild(box);
        layer->setContentSize(c.content);
        layer->setAnchorPoint(c.anchor);
        // Low enough that the covering scale alone decides, as it goes down to 0.25 here.
        layer->setMinScale(0.01f);
        layer->setPanBoundsRect({0, 0, 240, 160});
        ASSERT_FLOAT_EQ(layer->minPossibleScale(), c.covering);
        placeRaw(c.scale, c.position);
        // Read after the bounds were set, since that rescales the layer through its own setter and
        // resizes the box.
        const eng::Size boxSize = box->getContentSize();

        tap();
        EXPECT_EQ(layer->numberOfRunningActions(), 1u);
        frames(6);
        EXPECT_GT(layer->getScale(), c.scale);
        EXPECT_LT(layer->getScale(), c.covering) << "still on its way at 0.1 s";
        frames(kRecoveryFrames);
        EXPECT_FLOAT_EQ(layer->getScale(), c.covering);
        expectPoint(layer->getPosition(), c.target);
        EXPECT_EQ(box->getContentSize(), boxSize) << "the animation resizes no zoom node";
    }
}

TEST_F(PanZoomLayerTest, ScaleRecoveryBlocksANewOneOnlyUntilItsGroupStarts) {
    layer->setContentSize({960, 640});
    layer->setMinScale(0.01f);
    layer->setPanBoundsRect({0, 0, 240, 160});
    placeRaw(0.125f, {60, 40});

    tap();
    tap();
    EXPECT_EQ(layer->numberOfRunningActions(), 1u) << "a lift during a scale recovery";
    frames(1);
    // One frame in, the scale is still well below 0.25, so this lift finds the same need to
    // recover as the first.
    tap();
    EXPECT_EQ(layer->numberOfRunningActions(), 2u)
        << "the end call runs as the group starts, so the next lift recovers again";
}

TEST_F(PanZoomLayerTest, OnlyALiftRecoversNeverACancel) {
    struct Case {
        const char* name;
        bool cancelled;
        std::size_t actions;
    };
    const Case cases[] = {{"lifted", false, 1}, {"cancelled", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        layer->setContentSize({960, 640});
        layer->setMinScale(0.01f);
        layer->setPanBoundsRect({0, 0, 240, 160});
        placeRaw(0.125f, {60, 40});
        eng::Touch* finger = press({240, 160});
        // Passes the dead zone, so the distance is not already 0 when the gesture ends. The scale
        // stays at 0.125, below the covering 0.25, so the lift still has something to recover
        // from.
        drag(finger, {20, 0});
        if (c.cancelled) {
            cancel(finger);
        } else {
            lift(finger);
        }
        EXPECT_EQ(layer->numberOfRunningActions(), c.actions);
        EXPECT_EQ(layer->gettouchDistance(), 0.0f);
        EXPECT_TRUE(layer->gettouches()->empty());
    }
}

// The order lets a delegate tell a tap from a pan when a touch ends: the gesture's distance is
// still readable then and is reset only afterwards. The snapshots prove it, as each shows the
// layer from before its own reaction.
TEST_F(PanZoomLayerTest, DelegateHearsOfEveryEventBeforeTheLayerActs) {
    RecordingDelegate delegate(layer.get());
    layer->setDelegate(&delegate);
    eng::Touch* finger = press({200, 150});
    drag(finger, {12, 0});
    lift(finger);
    eng::Touch* other = press({100, 100});
    cancel(other);

    // Began, moved and ended for the first finger, then began and cancelled for the second.
    ASSERT_EQ(delegate.seen.size(), 5u);
    const Seen& began = delegate.seen[0];
    EXPECT_EQ(began.phase, "began");
    EXPECT_EQ(began.eventTouches, 1u);
    EXPECT_EQ(began.heldTouches, 0u) << "told before the touch is kept";

    const Seen& moved = delegate.seen[1];
    EXPECT_EQ(moved.phase, "moved");
    EXPECT_EQ(moved.position, eng::Point(0, 0)) << "told before the pan";
    EXPECT_EQ(moved.distance, 0.0f);
    EXPECT_FALSE(moved.allowMove);

    const Seen& ended = delegate.seen[2];
    EXPECT_EQ(ended.phase, "ended");
    EXPECT_EQ(ended.heldTouches, 1u) << "told before the touch is let go";
    EXPECT_EQ(ended.distance, 12.0f) << "the finished gesture's distance";
    EXPECT_TRUE(ended.allowMove);
    EXPECT_EQ(ended.position, eng::Point(12, 0));

    EXPECT_EQ(delegate.seen[3].phase, "began");
    const Seen& cancelled = delegate.seen[4];
    EXPECT_EQ(cancelled.phase, "cancelled");
    EXPECT_EQ(cancelled.heldTouches, 1u);
    EXPECT_TRUE(layer->gettouches()->empty());
}

TEST_F(PanZoomLayerTest, CleanupLetsGoOfTheTouches) {
    eng::Touch* finger = press({200, 150});
    eng::AutoreleasePool::shared().drain(); // only the test and the layer hold on now
    // What is left is counted and compared, not fixed as a number, so the check is only that the
    // cleanup gives up exactly one reference.
    const unsigned held = finger->getReferenceCount();
    // Removal drops the scene's reference, but the fixture's own keeps the layer alive, so it can
    // be inspected here and added again below.
    layer->removeFromParentAndCleanup(true);
    EXPECT_EQ(layer->gettouches(), nullptr);
    EXPECT_EQ(finger->getReferenceCount(), held - 1);
    EXPECT_FALSE(dispatcher()->hasDelegate(layer.get()));

    scene->addChild(layer);
    eng::Touch* again = press({100, 100});
    // The null set left by the cleanup is not final: once back in a scene with a finger down, the
    // layer has a set again and pans as before.
    ASSERT_NE(layer->gettouches(), nullptr);
    EXPECT_EQ(layer->gettouches()->count(), 1u);
    drag(again, {12, 0});
    EXPECT_EQ(layer->getPosition(), eng::Point(12, 0));
}

} // namespace
