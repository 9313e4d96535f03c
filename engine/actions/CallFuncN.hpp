#pragma once

#include "engine/actions/ActionInstant.hpp"
#include "engine/base/Handlers.hpp"

namespace eng {

/// An instant call of a member function given the node that runs the action as sender.
///
/// The call target is not retained: it must outlive the action (see CallFunc).
class CallFuncN : public ActionInstant {
  public:
    /// A call of `handler` on `target`; autoreleased.
    static CallFuncN* create(Ref* target, CallNodeHandler handler);
    bool init(Ref* target, CallNodeHandler handler);

    void update(float t) override;

  private:
    Ref* mCallTarget = nullptr;
    CallNodeHandler mHandler = nullptr;
};

} // namespace eng
