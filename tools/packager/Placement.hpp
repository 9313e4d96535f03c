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

/// Whether a picture of the given room at the position rests at the place: on a surface its
/// base on the line, on a hook the middle of its top edge at the point, in a clutter zone
/// wholly inside it.
bool restsAt(const art::Place& place, ItemPosition position, int room);
/// The first place a picture of the given room at the position rests at; -1 when none.
int placeAt(const std::vector<art::Place>& places, ItemPosition position, int room);
/// The room of a place's items when the stage's nearest items have the given longer side.
int roomAt(const art::Place& place, double nearSide);

/// The slot a carried position reads as: the first place a picture there rests at, with the
/// largest room up to the place's own (nearSide x depth) that still rests there (a hook: the
/// room that puts the top at its point); place -1 when none holds it.
ItemSlot slotAt(const std::vector<art::Place>& places, ItemPosition position, double nearSide);
/// Slots for carried positions: each at its place, its room as large as nearSide and the
/// place allow, shrunk where neighbours or the picture's edge leave less (never below the
/// touch side). Throws std::runtime_error naming the first position that rests nowhere.
std::vector<ItemSlot> slotsAt(const std::vector<ItemPosition>& positions,
                              const std::vector<art::Place>& places, double nearSide);
/// What a stage's design asks of its slots beyond their places.
struct SlotDemands {
    double nearSide = 0; ///< longer side of the stage's largest items at depth 1
    double farSide = 0;  ///< and of its smallest
    /// The pictures whose ground must not be plain around a slot (the brightest and darkest).
    std::vector<const MeasuredPicture*> pictures;
    /// The scene's cover mask (alpha), the same in every variant, and how many slots should
    /// lie partly behind it; the others lie clear of it.
    cairo_surface_t* cover = nullptr;
    int coveredSlots = 0;
    /// Rooms a slot must not overlap: where an earlier design's item lay on plain ground.
    std::vector<ItemBox> forbidden;
};

/// 21 slots drawn from the seed over the places, clear of each other and of the picture's
/// edges, only where the ground around a large and a small item is not plain on any of the
/// pictures, and as many partly covered as asked (as far as the places allow).
std::vector<ItemSlot> designSlots(const std::vector<art::Place>& places, const SlotDemands& demands,
                                  std::uint32_t seed);
/// Share of the box the cover mask covers (0..1).
double coveredShare(cairo_surface_t* cover, const ItemBox& box);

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
