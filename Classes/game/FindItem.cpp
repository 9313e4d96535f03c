/*
 * Builds a square list cell with two ready-made looks and switches between them by attaching one
 * node and detaching the other. init loads and places everything once and ends in disable;
 * activate and disable both go through updateShow with the looks in opposite order. The state is
 * stored nowhere else: isFound reads it from the parent of the active look.
 */
#include "Classes/game/FindItem.hpp"

#include "Classes/db/Item.hpp"
#include "Classes/game/FindButton.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/Sprite.hpp"

#include <cmath>
#include <string>

FindItem* FindItem::create(Item* item, const char* location, float side) {
    return eng::create<FindItem>(item, location, side);
}

bool FindItem::init(Item* item, const char* location, float side) {
    mId = item->getId();
    const std::string archive = FindButton::nameFor(location, kArchiveFormat, mId);
    const std::string entry = FindButton::nameFor("", kEntryFormat, mId);
    // The picture is loaded twice because a node can have only one parent and each look needs its
    // own sprite. If the first load fails the second is not tried, so testing foundPicture covers
    // both.
    eng::Sprite* toFindPicture = SpriteUtility::initFromZipFile(archive.c_str(), entry.c_str());
    eng::Sprite* foundPicture =
        toFindPicture ? SpriteUtility::initFromZipFile(archive.c_str(), entry.c_str()) : nullptr;
    if (!foundPicture) {
        return false;
    }

    eng::Array* tiles = SpriteUtility::initFromFile(kBackgroundFile, 2, 1);
    // the tile operations give an empty array when the interface image cannot be read
    eng::Sprite* toFindTile =
        tiles->count() == 2 ? static_cast<eng::Sprite*>(tiles->objectAtIndex(0)) : nullptr;
    eng::Sprite* foundTile =
        tiles->count() == 2 ? static_cast<eng::Sprite*>(tiles->objectAtIndex(1)) : nullptr;
    SpriteUtility::keepForEveryLevel(toFindTile);
    const eng::Size cell(side, side);
    if (toFindTile && foundTile) {
        SpriteUtility::sizeSprite(toFindTile, cell);
        SpriteUtility::sizeSprite(foundTile, cell);
    }
    setContentSize(cell);
    setAnchorPoint(eng::Point(0, 0));

    mDisabledNode = eng::Node::create();
    mActiveNode = eng::Node::create();
    for (eng::Node* look : {mDisabledNode.get(), mActiveNode.get()}) {
        look->setAnchorPoint(eng::Point(0, 0));
        look->setContentSize(cell);
    }
    // The tiles go in before the pictures so that the pictures are drawn over them.
    if (toFindTile && foundTile) {
        mDisabledNode->addChild(toFindTile);
        mActiveNode->addChild(foundTile);
    }

    const eng::Size box =
        GlobalUtility::resize(toFindPicture->getContentSize(), eng::Size(side * 0.8f, side * 0.8f));
    // Half the space left over on each axis: with a side of 100, a picture fitted to 80 by 40 goes
    // to (10, 30).
    const eng::Point at(std::fabs(side - box.width) * 0.5f, std::fabs(side - box.height) * 0.5f);
    for (eng::Sprite* picture : {toFindPicture, foundPicture}) {
        SpriteUtility::sizeSprite(picture, box);
        picture->setPosition(at);
    }
    mDisabledNode->addChild(toFindPicture);
    mActiveNode->addChild(foundPicture);

    disable();
    return true;
}

void FindItem::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("itemId", mId);
    writer.writeString("look", isFound() ? "found" : "toFind");
}

std::uint32_t FindItem::getId() const {
    return mId;
}

void FindItem::setId(std::uint32_t id) {
    mId = id;
}

void FindItem::activate() {
    updateShow(mActiveNode, mDisabledNode);
}

void FindItem::disable() {
    updateShow(mDisabledNode, mActiveNode);
}

// The parent tests turn a second activate or disable in a row into a no-op, and the null tests do
// the same once cleanup has dropped the looks.
void FindItem::updateShow(eng::Node* show, eng::Node* hide) {
    if (show && !show->getParent()) {
        addChild(show);
    }
    if (hide && hide->getParent()) {
        // no clean-up: the look keeps its state for the next time it is shown
        removeChild(hide, false);
    }
}

bool FindItem::isFound() const {
    return mActiveNode && mActiveNode->getParent() == this;
}

void FindItem::cleanup() {
    mDisabledNode = nullptr;
    mActiveNode = nullptr;
    eng::Node::cleanup();
}
