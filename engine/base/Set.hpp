#pragma once

#include "engine/base/Ref.hpp"

#include <cstddef>
#include <vector>

namespace eng {

/// A set of reference-counted objects that keeps the order in which they were added (touch
/// sets are delivered in the order the fingers arrived). Each member is retained once.
class Set : public Ref {
  public:
    static Set* create();
    ~Set() override;

    bool init() { return true; }

    std::size_t count() const { return mObjects.size(); }
    bool empty() const { return mObjects.empty(); }
    bool containsObject(const Ref* object) const;
    /// The first member, or null.
    Ref* anyObject() const { return mObjects.empty() ? nullptr : mObjects.front(); }

    /// Adds `object` unless it is already a member.
    void addObject(Ref* object);
    void removeObject(Ref* object);
    void removeAllObjects();

    std::vector<Ref*>::const_iterator begin() const { return mObjects.begin(); }
    std::vector<Ref*>::const_iterator end() const { return mObjects.end(); }

  private:
    std::vector<Ref*> mObjects;
};

} // namespace eng
