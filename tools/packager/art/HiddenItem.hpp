#pragma once
// An item as it hides in a photograph: opaque, turned to rest the way its place wants, toned
// towards the ground it lies on and lit by the scene's light, with a soft contact shadow.

#include "Scene.hpp"

namespace art {

/// How an item is turned where it rests.
enum class ItemPose {
    Stand, ///< upright, its base down
    Lie,   ///< a tall kind turned a quarter so it lies on its side; a wide one as drawn
    Hang,  ///< upright, hanging by its top
};

/// width / height of the kind as posed.
double posedAspect(int kind, ItemPose pose);

struct HiddenItemLook {
    int kind = 0;
    ItemPose pose = ItemPose::Stand;
    /// The posed item's box in the context's coordinates (y down).
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// How far its colours lean towards the ground's (0..1).
    double tone = 0;
    /// Mean colour of what lies behind and around it.
    Rgb ground;
    SceneLight light;
};

/// Draws the item posed into its box: full colour with a crisp outline, nothing around it.
void drawItemPosed(cairo_t* cr, int kind, ItemPose pose, double x, double y, double w, double h);
/// Draws the item as it hides: toned, lit and with its contact shadow below a resting base.
void drawHiddenItem(cairo_t* cr, const HiddenItemLook& look);

} // namespace art
