#pragma once
// The location table (names, painters, places) and the kit the painters share: the mood of a
// variant (time of day, season, light), foreground that covers what lies behind it, and the
// helpers that declare places.

#include "Scene.hpp"

#include <vector>

namespace art {

struct LocationStyle {
    const char* name;
    const char* title;
    /// Paints a variant of the full picture; the contexts' states are saved around it.
    void (*paint)(SceneCanvas& canvas);
    /// Where things rest: the same list in every variant.
    std::vector<Place> (*places)();
};

/// The style of a location (0 to kLocationCount - 1).
const LocationStyle& locationStyle(int location);

/// Whether a scene lies under the open sky or indoors: it decides the sky and the night.
enum class Setting { Outdoor, Indoor };

/// The light, weather and season of one variant.
struct Mood {
    const char* name; ///< "noon", "morning", "afternoon", "overcast", "dusk", "night"
    Rgb skyTop;
    Rgb skyLow;
    Rgb sun;
    double sunX; ///< where the sun (or moon) stands, picture pixels
    double sunY;
    double lightX; ///< -1 light from the left, +1 from the right
    Rgb wash;      ///< colour the whole picture is toned by
    double washAmount;
    double brightness;
    double autumn; ///< 0 green leaves .. 1 fully turned
    bool blossom;  ///< spring flowers on the bushes
    bool night;    ///< lamps and candles lit, windows glowing
    bool clouds;   ///< heavy cloud cover
};

/// The mood of a stage's level (0 to 5); dimness 0..1 darkens busy locations further.
Mood sceneMood(int level, Setting setting, double dimness);

/// A painter's working state for one variant.
class Brush {
  public:
    Brush(SceneCanvas& canvas, Setting setting, double dimness);

    cairo_t* const cr;
    cairo_t* const cover;
    const int level;
    const Mood mood;

    /// A random source for what changes between variants (clutter, flowers, clouds). Later
    /// levels scatter more of it: `level` grows the counts, so each level is a little busier.
    Rng vary(std::uint32_t seed) const;
    /// The colour of leaves in this variant's season.
    Rgb leaf(Rgb summer) const;

    /// Fills the current path into the picture with the current source and opaquely into the
    /// cover, then clears it: foreground in front of where items rest.
    void coverFill();
    /// The same for a stroke with the current line width.
    void coverStroke();

    /// Everything drawn between these two is foreground: painted into the picture as usual and
    /// its shape into the cover.
    void coverBegin();
    void coverEnd();

    /// A light that glows in the night variant (a lamp, a candle, a lit window).
    void lamp(double x, double y, double radius, Rgb colour);

    /// Tones the picture to the mood, lights the lamps and reports the light. Called last.
    void finish();

  private:
    void copyPathToCover();

    SceneCanvas& mCanvas;
    struct Lamp {
        double x, y, radius;
        Rgb colour;
    };
    std::vector<Lamp> mLamps;
};

/// Place declarations.
Place surfaceAt(double x0, double x1, double y, double depth, const char* name);
Place hookAt(double x, double y, double depth, const char* name);
Place zoneAt(double x0, double top, double x1, double y, double depth, const char* name);
/// A name that lives as long as the program: "prefix n".
const char* numbered(const char* prefix, int n);
/// Bands of open ground from rowFrom down to rowTo, one every step rows, each from x0 to x1:
/// things rest anywhere along them. Depth follows the row (see groundDepth).
void groundBands(std::vector<Place>& places, const char* prefix, double x0, double x1,
                 double rowFrom, double rowTo, double step, double horizonY, double far);
/// A tuft of blades standing in front of where things rest, in picture and cover.
void coverTuft(Brush& brush, double x, double baseY, double width, double height, Rgb green,
               std::uint32_t seed);
/// A single leaf from its stem at (x, y), pointing along angle, in picture and cover.
void coverLeaf(Brush& brush, double x, double y, double length, double angle, Rgb green);
/// What stands at the front edge of a resting line and hides part of what rests behind it.
enum class FrontPiece { Jar, Books, Leaves };
/// Low foreground pieces along the front of every resting line and clutter zone of places,
/// spaced so that some spots lie partly behind one and others stay clear: in picture and
/// cover, at the same pixels in every variant. tint colours the pieces.
void coverFront(Brush& brush, const std::vector<Place>& places, FrontPiece piece, Rgb tint,
                std::uint32_t seed);
/// Depth of a spot on open ground, from how far down the picture it lies: 1 at the bottom
/// edge down to far at the horizon.
double groundDepth(double y, double horizonY, double far);

void paintGarden(SceneCanvas& canvas);
void paintBeach(SceneCanvas& canvas);
void paintKitchen(SceneCanvas& canvas);
void paintAttic(SceneCanvas& canvas);
void paintLibrary(SceneCanvas& canvas);
void paintHarbour(SceneCanvas& canvas);
void paintForest(SceneCanvas& canvas);
void paintMarket(SceneCanvas& canvas);
void paintWinterVillage(SceneCanvas& canvas);
void paintDesertCamp(SceneCanvas& canvas);
void paintWorkshop(SceneCanvas& canvas);
void paintGreenhouse(SceneCanvas& canvas);
void paintStation(SceneCanvas& canvas);
void paintCastleHall(SceneCanvas& canvas);
void paintBedroom(SceneCanvas& canvas);

std::vector<Place> gardenPlaces();
std::vector<Place> beachPlaces();
std::vector<Place> kitchenPlaces();
std::vector<Place> atticPlaces();
std::vector<Place> libraryPlaces();
std::vector<Place> harbourPlaces();
std::vector<Place> forestPlaces();
std::vector<Place> marketPlaces();
std::vector<Place> winterVillagePlaces();
std::vector<Place> desertCampPlaces();
std::vector<Place> workshopPlaces();
std::vector<Place> greenhousePlaces();
std::vector<Place> stationPlaces();
std::vector<Place> castleHallPlaces();
std::vector<Place> bedroomPlaces();

} // namespace art
