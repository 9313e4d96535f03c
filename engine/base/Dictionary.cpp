/*
 * Maps integer keys to retained objects in a plain vector searched from the front, so lookup time
 * grows with the number of entries. Keys are unique because setObject replaces an existing entry.
 */
#include "engine/base/Dictionary.hpp"

#include <algorithm>

namespace eng {

Dictionary* Dictionary::create() {
    return eng::create<Dictionary>();
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

Ref* Dictionary::objectForKey(long key) const {
    for (const Entry& e : mEntries) {
        if (e.key == key) {
            return e.object;
        }
    }
    return nullptr;
}

// A copy, so the caller may change the dictionary while walking the keys.
std::vector<long> Dictionary::allKeys() const {
    std::vector<long> keys;
    keys.reserve(mEntries.size());
    for (const Entry& e : mEntries) {
        keys.push_back(e.key);
    }
    return keys;
}

void Dictionary::setObject(Ref* object, long key) {
    // Retained before the old object is released, so storing the same object again under its key
    // cannot destroy it.
    object->retain();
    for (Entry& e : mEntries) {
        if (e.key == key) {
            Ref* old = e.object;
            e.object = object;
            old->release();
            return;
        }
    }
    mEntries.push_back({key, object});
}

void Dictionary::removeObjectForKey(long key) {
    const auto it = std::find_if(mEntries.begin(), mEntries.end(),
                                 [key](const Entry& e) { return e.key == key; });
    if (it != mEntries.end()) {
        Ref* object = it->object;
        mEntries.erase(it);
        // The entry is already gone if this release runs a destructor that looks here.
        object->release();
    }
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> old;
    // Empties the dictionary before any release, for the same reason.
    old.swap(mEntries);
    for (const Entry& e : old) {
        e.object->release();
    }
}

} // namespace eng
