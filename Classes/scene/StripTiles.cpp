/*
 * Lets callers index tiles below `needed` without a check of their own.
 */
#include "Classes/scene/StripTiles.hpp"

#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/Sprite.hpp"

eng::Array* StripTiles::atLeast(eng::Array* tiles, std::size_t needed) {
    if (tiles->count() >= needed) {
        return tiles;
    }
    // A short array is replaced whole, not topped up: one tile where two are needed gives two
    // blanks.
    eng::Array* blanks = eng::Array::create();
    for (std::size_t i = 0; i < needed; ++i) {
        blanks->addObject(SpriteUtility::initBlank());
    }
    return blanks;
}
