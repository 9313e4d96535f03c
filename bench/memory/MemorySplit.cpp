// Where the memory goes: starts the game at 1280 × 720 on the real package and prints, for
// the main menu, the level menu after every page was shown, the level listing the most items,
// the level menu again and that level again, the resident set split into the baseline before
// the first scene (B), the live textures' pixels (T), the decoded images kept beside them, the
// decoders' spare buffers and the heap in use and free, with (resident set − B) / T. Then what
// the GL driver keeps of one uploaded texture, from the heap in use before and after the
// upload. Usage: memory_split. Exits non-zero when a screen does not show.

#include "Classes/game/GameScene.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "Classes/menu/level/SlidingMenuGrid.hpp"
#include "bench/support/BenchGame.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/ProcessMemory.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"

#include <cstdio>
#include <vector>

namespace {

// enough for the loading overlay, a scene's first frames and a page's slide
constexpr int kSettleFrames = 60;

void frames(int count) {
    for (int i = 0; i < count; ++i) {
        bench::frame();
    }
}

void printSplit(const char* screen) {
    const long resident = eng::ProcessMemory::residentKilobytes();
    const long baseline = eng::ProcessMemory::baselineKilobytes();
    const long textures = static_cast<long>(eng::Texture2D::livePixelBytes() / 1024);
    const long kept = static_cast<long>(eng::Texture2D::keptSourceBytes() / 1024);
    std::printf("%-12s %8ld %8ld %8ld %8ld %8ld %8zu %8ld %8ld %8zu %6.2f\n", screen, resident,
                baseline, resident - baseline, textures, kept,
                eng::Image::spareBufferBytes() / 1024, eng::ProcessMemory::heapInUseKilobytes(),
                eng::ProcessMemory::heapFreeKilobytes(),
                eng::TextureCache::getInstance().getTextureCount(),
                textures > 0 ? static_cast<double>(resident - baseline) / textures : 0.0);
    std::fflush(stdout);
}

/// The tile whose level lists the most items (the first of equals).
LevelMenuItem* mostItemsTile() {
    LevelMenuItem* best = nullptr;
    for (eng::Ref* child : *LevelMenu::instance()->getTiles()) {
        auto* tile = static_cast<LevelMenuItem*>(child);
        const auto listed = [](LevelMenuItem* t) { return t->getEnd() - t->getStart(); };
        if (!best || listed(tile) > listed(best)) {
            best = tile;
        }
    }
    return best;
}

/// The heap the driver takes for one 1024 × 1024 RGB upload, per byte of its pixels.
double driverCopiesPerTexture() {
    constexpr int kSide = 1024;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kSide) * kSide * 3, 128);
    eng::RefPtr<eng::Image> image = eng::create<eng::Image>();
    image->initWithRawData(pixels.data(), kSide, kSide, false, false);
    const long before = eng::ProcessMemory::heapInUseKilobytes();
    eng::RefPtr<eng::Texture2D> texture(new eng::Texture2D());
    texture->release();
    texture->initWithImage(image.get(), [image] { return image; });
    bench::frame();
    const long after = eng::ProcessMemory::heapInUseKilobytes();
    return static_cast<double>(after - before) * 1024 / static_cast<double>(pixels.size());
}

} // namespace

int main() {
    if (!bench::preparePackage()) {
        std::fprintf(stderr, "memory_split needs the built package\n");
        return 2;
    }
    bench::application();
    frames(kSettleFrames);
    std::printf("kB           resident baseline    - B  texture  kept-im   spares  heap-in  "
                "heap-fr textures (rss-B)/T\n");
    printSplit("main menu");

    eng::Director* director = eng::Director::getInstance();
    director->replaceScene(LevelMenu::scene());
    frames(kSettleFrames);
    SlidingMenuGrid* grid = LevelMenu::instance()->getGrid();
    for (int page = 0; page < grid->getPageCount(); ++page) {
        grid->gotoPage(page, false);
        frames(2);
    }
    grid->gotoPage(0, false);
    frames(2);
    printSplit("level menu");

    LevelMenuItem* tile = mostItemsTile();
    director->replaceScene(GameScene::scene(tile));
    frames(kSettleFrames);
    if (!dynamic_cast<GameScene*>(bench::screen())) {
        std::fprintf(stderr, "the level of tile %u did not start\n", tile->getLevelId());
        return 1;
    }
    printSplit("level");
    std::printf("level %u lists %u items\n", tile->getLevelId(),
                tile->getEnd() - tile->getStart() + 1);

    director->replaceScene(LevelMenu::scene());
    frames(kSettleFrames);
    printSplit("menu again");
    // the same level once more: what stays once the driver's pools have seen a whole round
    director->replaceScene(GameScene::scene(tile));
    frames(kSettleFrames);
    printSplit("level again");
    std::printf("the driver's heap per byte of an uploaded texture: %.2f\n",
                driverCopiesPerTexture());
    return 0;
}
