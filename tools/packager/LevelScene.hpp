#pragma once
// The packager's one door to the scenery: a level's painted variant with its places, cover
// and light, the places of a location, and which kinds rest how and belong where. Everything
// else of the packager asks here, so the scenery's side can change behind it.

#include "art/Scene.hpp"

#include <vector>

namespace pkg {

/// Paints variant canvas.variant of the location into the canvas's contexts and fills its
/// places and light.
void paintLevelScene(art::SceneCanvas& canvas, int location);
/// The places of the location, the same in every variant.
std::vector<art::Place> levelPlaces(int location);
/// How the kind may rest (art::ItemRest flags).
unsigned kindRests(int kind);
/// The kinds that belong in the location, best fitting first.
std::vector<int> kindPool(int location);

} // namespace pkg
