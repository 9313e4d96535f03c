#pragma once

#include "engine/base/Ref.hpp"

namespace eng {

class Node;

/// Callbacks are a target object and a member function of it. The member function of a
/// subclass is stored as one of the base's; the target it is called on must be of that
/// subclass. The helpers below do the conversion, so call sites read
/// `scheduleHandler(&GameScene::tick)`.

/// A timer callback, given the time since it last fired, in seconds.
using ScheduleHandler = void (Ref::*)(float dt);
/// An instant call without arguments.
using CallHandler = void (Ref::*)();
/// An instant call given the node that runs the action.
using CallNodeHandler = void (Ref::*)(Node* sender);
/// A call given the object that sent it: menu items, buttons, notifications.
using ObjectHandler = void (Ref::*)(Ref* sender);

template <class T>
ScheduleHandler scheduleHandler(void (T::*method)(float)) {
    return static_cast<ScheduleHandler>(method);
}
template <class T>
CallHandler callHandler(void (T::*method)()) {
    return static_cast<CallHandler>(method);
}
template <class T>
CallNodeHandler callNodeHandler(void (T::*method)(Node*)) {
    return static_cast<CallNodeHandler>(method);
}
template <class T>
ObjectHandler objectHandler(void (T::*method)(Ref*)) {
    return static_cast<ObjectHandler>(method);
}

} // namespace eng
