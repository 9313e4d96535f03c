#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Ref.hpp"

namespace eng {

/// One finger on the screen. The host glue keeps one Touch per finger from press to release
/// and updates it with each move. Locations are stored in window coordinates (points, origin
/// top-left, y downwards); `getLocation` converts them to drawing coordinates (origin
/// bottom-left, y upwards) with the window's height (`WindowSize`).
class Touch : public Ref {
  public:
    /// A finger `id` pressed at `location` (window coordinates); autoreleased.
    static Touch* create(int id, const Point& location);
    bool init(int id, const Point& location);

    int getId() const { return mId; }
    /// Moves the finger: the current location becomes the previous one.
    void setTouchInfo(int id, const Point& location);

    Point getLocationInView() const { return mLocation; }
    Point getPreviousLocationInView() const { return mPreviousLocation; }
    /// The current location in drawing coordinates.
    Point getLocation() const;
    /// The previous location in drawing coordinates.
    Point getPreviousLocation() const;

  private:
    int mId = 0;
    Point mLocation;
    Point mPreviousLocation;
};

} // namespace eng
