#pragma once

#include "Classes/scene/MenuItemToggle.hpp"
#include "Classes/scene/StripTiles.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Handlers.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "engine/scene/Sprite.hpp"

#include <type_traits>

/// Builders that turn the tiles of an image strip into menu items: tile 0 normal, tile 1
/// selected, tile 2 (when present) disabled.
///
/// `ItemT` is the engine's sprite menu item or a subclass of it (the image item, the game's
/// level tile); `SpriteT` names the sprite type of the tiles. Every tile is sized
/// proportionally: the design size scaled by the screen, zero keeping the tile's own size.
///
/// Size: a built item's content size is its normal tile's content size after sizing. The
/// sizing scales a tile and also gives it the requested content size, so the engine's rule
/// (content size times the image's scale) would count the scale twice.
template <class ItemT, class SpriteT>
class TiledMenuItem {
    static_assert(std::is_base_of_v<eng::MenuItemSprite, ItemT>,
                  "ItemT must be the engine's sprite menu item or derive from it");
    static_assert(std::is_base_of_v<eng::Sprite, SpriteT>,
                  "SpriteT must be the engine's sprite or derive from it");

  public:
    /// An item over `tiles` (two sprites or more; blank ones when fewer, see `StripTiles`), each
    /// sized proportionally to `size`, calling `selector` on `target`; autoreleased.
    static ItemT* init(eng::Array* tiles, const eng::Size& size, eng::Ref* target,
                       eng::ObjectHandler selector) {
        tiles = StripTiles::atLeast(tiles, 2);
        eng::Sprite* normal = tiles->at<eng::Sprite>(0);
        eng::Sprite* selected = tiles->at<eng::Sprite>(1);
        eng::Sprite* disabled = tiles->count() >= 3 ? tiles->at<eng::Sprite>(2) : nullptr;
        for (eng::Sprite* tile : {normal, selected, disabled}) {
            if (tile) {
                SpriteUtility::sizeSpriteProp(tile, size);
            }
        }
        return makeItem(normal, selected, disabled, target, selector);
    }

    /// A two-state toggle from the 2 × 1 strip image file `file`: one item per tile, each
    /// with that tile as its only image, starting on tile 0; autoreleased.
    static MenuItemToggle* createToggle(const char* file, const eng::Size& size, eng::Ref* target,
                                        eng::ObjectHandler selector) {
        eng::Array* tiles = StripTiles::atLeast(SpriteUtility::initFromFile(file, 2, 1), 2);
        eng::Sprite* first = tiles->at<eng::Sprite>(0);
        eng::Sprite* second = tiles->at<eng::Sprite>(1);
        SpriteUtility::sizeSpriteProp(first, size);
        SpriteUtility::sizeSpriteProp(second, size);
        return MenuItemToggle::createWithTarget(
            target, selector, makeItem(first, nullptr, nullptr, target, selector),
            makeItem(second, nullptr, nullptr, target, selector));
    }

  private:
    static ItemT* makeItem(eng::Sprite* normal, eng::Sprite* selected, eng::Sprite* disabled,
                           eng::Ref* target, eng::ObjectHandler selector) {
        ItemT* item = new ItemT();
        item->initWithNormalSprite(normal, selected, disabled, target, selector);
        item->setContentSize(normal->getContentSize());
        item->autorelease();
        return item;
    }
};
