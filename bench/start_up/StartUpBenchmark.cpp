// What the game's start costs, in-process at 1280 × 720 on the real package: the start-up
// order of a first start (preferences, screen metrics, sound, image registry, progress
// database, the level menu with all 90 tiles, the overlay menus) up to the main menu's first
// drawn frame. Between runs every service the start-up creates is dropped again, with the
// texture, sprite-frame and sound caches, so that each run starts as a new process would.
// The floor decodes the 90 tiles' icons and the main and level menu backgrounds from memory
// with the same reader and decoder. The ratio of the two is printed last.

#include "Classes/GameApplication.hpp"
#include "Classes/GameContext.hpp"
#include "Classes/db/DBManager.hpp"
#include "Classes/db/Level.hpp"
#include "Classes/db/Stage.hpp"
#include "Classes/db/StageLoader.hpp"
#include "Classes/menu/BottomSceneMenu.hpp"
#include "Classes/menu/GameMenu.hpp"
#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "bench/support/BenchGame.hpp"
#include "bench/support/RatioReporter.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Dictionary.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/SpriteFrameCache.hpp"
#include "tools/archive/PasswordArchive.hpp"

#include <GLES2/gl2.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Entry {
    std::string archive;
    std::string name;
    std::vector<unsigned char> bytes;
};

Entry entry(const std::string& archive, const std::string& name) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const auto data = files.getFileData(files.fullPathForFilename(archive));
    return {archive, name, data ? *data : std::vector<unsigned char>()};
}

// Every tile's icon, in stage-list order, then the two menu backgrounds.
const std::vector<Entry>& floorEntries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> found;
        eng::Array* stages = StageLoader::parse();
        for (std::uint32_t s = 0; stages && s < stages->count(); ++s) {
            eng::Array* levels = static_cast<Stage*>(stages->objectAtIndex(s))->getLevels();
            for (std::uint32_t i = 0; i < levels->count(); ++i) {
                auto* level = static_cast<Level*>(levels->objectAtIndex(i));
                found.push_back(entry("levels/" + level->getLocation() + "/icon.bn", "icon.jpg"));
            }
        }
        found.push_back(entry("main_menu_background.bn", "main_menu_background.jpg"));
        found.push_back(entry("level_menu_background.bn", "level_menu_background.jpg"));
        eng::AutoreleasePool::shared().drain();
        return found;
    }();
    return entries;
}

template <class T>
void drop(T*& object) {
    if (object) {
        object->release();
        object = nullptr;
    }
}

// Everything the start-up creates, let go of, so that the next one builds it all anew.
void forgetStartUp() {
    eng::Director* director = eng::Director::getInstance();
    if (director->getRunningScene()) {
        director->end();
        director->drawScene(bench::kFrame);
    }
    GameContext::close();
    // the main menu's descriptors are kept by the main menu's class, not the context
    drop(GameMenu::mButtons);
    eng::AutoreleasePool::shared().drain();
    eng::TextureCache::getInstance().removeAllTextures();
    bench::resetProgress();
}

void BM_StartUp(benchmark::State& state) {
    if (!bench::preparePackage()) {
        state.SkipWithError("no package or no GL surface: build the app_package target");
        return;
    }
    GameApplication& application = bench::application();
    for (auto _ : state) {
        forgetStartUp();
        glFinish();
        const auto start = Clock::now();
        application.applicationDidFinishLaunching();
        bench::frame();
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!dynamic_cast<GameMenu*>(bench::screen()) || !LevelMenu::hasLevels()) {
            state.SkipWithError("the start-up showed no main menu");
            return;
        }
    }
    state.counters["tiles"] = static_cast<double>(LevelMenu::instance()->getTiles()->count());
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartUpFloor(benchmark::State& state) {
    if (!bench::preparePackage()) {
        state.SkipWithError("no package or no GL surface: build the app_package target");
        return;
    }
    const std::string& password = PackageConfig::archivePassword();
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const Entry& e : floorEntries()) {
            const arc::EntryData data =
                arc::PasswordArchive(e.bytes.data(), e.bytes.size()).read(e.name, password);
            eng::Image image;
            if (!data.ok() || !image.initWithImageData(data.bytes.get(), data.size)) {
                state.SkipWithError(("undecodable entry in " + e.archive).c_str());
                return;
            }
            benchmark::DoNotOptimize(image.getData());
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["entries"] = static_cast<double>(floorEntries().size());
}
BENCHMARK(BM_StartUpFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(
        argc, argv,
        {{"StartUp / StartUpFloor", "StartUp", "StartUpFloor", 0, bench::Clock::Real, 2.0}});
}
