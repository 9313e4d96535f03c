#include "Placement.hpp"

#include <algorithm>
#include <cmath>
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
// the ground around a designed slot must be busier than this, well clear of the check's
// limit; where the places do not hold 21 such slots, the next looser one is tried
constexpr double kBusyGround[] = {5, 3.5, 2.6};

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

int placeAt(const std::vector<art::Place>& places, ItemPosition position, int room) {
    const double bottom = kPictureHeight - position.y;
    const double top = bottom - room;
    const double left = position.x;
    for (size_t i = 0; i < places.size(); ++i) {
        const art::Place& p = places[i];
        const double t = kPlaceTolerance;
        bool rests = false;
        switch (p.kind) {
        case art::PlaceKind::Surface:
            rests = std::abs(bottom - p.y) <= t && left >= p.x0 - t &&
                    left + std::min(room, kMinTouchSide) <= p.x1 + t;
            break;
        case art::PlaceKind::Hook:
            rests = std::abs(left + room * 0.5 - p.x0) <= t && std::abs(top - p.y) <= t;
            break;
        case art::PlaceKind::Clutter:
            rests = left >= p.x0 - t && left + room <= p.x1 + t && bottom <= p.y + t &&
                    top >= p.top - t;
            break;
        }
        if (rests) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int roomAt(const art::Place& place, double nearSide) {
    return std::max(kMinTouchSide + 1, static_cast<int>(std::lround(nearSide * place.depth)));
}

std::vector<ItemSlot> slotsAt(const std::vector<ItemPosition>& positions,
                              const std::vector<art::Place>& places, double nearSide) {
    std::vector<ItemSlot> slots;
    for (size_t i = 0; i < positions.size(); ++i) {
        // a surface or a zone is found by the smallest picture; a hook by the room that puts
        // the picture's top at its point, which it then keeps
        int place = placeAt(places, positions[i], kMinTouchSide + 1);
        int room = place >= 0 ? roomAt(places[place], nearSide) : 0;
        for (int r = kMinTouchSide + 1; place < 0 && r <= 2 * nearSide; ++r) {
            const int hook = placeAt(places, positions[i], r);
            if (hook >= 0 && places[hook].kind == art::PlaceKind::Hook) {
                place = hook;
                room = r;
            }
        }
        if (place < 0) {
            throw std::runtime_error("item " + std::to_string(i) + " at (" +
                                     std::to_string(positions[i].x) + ", " +
                                     std::to_string(positions[i].y) + ") rests at no place");
        }
        slots.push_back({positions[i], place, room});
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
            if (!boxInsidePicture(roomBox(slots[i])) && shrinkable(i)) {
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

std::vector<ItemSlot> designSlots(const std::vector<art::Place>& places,
                                  const MeasuredPicture& picture, double nearSide,
                                  std::uint32_t seed) {
    std::uint64_t state = seed;
    const auto next = [&state] {
        state = mix(state);
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53);
    };
    std::vector<ItemSlot> slots;
    std::vector<int> uses(places.size(), 0);
    for (int attempt = 0; attempt < 60000 && slots.size() < kItemsPerLocation; ++attempt) {
        const double busy = kBusyGround[std::min(2, attempt / 20000)];
        const int p = static_cast<int>(next() * static_cast<double>(places.size()));
        const art::Place& place = places[p];
        const int room = roomAt(place, nearSide);
        const double along = next(), down = next();
        // spread the items over the places: a place already used is taken less and less
        if (!fits(place, room) || next() < uses[p] * 0.35 ||
            (place.kind == art::PlaceKind::Hook && uses[p] > 0)) {
            continue;
        }
        const ItemSlot slot{positionAt(place, room, along, down), p, room};
        const ItemBox box = roomBox(slot);
        if (!clearOfEdges(box) || placeAt(places, slot.position, room) != p ||
            std::any_of(slots.begin(), slots.end(),
                        [&](const ItemSlot& other) { return roomsClash(slot, other); })) {
            continue;
        }
        if (picture.ring(box.x, box.topRow(), box.width, box.height, {}).gradient < busy) {
            continue;
        }
        slots.push_back(slot);
        ++uses[p];
    }
    if (slots.size() < kItemsPerLocation) {
        throw std::runtime_error("the places hold only " + std::to_string(slots.size()) +
                                 " items clear of each other on busy ground");
    }
    return slots;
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
