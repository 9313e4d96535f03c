/*
 * Hands each scenery request straight to the art code, unchanged and uncached, so location and
 * kind numbers must suit it already.
 */
#include "LevelScene.hpp"

#include "art/Art.hpp"

namespace pkg {

void paintLevelScene(art::SceneCanvas& canvas, int location) {
    art::paintScene(canvas, location);
}

std::vector<art::Place> levelPlaces(int location) {
    return art::locationPlaces(location);
}

unsigned kindRests(int kind) {
    return art::itemRests(kind);
}

std::vector<int> kindPool(int location) {
    return art::locationPool(location);
}

} // namespace pkg
