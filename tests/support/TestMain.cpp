#include "engine/base/AutoreleasePool.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

// Every test executable runs headless, however it is started (ctest, by hand, a debugger):
// SDL opens an offscreen GL context and a silent audio device unless told otherwise.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // a test that ends between frames leaves its autoreleased objects pending, as a frame
    // would until the director drains them: drain once more so the leak checker sees none
    eng::AutoreleasePool::shared().drain();
    return result;
}
