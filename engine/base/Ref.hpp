#pragma once

namespace eng {

/// Base of every engine object that the game shares: an intrusive reference count.
///
/// A new object starts with a count of 1, owned by whoever called `new`. `retain` adds an
/// owner, `release` removes one and deletes the object when none is left. `autorelease`
/// hands the caller's ownership to the current autorelease pool, which releases it when the
/// director drains the pool at the end of the frame: a static `create` returns such an object.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Adds an owner.
    void retain();
    /// Removes an owner; deletes the object when it was the last one.
    void release();
    /// Gives one ownership to the autorelease pool; returns this object.
    Ref* autorelease();
    /// Number of owners, the pool's pending releases included.
    unsigned int getReferenceCount() const { return mReferenceCount; }

  protected:
    Ref() = default;

  private:
    unsigned int mReferenceCount = 1;
};

/// The engine's `create` idiom: allocates a T, runs `init(args...)`, and returns the object
/// autoreleased, or destroys it and returns null when `init` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace eng
