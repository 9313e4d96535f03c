#pragma once
// The game as its benchmarks run it: the real package, a first start's progress and
// preferences in a temporary folder, a host that answers with no banner, and an offscreen
// 1280 × 720 surface whose frames go through the host glue as in the game.

#include "Classes/HostPlatform.hpp"
#include "engine/base/Geometry.hpp"

#include <memory>
#include <optional>
#include <string>

class GameApplication;

namespace eng {
class HostGlue;
class Node;
} // namespace eng

namespace bench {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudget = 1.0 / 60.0;

/// A host with no banner, a leaderboard, and the progress file it was given.
class BenchHost : public HostBackend {
  public:
    explicit BenchHost(std::string dbFile) : mDbFile(std::move(dbFile)) {}
    std::optional<float> getAdsHeight() override { return 0.0f; }
    std::optional<std::string> getDBFile() override { return mDbFile; }
    void rateIt() override {}
    void moreGames() override {}
    bool isLeaderboardAvailable() override { return true; }
    void showLeaderboard() override {}
    void submitScore() override {}

  private:
    std::string mDbFile;
};

/// The glue of the one offscreen surface, scripted (SDL's own input ignored); null when no
/// surface could be opened. Never destroyed: the GL driver stays loaded until the process ends.
eng::HostGlue* glue();

/// Points the engine at the package (`BENCH_PACKAGE`) and at a fresh temporary data folder
/// holding the template progress file, and installs the host. Once per process; false when
/// the package is not built.
bool preparePackage();
/// A fresh copy of the package's empty progress file, as on a first start.
void resetProgress();

/// The one application object; launched (start-up order, main menu) on the first call.
GameApplication& application();

/// Posts a touch of finger `id` at `at` (drawing coordinates) for the next frame.
void touchBegan(int id, const eng::Point& at);
void touchMoved(int id, const eng::Point& at);
void touchEnded(int id, const eng::Point& at);
/// One frame through the glue: input routed, scene drawn, buffers swapped.
void frame();
/// A tap as the script's `tap` makes it: down, a frame, up, a frame.
void tap(const eng::Point& at);
/// The centre of a node's box in drawing coordinates.
eng::Point worldCentre(const eng::Node* node);
/// The running scene's first child, or null.
eng::Node* screen();

} // namespace bench
