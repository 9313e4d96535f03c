#include "Classes/scene/StripTiles.hpp"

#include "engine/base/Array.hpp"
#include "engine/scene/Sprite.hpp"

eng::Array* StripTiles::atLeast(eng::Array* tiles, std::size_t needed) {
    if (tiles->count() >= needed) {
        return tiles;
    }
    eng::Array* blanks = eng::Array::create();
    for (std::size_t i = 0; i < needed; ++i) {
        eng::Sprite* blank = eng::Sprite::create();
        // the builders scale a tile by its size: a size of zero would make the scale infinite
        blank->setContentSize({1.0f, 1.0f});
        blanks->addObject(blank);
    }
    return blanks;
}
