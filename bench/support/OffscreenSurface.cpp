/*
 * Opens the process's single surface on first use, after naming the SDL video driver, and checks
 * on each call that it is open.
 */
#include "bench/support/OffscreenSurface.hpp"

#include "engine/runtime/HostGlue.hpp"

#include <cstdlib>

namespace bench {

eng::HostGlue* offscreenSurface(int width, int height) {
    static eng::HostGlue* shared = [width, height] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto* made = new eng::HostGlue();
        made->openSurface(width, height, false);
        return made;
    }();
    return shared->isSurfaceOpen() ? shared : nullptr;
}

} // namespace bench
