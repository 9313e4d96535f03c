/*
 * Calls a stored member function on a stored target when the action updates, and does nothing if
 * either of them is null.
 */
#include "engine/actions/CallFunc.hpp"

namespace eng {

CallFunc* CallFunc::create(Ref* target, CallHandler handler) {
    return eng::create<CallFunc>(target, handler);
}

bool CallFunc::init(Ref* target, CallHandler handler) {
    mCallTarget = target;
    mHandler = handler;
    return true;
}

void CallFunc::execute() {
    if (mCallTarget && mHandler) {
        (mCallTarget->*mHandler)();
    }
}

void CallFunc::update(float) {
    execute();
}

} // namespace eng
