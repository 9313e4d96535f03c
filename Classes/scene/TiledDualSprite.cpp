/*
 * Cuts a strip into two sprites, adds both as children and switches between them by visibility
 * alone. Both have to remain children, because the node keeps only bare pointers to them and
 * `setActive` uses these unchecked.
 */
#include "Classes/scene/TiledDualSprite.hpp"

#include "Classes/scene/StripTiles.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/Sprite.hpp"

TiledDualSprite* TiledDualSprite::create(const char* file, const eng::Point& position,
                                         const eng::Size& size) {
    return eng::create<TiledDualSprite>(file, position, size);
}

bool TiledDualSprite::init(const char* file, const eng::Point& position, const eng::Size& size) {
    Node::init();
    setContentSize(size);
    // A strip with fewer than two tiles comes back as blanks, so indexes 0 and 1 below both exist.
    eng::Array* tiles = StripTiles::atLeast(SpriteUtility::initFromFile(file, 2, 1), 2);
    mActiveSprite = tiles->at<eng::Sprite>(0);
    mInactiveSprite = tiles->at<eng::Sprite>(1);
    for (eng::Sprite* sprite : {mActiveSprite, mInactiveSprite}) {
        SpriteUtility::sizeSprite(sprite, size);
        sprite->setPosition(position);
        addChild(sprite);
    }
    return true;
}

void TiledDualSprite::setActive(bool active) {
    // The two sprites get opposite values on each call, so the first one also ends the state in
    // which both show.
    mActiveSprite->setVisible(active);
    mInactiveSprite->setVisible(!active);
}
