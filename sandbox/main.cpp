// The sandbox: the engine's sprites, menus and particles on one screen, in a window or
// headless (SDL_VIDEODRIVER=offscreen) driven by an input script.

#include "engine/platform/AppIdentity.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/script/ScriptPlayer.hpp"
#include "sandbox/SandboxApplication.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: sandbox [--size WxH] [--script FILE] [--help]\n"
    "  --size WxH     window size in points (default 1280x720)\n"
    "  --script FILE  play an input script at a fixed frame step, then exit\n"
    "                 (headless: SDL_VIDEODRIVER=offscreen)\n"
    "  --help         this text\n"
    "A tap outside the menu throws sparks; Escape is the back key. Without a display a\n"
    "live run says so and ends with status 3.\n";

// the exit status of a live run that finds no window, as the game's launcher has it
constexpr int kNoWindow = 3;

struct Options {
    int width = 1280;
    int height = 720;
    std::string script;
    bool help = false;
};

bool parseSize(const std::string& text, int& width, int& height) {
    int w = 0;
    int h = 0;
    char tail = 0;
    // the largest side a GL ES surface of this machine is sure to take
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 8192 ||
        h > 8192) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--size" && hasValue) {
            if (!parseSize(argv[++i], options.width, options.height)) {
                error = "--size wants WxH with sides from 1 to 8192, not \"" +
                        std::string(argv[i]) + "\"";
                return false;
            }
        } else if (arg == "--script" && hasValue) {
            options.script = argv[++i];
        } else {
            error = "unknown or incomplete option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "sandbox: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    eng::AppIdentity identity;
    identity.name = "engine-sandbox";
    identity.dataFolderName = "engine-sandbox";
    identity.windowTitle = "Engine sandbox";
    eng::AppIdentity::set(identity);
    eng::FileUtils::getInstance().setPackageRoot(SANDBOX_PACKAGE_DIR);
    // kept until the process ends: closing the surface would unload the GL driver before the
    // leak checker can name what the driver holds for the life of the process
    eng::HostGlue& glue = *new eng::HostGlue();
    // a live run needs a window someone can see: without one it would run unseen forever
    const bool live = options.script.empty();
    if (!glue.openSurface(options.width, options.height, false, live)) {
        std::fprintf(stderr, "sandbox: cannot open the surface: %s\n", glue.getError().c_str());
        // no surface, so no driver to outlive: the glue can go
        delete &glue;
        if (live) {
            std::fprintf(stderr, "sandbox: --script FILE plays a script headless\n");
            return kNoWindow;
        }
        return 1;
    }
    sandbox::SandboxApplication application;
    application.run();
    if (options.script.empty()) {
        glue.runLoop();
        return 0;
    }
    eng::ScriptPlayer player(glue);
    if (!player.runFile(options.script)) {
        std::fprintf(stderr, "sandbox: %s: %s\n", options.script.c_str(),
                     player.getError().c_str());
        return 1;
    }
    return 0;
}
