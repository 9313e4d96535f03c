// Memory over many levels: plays levels in a row at 1280 × 720 on the real package, each
// through the script player (`find-all`, the play command that taps every item still to be
// found, then the level-complete menu's next button), and prints after each level the
// resident set, the number of textures in the texture cache, the live textures' pixels, the
// decoded images kept beside them and the heap in use and free, then the ratio of the last resident
// set to the first. Each level's find list has a texture per entry and the lists grow from stage to
// stage, so the textures are compared without the list entries of the level on screen. Usage:
// memory_run [levels] (30 by default). Exits non-zero when a level cannot be played out.

#include "Classes/game/GameScene.hpp"
#include "Classes/menu/CompleteMenu.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/MenuScene.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "bench/support/BenchGame.hpp"
#include "engine/base/Array.hpp"
#include "engine/platform/ProcessMemory.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/script/Script.hpp"
#include "engine/script/ScriptPlayer.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// the level-complete menu's button that goes on to the next level (its descriptor id)
constexpr int kNextButton = 1;
// 2 s to the level-complete menu, then time for its appearance
constexpr int kFramesToMenu = 150;
// the loading overlay and the new level's first frames
constexpr int kFramesToLevel = 60;

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool play(eng::ScriptPlayer& player, const std::string& text) {
    eng::Script script;
    if (!script.parse(text) || !player.run(script)) {
        std::fprintf(stderr, "script \"%s\" failed: %s\n", text.c_str(), player.getError().c_str());
        return false;
    }
    return true;
}

/// The next button of the open level-complete menu in window points; false when it is not up.
bool nextButton(eng::Point& at) {
    MenuScene* complete = MenuManager::menuById(CompleteMenu::kId);
    eng::Node* button =
        complete && complete->getMenu() ? complete->getMenu()->getChildByTag(kNextButton) : nullptr;
    if (!button || !button->isRunning()) {
        return false;
    }
    at = eng::Director::getInstance()->convertToUI(bench::worldCentre(button));
    return true;
}

/// The entries of the find list of the level on screen (a texture each), or -1 when no level is.
int listEntries() {
    auto* game = dynamic_cast<GameScene*>(bench::screen());
    if (!game) {
        return -1;
    }
    const LevelMenuItem* level = game->getLevelMenuItem();
    return static_cast<int>(level->getEnd() - level->getStart() + 1);
}

std::string tapText(const eng::Point& at) {
    return "tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
}

} // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 30;
    if (levels < 1 || !bench::preparePackage()) {
        std::fprintf(stderr, "usage: memory_run [levels >= 1]; needs the built package\n");
        return 2;
    }
    bench::application();
    eng::Director::getInstance()->replaceScene(LevelMenu::scene());
    bench::frame();
    eng::ScriptPlayer player(*bench::glue());
    LevelMenuItem* first = LevelMenu::instance()->getTiles()->at<LevelMenuItem>(0);
    const eng::Point firstTile =
        eng::Director::getInstance()->convertToUI(bench::worldCentre(first));
    if (!play(player, tapText(firstTile) + "wait " + std::to_string(kFramesToLevel))) {
        return 1;
    }
    std::vector<long> rss;
    std::vector<long> otherTextures;
    std::printf("baseline before the first scene: %ld KiB\n",
                eng::ProcessMemory::baselineKilobytes());
    std::printf("level  levelId  rss_kib  textures  list  texture_kib  kept_kib  heap_kib  "
                "heap_free_kib\n");
    for (int level = 1; level <= levels; ++level) {
        auto* game = dynamic_cast<GameScene*>(bench::screen());
        if (!game) {
            std::fprintf(stderr, "level %d: no game scene on screen\n", level);
            return 1;
        }
        const std::uint32_t levelId = game->getLevelMenuItem()->getLevelId();
        eng::Point next;
        if (!play(player, "find-all\nwait " + std::to_string(kFramesToMenu)) || !nextButton(next) ||
            !play(player, tapText(next) + "wait " + std::to_string(kFramesToLevel))) {
            std::fprintf(stderr, "level %d: not played out to the next level\n", level);
            return 1;
        }
        // the figures are taken in the next level, whose list may be longer
        rss.push_back(residentKiB());
        const long textures = static_cast<long>(eng::TextureCache::getInstance().getTextureCount());
        const int list = listEntries();
        if (list < 0) {
            std::fprintf(stderr, "level %d: the next level is not on screen\n", level);
            return 1;
        }
        otherTextures.push_back(textures - list);
        std::printf("%5d  %7u  %7ld  %8ld  %4d  %11zu  %8zu  %8ld  %13ld\n", level, levelId,
                    rss.back(), textures, list, eng::Texture2D::livePixelBytes() / 1024,
                    eng::Texture2D::keptSourceBytes() / 1024,
                    eng::ProcessMemory::heapInUseKilobytes(),
                    eng::ProcessMemory::heapFreeKilobytes());
        std::fflush(stdout);
    }
    const double ratio = static_cast<double>(rss.back()) / static_cast<double>(rss.front());
    const bool flat = otherTextures.back() <= otherTextures.front();
    std::printf("textures besides the list's after level %d: %ld, after level 1: %ld (%s)\n",
                levels, otherTextures.back(), otherTextures.front(), flat ? "no more" : "MORE");
    std::printf("RSS after level %d / RSS after level 1 = %.3f (goal: at most 1.05)\n", levels,
                ratio);
    return 0;
}
