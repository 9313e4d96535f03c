#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Ref.hpp"

#include <cstdint>

/// One hidden object of a stage's picture set.
///
/// The id is the index of the item's element in its item-position document; the position is
/// the lower-left corner of its picture in pixels of the full-size photograph, y upwards.
class Item : public eng::Ref {
  public:
    /// A new autoreleased item with this id at (0, 0).
    static Item* create(std::uint32_t id);
    /// Sets the id; always true.
    bool init(std::uint32_t id);

    virtual std::uint32_t getId();
    virtual void setId(std::uint32_t id);
    /// The position in photograph pixels.
    virtual eng::Point getPosition();
    virtual void setPosition(eng::Point position);

  private:
    std::uint32_t mId = 0;
    eng::Point mPosition;
};
