#pragma once
// What a location's painter hands over besides its pixels: the places where things rest, the
// foreground that may cover an item, and the light that tones the items. A stage's six levels
// are six variants of one location: the same places, other light, season and clutter.

#include "Paint.hpp"

#include <vector>

namespace art {

/// How an item rests at a place.
enum class PlaceKind {
    Surface, ///< stands (or lies) with its base on a line: floor, shelf, table, sill, sand, snow, branch
    Hook,    ///< hangs from a point: hook, nail, rail
    Clutter, ///< lies among things inside a zone: books, jars, pots, tools, leaves
};

/// A place in picture pixels, Cairo coordinates (y down).
struct Place {
    PlaceKind kind = PlaceKind::Surface;
    /// Surface: the resting line from (x0, y) to (x1, y); an item's base lies on it.
    /// Hook: the hanging point (x0, y), x1 == x0.
    /// Clutter: the zone x0..x1 wide, from top down to y.
    double x0 = 0;
    double x1 = 0;
    double y = 0;
    /// Clutter only: the zone's upper edge (top < y).
    double top = 0;
    /// Size factor of items here against the nearest spot of the picture (1 near, < 1 farther).
    double depth = 1;
    /// Short name for the content check's table, e.g. "bench seat", "shelf 2", "hook 1".
    const char* name = "";
};

/// Which of a stage's six levels is painted.
struct SceneVariant {
    int level = 0; ///< 0 to 5 within the stage; each paints its own light, season and clutter
};

/// The light the items take on where they lie.
struct SceneLight {
    Rgb ambient{1, 1, 1}; ///< colour the items lean towards
    double lightX = -1;   ///< side the light comes from: -1 left, +1 right
    double brightness = 1; ///< 1 full daylight, lower for dusk and dim rooms
};

/// What a painter draws into and reports back.
struct SceneCanvas {
    /// The photograph, 1200 x 800 (kPictureWidth x kPictureHeight), y down.
    cairo_t* picture = nullptr;
    /// An alpha-only mask of the same size: whatever the painter draws in front of where items
    /// rest (a leaf, a bowl's rim, a curtain's fold, a book) is drawn here too, opaque; the
    /// pipeline removes these pixels from the item pictures so the foreground stays in front.
    cairo_t* cover = nullptr;
    SceneVariant variant;
    /// Filled by the painter: the same places in every variant of a location.
    std::vector<Place> places;
    /// Set by the painter for its variant.
    SceneLight light;
};

/// Paints the variant of the location (0 to kLocationCount - 1) into the canvas's two contexts
/// and fills its places and light. Deterministic; safe from several threads, each its own canvas.
void paintScene(SceneCanvas& canvas, int location);

/// The places of a location without painting it (the same list paintScene reports).
std::vector<Place> locationPlaces(int location);

} // namespace art
