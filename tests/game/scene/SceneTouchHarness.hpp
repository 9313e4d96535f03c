/*
 * Drives touches through the engine's real dispatcher so that a test can tell which layer took
 * them. `SceneHarness` builds a running root with a swallowing `RoutingScene` and a `Behind` layer
 * that counts what passes the screen. A test presses, moves and lifts fingers by id, each step
 * sending a one-touch set to the dispatcher, while a `Target` given to the buttons logs the
 * sender's tag. The director and its dispatcher are shared between tests, so the destructor has to
 * undo what a harness registered.
 */
#pragma once

#include "Classes/scene/Scene.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace widgets_test {

/// Records the tags of the senders it is called back with.
class Target : public eng::Ref {
  public:
    void hit(eng::Ref* sender) {
        // The sender is cast without a check, so `Target` fits senders that are nodes; the tag is
        // logged before `onHit` runs, so the log holds the call whatever the hook does.
        log.push_back(std::to_string(static_cast<eng::Node*>(sender)->getTag()));
        if (onHit) {
            onHit(sender);
        }
    }
    std::vector<std::string> log;
    std::function<void(eng::Ref*)> onHit;
};

/// A screen registered the way the game scene registers itself: targeted, priority 0,
/// swallowing what it takes.
class RoutingScene : public Scene {
  public:
    static RoutingScene* create() { return eng::create<RoutingScene>(); }
    bool init() {
        if (!Scene::init()) {
            return false;
        }
        setTouchEnabled(true);
        return true;
    }
    void registerWithTouchDispatcher() override {
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    }
};

/// A standard delegate behind the screen: sees the touches nobody took.
class Behind : public eng::Layer {
  public:
    static Behind* create() { return eng::create<Behind>(); }
    bool init() {
        if (!Layer::init()) {
            return false;
        }
        setTouchEnabled(true);
        return true;
    }
    void touchesBegan(eng::Set* touches, eng::Event*) override { began += touches->count(); }
    std::size_t began = 0;
};

/// A running engine scene holding a `RoutingScene` and a `Behind` layer, window 480 × 320;
/// fingers go through the director's touch dispatcher, given in drawing coordinates.
class SceneHarness {
  public:
    SceneHarness() {
        director()->setWinSize({480, 320});
        root = eng::Scene::create();
        root->onEnter();
        screen = RoutingScene::create();
        behind = Behind::create();
        root->addChild(screen);
        root->addChild(behind);
    }
    // Delegates are removed before the pool is drained, so the dispatcher lists none of these
    // layers once their last references may go.
    ~SceneHarness() {
        root->onExit();
        root->cleanup();
        fingers.clear();
        eng::Director::getInstance()->getTouchDispatcher()->removeAllDelegates();
        eng::AutoreleasePool::shared().drain();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }

    void press(int id, const eng::Point& at) {
        // The id is the index: pressing finger 1 first makes two slots and leaves slot 0 null.
        fingers.resize(std::max<std::size_t>(fingers.size(), id + 1));
        fingers[id] = eng::Touch::create(id, director()->convertToUI(at));
        dispatcher()->touchesBegan(setOf(fingers[id]));
    }
    void move(int id, const eng::Point& to) {
        fingers[id]->setTouchInfo(id, director()->convertToUI(to));
        dispatcher()->touchesMoved(setOf(fingers[id]));
    }
    // Needs an earlier `press` with the same id; the touch ends where it was last pressed or
    // moved.
    void lift(int id) { dispatcher()->touchesEnded(setOf(fingers[id])); }
    void cancel(int id) { dispatcher()->touchesCancelled(setOf(fingers[id])); }
    void tap(const eng::Point& at) {
        press(0, at);
        lift(0);
    }

    eng::RefPtr<eng::Scene> root;
    eng::RefPtr<RoutingScene> screen;
    eng::RefPtr<Behind> behind;
    std::vector<eng::RefPtr<eng::Touch>> fingers;

  private:
    static eng::Set* setOf(eng::Touch* touch) {
        eng::Set* set = eng::Set::create();
        set->addObject(touch);
        return set;
    }
};

} // namespace widgets_test
