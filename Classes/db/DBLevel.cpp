/*
 * Holds the two numbers of a progress row in memory; the setters change this object alone, and a
 * new value reaches the database only through a write of DBManager.
 */
#include "Classes/db/DBLevel.hpp"

DBLevel* DBLevel::create(std::uint32_t levelId, std::uint32_t active) {
    return eng::create<DBLevel>(levelId, active);
}

bool DBLevel::init(std::uint32_t levelId, std::uint32_t active) {
    mLevelId = levelId;
    mActive = active;
    return true;
}

std::uint32_t DBLevel::getLevelId() {
    return mLevelId;
}

void DBLevel::setLevelId(std::uint32_t levelId) {
    mLevelId = levelId;
}

std::uint32_t DBLevel::getActive() {
    return mActive;
}

void DBLevel::setActive(std::uint32_t active) {
    mActive = active;
}
