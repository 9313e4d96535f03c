#pragma once
// Where items rest: every item picture of a stage lies at a place its location's painter
// declared (a surface line, a hook, a clutter zone), and its size follows that place's depth.
//
// A stage has 21 slots shared by its six levels: the carried position (lower-left corner,
// y up), the place it rests at and the room kept free there, a square no level's picture
// outgrows, so that the boxes of a level never overlap whatever kinds it draws.

#include "ImageMeasure.hpp"
#include "ItemLayout.hpp"
#include "art/HiddenItem.hpp"
#include "art/Scene.hpp"

#include <cstdint>
#include <vector>

namespace pkg {

struct ItemSlot {
    ItemPosition position;
    int place = -1; ///< index into the location's places
    int room = 0;   ///< side of the square kept free above and right of the position
};

/// How far (pixels) a picture's base or top may miss its place's line or point.
constexpr int kPlaceTolerance = 3;

/// The place a picture of the given room at the position rests at: a surface whose line its
/// base lies on, a hook at the middle of its top edge, or a clutter zone that holds it; -1
/// when there is none.
int placeAt(const std::vector<art::Place>& places, ItemPosition position, int room);
/// The room of a place's items when the stage's nearest items have the given longer side.
int roomAt(const art::Place& place, double nearSide);

/// Slots for carried positions: each at its place, its room as large as nearSide and the
/// place allow, shrunk where neighbours or the picture's edge leave less (never below the
/// touch side). Throws std::runtime_error naming the first position that rests nowhere.
std::vector<ItemSlot> slotsAt(const std::vector<ItemPosition>& positions,
                              const std::vector<art::Place>& places, double nearSide);
/// 21 slots drawn from the seed over the places, clear of each other and of the picture's
/// edges, and only where the ground around them is not plain on the given picture.
std::vector<ItemSlot> designSlots(const std::vector<art::Place>& places,
                                  const MeasuredPicture& picture, double nearSide,
                                  std::uint32_t seed);

/// One item of one level: its box (the hidden picture, padded to the touch side where the
/// item is thin) and the posed item's rectangle inside that box (y down).
struct PlacedItem {
    ItemBox box;
    double drawX = 0;
    double drawY = 0;
    double drawWidth = 0;
    double drawHeight = 0;
};

/// Places an item of the posed aspect at the slot, its longer side side x the place's depth
/// (at most the slot's room): on a surface its base on the line, on a hook its top at the
/// point, in clutter inside the zone.
PlacedItem placeItem(const ItemSlot& slot, const art::Place& place, double posedAspect,
                     double side);

} // namespace pkg
