/*
 * Stores one stage-list entry as plain values, filled in through the setters after creation. The
 * end is inclusive, so the initial range 0 to 0 already covers one item, the one at index 0.
 */
#include "Classes/db/Level.hpp"

#include <utility>

Level* Level::create(std::uint32_t id) {
    return eng::create<Level>(id);
}

bool Level::init(std::uint32_t id) {
    mId = id;
    return true;
}

std::uint32_t Level::getId() {
    return mId;
}

void Level::setId(std::uint32_t id) {
    mId = id;
}

std::string Level::getLocation() {
    return mLocation;
}

void Level::setLocation(std::string location) {
    mLocation = std::move(location);
}

std::uint32_t Level::getStart() {
    return mStart;
}

void Level::setStart(std::uint32_t start) {
    mStart = start;
}

std::uint32_t Level::getEnd() {
    return mEnd;
}

void Level::setEnd(std::uint32_t end) {
    mEnd = end;
}
