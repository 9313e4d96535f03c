#pragma once

#include "engine/base/Ref.hpp"

#include <cstdint>
#include <string>

/// One entry of the stage list: which level, where its images are, which items it asks for.
class Level : public eng::Ref {
  public:
    /// A new autoreleased level with this id, an empty location and the range 0 … 0.
    static Level* create(std::uint32_t id);
    /// Sets the id; always true.
    bool init(std::uint32_t id);

    /// The level's index over the whole stage list, from 0.
    virtual std::uint32_t getId();
    virtual void setId(std::uint32_t id);
    /// The name of the level's folder under "levels".
    virtual std::string getLocation();
    virtual void setLocation(std::string location);
    /// First index of the level's range in its stage's item list.
    virtual std::uint32_t getStart();
    virtual void setStart(std::uint32_t start);
    /// Last index of that range, inclusive.
    virtual std::uint32_t getEnd();
    virtual void setEnd(std::uint32_t end);

  private:
    std::uint32_t mId = 0;
    std::string mLocation;
    std::uint32_t mStart = 0;
    std::uint32_t mEnd = 0;
};
