#include "Locations.hpp"

#include "Art.hpp"

#include <cassert>

namespace art {

namespace {

const LocationStyle kLocations[kLocationCount] = {
    {"garden", "Garden", paintGarden, gardenPlaces, hex(0x5a8a3a), 0.37, -1},
    {"beach", "Beach", paintBeach, beachPlaces, hex(0xe0c890), 0.37, 1},
    {"kitchen", "Kitchen", paintKitchen, kitchenPlaces, hex(0xc8a070), 0.35, -1},
    {"attic", "Attic", paintAttic, atticPlaces, hex(0x8a6a48), 0.42, 1},
    {"library", "Library", paintLibrary, libraryPlaces, hex(0x7a4a2a), 0.40, -1},
    {"harbour", "Harbour", paintHarbour, harbourPlaces, hex(0x5a7a8a), 0.37, 1},
    {"forest", "Forest", paintForest, forestPlaces, hex(0x3a5a2a), 0.42, -1},
    {"market", "Market", paintMarket, marketPlaces, hex(0xc08050), 0.35, 1},
    {"winter_village", "Winter Village", paintWinterVillage, winterVillagePlaces, hex(0xb8c8e0),
     0.39, -1},
    {"desert_camp", "Desert Camp", paintDesertCamp, desertCampPlaces, hex(0xd8a060), 0.39, 1},
    {"workshop", "Workshop", paintWorkshop, workshopPlaces, hex(0x8a6a4a), 0.40, -1},
    {"greenhouse", "Greenhouse", paintGreenhouse, greenhousePlaces, hex(0x6a9a5a), 0.37, 1},
    {"station", "Station", paintStation, stationPlaces, hex(0x7a7060), 0.37, -1},
    {"castle_hall", "Castle Hall", paintCastleHall, castleHallPlaces, hex(0x7a6a5a), 0.40, 1},
    {"bedroom", "Bedroom", paintBedroom, bedroomPlaces, hex(0xb08a90), 0.35, -1},
};

} // namespace

const LocationStyle& locationStyle(int location) {
    assert(location >= 0 && location < kLocationCount &&
           "location out of range: use 0 to kLocationCount - 1");
    return kLocations[location];
}

const char* locationName(int location) {
    return locationStyle(location).name;
}

const char* locationTitle(int location) {
    return locationStyle(location).title;
}

void drawLocation(cairo_t* cr, int location) {
    // the first variant, its cover thrown away
    cairo_surface_t* cover =
        cairo_image_surface_create(CAIRO_FORMAT_A8, kPictureWidth, kPictureHeight);
    SceneCanvas canvas;
    canvas.picture = cr;
    canvas.cover = cairo_create(cover);
    paintScene(canvas, location);
    cairo_destroy(canvas.cover);
    cairo_surface_destroy(cover);
}

} // namespace art
