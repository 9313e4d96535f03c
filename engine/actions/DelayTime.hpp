#pragma once

#include "engine/actions/ActionInterval.hpp"

namespace eng {

/// Does nothing for its duration: the pause between the steps of a sequence.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    bool init(float duration);
};

} // namespace eng
