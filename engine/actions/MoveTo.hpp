#pragma once

#include "engine/actions/ActionInterval.hpp"
#include "engine/base/Geometry.hpp"

namespace eng {

/// Moves the node in a straight line from where it is when the action starts to a position.
class MoveTo : public ActionInterval {
  public:
    /// A move to `position` (parent space) lasting `duration` seconds; autoreleased.
    static MoveTo* create(float duration, const Point& position);
    bool init(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Point mStart;
    Point mEnd;
};

} // namespace eng
