#pragma once
// The game's scenery, drawn with Cairo: fifteen location pictures of 1200 x 800 pixels and a
// catalogue of item drawings that hide in them. Everything is deterministic (fixed seeds, no
// clock) and safe to call from several threads at once, each with its own context.

#include <cairo.h>
#include <vector>

namespace art {

constexpr int kLocationCount = 15;
constexpr int kItemsPerLocation = 21;
constexpr int kPictureWidth = 1200;
constexpr int kPictureHeight = 800;

/// Folder name of a location (0 to kLocationCount - 1): lower case, e.g. "winter_village".
const char* locationName(int location);
/// Title of a location as players read it, e.g. "Winter Village".
const char* locationTitle(int location);
/// Number of item drawings in the catalogue (at least 40).
int itemKindCount();
/// Short lower-case name of an item kind, e.g. "teapot".
const char* itemKindName(int kind);
/// width / height of the kind's natural box.
double itemAspect(int kind);
/// How the kind may rest (ItemRest flags).
unsigned itemRests(int kind);
/// The kinds that belong in the location (things really found there), best fitting first; at
/// least 40 of them, so a stage's six levels can each list their own.
std::vector<int> locationPool(int location);

/// Draws the kind into the box (x, y, w, h) in Cairo's coordinates (y down), stretched to the
/// box: full colour with a crisp dark outline, nothing painted around it.
void drawItemClear(cairo_t* cr, int kind, double x, double y, double w, double h);
} // namespace art
