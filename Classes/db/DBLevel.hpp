#pragma once

#include "engine/base/Ref.hpp"

#include <cstdint>

/// One row of the progress table: a level that the player has passed.
class DBLevel : public eng::Ref {
  public:
    /// A new autoreleased row.
    static DBLevel* create(std::uint32_t levelId, std::uint32_t active);
    /// Sets both fields; always true.
    bool init(std::uint32_t levelId, std::uint32_t active);

    /// The level's index over the whole stage list.
    virtual std::uint32_t getLevelId();
    virtual void setLevelId(std::uint32_t levelId);
    /// 1 when the level was completed, 0 when it was skipped.
    virtual std::uint32_t getActive();
    virtual void setActive(std::uint32_t active);

  private:
    std::uint32_t mLevelId = 0;
    std::uint32_t mActive = 0;
};
