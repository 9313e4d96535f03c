// What the hint indicator's ticks cost: the outlines of one whole recharge (t = 30 s at
// 1/60 s, 906 ticks, up to about 235 points) given to PRFilledPolygon::setPoints, against
// the floor: the same triangles cut by the reflex-only ear test into a buffer that is reused.
// The "Largest" runs repeat only the longest outline, the worst tick of a recharge. The
// ratios and the worst tick's share of a 60 Hz frame are printed at the end.

#include "Classes/game/HintSprite.hpp"
#include "Classes/utils/prkit/PRFilledPolygon.hpp"
#include "bench/hint/ReflexTriangulate.hpp"
#include "bench/support/OffscreenSurface.hpp"
#include "bench/support/RatioReporter.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/runtime/Director.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Outline = std::vector<Vector2d>;

constexpr double kFrameBudget = 1.0 / 60.0;

// The indicator of the package's energy image, kept for the process; null without a package.
HintSprite* indicator() {
    static HintSprite* sprite = [] {
        eng::FileUtils::getInstance().setPackageRoot(HINT_BENCH_PACKAGE);
        eng::Director::getInstance()->setAnimationInterval(kFrameBudget);
        HintSprite* made = HintSprite::create("hint_energy.png", {172, 172}, 30.0f);
        if (made) {
            made->retain();
        }
        return made;
    }();
    return sprite;
}

// Every outline the indicator shows during one recharge, tick by tick.
const std::vector<Outline>& rechargeOutlines() {
    static const std::vector<Outline> outlines = [] {
        std::vector<Outline> seen;
        HintSprite* sprite = indicator();
        if (!sprite) {
            return seen;
        }
        sprite->start();
        while (sprite->getInProgress()) {
            sprite->increase(static_cast<float>(kFrameBudget));
            seen.push_back(sprite->getInProgress() ? sprite->getCurrentPolygon()
                                                   : sprite->getFullRect());
        }
        return seen;
    }();
    return outlines;
}

const Outline& largestOutline() {
    const std::vector<Outline>& outlines = rechargeOutlines();
    return *std::max_element(
        outlines.begin(), outlines.end(),
        [](const Outline& a, const Outline& b) { return a.size() < b.size(); });
}

bool ready(benchmark::State& state) {
    if (!bench::offscreenSurface(640, 360)) {
        state.SkipWithError("no offscreen GL surface");
        return false;
    }
    if (rechargeOutlines().empty()) {
        state.SkipWithError("no hint_energy.png: build the app_package target");
        return false;
    }
    return true;
}

void BM_HintTick(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    PRFilledPolygon* polygon = indicator()->getPolygon();
    for (auto _ : state) {
        for (const Outline& outline : rechargeOutlines()) {
            polygon->setPoints(outline);
        }
        benchmark::DoNotOptimize(polygon->getTrianglePoints().data());
    }
    state.counters["ticks"] = static_cast<double>(rechargeOutlines().size());
}

void BM_HintTickFloor(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    Outline triangles;
    for (auto _ : state) {
        for (const Outline& outline : rechargeOutlines()) {
            triangles.clear();
            ReflexTriangulate::Process(outline, triangles);
            benchmark::DoNotOptimize(triangles.data());
        }
    }
    state.counters["ticks"] = static_cast<double>(rechargeOutlines().size());
}

void BM_HintTickLargest(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    PRFilledPolygon* polygon = indicator()->getPolygon();
    const Outline& outline = largestOutline();
    for (auto _ : state) {
        polygon->setPoints(outline);
        benchmark::DoNotOptimize(polygon->getTrianglePoints().data());
    }
    state.counters["points"] = static_cast<double>(outline.size());
}

void BM_HintTickFloorLargest(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    const Outline& outline = largestOutline();
    Outline triangles;
    for (auto _ : state) {
        triangles.clear();
        ReflexTriangulate::Process(outline, triangles);
        benchmark::DoNotOptimize(triangles.data());
    }
    state.counters["points"] = static_cast<double>(outline.size());
}

BENCHMARK(BM_HintTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintTickFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintTickLargest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintTickFloorLargest)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(argc, argv,
                                {{"HintTick / HintTickFloor (whole recharge)", "HintTick",
                                  "HintTickFloor", 0, bench::Clock::Real, 0},
                                 {"HintTickLargest / HintTickFloorLargest", "HintTickLargest",
                                  "HintTickFloorLargest", 0, bench::Clock::Real, 0},
                                 {"HintTickLargest / 16.67 ms frame", "HintTickLargest", "",
                                  kFrameBudget, bench::Clock::Real, 0.02}});
}
