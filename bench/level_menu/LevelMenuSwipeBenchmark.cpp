// What a frame of the level menu costs while the player drags a page, at 1280 × 720 on the
// real package with all 90 tiles: a finger held on the grid moves back and forth each frame,
// past the distance that lets go of the tile under it, so the grid follows the finger. The
// share of the 60 Hz budget is printed last, for the main thread's CPU time and the real time.

#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/menu/level/SlidingMenuGrid.hpp"
#include "bench/support/BenchGame.hpp"
#include "bench/support/RatioReporter.hpp"
#include "engine/runtime/Director.hpp"

#include <GLES2/gl2.h>

namespace {

// the drag swings to the left of where it began and back, staying on the first page's side
constexpr float kFirstMove = 60.0f;
constexpr float kSwing = 40.0f;
constexpr int kSwingSteps = 10;

void BM_LevelMenuSwipe(benchmark::State& state) {
    if (!bench::preparePackage()) {
        state.SkipWithError("no package or no GL surface: build the app_package target");
        return;
    }
    bench::application();
    eng::Director::getInstance()->replaceScene(LevelMenu::scene());
    for (int i = 0; i < 3; ++i) {
        bench::frame();
    }
    if (!dynamic_cast<LevelMenu*>(bench::screen())) {
        state.SkipWithError("the level menu did not come up");
        return;
    }
    const eng::Point start{bench::kWidth * 0.5f, bench::kHeight * 0.5f};
    bench::touchBegan(0, start);
    bench::frame();
    bench::touchMoved(0, {start.x - kFirstMove, start.y});
    bench::frame();
    int step = 0;
    for (auto _ : state) {
        const int phase = step++ % (2 * kSwingSteps);
        const int out = phase < kSwingSteps ? phase + 1 : 2 * kSwingSteps - phase - 1;
        const float x = start.x - kFirstMove - kSwing * static_cast<float>(out) / kSwingSteps;
        bench::touchMoved(0, {x, start.y});
        bench::frame();
        glFinish();
    }
    // back where it began: the grid stays on its page
    bench::touchMoved(0, start);
    bench::touchEnded(0, start);
    bench::frame();
}
BENCHMARK(BM_LevelMenuSwipe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // the goal is the main thread's share of the frame: the real time also holds Mesa's
    // software rasterizer, which stands in here for the phone's GPU, so it is shown alone
    return bench::runWithRatios(argc, argv,
                                {{"LevelMenuSwipe / 16.67 ms", "LevelMenuSwipe", "",
                                  bench::kFrameBudget, bench::Clock::Cpu, 0.05},
                                 {"LevelMenuSwipe / 16.67 ms", "LevelMenuSwipe", "",
                                  bench::kFrameBudget, bench::Clock::Real, 0}});
}
