#include <gtest/gtest.h>

#include <cstdlib>

// Every test executable runs headless, however it is started (ctest, by hand, a debugger):
// SDL opens an offscreen GL context and a silent audio device unless told otherwise.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
