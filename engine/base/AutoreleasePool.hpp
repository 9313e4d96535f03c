#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

/// Holds one pending release per autoreleased object until the pool is drained.
///
/// The director drains the shared pool once per frame, after drawing. Tests that create
/// objects outside a frame drain it themselves. Objects autoreleased while the pool drains
/// (by destructors of drained objects) are released in the same drain.
class AutoreleasePool {
  public:
    /// The process's one pool.
    static AutoreleasePool& shared();

    /// Records one pending release of `object`.
    void addObject(Ref* object);
    /// Releases every pending object, once per time it was added.
    void drain();
    /// Number of pending releases.
    std::size_t size() const { return mObjects.size(); }
    /// True when `object` has a pending release in the pool.
    bool contains(const Ref* object) const;

  private:
    std::vector<Ref*> mObjects;
};

} // namespace eng
