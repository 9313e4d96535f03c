#pragma once

#include "engine/base/Ref.hpp"

#include <cstddef>
#include <vector>

namespace eng {

/// A dictionary from integer keys to reference-counted objects (retained while held).
///
/// `allKeys` lists the keys in the order they were first inserted; removing a key keeps the
/// order of the others, and replacing a key's object keeps the key's place.
class Dictionary : public Ref {
  public:
    static Dictionary* create();
    ~Dictionary() override;

    bool init() { return true; }

    std::size_t count() const { return mEntries.size(); }
    /// The object under `key`, or null.
    Ref* objectForKey(long key) const;
    template <class T>
    T* objectForKey(long key) const {
        return static_cast<T*>(objectForKey(key));
    }
    /// The keys, in order of insertion.
    std::vector<long> allKeys() const;

    void setObject(Ref* object, long key);
    void removeObjectForKey(long key);
    void removeAllObjects();

  private:
    struct Entry {
        long key;
        Ref* object;
    };
    std::vector<Entry> mEntries;
};

} // namespace eng
