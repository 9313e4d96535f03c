/*
 * Holds an id and a retained array of levels; `init` has to make the array before `addLevel` can
 * append to it.
 */
#include "Classes/db/Stage.hpp"

#include "Classes/db/Level.hpp"

Stage* Stage::create() {
    return eng::create<Stage>();
}

bool Stage::init() {
    mLevels = eng::Array::create();
    return true;
}

std::uint32_t Stage::getId() {
    return mId;
}

void Stage::setId(std::uint32_t id) {
    mId = id;
}

eng::Array* Stage::getLevels() {
    return mLevels;
}

void Stage::setLevels(eng::Array* levels) {
    mLevels = levels;
}

void Stage::addLevel(Level* level) {
    mLevels->addObject(level);
}
