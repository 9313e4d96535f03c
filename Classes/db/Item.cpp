/*
 * Carries one object's index and place as plain values; a new item stays at the origin until
 * setPosition is called.
 */
#include "Classes/db/Item.hpp"

Item* Item::create(std::uint32_t id) {
    return eng::create<Item>(id);
}

bool Item::init(std::uint32_t id) {
    mId = id;
    return true;
}

std::uint32_t Item::getId() {
    return mId;
}

void Item::setId(std::uint32_t id) {
    mId = id;
}

eng::Point Item::getPosition() {
    return mPosition;
}

void Item::setPosition(eng::Point position) {
    mPosition = position;
}
