/*
 * Counts owners and deletes the object at zero.
 */
#include "engine/base/Ref.hpp"

#include "engine/base/AutoreleasePool.hpp"

#include <cassert>

namespace eng {

Ref::~Ref() = default;

void Ref::retain() {
    assert(mReferenceCount > 0 && "retain of a released object");
    ++mReferenceCount;
}

void Ref::release() {
    assert(mReferenceCount > 0 && "release of an object with no owner left: unbalanced release");
    // May destroy this object, so nothing after it may touch a member.
    if (--mReferenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().addObject(this);
    return this;
}

} // namespace eng
