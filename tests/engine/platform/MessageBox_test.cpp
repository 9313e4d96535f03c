/*
 * Checks that a message box falls back to a single line on stderr, title first, when no dialog can
 * be shown. The output is caught by pointing file descriptor 2 at a temporary file during the
 * call. The test covers video not started at all, then SDL's two drivers without a screen, and
 * finally puts the environment variable back.
 */
#include "engine/platform/MessageBox.hpp"
#include "tests/support/TempDir.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using eng::MessageBox;

namespace {

/// Runs the call with stderr sent to a file; returns what it wrote.
template <class F>
std::string stderrOf(F call) {
    TempDir dir;
    const std::string path = dir.path() + "stderr.txt";
    // Text buffered earlier must go to the real stderr, or it would land in the file and break the
    // exact comparison.
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    ::close(file);
    call();
    // Flushed while descriptor 2 still points at the file; after the next dup2 the text would go
    // to the real stderr.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(MessageBox, WithoutADisplayWritesOneLineAndReturns) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(MessageBox::canShowDialog()) << "video not started";
    std::string out = stderrOf([] {
        EXPECT_FALSE(MessageBox::showMessageBox("Classes/a function:f line:3", "Assert error"));
    });
    EXPECT_EQ(out, "Assert error: Classes/a function:f line:3\n");

    // the dummy driver only starts when asked for by the environment variable
    const char* oldDriver = std::getenv("SDL_VIDEODRIVER");
    // Copied, since setenv may invalidate the pointer that getenv returned.
    const std::string restore = oldDriver != nullptr ? oldDriver : "";
    const bool hadDriver = oldDriver != nullptr;
    for (const char* driver : {"offscreen", "dummy"}) {
        ::setenv("SDL_VIDEODRIVER", driver, 1);
        ASSERT_EQ(SDL_VideoInit(nullptr), 0) << driver << ": " << SDL_GetError();
        EXPECT_FALSE(MessageBox::canShowDialog()) << driver;
        out = stderrOf([] { MessageBox::showMessageBox("no display", "Title"); });
        EXPECT_EQ(out, "Title: no display\n") << driver;
        // Shut down in each round, so that the next SDL_VideoInit picks up the driver just set.
        SDL_VideoQuit();
    }
    if (hadDriver) {
        ::setenv("SDL_VIDEODRIVER", restore.c_str(), 1);
    } else {
        ::unsetenv("SDL_VIDEODRIVER");
    }
}
