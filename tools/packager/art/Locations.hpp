#pragma once
// The location table: names, the scene painter of each location and the colours and light its
// hidden items take on.

#include "Paint.hpp"

namespace art {

struct LocationStyle {
    const char* name;
    const char* title;
    /// Paints the full picture; the context's state is saved around it by the caller.
    void (*paint)(cairo_t* cr);
    /// Colour hidden items lean towards, and how far (0..1).
    Rgb tint;
    double tintAmount;
    /// Side the scene's light comes from: -1 left, +1 right.
    double lightX;
};

/// The style of a location (0 to kLocationCount - 1).
const LocationStyle& locationStyle(int location);

void paintGarden(cairo_t* cr);
void paintBeach(cairo_t* cr);
void paintKitchen(cairo_t* cr);
void paintAttic(cairo_t* cr);
void paintLibrary(cairo_t* cr);
void paintHarbour(cairo_t* cr);
void paintForest(cairo_t* cr);
void paintMarket(cairo_t* cr);
void paintWinterVillage(cairo_t* cr);
void paintDesertCamp(cairo_t* cr);
void paintWorkshop(cairo_t* cr);
void paintGreenhouse(cairo_t* cr);
void paintStation(cairo_t* cr);
void paintCastleHall(cairo_t* cr);
void paintBedroom(cairo_t* cr);

} // namespace art
