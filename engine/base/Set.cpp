/*
 * Keeps an insertion-ordered list of distinct objects, compared by address, with one retain taken
 * on entry and one release given on exit.
 */
#include "engine/base/Set.hpp"

#include <algorithm>

namespace eng {

Set* Set::create() {
    return eng::create<Set>();
}

Set::~Set() {
    removeAllObjects();
}

bool Set::containsObject(const Ref* object) const {
    return std::find(mObjects.begin(), mObjects.end(), object) != mObjects.end();
}

void Set::addObject(Ref* object) {
    if (!containsObject(object)) {
        object->retain();
        mObjects.push_back(object);
    }
}

void Set::removeObject(Ref* object) {
    const auto it = std::find(mObjects.begin(), mObjects.end(), object);
    if (it != mObjects.end()) {
        mObjects.erase(it);
        object->release();
    }
}

void Set::removeAllObjects() {
    // Emptied before the releases, so a destructor that they trigger finds this set already empty.
    std::vector<Ref*> old;
    old.swap(mObjects);
    for (Ref* object : old) {
        object->release();
    }
}

} // namespace eng
