#include "engine/base/AutoreleasePool.hpp"

#include "engine/base/Ref.hpp"

#include <algorithm>

namespace eng {

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    mObjects.push_back(object);
}

void AutoreleasePool::drain() {
    // a released object's destructor may autorelease more objects: keep going until empty
    while (!mObjects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(mObjects);
        for (Ref* object : batch) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(mObjects.begin(), mObjects.end(), object) != mObjects.end();
}

} // namespace eng
