#include "Placement.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace pkg {

namespace {

// splitmix64: a fixed, portable mixing function, so designs never depend on the standard
// library's distributions
std::uint64_t mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

ItemBox roomBox(const ItemSlot& slot) {
    return {slot.position.x, slot.position.y, slot.room, slot.room};
}

// the gap kept between two rooms, so the outlines of neighbours never touch
constexpr int kGap = 3;
// The design's phases, each tried where the ones before left fewer than 21 slots: the ground
// around a slot busier than the first (well clear of the check's limit), then looser, then
// smaller rooms where the places are crowded.
struct DesignPhase {
    double busyGround;
    double roomScale;
};
constexpr DesignPhase kPhases[] = {{5, 1},     {3.5, 1},   {2.6, 1},   {2.6, 0.9},
                                   {2.3, 0.8}, {2.3, 0.7}, {2.2, 0.6}, {0, 0.6}};
constexpr int kAttemptsPerPhase = 12000;
// a slot counts as covered from this share of its room, and takes no more than the other
constexpr double kCoveredShare = 0.06;
constexpr double kMostCovered = 0.32;
// what every slot's ground must still hold once all its neighbours are there
constexpr double kVerifiedGround = 2.3;

bool roomsClash(const ItemSlot& a, const ItemSlot& b) {
    ItemBox grown = roomBox(a);
    grown.x -= kGap;
    grown.y -= kGap;
    grown.width += 2 * kGap;
    grown.height += 2 * kGap;
    return boxesOverlap(grown, roomBox(b));
}

bool clearOfEdges(const ItemBox& box) {
    return box.x >= kEdgeMargin && box.y >= kEdgeMargin &&
           box.x + box.width <= kPictureWidth - kEdgeMargin &&
           box.y + box.height <= kPictureHeight - kEdgeMargin;
}

// the position a picture of the room takes at the place, the along-value choosing where on
// a line or in a zone (0..1)
ItemPosition positionAt(const art::Place& place, int room, double along, double down) {
    const auto bottomToY = [](double bottomRow) {
        return static_cast<int>(std::lround(kPictureHeight - bottomRow));
    };
    switch (place.kind) {
    case art::PlaceKind::Hook:
        return {static_cast<int>(std::lround(place.x0 - room * 0.5)), bottomToY(place.y + room)};
    case art::PlaceKind::Clutter: {
        const double x = place.x0 + (place.x1 - place.x0 - room) * along;
        const double bottom = place.top + room + (place.y - place.top - room) * down;
        return {static_cast<int>(std::lround(x)), bottomToY(bottom)};
    }
    case art::PlaceKind::Surface:
    default:
        return {static_cast<int>(std::lround(place.x0 + (place.x1 - place.x0 - room) * along)),
                bottomToY(place.y)};
    }
}

bool fits(const art::Place& place, int room) {
    switch (place.kind) {
    case art::PlaceKind::Hook:
        return true;
    case art::PlaceKind::Clutter:
        return place.x1 - place.x0 >= room && place.y - place.top >= room;
    case art::PlaceKind::Surface:
    default:
        return place.x1 - place.x0 >= room;
    }
}

} // namespace

bool restsAt(const art::Place& p, ItemPosition position, int room) {
    const double bottom = kPictureHeight - position.y;
    const double top = bottom - room;
    const double left = position.x;
    const double t = kPlaceTolerance;
    switch (p.kind) {
    case art::PlaceKind::Surface:
        return std::abs(bottom - p.y) <= t && left >= p.x0 - t &&
               left + std::min(room, kMinTouchSide) <= p.x1 + t;
    case art::PlaceKind::Hook:
        return std::abs(left + room * 0.5 - p.x0) <= t && std::abs(top - p.y) <= t;
    case art::PlaceKind::Clutter:
        return left >= p.x0 - t && left + room <= p.x1 + t && bottom <= p.y + t && top >= p.top - t;
    }
    return false;
}

int placeAt(const std::vector<art::Place>& places, ItemPosition position, int room) {
    for (size_t i = 0; i < places.size(); ++i) {
        if (restsAt(places[i], position, room)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int roomAt(const art::Place& place, double nearSide) {
    return std::max(kMinTouchSide + 1, static_cast<int>(std::lround(nearSide * place.depth)));
}

ItemSlot slotAt(const std::vector<art::Place>& places, ItemPosition position, double nearSide) {
    // the first place that holds a picture here: a surface or a zone with the largest room up
    // to its own that still rests there, a hook with the room that puts the picture's top at
    // its point
    for (size_t p = 0; p < places.size(); ++p) {
        const bool hook = places[p].kind == art::PlaceKind::Hook;
        const int largest = hook ? static_cast<int>(2 * nearSide) : roomAt(places[p], nearSide);
        for (int r = largest; r > kMinTouchSide; --r) {
            if (restsAt(places[p], position, r)) {
                return {position, static_cast<int>(p), r};
            }
        }
    }
    return {position, -1, 0};
}

std::vector<ItemSlot> slotsAt(const std::vector<ItemPosition>& positions,
                              const std::vector<art::Place>& places, double nearSide) {
    std::vector<ItemSlot> slots;
    for (size_t i = 0; i < positions.size(); ++i) {
        const ItemSlot slot = slotAt(places, positions[i], nearSide);
        if (slot.place < 0) {
            throw std::runtime_error("item " + std::to_string(i) + " at (" +
                                     std::to_string(positions[i].x) + ", " +
                                     std::to_string(positions[i].y) + ") rests at no place");
        }
        slots.push_back(slot);
    }
    // shrink the larger of each clashing pair, and rooms that leave the picture, one pixel at
    // a time; hooks keep theirs, since a hook's room fixes where its top is
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < slots.size(); ++i) {
            const auto shrinkable = [&](size_t k) {
                return slots[k].room > kMinTouchSide + 1 &&
                       places[slots[k].place].kind != art::PlaceKind::Hook;
            };
            const bool carriedAtEdge = !clearOfEdges({positions[i].x, positions[i].y, 1, 1});
            if ((!boxInsidePicture(roomBox(slots[i])) ||
                 (!carriedAtEdge && !clearOfEdges(roomBox(slots[i])))) &&
                shrinkable(i)) {
                --slots[i].room;
                changed = true;
            }
            for (size_t j = i + 1; j < slots.size(); ++j) {
                if (!boxesOverlap(roomBox(slots[i]), roomBox(slots[j]))) {
                    continue;
                }
                size_t k = slots[i].room >= slots[j].room ? i : j;
                if (!shrinkable(k)) {
                    k = k == i ? j : i;
                }
                if (shrinkable(k)) {
                    --slots[k].room;
                    changed = true;
                }
            }
        }
    }
    return slots;
}

double coveredShare(cairo_surface_t* cover, const ItemBox& box) {
    if (!cover) {
        return 0;
    }
    const unsigned char* data = cairo_image_surface_get_data(cover);
    const int stride = cairo_image_surface_get_stride(cover);
    double covered = 0;
    int pixels = 0;
    for (int y = std::max(0, box.topRow()); y < std::min(kPictureHeight, box.topRow() + box.height);
         ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = std::max(0, box.x); x < std::min(kPictureWidth, box.x + box.width); ++x) {
            covered += (row[x] >> 24) / 255.0;
            ++pixels;
        }
    }
    return pixels ? covered / pixels : 0;
}

std::vector<ItemSlot> designSlots(const std::vector<art::Place>& places, const SlotDemands& demands,
                                  std::uint32_t seed) {
    const double nearSide = demands.nearSide;
    std::uint64_t state = seed;
    const auto next = [&state] {
        state = mix(state);
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53);
    };
    std::vector<ItemSlot> slots;
    std::vector<int> uses(places.size(), 0);
    // the ground around the largest and the smallest picture the slot will hold, as the check
    // reads it: the other items' boxes left out of the ring
    const auto plainAround = [&](const ItemSlot& slot, double busy, size_t self) {
        std::vector<ItemBox> others;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (i != self) {
                others.push_back(roomBox(slots[i]));
            }
        }
        const ItemBox box = roomBox(slot);
        const int small = std::min(
            slot.room,
            std::max(kMinTouchSide, static_cast<int>(demands.farSide * places[slot.place].depth)));
        return std::any_of(
            demands.pictures.begin(), demands.pictures.end(), [&](const MeasuredPicture* picture) {
                return picture->ring(box.x, box.topRow(), box.width, box.height, others).gradient <
                           busy ||
                       picture->ring(box.x, kPictureHeight - box.y - small, small, small, others)
                               .gradient < busy;
            });
    };
    const auto isCovered = [&](const ItemSlot& slot) {
        return coveredShare(demands.cover, roomBox(slot)) >= kCoveredShare;
    };
    constexpr int kAttempts = kAttemptsPerPhase * static_cast<int>(std::size(kPhases));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (slots.size() == kItemsPerLocation) {
            // a later neighbour may have taken the busy part of an earlier one's ring
            const size_t before = slots.size();
            for (size_t i = slots.size(); i-- > 0;) {
                if (plainAround(slots[i], kVerifiedGround, i)) {
                    --uses[slots[i].place];
                    slots.erase(slots.begin() + static_cast<long>(i));
                }
            }
            if (slots.size() == before) {
                return slots;
            }
        }
        const DesignPhase& phase = kPhases[attempt / kAttemptsPerPhase];
        const int p = static_cast<int>(next() * static_cast<double>(places.size()));
        const art::Place& place = places[p];
        const int room = roomAt(place, nearSide * phase.roomScale);
        const double along = next(), down = next();
        // spread the items over the places: a place already used is taken less and less
        if (!fits(place, room) || next() < 1 - std::pow(0.6, uses[p]) ||
            (place.kind == art::PlaceKind::Hook && uses[p] > 0)) {
            continue;
        }
        const ItemSlot slot{positionAt(place, room, along, down), p, room};
        const ItemBox box = roomBox(slot);
        if (!clearOfEdges(box) || !restsAt(place, slot.position, room) ||
            std::any_of(slots.begin(), slots.end(),
                        [&](const ItemSlot& other) { return roomsClash(slot, other); }) ||
            std::any_of(demands.forbidden.begin(), demands.forbidden.end(),
                        [&](const ItemBox& f) { return boxesOverlap(f, box); }) ||
            plainAround(slot, phase.busyGround, slots.size())) {
            continue;
        }
        // covered slots as many as asked while the early phases last, never hidden too far
        const double share = coveredShare(demands.cover, box);
        const int covered = static_cast<int>(std::count_if(slots.begin(), slots.end(), isCovered));
        const bool strict = phase.roomScale == 1;
        if (share > kMostCovered ||
            (strict && share >= kCoveredShare && covered >= demands.coveredSlots) ||
            (strict && share < kCoveredShare &&
             static_cast<int>(slots.size()) - covered >=
                 kItemsPerLocation - demands.coveredSlots)) {
            continue;
        }
        slots.push_back(slot);
        ++uses[p];
    }
    throw std::runtime_error("the places hold only " + std::to_string(slots.size()) +
                             " items clear of each other on busy ground");
}

PlacedItem placeItem(const ItemSlot& slot, const art::Place& place, double posedAspect,
                     double side) {
    const double longer = std::min<double>(slot.room, side * place.depth);
    const double w = posedAspect >= 1 ? longer : longer * posedAspect;
    const double h = posedAspect >= 1 ? longer / posedAspect : longer;
    PlacedItem item;
    item.box.x = slot.position.x;
    item.box.y = slot.position.y;
    if (place.kind == art::PlaceKind::Hook) {
        // the room is fixed by the hook: the item hangs from the middle of its top edge
        item.box.width = slot.room;
        item.box.height = slot.room;
        item.drawX = (slot.room - w) * 0.5;
        item.drawY = 0;
    } else {
        item.box.width = std::max(kMinTouchSide, static_cast<int>(std::ceil(w)));
        item.box.height = std::max(kMinTouchSide, static_cast<int>(std::ceil(h)));
        item.drawX = (item.box.width - w) * 0.5;
        item.drawY = item.box.height - h; // the base on the box's bottom row
    }
    item.drawWidth = w;
    item.drawHeight = h;
    return item;
}

} // namespace pkg
