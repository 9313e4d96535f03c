#include "ItemLayout.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pkg {

namespace {

// splitmix64: a fixed, portable mixing function, so sizes and designs never depend on the
// standard library's distributions
std::uint64_t mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

ItemBox boxFor(const ItemPosition& position, int longerSide, double aspect) {
    ItemBox box{position.x, position.y, longerSide, longerSide};
    if (aspect >= 1.0) {
        box.height = std::max(1, static_cast<int>(std::lround(longerSide / aspect)));
    } else {
        box.width = std::max(1, static_cast<int>(std::lround(longerSide * aspect)));
    }
    return box;
}

} // namespace

std::vector<ItemPosition> designPositions(std::uint32_t seed) {
    // every item keeps a free square of the largest side plus a gap, whatever its aspect
    constexpr int kGap = 8;
    constexpr int kMaxX = kPictureWidth - kMaxItemSide;
    constexpr int kMaxY = std::min(kMaxItemY, kPictureHeight - kMaxItemSide);
    std::uint64_t state = seed;
    auto next = [&state](int range) {
        state = mix(state);
        return static_cast<int>(state % static_cast<std::uint64_t>(range + 1));
    };
    std::vector<ItemPosition> items;
    while (static_cast<int>(items.size()) < kItemsPerLocation) {
        const ItemPosition candidate{next(kMaxX), next(kMaxY)};
        const bool clear = std::none_of(items.begin(), items.end(), [&](const ItemPosition& p) {
            return std::abs(p.x - candidate.x) < kMaxItemSide + kGap &&
                   std::abs(p.y - candidate.y) < kMaxItemSide + kGap;
        });
        if (clear) {
            items.push_back(candidate);
        }
    }
    return items;
}

std::vector<ItemBox> layoutItems(int location, const std::vector<ItemPosition>& positions,
                                 const std::vector<double>& aspects) {
    if (aspects.size() != positions.size()) {
        throw std::invalid_argument("layoutItems: one aspect per item position is needed");
    }
    std::vector<int> sides(positions.size());
    std::vector<ItemBox> boxes(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const std::uint64_t key = static_cast<std::uint64_t>(location) * 1000 + i;
        sides[i] = kMinItemSide + static_cast<int>(mix(key) % (kMaxItemSide - kMinItemSide + 1));
        boxes[i] = boxFor(positions[i], sides[i], aspects[i]);
    }
    // shrink the larger of each clashing pair one pixel at a time: converges because sides
    // only decrease, and stops at the minimum side where the content check reports the rest
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (!boxInsidePicture(boxes[i]) && sides[i] > kMinItemSide) {
                boxes[i] = boxFor(positions[i], --sides[i], aspects[i]);
                changed = true;
            }
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (!boxesOverlap(boxes[i], boxes[j])) {
                    continue;
                }
                size_t k = sides[i] >= sides[j] ? i : j;
                if (sides[k] <= kMinItemSide) {
                    k = k == i ? j : i;
                }
                if (sides[k] > kMinItemSide) {
                    boxes[k] = boxFor(positions[k], --sides[k], aspects[k]);
                    changed = true;
                }
            }
        }
    }
    return boxes;
}

bool boxesOverlap(const ItemBox& a, const ItemBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool boxInsidePicture(const ItemBox& box) {
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= kPictureWidth &&
           box.y + box.height <= kPictureHeight;
}

} // namespace pkg
