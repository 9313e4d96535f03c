#pragma once

#include "engine/base/Array.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"

#include <cstdint>

class Level;

/// One stage of the stage list: its position in the file and its levels in file order.
///
/// The stage retains its levels array for as long as it lives. Main thread only.
class Stage : public eng::Ref {
  public:
    /// A new autoreleased stage with id 0 and a new, empty levels array.
    static Stage* create();
    /// Replaces the levels array with a new empty one; always true.
    bool init();

    /// The stage's position in the stage file, from 1.
    virtual std::uint32_t getId();
    virtual void setId(std::uint32_t id);
    /// The `Level` records of the stage, in file order (owned by the stage).
    virtual eng::Array* getLevels();
    /// Replaces the levels array; the stage retains the new one.
    virtual void setLevels(eng::Array* levels);

    /// Appends `level` to the levels.
    void addLevel(Level* level);

  private:
    std::uint32_t mId = 0;
    eng::RefPtr<eng::Array> mLevels;
};
