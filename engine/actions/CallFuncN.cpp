/*
 * Keeps a target and a member function, and on update calls it with the node running the action;
 * if either is null, nothing happens.
 */
#include "engine/actions/CallFuncN.hpp"

namespace eng {

CallFuncN* CallFuncN::create(Ref* target, CallNodeHandler handler) {
    return eng::create<CallFuncN>(target, handler);
}

bool CallFuncN::init(Ref* target, CallNodeHandler handler) {
    mCallTarget = target;
    mHandler = handler;
    return true;
}

void CallFuncN::update(float) {
    if (mCallTarget && mHandler) {
        (mCallTarget->*mHandler)(getTarget());
    }
}

} // namespace eng
