/*
 * Turns a location number into its row of name, title, painter and places. The number is the index
 * into one constant table; locationStyle checks it, and the name and title lookups go through
 * locationStyle, so the range is tested in one place.
 */
#include "Locations.hpp"

#include "Art.hpp"

#include <cassert>

namespace art {

namespace {

// A row's position is its location number, so a row inserted in the middle renumbers those after
// it.
const LocationStyle kLocations[kLocationCount] = {
    {"garden", "Garden", paintGarden, gardenPlaces},
    {"beach", "Beach", paintBeach, beachPlaces},
    {"kitchen", "Kitchen", paintKitchen, kitchenPlaces},
    {"attic", "Attic", paintAttic, atticPlaces},
    {"library", "Library", paintLibrary, libraryPlaces},
    {"harbour", "Harbour", paintHarbour, harbourPlaces},
    {"forest", "Forest", paintForest, forestPlaces},
    {"market", "Market", paintMarket, marketPlaces},
    {"winter_village", "Winter Village", paintWinterVillage, winterVillagePlaces},
    {"desert_camp", "Desert Camp", paintDesertCamp, desertCampPlaces},
    {"workshop", "Workshop", paintWorkshop, workshopPlaces},
    {"greenhouse", "Greenhouse", paintGreenhouse, greenhousePlaces},
    {"station", "Station", paintStation, stationPlaces},
    {"castle_hall", "Castle Hall", paintCastleHall, castleHallPlaces},
    {"bedroom", "Bedroom", paintBedroom, bedroomPlaces},
};

} // namespace

const LocationStyle& locationStyle(int location) {
    // Callers must pass a valid number; the assert is active only in builds without NDEBUG.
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

} // namespace art
