#include "LevelScene.hpp"

#include "ItemLayout.hpp"
#include "LevelDocumentsFile.hpp"
#include "art/Art.hpp"
#include "art/Items.hpp"

#include <algorithm>

namespace pkg {

namespace {

// Temporary until the painters report their own places: the first location's places sit
// under its carried positions, the others are shelves of a coarse grid.
std::vector<art::Place> gridPlacesStandIn(int location) {
    std::vector<art::Place> places;
    if (location == 0) {
        for (const ItemPosition& p : firstLocationPositions()) {
            const double line = kPictureHeight - p.y;
            places.push_back({art::PlaceKind::Surface, p.x - 4.0, p.x + 80.0, line, 0,
                              0.7 + 0.3 * line / kPictureHeight, "ground"});
        }
        return places;
    }
    for (int row = 0; row < 6; ++row) {
        const double line = 160 + row * 115;
        for (int column = 0; column < 5; ++column) {
            const double x0 = 30 + column * 230 + (row % 2) * 60;
            places.push_back({art::PlaceKind::Surface, x0, std::min(x0 + 180, 1170.0), line, 0,
                              0.7 + 0.3 * line / kPictureHeight, "shelf"});
        }
    }
    return places;
}

// Temporary until the painters light their own variants: dusk deepens along the levels.
void lightStandIn(art::SceneCanvas& canvas, int location) {
    const int level = canvas.variant.level;
    canvas.light.lightX = (location + level) % 2 ? 1 : -1;
    canvas.light.brightness = 1.0 - 0.06 * level;
    canvas.light.ambient = art::mix(art::Rgb{1, 1, 1}, art::Rgb{1.0, 0.78, 0.55}, level / 6.0);
    cairo_save(canvas.picture);
    art::setColor(canvas.picture, art::Rgb{0.12, 0.08, 0.2}, 0.07 * level);
    cairo_paint(canvas.picture);
    cairo_restore(canvas.picture);
}

} // namespace

void paintLevelScene(art::SceneCanvas& canvas, int location) {
    art::drawLocation(canvas.picture, location);
    lightStandIn(canvas, location);
    canvas.places = gridPlacesStandIn(location);
}

bool placesFromPainters() {
    return false;
}

std::vector<art::Place> levelPlaces(int location) {
    return gridPlacesStandIn(location);
}

unsigned kindRests(int kind) {
    // a kind the catalogue has not classed yet stands and lies
    const unsigned rests = art::itemKinds()[kind].rests;
    return rests ? rests : art::kRestStands | art::kRestLies;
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
