/*
 * Makes sprites from image files, archive entries and sheet frames, cuts them into parts and
 * scales them to a wanted size. Each source has a loader for the whole picture; the variants with
 * a rectangle or with columns and rows load it that way and pass it to `initFromSprite`, which
 * makes new sprites on the same texture. Cutting is reckoned in pixels, while the engine's
 * rectangles are in points, so the content scale factor is applied on the way in and out. The size
 * methods then work on the node's scale and content size, which depend on each other.
 */
#include "Classes/utils/SpriteUtility.hpp"

#include "Classes/utils/ArchiveImage.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/SpriteFrameCache.hpp"

#include <cstdio>

namespace {

float contentScale() {
    return eng::Director::getInstance()->getContentScaleFactor();
}

} // namespace

// The sheet added last, remembered as a pointer and not as text.
const char* SpriteUtility::currentPlist = nullptr;

eng::Sprite* SpriteUtility::initFromFileOrBlank(const char* fileName) {
    eng::Sprite* sprite = eng::Sprite::create(fileName);
    return sprite ? sprite : initBlank();
}

eng::Sprite* SpriteUtility::initBlank() {
    eng::Sprite* blank = eng::Sprite::create();
    // sizing scales by the content size: a size of zero would make the scale infinite
    blank->setContentSize({1.0f, 1.0f});
    return blank;
}

void SpriteUtility::keepForEveryLevel(eng::Sprite* sprite) {
    if (sprite) {
        eng::TextureCache::getInstance().keep(sprite->getTexture());
    }
}

eng::Sprite* SpriteUtility::initFromFile(const char* fileName, const eng::Rect& rect) {
    eng::Sprite* sprite = eng::Sprite::create(fileName);
    return sprite ? initFromSprite(sprite, rect) : nullptr;
}

// `rect` is in pixels from the corner of the sprite's own region, so a frame inside a sheet can be
// cut too. With scale factor 2, a region at (10, 20) points and a rect at (30, 40) of 50 × 60
// pixels, the part starts at ((20 + 30) / 2, (40 + 40) / 2) = (25, 40) and measures 25 × 30
// points.
eng::Sprite* SpriteUtility::initFromSprite(eng::Sprite* sprite, const eng::Rect& rect) {
    const float c = contentScale();
    const eng::Rect& source = sprite->getTextureRect();
    const eng::Rect points((source.origin.x * c + rect.origin.x) / c,
                           (source.origin.y * c + rect.origin.y) / c, rect.size.width / c,
                           rect.size.height / c);
    return eng::Sprite::createWithTexture(sprite->getTexture(), points);
}

// A picture that cannot be loaded gives an empty array, where the single-sprite variant gives
// null; check the count before taking a tile by index.
eng::Array* SpriteUtility::initFromFile(const char* fileName, int columns, int rows) {
    eng::Sprite* sprite = eng::Sprite::create(fileName);
    return sprite ? initFromSprite(sprite, columns, rows) : eng::Array::create();
}

eng::Array* SpriteUtility::initFromSprite(eng::Sprite* sprite, int columns, int rows) {
    eng::Array* tiles = eng::Array::create();
    const eng::Size tile = getSize(sprite, columns, rows);
    // Tiles are stored row by row, so a tile's index is row * columns + column: with 4 columns,
    // row 1 and column 2 give index 6.
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            tiles->addObject(initFromSprite(
                sprite, eng::Rect(tile.width * j, tile.height * i, tile.width, tile.height)));
        }
    }
    return tiles;
}

eng::Sprite* SpriteUtility::initFromZipFile(const char* archivePath, const char* entryName,
                                            eng::Texture2D::Upload upload) {
    const eng::RefPtr<eng::Image> image = ArchiveImage::read(archivePath, entryName);
    if (!image) {
        return nullptr;
    }
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    // The key is the archive path without the entry name, so a texture made earlier from this
    // archive, even from another entry, has to leave the cache before the new one is added.
    cache.removeTextureForKey(archivePath);
    // the archive is read again when the context is lost, rather than its picture kept
    eng::Texture2D* texture = cache.addImage(
        image.get(), archivePath,
        [path = std::string(archivePath), entry = std::string(entryName)] {
            // Runs long after this call may have returned, so it holds its own copies of both
            // names instead of the caller's pointers.
            return ArchiveImage::reread(path.c_str(), entry.c_str());
        },
        upload);
    eng::Sprite* sprite = texture ? eng::Sprite::createWithTexture(texture) : nullptr;
    // Done only after the texture has been made, and also when that failed; the result is ignored.
    std::remove(ArchiveImage::tempPath().c_str());
    return sprite;
}

eng::Array* SpriteUtility::initFromZipFile(const char* archivePath, const char* entryName,
                                           int columns, int rows, eng::Texture2D::Upload upload) {
    eng::Sprite* sprite = initFromZipFile(archivePath, entryName, upload);
    return sprite ? initFromSprite(sprite, columns, rows) : eng::Array::create();
}

eng::Sprite* SpriteUtility::initFromPlist(const char* plist, const char* frameName,
                                          eng::Texture2D::Upload upload) {
    // Compares pointers: pass the same literal or registry name each time, since equal text at
    // another address adds the sheet again. `upload` matters only when the sheet is added here;
    // for the current sheet it is ignored.
    if (plist != currentPlist) {
        currentPlist = plist;
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, upload);
    }
    return eng::Sprite::createWithSpriteFrameName(frameName);
}

eng::Sprite* SpriteUtility::initFromPlist(const char* plist, const char* frameName,
                                          const eng::Rect& rect) {
    eng::Sprite* frame = initFromPlist(plist, frameName);
    return frame ? initFromSprite(frame, rect) : nullptr;
}

eng::Array* SpriteUtility::initFromPlist(const char* plist, const char* frameName, int columns,
                                         int rows, eng::Texture2D::Upload upload) {
    eng::Sprite* frame = initFromPlist(plist, frameName, upload);
    return frame ? initFromSprite(frame, columns, rows) : eng::Array::create();
}

// The size of one tile in pixels: content of 100 × 50 points at scale factor 2, cut into 4 columns
// and 2 rows, gives 200 / 4 = 50 by 100 / 2 = 50. Neither count may be zero.
eng::Size SpriteUtility::getSize(eng::Sprite* sprite, int columns, int rows) {
    const float c = contentScale();
    const eng::Size& content = sprite->getContentSize();
    return eng::Size(content.width * c / static_cast<float>(columns),
                     content.height * c / static_cast<float>(rows));
}

void SpriteUtility::sizeSprite(eng::Sprite* sprite, const eng::Size& size) {
    eng::Texture2D* texture = sprite->getTexture();
    // Unscaled pictures get hard pixel edges, scaled ones smoothing. The setting belongs to the
    // texture, so it also changes other sprites that share it; a sprite without a texture skips
    // it.
    if (size == eng::Size(0.0f, 0.0f)) {
        if (texture) {
            texture->setAliasTexParameters();
        }
        sprite->setAnchorPoint(eng::Point(0.0f, 0.0f));
        return;
    }
    if (texture) {
        texture->setAntiAliasTexParameters();
    }
    setNodeSize(sprite, size);
}

// Both scales must be computed before the content size is replaced. Content 100 wide at scale 1,
// sized to 50, gets scale 0.5 and content 50; with the content set first the ratio would be 50 /
// 50 and nothing would shrink. Sizing to 50 again gives 50 * 0.5 / 50 = 0.5, so repeating a call
// changes nothing. The old content size must not be zero.
void SpriteUtility::setNodeSize(eng::Node* node, const eng::Size& size) {
    node->setScaleX(size.width * node->getScaleX() / node->getContentSize().width);
    node->setScaleY(size.height * node->getScaleY() / node->getContentSize().height);
    node->setContentSize(size);
    node->setAnchorPoint(eng::Point(0.0f, 0.0f));
}

void SpriteUtility::sizeSpriteProp(eng::Sprite* sprite, const eng::Size& size) {
    // Keeps the (0, 0) mark away from the proportional conversion, so `sizeSprite` receives it
    // unchanged.
    if (size == eng::Size(0.0f, 0.0f)) {
        sizeSprite(sprite, size);
        return;
    }
    sizeSprite(sprite, GlobalUtility::sizeProp(size));
}

// Changes the scale alone and leaves content size and anchor as they are, so each call builds on
// the last: content 50 at scale 0.5, set to width 25, gives 0.25, and the same call again 0.125.
void SpriteUtility::setWidth(eng::Node* node, float width) {
    node->setScaleX(node->getScaleX() * width / node->getContentSize().width);
}

void SpriteUtility::setHeight(eng::Node* node, float height) {
    node->setScaleY(node->getScaleY() * height / node->getContentSize().height);
}

// Undoes `setNodeSize` for a node that started at scale 1: content 50 at scale 0.5 gives back 50 /
// 0.5 = 100. The scales must not be zero.
eng::Size SpriteUtility::sizeNode(eng::Node* node) {
    const eng::Size& content = node->getContentSize();
    return eng::Size(content.width / node->getScaleX(), content.height / node->getScaleY());
}
