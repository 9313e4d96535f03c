/*
 * Reports a message in a modal SDL dialog when a display is usable and writes it to stderr
 * otherwise.
 */
#include "engine/platform/MessageBox.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

// A variable that is set but empty counts as unset.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

} // namespace

bool MessageBox::canShowDialog() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
        std::strcmp(driver, "dummy") == 0) {
        return false;
    }
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

bool MessageBox::showMessageBox(const std::string& message, const std::string& title) {
    // SDL is only asked once the display check passes; a nonzero result from it means no dialog
    // appeared, so the text falls through to stderr.
    if (canShowDialog() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(),
                                                    message.c_str(), nullptr) == 0) {
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    std::fflush(stderr);
    return false;
}

} // namespace eng
