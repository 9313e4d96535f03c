/*
 * Makes a button out of one item's picture. `init` copies the item's id, derives the archive and
 * entry names from it, loads and scales the sprite, and uses the scaled size for the touch area
 * too. The item itself is not kept.
 */
#include "Classes/game/FindButton.hpp"

#include "Classes/db/Item.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Sprite.hpp"

#include <cstdio>

FindButton* FindButton::create(Item* item, float scale, const char* location, eng::Ref* target,
                               eng::ObjectHandler selector) {
    return eng::create<FindButton>(item, scale, location, target, selector);
}

bool FindButton::init(Item* item, float scale, const char* location, eng::Ref* target,
                      eng::ObjectHandler selector) {
    mId = item->getId();
    const std::string archive = nameFor(location, kArchiveFormat, mId);
    // The entry name gets no location, because it is looked up inside the archive that the
    // location already led to.
    const std::string entry = nameFor("", kEntryFormat, mId);
    mItemSprite = SpriteUtility::initFromZipFile(archive.c_str(), entry.c_str());
    if (!mItemSprite) {
        return false;
    }
    const eng::Size& picture = mItemSprite->getContentSize();
    const eng::Size size(picture.width * scale, picture.height * scale);
    SpriteUtility::sizeSprite(mItemSprite, size);
    addChild(mItemSprite);

    const eng::Point p = item->getPosition();
    const float k = eng::Director::getInstance()->getContentScaleFactor();
    // The position is scaled like the picture, then divided by the content scale factor: x = 300
    // with scale 0.5 and factor 2 gives 75.
    setPosition(eng::Point(p.x * scale / k, p.y * scale / k));
    mNodeSize = size;
    return Button::init(target, selector, size);
}

std::string FindButton::nameFor(const char* prefix, const char* format, std::uint32_t id) {
    // Only the formatted part has to fit in 31 characters; the prefix is joined outside the buffer
    // and may be longer.
    char name[32];
    std::snprintf(name, sizeof name, format, static_cast<int>(id));
    return std::string(prefix) + name;
}

int FindButton::getPressId() const {
    return static_cast<int>(mId);
}

void FindButton::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("itemId", mId);
    const eng::Rect r = rect();
    writer.writeFloat("touchX", r.origin.x);
    writer.writeFloat("touchY", r.origin.y);
    writer.writeFloat("touchWidth", r.size.width);
    writer.writeFloat("touchHeight", r.size.height);
    writer.writeBool("findable", mFindable);
}

std::uint32_t FindButton::getId() const {
    return mId;
}

void FindButton::setId(std::uint32_t id) {
    // Changes the id reported from now on, not the picture, which was chosen in `init`.
    mId = id;
}
