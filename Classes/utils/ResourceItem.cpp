/*
 * Holds a file name pointer and a size for the resource registry.
 */
#include "Classes/utils/ResourceItem.hpp"

ResourceItem* ResourceItem::create(const char* name) {
    // Size (0, 0) is the mark that `SpriteUtility::sizeSprite` tests for: such a sprite keeps its
    // scale.
    return create(name, eng::Size(0.0f, 0.0f));
}

ResourceItem* ResourceItem::create(const char* name, const eng::Size& size) {
    return eng::create<ResourceItem>(name, size);
}

bool ResourceItem::init(const char* name, const eng::Size& size) {
    mName = name;
    mSize = size;
    return true;
}

const char* ResourceItem::getName() {
    return mName;
}

void ResourceItem::setName(const char* name) {
    mName = name;
}

eng::Size ResourceItem::getSize() {
    return mSize;
}

void ResourceItem::setSize(eng::Size size) {
    mSize = size;
}
