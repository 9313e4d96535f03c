#pragma once

#include "Classes/GameContext.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace game_test_support {

/// The built package the game's tests read (`HO_TEST_PACKAGE_DIR`), when it holds `file`;
/// empty otherwise (skip with `HO_SKIP_WITHOUT_PACKAGE`).
inline std::string builtPackage(const char* file = "levels/stages.xml") {
    const char* package = std::getenv("HO_TEST_PACKAGE_DIR");
    if (!package || !std::filesystem::exists(std::filesystem::path(package) / file)) {
        return {};
    }
    return package;
}

/// Makes the game's context for a test and drops it when the test ends: `open` builds the
/// services through a step, as the start-up does, and the destructor (or `close`) tears
/// every one of them down again. Set the package root, the user store and the window first.
class TestContext {
  public:
    TestContext() = default;
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;
    ~TestContext() { close(); }

    void open(GameContext::Step through = GameContext::Step::Overlays) {
        GameContext::Options options;
        options.through = through;
        GameContext::open(options);
        mOpen = true;
    }
    void close() {
        if (mOpen) {
            GameContext::close();
            mOpen = false;
        }
    }

  private:
    bool mOpen = false;
};

} // namespace game_test_support

/// Skips the test when the built package (holding `file`) is missing; in SetUp or a test.
#define HO_SKIP_WITHOUT_PACKAGE(file)                                                              \
    if (::game_test_support::builtPackage(file).empty()) {                                         \
        GTEST_SKIP() << "no built package: build the app_package target";                          \
    }
