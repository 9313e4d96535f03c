/*
 * Lets script tests share one offscreen glue, put a scene on it, play a script and read back the
 * touches that arrived. sharedGlue() comes first, since showScene() draws its frame through it;
 * TouchRecorder then turns each delivery into one line of `log`.
 */
#include "tests/engine/script/GlueTestSupport.hpp"

#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/script/Script.hpp"
#include "engine/script/ScriptPlayer.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace eng::test {

HostGlue* sharedGlue() {
    // never destroyed: closing the surface at exit would unload the driver before the leak
    // checker runs
    static HostGlue* glue = [] {
        auto* made = new HostGlue();
        if (!made->openSurface(kGlueWidth, kGlueHeight, false)) {
            // Opening is tried once per process: after a failure this is reported to the first
            // caller, and later calls just get null.
            ADD_FAILURE() << "no offscreen surface: " << made->getError();
        }
        return made;
    }();
    return glue->isSurfaceOpen() ? glue : nullptr;
}

// `scene` must really be a Scene, as the cast is unchecked. Resuming and starting first undoes a
// pause or stop left by an earlier test.
void showScene(Node* scene) {
    Director* director = Director::getInstance();
    director->resume();
    director->startAnimation();
    director->replaceScene(static_cast<Scene*>(scene));
    sharedGlue()->frame(0.0f);
}

bool playScript(HostGlue& glue, const std::string& text, std::string& error, int& frames) {
    Script script;
    if (!script.parse(text)) {
        ADD_FAILURE() << script.getError();
        // `error` and `frames` keep their old values here, because the player has not run.
        return false;
    }
    ScriptPlayer player(glue);
    const bool ok = player.run(script);
    error = player.getError();
    frames = player.getFrameCount();
    return ok;
}

bool TouchRecorder::init(bool targeted) {
    if (!Layer::init()) {
        return false;
    }
    // Set before touches are enabled, because registerWithTouchDispatcher() chooses the delegate
    // kind from it.
    mTargeted = targeted;
    setTouchEnabled(true);
    return true;
}

void TouchRecorder::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (mTargeted) {
        dispatcher->addTargetedDelegate(this, 0, true);
    } else {
        dispatcher->addStandardDelegate(this, 0);
    }
}

void TouchRecorder::record(const char* phase, Set* touches) {
    std::ostringstream line;
    line << phase;
    for (Ref* object : *touches) {
        const auto* touch = static_cast<Touch*>(object);
        line << ' ' << touch->getId() << '@' << touch->getLocationInView().x << ','
             << touch->getLocationInView().y;
    }
    log.push_back(line.str());
}

// The touch is wrapped in a Set so record() serves both delegate kinds. Returning true claims it;
// a tap then logs "claimed 0@120,270" and "released 0@120,270".
bool TouchRecorder::touchBegan(Touch* touch, Event*) {
    RefPtr<Set> one = Set::create();
    one->addObject(touch);
    record("claimed", one);
    return true;
}

void TouchRecorder::touchEnded(Touch* touch, Event*) {
    RefPtr<Set> one = Set::create();
    one->addObject(touch);
    record("released", one);
}

void TouchRecorder::touchesBegan(Set* touches, Event*) {
    record("began", touches);
}

void TouchRecorder::touchesMoved(Set* touches, Event*) {
    record("moved", touches);
}

void TouchRecorder::touchesEnded(Set* touches, Event*) {
    record("ended", touches);
}

void TouchRecorder::touchesCancelled(Set* touches, Event*) {
    record("cancelled", touches);
}

} // namespace eng::test
