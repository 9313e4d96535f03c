// What starting a level costs, at 1280 × 720 on the real package: from the tap on the level's
// tile in the level menu to the first drawn frame of its game scene (the loading overlay's
// frames, the scene's build, its first frame), for the level that lists the most items.
// The floor decodes the archive entries that start reads (photograph, frame background,
// every hidden item, and each listed cell's picture twice, as the find list reads it for its
// two looks) straight from memory with the same reader and decoder, and uploads them as
// textures. The ratio of the two is printed last.

#include "Classes/db/Item.hpp"
#include "Classes/db/Level.hpp"
#include "Classes/db/LevelDataContainer.hpp"
#include "Classes/db/LevelLoader.hpp"
#include "Classes/db/Stage.hpp"
#include "Classes/db/StageLoader.hpp"
#include "Classes/game/GameScene.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "Classes/menu/level/SlidingMenuGrid.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "bench/support/BenchGame.hpp"
#include "bench/support/RatioReporter.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "tools/archive/PasswordArchive.hpp"

#include <GLES2/gl2.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// a tile's frames are bounded: the overlay's delay spans a frame or two
constexpr int kMaxFrames = 30;

struct Entry {
    std::string archive;
    std::string name;
    std::vector<unsigned char> bytes;
};

/// The level whose find list is longest (then the one whose location has the most items, then
/// the first), with the entries its start reads.
struct ChosenLevel {
    std::uint32_t levelId = 0;
    std::size_t listed = 0;
    std::size_t items = 0;
    std::vector<Entry> entries;
};

Entry entry(const std::string& archive, const std::string& name) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const auto data = files.getFileData(files.fullPathForFilename(archive));
    return {archive, name, data ? *data : std::vector<unsigned char>()};
}

const ChosenLevel& chosenLevel() {
    static const ChosenLevel chosen = [] {
        ChosenLevel best;
        eng::Array* stages = StageLoader::parse();
        std::uint32_t levelId = 0;
        std::string location;
        eng::RefPtr<eng::Array> bestItems;
        std::uint32_t bestStart = 0;
        for (std::uint32_t s = 0; stages && s < stages->count(); ++s) {
            eng::Array* levels = static_cast<Stage*>(stages->objectAtIndex(s))->getLevels();
            LevelLoader* loader = LevelLoader::create();
            if (!loader->parseText(LevelDataContainer::getLevelDataById(s))) {
                levelId += levels->count();
                continue;
            }
            eng::Array* items = loader->getItemList();
            for (std::uint32_t i = 0; i < levels->count(); ++i, ++levelId) {
                auto* level = static_cast<Level*>(levels->objectAtIndex(i));
                const std::uint32_t start = level->getStart();
                const std::uint32_t end =
                    std::min<std::uint32_t>(level->getEnd(), items->count() - 1);
                const std::size_t listed = end >= start ? end - start + 1 : 0;
                if (listed > best.listed ||
                    (listed == best.listed && items->count() > best.items)) {
                    best.levelId = levelId;
                    best.listed = listed;
                    best.items = items->count();
                    location = "levels/" + level->getLocation() + "/";
                    bestItems = items;
                    bestStart = start;
                }
            }
        }
        if (!bestItems) {
            return best;
        }
        best.entries.push_back(entry(location + "background.bn", "background.jpg"));
        best.entries.push_back(entry("game_scene_background.bn", "game_scene_background.jpg"));
        for (std::uint32_t i = 0; i < bestItems->count(); ++i) {
            const auto id =
                std::to_string(static_cast<Item*>(bestItems->objectAtIndex(i))->getId());
            best.entries.push_back(entry(location + "item_" + id + ".bn", "item_" + id + ".png"));
            if (i >= bestStart && i < bestStart + best.listed) {
                for (int look = 0; look < 2; ++look) {
                    best.entries.push_back(
                        entry(location + "find_" + id + ".bn", "find_" + id + ".png"));
                }
            }
        }
        eng::AutoreleasePool::shared().drain();
        return best;
    }();
    return chosen;
}

/// The chosen level's tile; null without one.
LevelMenuItem* chosenTile() {
    LevelMenu* menu = LevelMenu::instance();
    if (!menu) {
        return nullptr;
    }
    for (eng::Ref* child : *menu->getTiles()) {
        auto* tile = static_cast<LevelMenuItem*>(child);
        if (tile->getLevelId() == chosenLevel().levelId) {
            return tile;
        }
    }
    return nullptr;
}

bool ready(benchmark::State& state) {
    if (!bench::preparePackage()) {
        state.SkipWithError("no package or no GL surface: build the app_package target");
        return false;
    }
    if (chosenLevel().entries.empty()) {
        state.SkipWithError("no level with items in the stage list");
        return false;
    }
    return true;
}

void BM_LevelStart(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    bench::application();
    // a first start opens the first level only: the chosen one is opened and its page shown, as
    // the progress up to it would
    if (LevelMenuItem* tile = chosenTile()) {
        tile->setEnabled(true);
        LevelMenu::instance()->getGrid()->gotoPage(static_cast<int>(tile->getStageId()), false);
    }
    eng::Director* director = eng::Director::getInstance();
    for (auto _ : state) {
        director->replaceScene(LevelMenu::scene());
        // the overlay's hold on input ends two frames after the level it started
        for (int i = 0; i < 3; ++i) {
            bench::frame();
        }
        LevelMenuItem* tile = chosenTile();
        if (!tile) {
            state.SkipWithError("the chosen level has no tile");
            return;
        }
        // the longest list may lie past the first level: opened, and its page shown, as for a
        // player who got there
        tile->setEnabled(true);
        LevelMenu::instance()->getGrid()->gotoPage(static_cast<int>(tile->getStageId()), false);
        bench::frame();
        const eng::Point at = bench::worldCentre(tile);
        glFinish();
        const auto start = Clock::now();
        bench::tap(at);
        int frames = 0;
        while (!dynamic_cast<GameScene*>(bench::screen()) && frames++ < kMaxFrames) {
            bench::frame();
        }
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!dynamic_cast<GameScene*>(bench::screen())) {
            state.SkipWithError("the tap started no level");
            return;
        }
    }
    state.counters["entries"] = static_cast<double>(chosenLevel().entries.size());
    state.counters["levelId"] = chosenLevel().levelId;
}
BENCHMARK(BM_LevelStart)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LevelStartFloor(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    const std::string& password = PackageConfig::archivePassword();
    for (auto _ : state) {
        const auto start = Clock::now();
        std::vector<eng::RefPtr<eng::Texture2D>> textures;
        for (const Entry& e : chosenLevel().entries) {
            const arc::EntryData data =
                arc::PasswordArchive(e.bytes.data(), e.bytes.size()).read(e.name, password);
            eng::RefPtr<eng::Image> image = eng::create<eng::Image>();
            auto* texture = new eng::Texture2D();
            textures.emplace_back(texture);
            texture->release();
            if (!data.ok() || !image->initWithImageData(data.bytes.get(), data.size) ||
                !texture->initWithImage(image.get())) {
                state.SkipWithError(("undecodable entry in " + e.archive).c_str());
                return;
            }
        }
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        textures.clear();
        eng::AutoreleasePool::shared().drain();
    }
    state.counters["entries"] = static_cast<double>(chosenLevel().entries.size());
}
BENCHMARK(BM_LevelStartFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(argc, argv,
                                {{"LevelStart / LevelStartFloor", "LevelStart", "LevelStartFloor",
                                  0, bench::Clock::Real, 1.5}});
}
