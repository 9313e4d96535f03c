#pragma once

#include "engine/base/Ref.hpp"

#include <cstddef>
#include <vector>

namespace eng {

/// An ordered array of reference-counted objects; it retains each element while it holds it.
class Array : public Ref {
  public:
    static Array* create();
    ~Array() override;

    bool init() { return true; }

    std::size_t count() const { return mObjects.size(); }
    bool empty() const { return mObjects.empty(); }
    Ref* objectAtIndex(std::size_t index) const { return mObjects.at(index); }
    /// The element at `index` as a T (the caller knows what it stored).
    template <class T>
    T* at(std::size_t index) const {
        return static_cast<T*>(mObjects.at(index));
    }
    Ref* lastObject() const { return mObjects.empty() ? nullptr : mObjects.back(); }
    bool containsObject(const Ref* object) const;
    /// Index of the first occurrence, or -1.
    long indexOfObject(const Ref* object) const;

    /// Appends and retains `object`. Null is refused (`ENG_PRECONDITION`): the array stays as
    /// it was.
    void addObject(Ref* object);
    /// Inserts and retains `object` before `index`; null is refused as by `addObject`.
    void insertObject(Ref* object, std::size_t index);
    /// Removes the first occurrence of `object`, if any.
    void removeObject(Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects();
    void exchangeObjectsAtIndex(std::size_t i, std::size_t j);

    std::vector<Ref*>::const_iterator begin() const { return mObjects.begin(); }
    std::vector<Ref*>::const_iterator end() const { return mObjects.end(); }

  private:
    std::vector<Ref*> mObjects;
};

} // namespace eng
