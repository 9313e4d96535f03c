#include "LevelScene.hpp"

#include "art/Art.hpp"
#include "art/Items.hpp"

#include <algorithm>

namespace pkg {

void paintLevelScene(art::SceneCanvas& canvas, int location) {
    art::paintScene(canvas, location);
}

std::vector<art::Place> levelPlaces(int location) {
    return art::locationPlaces(location);
}

unsigned kindRests(int kind) {
    // temporary until the catalogue classes its kinds: an unclassed one rests any way, so
    // the painters' hooks find something to hang
    const unsigned rests = art::itemKinds()[kind].rests;
    return rests ? rests : art::kRestStands | art::kRestLies | art::kRestHangs;
}

std::vector<int> kindPool(int location) {
    // temporary until the catalogue names each location's pool: the whole catalogue, in the
    // location's shuffled order
    const auto mix = art::locationItemKinds(location);
    std::vector<int> pool(mix.begin(), mix.end());
    for (int kind = 0; kind < art::itemKindCount(); ++kind) {
        if (std::find(pool.begin(), pool.end(), kind) == pool.end()) {
            pool.push_back(kind);
        }
    }
    return pool;
}

} // namespace pkg
