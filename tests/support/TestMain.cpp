#include "engine/base/AutoreleasePool.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// Every test executable runs headless, however it is started (ctest, by hand, a debugger):
// SDL opens an offscreen GL context and a silent audio device unless told otherwise.
// ctest runs each test in a process of its own, many at once: every process gets its own
// temporary folder (::testing::TempDir()), so tests that write fixed file names never race.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    const char* base = std::getenv("TEST_TMPDIR");
    std::string pattern = (std::filesystem::path(base && *base ? base : "/tmp") / "ho-test-XXXXXX");
    const char* dir = ::mkdtemp(pattern.data());
    if (dir) {
        setenv("TEST_TMPDIR", dir, 1);
    }

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // a test that ends between frames leaves its autoreleased objects pending, as a frame
    // would until the director drains them: drain once more so the leak checker sees none
    eng::AutoreleasePool::shared().drain();
    if (dir) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    return result;
}
