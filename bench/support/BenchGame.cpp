/*
 * Runs the game inside a benchmark process through objects that are built on first use and then
 * kept in function statics. preparePackage comes first: it opens the surface, sets the data folder
 * and installs the host. After that application() can launch the game, and touches posted to the
 * glue wait for the next frame().
 */
#include "bench/support/BenchGame.hpp"

#include "Classes/GameApplication.hpp"
#include "Classes/GameIdentity.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "bench/support/OffscreenSurface.hpp"
#include "engine/platform/AppIdentity.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/UserStore.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/scene/Scene.hpp"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace bench {

namespace fs = std::filesystem;

namespace {

fs::path& dataFolder() {
    static fs::path folder;
    return folder;
}

eng::Point toWindow(const eng::Point& at) {
    return eng::Director::getInstance()->convertToUI(at);
}

} // namespace

eng::HostGlue* glue() {
    static eng::HostGlue* shared = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // the game's names before the surface opens, as the library's load gives them
        eng::AppIdentity::set(GameIdentity::make());
        // A failed opening is remembered too: later calls return the same null without another
        // try.
        eng::HostGlue* made = offscreenSurface(kWidth, kHeight);
        if (made) {
            made->setScripted(true);
        }
        return made;
    }();
    return shared;
}

bool preparePackage() {
    static const bool prepared = [] {
        const fs::path package = BENCH_PACKAGE;
        // The surface is asked for only when the stage list exists, so an unbuilt package opens
        // none here.
        if (!fs::exists(package / "levels" / "stages.xml") || !glue()) {
            return false;
        }
        // The process id keeps benchmarks that run at the same time out of each other's folder:
        // process 4711 uses ho-bench-4711.
        dataFolder() = fs::temp_directory_path() / ("ho-bench-" + std::to_string(getpid()));
        fs::remove_all(dataFolder());
        fs::create_directories(dataFolder());
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setPackageRoot(package.string());
        files.setWritablePath(dataFolder().string() + "/");
        eng::UserStore::getInstance().setFilePath((dataFolder() / "user-store.txt").string());
        PackageConfig::load(files.fullPathForFilename("package.conf"));
        // Needs the folder created above, and puts the file in place before the host hands out its
        // path.
        resetProgress();
        // never destroyed: the game calls its host until the process ends
        HostPlatform::setBackend(new BenchHost((dataFolder() / "progress.sqlite").string()));
        std::atexit([] { fs::remove_all(dataFolder()); });
        return true;
    }();
    return prepared;
}

void resetProgress() {
    // Without the overwrite option the copy would throw from the second reset on, because the file
    // is already there.
    fs::copy_file(fs::path(BENCH_PACKAGE) / "db" / "progress.sqlite",
                  dataFolder() / "progress.sqlite", fs::copy_options::overwrite_existing);
}

GameApplication& application() {
    // never destroyed, as the host keeps it for the process
    static GameApplication* app = [] {
        auto* made = new GameApplication();
        made->run();
        return made;
    }();
    return *app;
}

void touchBegan(int id, const eng::Point& at) {
    glue()->postEvent(eng::InputEvent::touch(eng::InputEvent::Type::TouchBegan, id, toWindow(at)));
}

void touchMoved(int id, const eng::Point& at) {
    glue()->postEvent(eng::InputEvent::touch(eng::InputEvent::Type::TouchMoved, id, toWindow(at)));
}

void touchEnded(int id, const eng::Point& at) {
    glue()->postEvent(eng::InputEvent::touch(eng::InputEvent::Type::TouchEnded, id, toWindow(at)));
}

void frame() {
    glue()->frame(kFrame);
}

void tap(const eng::Point& at) {
    touchBegan(0, at);
    frame();
    touchEnded(0, at);
    frame();
}

eng::Point worldCentre(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    // Half the size is the centre in the node's own space: a 200 × 100 box converts the point
    // (100, 50).
    return node->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

eng::Node* screen() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running && running->getChildrenCount() > 0 ? running->getChildren()->at<eng::Node>(0)
                                                      : nullptr;
}

} // namespace bench
