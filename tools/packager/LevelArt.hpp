#pragma once
// A level's pictures: its painted variant of the location and, over it, its items as they
// hide (toned to the ground, lit by the variant's light, cut where the foreground covers
// them) and as the find list shows them.

#include "LevelPlan.hpp"
#include "common/Canvas.hpp"

#include <vector>

namespace pkg {

/// Side of the clear list picture's longer edge, in pixels.
constexpr int kClearItemSide = 128;
/// JPEG quality of the level photographs, the package's largest files.
constexpr int kBackgroundQuality = 88;

/// A level's painted variant: the photograph without items, the foreground's cover mask (in
/// its alpha) and the light.
struct PaintedLevel {
    Canvas picture{kPictureWidth, kPictureHeight};
    Canvas cover{kPictureWidth, kPictureHeight};
    art::SceneLight light;
};

/// Paints a variant (0..5) of the location.
PaintedLevel paintVariant(int location, int variant);
/// Paints the level's variant of its location.
PaintedLevel paintLevel(const LevelDesign& level);

/// An item's hidden picture and what it cost it.
struct HiddenItem {
    Canvas picture;
    double coveredShare = 0; ///< share of the item's paint the foreground took
};

/// Item id of the level as hidden in its painted picture, exactly its box's size. The cover
/// is cut from it only when it takes no more than the level's limit; otherwise the item lies
/// whole in front.
HiddenItem drawLevelItemHidden(const PaintedLevel& painted, const LevelDesign& level, int id);
/// The kind shown clearly for the find list, its longer side kClearItemSide.
Canvas drawItemClear(int kind);

} // namespace pkg
