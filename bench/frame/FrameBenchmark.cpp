// The CPU cost of one frame (update, draw, glFinish) of a scene as busy as a level: 100
// sprites moving, 2 particle systems of 500 particles and 4 labels, drawn offscreen.

#include "engine/actions/MoveTo.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/ParticleExamples.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrameBudget = 1.0 / 60.0;

eng::HostGlue* glue() {
    // never destroyed: the GL driver stays loaded until the process ends
    static eng::HostGlue* shared = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto* made = new eng::HostGlue();
        made->openSurface(kWidth, kHeight, false);
        return made;
    }();
    return shared->isSurfaceOpen() ? shared : nullptr;
}

eng::Texture2D* solidTexture(const std::string& key, std::uint8_t r, std::uint8_t g,
                             std::uint8_t b) {
    std::vector<unsigned char> pixels(32 * 32 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    eng::RefPtr<eng::Image> image = eng::create<eng::Image>();
    image->initWithRawData(pixels.data(), 32, 32, true, true);
    return eng::TextureCache::getInstance().addImage(image, key);
}

eng::Scene* busyScene() {
    eng::Scene* scene = eng::Scene::create();
    eng::Texture2D* tile = solidTexture("bench:tile", 200, 120, 40);
    eng::Texture2D* spark = solidTexture("bench:spark", 255, 255, 255);
    // a fixed walk, so every run draws the same scene
    std::uint32_t seed = 12345;
    auto next = [&](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < 100; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(tile);
        sprite->setPosition(next(kWidth), next(kHeight));
        sprite->runAction(eng::MoveTo::create(1000.0f, {next(kWidth), next(kHeight)}));
        scene->addChild(sprite);
    }
    for (int i = 0; i < 2; ++i) {
        eng::ParticleFireworks* fire = eng::ParticleFireworks::createWithTotalParticles(500);
        fire->setRandomSeed(static_cast<std::uint32_t>(i + 1));
        fire->setTexture(spark);
        fire->setPosition(kWidth * (0.3f + 0.4f * i), kHeight * 0.3f);
        scene->addChild(fire, 1);
    }
    for (int i = 0; i < 4; ++i) {
        eng::Label* label =
            eng::Label::create("Label number " + std::to_string(i), FRAME_BENCH_FONT, 28.0f);
        if (label) {
            label->setPosition(kWidth * 0.5f, kHeight * (0.2f + 0.2f * i));
            scene->addChild(label, 2);
        }
    }
    return scene;
}

/// Runs frames of a new scene and reports their draw calls and their share of the 60 Hz budget.
void measureFrames(benchmark::State& state, eng::Scene* (*makeScene)(), int warmUpFrames) {
    // the surface first: textures and labels need its context
    if (!glue()) {
        state.SkipWithError("no offscreen GL surface");
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    director->replaceScene(makeScene());
    // fill the particle systems before measuring: a level's bursts are in full flight
    for (int i = 0; i < warmUpFrames; ++i) {
        director->drawScene(static_cast<float>(kFrameBudget));
    }
    glFinish();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director->drawScene(static_cast<float>(kFrameBudget));
        glFinish();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["drawCalls"] = eng::DrawStats::getInstance().getCurrentFrameCount();
    state.counters["budgetShare"] =
        benchmark::Counter(seconds / kFrameBudget, benchmark::Counter::kAvgIterations);
}

void BM_FrameBusyScene(benchmark::State& state) {
    measureFrames(state, busyScene, 300);
}
BENCHMARK(BM_FrameBusyScene)->Unit(benchmark::kMillisecond);

void BM_FrameEmptyScene(benchmark::State& state) {
    measureFrames(
        state, [] { return eng::Scene::create(); }, 1);
}
BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
