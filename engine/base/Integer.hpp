#pragma once

#include "engine/base/Ref.hpp"

namespace eng {

/// An integer as a reference-counted object, for engine containers.
class Integer : public Ref {
  public:
    static Integer* create(int value);
    bool init(int value);

    int getValue() const { return mValue; }

  private:
    int mValue = 0;
};

} // namespace eng
