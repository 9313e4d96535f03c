// What the busiest frame of play costs, at 1280 × 720 on the real package: one frame of the
// first level while a pinch is in progress, the yellow burst of a find and the green burst of
// a hint are alive, the hint button is recharging and the found item is fading out. Each
// repetition starts the level anew and runs a fixed number of frames, so that every measured
// frame lies inside the bursts' and the fade's lifetimes. The share of the 60 Hz budget is
// printed last, for the main thread's CPU time (the goal) and for the real time.

#include "Classes/game/GameScene.hpp"
#include "Classes/game/ItemsToFind.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "bench/support/BenchGame.hpp"
#include "bench/support/RatioReporter.hpp"
#include "engine/base/Array.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Layer.hpp"

#include <GLES2/gl2.h>
#include <string>
#include <vector>

namespace {

// frames before the measured ones: the bursts fill up and the pinch takes hold
constexpr int kWarmUpFrames = 12;
// measured frames per repetition: 0.2 + 0.67 s, inside the shortest lifetime (the yellow
// burst's 0.8 s emission and its particles' life of up to 2 s; the fade's 1.7 s)
constexpr int kMeasuredFrames = 40;
// the pinch's two fingers, either side of the picture's centre, breathing in and out
constexpr float kPinchHalfWidth = 120.0f;
constexpr float kPinchStep = 6.0f;
constexpr int kPinchSteps = 8;

/// A level in play with every effect of the busiest frame started; null with `error` set.
GameScene* busyLevel(std::string& error) {
    LevelMenu* menu = LevelMenu::instance();
    if (!menu || menu->getTiles()->count() == 0) {
        error = "no level menu";
        return nullptr;
    }
    auto* tile = menu->getTiles()->at<LevelMenuItem>(0);
    eng::Director* director = eng::Director::getInstance();
    director->replaceScene(GameScene::scene(tile));
    for (int i = 0; i < 3; ++i) {
        bench::frame();
    }
    auto* game = dynamic_cast<GameScene*>(bench::screen());
    std::vector<ItemsToFind::Entry> left;
    if (!game || !ItemsToFind::read(*game, left, error) || left.size() < 2) {
        error = "no level with two items to find: " + error;
        return nullptr;
    }
    // a find: the yellow burst, the fade, the cell's found look
    bench::tap(director->convertToGL(left.front().windowCentre));
    // the hint button starts each level recharging, so the hint is asked of the scene itself
    game->hint();
    return game;
}

void BM_GameFrameBusy(benchmark::State& state) {
    if (!bench::preparePackage()) {
        state.SkipWithError("no package or no GL surface: build the app_package target");
        return;
    }
    bench::application();
    std::string error;
    if (!busyLevel(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const eng::Point centre =
        bench::worldCentre(static_cast<GameScene*>(bench::screen())->getCenterLayer());
    auto fingers = [&](float half) {
        return std::pair<eng::Point, eng::Point>{{centre.x - half, centre.y},
                                                 {centre.x + half, centre.y}};
    };
    auto [left, right] = fingers(kPinchHalfWidth);
    bench::touchBegan(0, left);
    bench::touchBegan(1, right);
    int step = 0;
    auto pinch = [&] {
        // out for kPinchSteps moves, back in for as many, so the scale stays inside its bounds
        const int phase = step++ % (2 * kPinchSteps);
        const int out = phase < kPinchSteps ? phase + 1 : 2 * kPinchSteps - phase - 1;
        auto [l, r] = fingers(kPinchHalfWidth + kPinchStep * static_cast<float>(out));
        bench::touchMoved(0, l);
        bench::touchMoved(1, r);
        bench::frame();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        pinch();
    }
    glFinish();
    for (auto _ : state) {
        pinch();
        glFinish();
    }
    auto [l, r] = fingers(kPinchHalfWidth);
    bench::touchEnded(0, l);
    bench::touchEnded(1, r);
    bench::frame();
}
BENCHMARK(BM_GameFrameBusy)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(12)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // the goal is the main thread's share of the frame: the real time also holds Mesa's
    // software rasterizer, which stands in here for the phone's GPU, so it is shown alone
    return bench::runWithRatios(argc, argv,
                                {{"GameFrameBusy / 16.67 ms", "GameFrameBusy", "",
                                  bench::kFrameBudget, bench::Clock::Cpu, 0.10},
                                 {"GameFrameBusy / 16.67 ms", "GameFrameBusy", "",
                                  bench::kFrameBudget, bench::Clock::Real, 0}});
}
