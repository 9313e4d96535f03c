/*
 * Paints a location under the light of its level and records where things can be placed in it.
 * Brush draws on two contexts: the picture takes the colours, and the cover takes an opaque copy
 * of the shapes passed through its cover methods. Scene code sets a path and colour, calls those
 * methods, registers lamps, and calls finish last, because finish tones what is already painted
 * and hands the light values back to the canvas. The place helpers build the spots, and coverFront
 * uses such a list to stand small pieces in front of them. paintScene clips both contexts, runs
 * the location's painter and then stores its places.
 */
#include "Scene.hpp"

#include "Art.hpp"
#include "Locations.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <mutex>
#include <set>
#include <string>

namespace art {

namespace {

// Noon first: a stage opens in the plainest light, and each later level is a little harder to
// read, down to the night.
const Mood kOutdoorMoods[6] = {
    {"noon", hex(0x4f96dc), hex(0xd8ecf4), hex(0xfff6d8), 900, 80, 1, hex(0xffffff), 0, 1.0, 0,
     false, false, false},
    {"morning", hex(0x78a8dc), hex(0xf6dcc4), hex(0xfff0d0), 140, 250, -1, hex(0xffe4cc), 0.16,
     0.97, 0, true, false, false},
    {"afternoon", hex(0x4a86cc), hex(0xf2e2b4), hex(0xffe4a0), 1040, 190, 1, hex(0xffdca0), 0.2,
     0.93, 0.25, false, false, false},
    {"overcast", hex(0x8792a0), hex(0xc9ced4), hex(0xe8eaec), 600, 120, -1, hex(0xb4bcc6), 0.3,
     0.84, 0.6, false, false, true},
    {"dusk", hex(0x343a72), hex(0xf08a52), hex(0xffa860), 1060, 330, 1, hex(0xe8946c), 0.32, 0.74,
     0.85, false, false, false},
    {"night", hex(0x070c22), hex(0x26365e), hex(0xe4ecff), 230, 110, -1, hex(0x4a64a0), 0.46, 0.6,
     0.1, false, true, false},
};

// Indoors the night is lamp-lit and warm rather than blue.
const Mood kIndoorNight = {"night", hex(0x070c22), hex(0x1e2a4a), hex(0xe4ecff), 230, 110,
                           -1,      hex(0xffb070), 0.36,          0.62,          0.1, false,
                           true,    false};

} // namespace

// Indoors differs from outdoors just at level 5, where the warm night replaces the blue one.
// Dimness is clamped to 0..1 and takes away up to 22% of the brightness, so 0.6 becomes 0.468 at
// full dimness. The table entry is copied first and stays unchanged.
Mood sceneMood(int level, Setting setting, double dimness) {
    assert(level >= 0 && level < 6 && "a stage has six levels: 0 to 5");
    Mood mood = setting == Setting::Indoor && level == 5 ? kIndoorNight : kOutdoorMoods[level];
    mood.brightness *= 1 - 0.22 * std::clamp(dimness, 0.0, 1.0);
    return mood;
}

// The mood is computed from the canvas's level rather than from the member level, so it does not
// depend on the order in which the members are declared.
Brush::Brush(SceneCanvas& canvas, Setting setting, double dimness)
    : cr(canvas.picture), cover(canvas.cover), level(canvas.variant.level),
      mood(sceneMood(canvas.variant.level, setting, dimness)), mCanvas(canvas) {
}

// Mixes the level into the seed, so one seed gives a different sequence at each level yet the same
// one when that level is painted again. Seed 3 at level 2 becomes 23757 + 209458 + 17 = 233232.
// The arithmetic is unsigned and may wrap.
Rng Brush::vary(std::uint32_t seed) const {
    return Rng(seed * 7919u + static_cast<std::uint32_t>(level) * 104729u + 17u);
}

// Light greens, with a green channel above 0.5, turn towards the oranger of the two autumn colours
// and darker ones towards the redder. At autumn 1 the leaf goes 75% of the way, so some summer
// colour remains; at 0 it is unchanged. Blossom then adds a fifth of a fresh green.
Rgb Brush::leaf(Rgb summer) const {
    const Rgb turned = mix(hex(0xc87a28), hex(0xa8502a), summer.g > 0.5 ? 0.3 : 0.6);
    Rgb c = mix(summer, turned, mood.autumn * 0.75);
    return mood.blossom ? mix(c, hex(0x9ad070), 0.2) : c;
}

// Leaves the picture's path in place and the cover with the same path. The save made here stays
// open: the caller must restore the cover after painting it, as coverFill and coverStroke do.
void Brush::copyPathToCover() {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_save(cover);
    // cairo_copy_path gives user-space coordinates, so the cover needs the picture's matrix before
    // the path is appended, or the shape would land elsewhere.
    cairo_set_matrix(cover, &matrix);
    // The save does not set the old path aside, so leftovers on the cover must be cleared here.
    cairo_new_path(cover);
    cairo_append_path(cover, path);
    cairo_path_destroy(path);
}

// Fills the current path on both contexts, using the source already set for the picture. The cover
// gets full opacity even where the picture's colour is translucent. The picture is filled last
// because that consumes the path which the cover copies.
void Brush::coverFill() {
    copyPathToCover();
    cairo_set_source_rgba(cover, 0, 0, 0, 1);
    // With the even-odd rule holes depend on this setting, so a hole in the picture is also a hole
    // in the cover.
    cairo_set_fill_rule(cover, cairo_get_fill_rule(cr));
    cairo_fill(cover);
    cairo_restore(cover);
    cairo_fill(cr);
}

// Works like coverFill for an outline. Line width, cap and join belong to the context rather than
// the path, so they are carried over one by one; the shared matrix makes the width the same size
// on both.
void Brush::coverStroke() {
    copyPathToCover();
    cairo_set_source_rgba(cover, 0, 0, 0, 1);
    cairo_set_line_width(cover, cairo_get_line_width(cr));
    cairo_set_line_cap(cover, cairo_get_line_cap(cr));
    cairo_set_line_join(cover, cairo_get_line_join(cr));
    cairo_stroke(cover);
    cairo_restore(cover);
    cairo_stroke(cr);
}

// Redirects the picture's drawing into a temporary group until coverEnd, which must follow. This
// suits drawing that is not a single path. The group also saves the state, so matrix or colour
// changes made inside it end with it.
void Brush::coverBegin() {
    cairo_push_group(cr);
}

// Paints the finished group on the picture, then uses its alpha as a mask for the cover, so a
// half-transparent pixel covers by half and an untouched one not at all.
void Brush::coverEnd() {
    cairo_pattern_t* drawn = cairo_pop_group(cr);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_save(cover);
    // The popped group is positioned for the picture's current matrix, so the cover needs the same
    // matrix for the mask to line up.
    cairo_set_matrix(cover, &matrix);
    cairo_set_source_rgba(cover, 0, 0, 0, 1);
    cairo_mask(cover, drawn);
    cairo_restore(cover);
    cairo_pattern_destroy(drawn);
}

// Just records the lamp; finish paints it, and then only at night. The position and radius are in
// whole-picture coordinates, since finish resets the matrix and ignores one set at the time of
// this call.
void Brush::lamp(double x, double y, double radius, Rgb colour) {
    mLamps.push_back({x, y, radius, colour});
}

// Applies the mood to the whole picture and must come after the rest of the drawing, since later
// strokes would miss the toning. The cover is left alone: light does not change what covers what.
void Brush::finish() {
    cairo_save(cr);
    // A matrix or clip left by the scene must not limit the toning, so both are reset and the clip
    // is set again to the picture's bounds.
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_rectangle(cr, 0, 0, kPictureWidth, kPictureHeight);
    cairo_clip(cr);
    const Rgb toned = mix({1, 1, 1}, mood.wash, mood.washAmount);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    // Multiplying scales each channel already painted. A wash channel of 0.7 at amount 0.3 gives a
    // tone of 0.91, and brightness 0.84 makes the factor about 0.76. With no wash the tone is
    // white and brightness alone acts.
    cairo_set_source_rgb(cr, toned.r * mood.brightness, toned.g * mood.brightness,
                         toned.b * mood.brightness);
    cairo_paint(cr);
    // the lit side a shade brighter, the far side a shade darker
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // A negative lightX puts the bright end at the left edge, otherwise at the right. The gradient
    // runs from there to the opposite edge and changes nothing at the middle.
    const double litX = mood.lightX < 0 ? 0 : kPictureWidth;
    cairo_pattern_t* side = cairo_pattern_create_linear(litX, 0, kPictureWidth - litX, 0);
    cairo_pattern_add_color_stop_rgba(side, 0, mood.sun.r, mood.sun.g, mood.sun.b, 0.07);
    cairo_pattern_add_color_stop_rgba(side, 0.5, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(side, 1, 0.02, 0.02, 0.05, 0.1);
    cairo_set_source(cr, side);
    cairo_paint(cr);
    cairo_pattern_destroy(side);
    // Lamps are added after the multiply, so their glow is not darkened with the rest.
    if (mood.night) {
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        for (const Lamp& lamp : mLamps) {
            glow(cr, lamp.x, lamp.y, lamp.radius, lamp.colour, 0.45);
        }
    }
    cairo_restore(cr);
    // The tone is stored without the brightness, which goes into its own field, so a reader of
    // both values does not count it twice.
    mCanvas.light.ambient = toned;
    mCanvas.light.lightX = mood.lightX;
    mCanvas.light.brightness = mood.brightness;
}

Place surfaceAt(double x0, double x1, double y, double depth, const char* name) {
    return {PlaceKind::Surface, x0, x1, y, 0, depth, name};
}

// A hook is a single point, so both ends of its span are the same x.
Place hookAt(double x, double y, double depth, const char* name) {
    return {PlaceKind::Hook, x, x, y, 0, depth, name};
}

// The arguments go corner by corner, left and top before right and bottom, while Place stores both
// x values first; mind the order when changing either.
Place zoneAt(double x0, double top, double x1, double y, double depth, const char* name) {
    return {PlaceKind::Clutter, x0, x1, y, top, depth, name};
}

// Returns a pointer to text that lasts for the rest of the run, which suits a Place name built at
// run time. Asking again for the same prefix and number finds the stored string and returns the
// same pointer. The lock is needed because the set is shared between callers on different threads.
const char* numbered(const char* prefix, int n) {
    // set nodes never move, so the names stay valid while more are added
    static std::mutex guard;
    static std::set<std::string> names;
    std::lock_guard<std::mutex> lock(guard);
    return names.insert(std::string(prefix) + " " + std::to_string(n)).first->c_str();
}

// Adds one surface per row to the list, numbered from 1. Rows from 500 to 620 with a step of 40
// give 500, 540, 580 and 620; the extra 0.5 keeps the last row when the repeated additions
// overshoot slightly. The step must be positive or the loop would not end.
void groundBands(std::vector<Place>& places, const char* prefix, double x0, double x1,
                 double rowFrom, double rowTo, double step, double horizonY, double far) {
    int n = 1;
    for (double y = rowFrom; y <= rowTo + 0.5; y += step) {
        places.push_back(
            surfaceAt(x0, x1, y, groundDepth(y, horizonY, far), numbered(prefix, n++)));
    }
}

// Draws nine pointed blades that hide what lies behind them. Each starts 4 units below baseY, so
// its foot sinks into the ground, and rises to between 60% and 100% of height. Every blade goes
// through coverFill, which empties the path for the next one.
void coverTuft(Brush& b, double x, double baseY, double width, double height, Rgb green,
               std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 9; ++i) {
        const double bx = x + rng.range(0, width), lean = rng.range(-12, 12);
        const double top = baseY - height * rng.range(0.6, 1.0);
        cairo_move_to(b.cr, bx - 2.5, baseY + 4);
        cairo_curve_to(b.cr, bx - 1, (baseY + top) / 2, bx + lean * 0.6, top + 6, bx + lean, top);
        cairo_curve_to(b.cr, bx + lean * 0.4, top + 8, bx + 2, (baseY + top) / 2, bx + 2.5,
                       baseY + 4);
        cairo_close_path(b.cr);
        setColor(b.cr, shade(green, rng.range(-0.25, 0.2)));
        b.coverFill();
    }
}

namespace {

// a squat jar with a lid, its base on (x, baseY)
void frontJar(Brush& b, double x, double baseY, double w, double h, Rgb tint, Rng& rng) {
    cairo_t* cr = b.cr;
    const Rgb body = shade(tint, rng.range(-0.2, 0.15));
    // Here x is the jar's left side. fillLinear keeps the path, and coverFill then fills it again
    // from the same gradient while marking the cover.
    roundedRect(cr, x, baseY - h, w, h, w * 0.2);
    fillLinear(cr, x, 0, x + w, 0, shade(body, 0.25), shade(body, -0.3));
    b.coverFill();
    // The lid is 0.18 h tall but starts 0.16 h above the body, so it overlaps by 0.02 h and leaves
    // no gap between them.
    cairo_rectangle(cr, x + w * 0.12, baseY - h - h * 0.16, w * 0.76, h * 0.18);
    setColor(cr, shade(body, -0.45));
    b.coverFill();
    // a paper label and a highlight, so the jar reads as glass or glaze
    cairo_rectangle(cr, x + w * 0.2, baseY - h * 0.66, w * 0.6, h * 0.3);
    setColor(cr, shade(hex(0xe8dcc0), rng.range(-0.2, 0)), 0.85);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.14, baseY - h * 0.9, w * 0.08, h * 0.7);
    setColor(cr, hex(0xffffff), 0.25);
    cairo_fill(cr);
}

// two or three books lying one on another, the lowest on baseY
void frontBooks(Brush& b, double x, double baseY, double w, double h, Rgb tint, Rng& rng) {
    cairo_t* cr = b.cr;
    // below(2) gives 0 or 1, hence two or three books. The thickness is shared out so that the
    // pile is h tall either way.
    const int count = 2 + static_cast<int>(rng.below(2));
    const double thick = h / count;
    double y = baseY;
    for (int i = 0; i < count; ++i) {
        // Both ends are trimmed at random, by up to 15% on the left and 12% on the right, so a
        // book is between 73% and 100% of w wide.
        const double inset = rng.range(0, w * 0.15), bw = w - inset - rng.range(0, w * 0.12);
        const Rgb cloth = shade(mix(tint, hex(0x8a3a2a), rng.range(0, 0.6)), rng.range(-0.3, 0.1));
        cairo_rectangle(cr, x + inset, y - thick, bw, thick);
        fillLinear(cr, 0, y - thick, 0, y, shade(cloth, 0.2), shade(cloth, -0.3));
        b.coverFill();
        // the pages' edge along the spine's side
        cairo_rectangle(cr, x + inset + bw - 3, y - thick + 1.5, 2, thick - 3);
        setColor(cr, hex(0xe8e0c8), 0.8);
        cairo_fill(cr);
        y -= thick;
    }
}

// a low spray of leaves rising from baseY
void frontLeaves(Brush& b, double x, double baseY, double w, double h, Rgb tint, Rng& rng) {
    for (int i = 0; i < 5; ++i) {
        // The y axis points down, so -pi/2 is straight up; the leaves fan out by up to 0.9
        // radians, about 52 degrees, to either side.
        const double angle = -M_PI / 2 + rng.range(-0.9, 0.9);
        coverLeaf(b, x + w * (0.2 + 0.6 * rng.next()), baseY + 2, h * rng.range(0.8, 1.1), angle,
                  shade(tint, rng.range(-0.2, 0.15)));
    }
}

} // namespace

// Stands pieces along the base line of each surface and clutter zone, drawing them over what is
// already painted and marking them in the cover. Hooks are skipped because nothing can stand
// there. A place shorter than the free stretch plus one piece gets none.
void coverFront(Brush& b, const std::vector<Place>& places, FrontPiece piece, Rgb tint,
                std::uint32_t seed) {
    // wider than the largest item plus a leaf's reach sideways
    constexpr double kFreeStretch = 72;
    Rng rng(seed);
    for (const Place& place : places) {
        // jars stand on shelves and tables, never about the floor
        if (place.kind == PlaceKind::Hook ||
            (piece == FrontPiece::Jar && std::string(place.name).rfind("floor", 0) == 0)) {
            continue;
        }
        // a piece about a third as tall as what rests there, one every second item's width
        const double unit = 50 * place.depth;
        const double w = unit * rng.range(0.5, 0.65), h = unit * rng.range(0.34, 0.44);
        const double step = unit * rng.range(1.6, 2.1);
        // the line's first stretch stays free, so each keeps a spot nothing covers
        for (double x = place.x0 + kFreeStretch + rng.range(0, 0.5) * unit; x + w < place.x1;
             x += step) {
            const double baseY = place.y + 2;
            switch (piece) {
            case FrontPiece::Jar:
                frontJar(b, x, baseY, w * 0.8, h * 1.1, tint, rng);
                break;
            case FrontPiece::Books:
                frontBooks(b, x, baseY, w * 1.2, h * 0.8, tint, rng);
                break;
            case FrontPiece::Leaves:
                frontLeaves(b, x, baseY, w, h * 1.2, tint, rng);
                break;
            }
        }
    }
}

// Builds the leaf along the x axis from its stem at the origin and then turns it about that stem:
// angle 0 points right and -pi/2 up. coverFill copies the matrix to the cover, so the turned shape
// matches there too.
void coverLeaf(Brush& b, double x, double y, double length, double angle, Rgb green) {
    cairo_t* cr = b.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.28, length * 0.75, -length * 0.22, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.22, length * 0.3, length * 0.28, 0, 0);
    fillLinear(cr, 0, -length * 0.25, 0, length * 0.25, shade(green, 0.15), shade(green, -0.3));
    b.coverFill();
    // coverFill consumed the outline, so the vein starts from an empty path. It stays within the
    // leaf at 90% of its length and needs no cover of its own.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, length * 0.9, 0);
    cairo_set_line_width(cr, 1.2);
    setColor(cr, shade(green, -0.45));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Gives the scale of things on the ground: far at the horizon or above it, 1 at the picture's
// bottom edge, and linear between. Halfway down with far at 0.4 it is 0.7. The horizon must lie
// above the bottom edge, or the division fails.
double groundDepth(double y, double horizonY, double far) {
    const double t = std::clamp((y - horizonY) / (kPictureHeight - horizonY), 0.0, 1.0);
    return far + (1 - far) * t;
}

// Both contexts get the same clip, so the cover cannot hold shapes beyond the picture's bounds.
// The location's painter runs between the saves and restores and must leave its own balanced.
void paintScene(SceneCanvas& canvas, int location) {
    const LocationStyle& style = locationStyle(location);
    for (cairo_t* cr : {canvas.picture, canvas.cover}) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, kPictureWidth, kPictureHeight);
        cairo_clip(cr);
    }
    style.paint(canvas);
    // Assigned after painting, so this list replaces whatever the painter may have put in
    // canvas.places.
    canvas.places = style.places();
    cairo_restore(canvas.cover);
    cairo_restore(canvas.picture);
}

// Gives the places from the same source as paintScene, without needing a canvas or painting
// anything.
std::vector<Place> locationPlaces(int location) {
    return locationStyle(location).places();
}

} // namespace art
