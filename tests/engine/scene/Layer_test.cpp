/*
 * Checks when a layer receives touches and back key presses from the director's dispatchers. The
 * fixture enters a scene by hand, without running it through the director, so a layer added to it
 * enters at once and one removed leaves at once. Delivery needs two things together, the layer's
 * flag and its being entered, and the tests change one while the other holds. The dispatchers are
 * shared by the process, so what a test registers or switches off has to be undone before the
 * next.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>

namespace {

// Counts what reaches it through the dispatchers.
class CountingLayer : public eng::Layer {
  public:
    static CountingLayer* create() { return eng::create<CountingLayer>(); }
    void touchesBegan(eng::Set* touches, eng::Event*) override {
        // Adds the number of touches in the set, not the number of calls.
        began += static_cast<int>(touches->count());
    }
    void backKeyClicked() override { ++backKeys; }

    int began = 0;
    int backKeys = 0;
};

class LayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before anything is created, because a layer takes its size from the window.
        eng::Director::getInstance()->setWinSize({480, 320});
        scene = eng::Scene::create();
        scene->onEnter();
    }
    void TearDown() override {
        // The scene leaves before it is released, so its layers can unregister; clearing the
        // delegates afterwards catches what a test registered outside the scene.
        scene->onExit();
        scene = nullptr;
        dispatcher()->removeAllDelegates();
        eng::AutoreleasePool::shared().drain();
    }
    static eng::TouchDispatcher* dispatcher() {
        return eng::Director::getInstance()->getTouchDispatcher();
    }
    // Sends just the beginning of a touch, which is all the counters look at.
    static void tap() {
        eng::Set* touches = eng::Set::create();
        touches->addObject(eng::Touch::create(0, {10, 10}));
        dispatcher()->touchesBegan(touches);
    }

    eng::RefPtr<eng::Scene> scene;
};

TEST_F(LayerTest, IsTheWindowSizeWithItsCornerAtItsPosition) {
    eng::Layer* layer = eng::Layer::create();
    EXPECT_EQ(layer->getContentSize(), eng::Size(480, 320));
    EXPECT_EQ(layer->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_FALSE(layer->touchBegan(nullptr, nullptr)) << "a plain layer takes no touch";
}

TEST_F(LayerTest, TouchRegistrationFollowsRunningAndTheFlag) {
    CountingLayer* layer = CountingLayer::create();
    layer->setTouchEnabled(true);
    EXPECT_FALSE(dispatcher()->hasDelegate(layer)) << "not running: not registered yet";

    // The flag was set before the layer entered; entering now registers it, and the first tap
    // arrives.
    scene->addChild(layer);
    tap();
    EXPECT_EQ(layer->began, 1);

    // While the layer is running the flag works immediately in both directions, with no need to
    // leave and enter again.
    layer->setTouchEnabled(false);
    tap();
    EXPECT_EQ(layer->began, 1);
    layer->setTouchEnabled(true);
    tap();
    EXPECT_EQ(layer->began, 2);

    layer->removeFromParentAndCleanup(true);
    EXPECT_FALSE(dispatcher()->hasDelegate(layer));
    tap();
    EXPECT_EQ(layer->began, 2);
}

/// Counts its touches and its destruction in counters that outlive it.
class OutlivedLayer : public eng::Layer {
  public:
    ~OutlivedLayer() override { ++*destroyed; }
    void touchesBegan(eng::Set*, eng::Event*) override { ++*touched; }
    // The test must set both pointers before the first touch and before the layer dies, as they
    // are followed without a check.
    int* touched = nullptr;
    int* destroyed = nullptr;
};

TEST_F(LayerTest, ReleasedLayerIsNeverCalled) {
    int touched = 0;
    int destroyed = 0;
    {
        eng::RefPtr<OutlivedLayer> layer = eng::create<OutlivedLayer>();
        layer->touched = &touched;
        layer->destroyed = &destroyed;
        layer->setTouchEnabled(true);
        layer->onEnter(); // registered while not in any tree
        tap();
        ASSERT_EQ(touched, 1) << "registered, it takes touches";
        // Empties the pool inside the block, so the RefPtr holds the last reference and the layer
        // is destroyed at the closing brace. It had no onExit() before that, so its registration
        // has to end with its destruction.
        eng::AutoreleasePool::shared().drain();
    }
    ASSERT_EQ(destroyed, 1) << "the dispatcher keeps no reference of its own";
    // Without a second receiver, a tap that was never dispatched would pass for a layer correctly
    // left out.
    CountingLayer* witness = CountingLayer::create();
    witness->setTouchEnabled(true);
    scene->addChild(witness);
    tap();
    EXPECT_EQ(witness->began, 1) << "the touch was dispatched";
    EXPECT_EQ(touched, 1) << "but not to the released layer";
}

TEST_F(LayerTest, BackKeyGoesToRunningLayersThatEnabledIt) {
    CountingLayer* enabled = CountingLayer::create();
    CountingLayer* disabled = CountingLayer::create();
    // Has the flag but is never added to the scene, which shows that the flag alone delivers
    // nothing.
    CountingLayer* detached = CountingLayer::create();
    enabled->setBackKeyEnabled(true);
    detached->setBackKeyEnabled(true);
    scene->addChild(enabled);
    scene->addChild(disabled);
    eng::BackKeyDispatcher* keys = eng::Director::getInstance()->getBackKeyDispatcher();
    keys->dispatchBackKey();
    EXPECT_EQ(enabled->backKeys, 1);
    EXPECT_EQ(disabled->backKeys, 0);
    EXPECT_EQ(detached->backKeys, 0);

    enabled->setBackKeyEnabled(false);
    disabled->setBackKeyEnabled(true);
    keys->dispatchBackKey();
    EXPECT_EQ(enabled->backKeys, 1);
    EXPECT_EQ(disabled->backKeys, 1);
    // The switch belongs to the dispatcher and not to a layer: layers stay registered while
    // presses are dropped, and delivery resumes without any new registration.
    keys->setDispatchEvents(false);
    keys->dispatchBackKey();
    EXPECT_EQ(disabled->backKeys, 1) << "a dispatcher told to drop presses drops them";
    keys->setDispatchEvents(true);
    keys->dispatchBackKey();
    EXPECT_EQ(disabled->backKeys, 2);
    // Removal takes the layer out of delivery although its own flag is still set, so the count
    // stays at 2.
    scene->removeAllChildrenWithCleanup(true);
    keys->dispatchBackKey();
    EXPECT_EQ(disabled->backKeys, 2);
}

} // namespace
