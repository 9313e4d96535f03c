#pragma once

#include "engine/base/Precondition.hpp"

namespace eng::test {

/// Makes broken engine preconditions behave as in a release build (refused, logged once, no
/// stop) for the life of the object, so that a debug test can observe the refusal.
class ReleasePreconditions {
  public:
    ReleasePreconditions() : mStopped(Precondition::stopsOnFailure()) {
        Precondition::setStopsOnFailure(false);
    }
    ~ReleasePreconditions() { Precondition::setStopsOnFailure(mStopped); }
    ReleasePreconditions(const ReleasePreconditions&) = delete;
    ReleasePreconditions& operator=(const ReleasePreconditions&) = delete;

  private:
    bool mStopped;
};

} // namespace eng::test
