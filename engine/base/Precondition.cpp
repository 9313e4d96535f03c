#include "engine/base/Precondition.hpp"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace eng {

namespace {

#ifdef NDEBUG
bool gStops = false;
#else
bool gStops = true;
#endif

std::set<std::pair<std::string, int>>& loggedSites() {
    static std::set<std::pair<std::string, int>> sites;
    return sites;
}

} // namespace

bool Precondition::check(bool holds, const char* message, const char* file, int line) {
    if (holds) {
        return true;
    }
    // once per site: a refused call inside a frame would otherwise flood the log 60 times a second
    if (loggedSites().emplace(file, line).second) {
        std::fprintf(stderr, "engine: refused: %s (%s:%d)\n", message, file, line);
    }
    if (gStops) {
        std::abort();
    }
    return false;
}

void Precondition::setStopsOnFailure(bool stops) {
    gStops = stops;
}

bool Precondition::stopsOnFailure() {
    return gStops;
}

int Precondition::getLoggedCount() {
    return static_cast<int>(loggedSites().size());
}

} // namespace eng
