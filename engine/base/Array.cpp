/*
 * Pairs each stored pointer with one retain, given back when the element is removed or the array
 * destroyed. An object added twice is retained twice.
 */
#include "engine/base/Array.hpp"

#include "engine/base/Precondition.hpp"

#include <algorithm>
#include <utility>

namespace eng {

Array* Array::create() {
    return eng::create<Array>();
}

Array::~Array() {
    removeAllObjects();
}

bool Array::containsObject(const Ref* object) const {
    return indexOfObject(object) >= 0;
}

long Array::indexOfObject(const Ref* object) const {
    const auto it = std::find(mObjects.begin(), mObjects.end(), object);
    return it == mObjects.end() ? -1 : static_cast<long>(it - mObjects.begin());
}

void Array::addObject(Ref* object) {
    if (!ENG_PRECONDITION(object, "an array holds objects, not null")) {
        return;
    }
    object->retain();
    mObjects.push_back(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!ENG_PRECONDITION(object, "an array holds objects, not null")) {
        return;
    }
    object->retain();
    // An index equal to the count appends; larger ones are outside the vector and must not be
    // passed.
    mObjects.insert(mObjects.begin() + static_cast<long>(index), object);
}

// Takes out one occurrence per call, so later duplicates stay.
void Array::removeObject(Ref* object) {
    const long index = indexOfObject(object);
    if (index >= 0) {
        removeObjectAtIndex(static_cast<std::size_t>(index));
    }
}

void Array::removeObjectAtIndex(std::size_t index) {
    // at() throws for a bad index before anything has changed.
    Ref* object = mObjects.at(index);
    mObjects.erase(mObjects.begin() + static_cast<long>(index));
    // Released last, because this may destroy the object, and its destructor must not find it
    // still in the array.
    object->release();
}

void Array::removeAllObjects() {
    // release after clearing: a destructor may look at this array
    std::vector<Ref*> old;
    old.swap(mObjects);
    for (Ref* object : old) {
        object->release();
    }
}

void Array::exchangeObjectsAtIndex(std::size_t i, std::size_t j) {
    // Both elements stay held, so no reference count changes.
    std::swap(mObjects.at(i), mObjects.at(j));
}

} // namespace eng
