#include "Classes/menu/level/LevelMenuItem.hpp"

#include "Classes/menu/level/LevelMenuSprite.hpp"
#include "Classes/scene/TiledMenuItem.hpp"
#include "Classes/scene/WidgetName.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/Sprite.hpp"

#include <utility>

namespace {

// the mark's side as a share of the tile's width, and its inset as a share of its side
constexpr float kMarkShare = 0.3f;
constexpr float kMarkInset = 0.1f;
constexpr float kMarkFromRight = -1.1f;

// Three looks that draw nothing, of the design size, so they size like icon tiles.
eng::Array* emptyLooks(const eng::Size& size) {
    eng::Array* looks = eng::Array::create();
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* look = eng::Sprite::create();
        look->setContentSize(size);
        looks->addObject(look);
    }
    return looks;
}

} // namespace

LevelMenuItem* LevelMenuItem::create(const char* iconArchive, int columns, int rows,
                                     const eng::Size& size, eng::Ref* target,
                                     eng::ObjectHandler selector) {
    // the menu builds its tiles at start, long before it shows: the pictures take their storage
    // when first drawn
    eng::Array* tiles = SpriteUtility::initFromZipFile(iconArchive, "icon.jpg", columns, rows,
                                                       eng::Texture2D::Upload::WhenDrawn);
    // the menu builds every tile at start: one damaged archive must not end the game
    if (tiles->count() < 2) {
        tiles = emptyLooks(size);
    }
    LevelMenuItem* item =
        TiledMenuItem<LevelMenuItem, LevelMenuSprite>::init(tiles, size, target, selector);
    item->setName(WidgetName::kLevelTile);
    return item;
}

void LevelMenuItem::initContent() {
    const float width = getContentSize().width;
    const float side = width * kMarkShare;
    eng::Sprite* mark = SpriteUtility::initFromFileOrBlank("ok.png");
    SpriteUtility::sizeSprite(mark, eng::Size(side, side));
    addChild(mark, kMarkTag, kMarkTag);
    const eng::Size& markSize = mark->getContentSize();
    mark->setPosition(width + kMarkFromRight * markSize.width, kMarkInset * markSize.height);
    mark->setVisible(false);
    LevelMenuSprite::prepare(static_cast<eng::Sprite*>(getNormalImage()));
}

void LevelMenuItem::update() {
    getChildByTag(kMarkTag)->setVisible(true);
}

void LevelMenuItem::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("levelId", mLevelId);
    writer.writeInt("stageId", mStageId);
    writer.writeString("location", mLocation);
    writer.writeInt("start", mStart);
    writer.writeInt("end", mEnd);
}

int LevelMenuItem::getPressId() const {
    return static_cast<int>(mLevelId);
}

std::uint32_t LevelMenuItem::getStageId() const {
    return mStageId;
}

void LevelMenuItem::setStageId(std::uint32_t stageId) {
    mStageId = stageId;
}

std::uint32_t LevelMenuItem::getLevelId() const {
    return mLevelId;
}

void LevelMenuItem::setLevelId(std::uint32_t levelId) {
    mLevelId = levelId;
}

std::string LevelMenuItem::getLocation() const {
    return mLocation;
}

void LevelMenuItem::setLocation(std::string location) {
    mLocation = std::move(location);
}

std::uint32_t LevelMenuItem::getStart() const {
    return mStart;
}

void LevelMenuItem::setStart(std::uint32_t start) {
    mStart = start;
}

std::uint32_t LevelMenuItem::getEnd() const {
    return mEnd;
}

void LevelMenuItem::setEnd(std::uint32_t end) {
    mEnd = end;
}
