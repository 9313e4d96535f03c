#pragma once

#include "engine/actions/ActionInstant.hpp"
#include "engine/base/Handlers.hpp"

namespace eng {

/// An instant call of a member function without arguments.
///
/// The call target is not retained: it must outlive the action. It is usually the node that
/// runs the action or an ancestor of it, whose cleanup stops the action.
class CallFunc : public ActionInstant {
  public:
    /// A call of `handler` on `target`; autoreleased.
    static CallFunc* create(Ref* target, CallHandler handler);
    bool init(Ref* target, CallHandler handler);

    /// Makes the call now, outside any action run.
    void execute();
    void update(float t) override;

  private:
    Ref* mCallTarget = nullptr;
    CallHandler mHandler = nullptr;
};

} // namespace eng
