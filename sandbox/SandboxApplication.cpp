/*
 * Starts the sandbox scene through the director, and pairs pausing with stopping the animation in
 * the background, undoing both on return.
 */
#include "sandbox/SandboxApplication.hpp"

#include "engine/runtime/Director.hpp"
#include "sandbox/SandboxLayer.hpp"

namespace sandbox {

bool SandboxApplication::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // The interval is in seconds per frame, set before the scene starts running.
    director->setAnimationInterval(1.0 / 60.0);
    director->runWithScene(SandboxLayer::scene());
    return true;
}

void SandboxApplication::applicationDidEnterBackground() {
    eng::Director* director = eng::Director::getInstance();
    director->pause();
    director->stopAnimation();
}

void SandboxApplication::applicationWillEnterForeground() {
    eng::Director* director = eng::Director::getInstance();
    director->resume();
    director->startAnimation();
}

} // namespace sandbox
