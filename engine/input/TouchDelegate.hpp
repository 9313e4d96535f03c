#pragma once

namespace eng {

class Event;
class Set;
class Touch;

/// Common base of the two touch-delegate kinds, so that one object implementing both (a
/// layer) has one identity for the dispatcher.
class TouchDelegate {
  public:
    virtual ~TouchDelegate() = default;
};

/// Receives touches one by one. It takes a touch by answering true to `touchBegan`; it then
/// gets that touch's moves and its end or cancellation, and nothing of touches it did not
/// take.
class TargetedTouchDelegate : public virtual TouchDelegate {
  public:
    virtual bool touchBegan(Touch* touch, Event* event) = 0;
    virtual void touchMoved(Touch* touch, Event* event) = 0;
    virtual void touchEnded(Touch* touch, Event* event) = 0;
    virtual void touchCancelled(Touch* touch, Event* event) = 0;
};

/// Receives the touches of each event together, in the order the fingers arrived, except
/// those a swallowing targeted delegate took.
class StandardTouchDelegate : public virtual TouchDelegate {
  public:
    virtual void touchesBegan(Set* touches, Event* event) = 0;
    virtual void touchesMoved(Set* touches, Event* event) = 0;
    virtual void touchesEnded(Set* touches, Event* event) = 0;
    virtual void touchesCancelled(Set* touches, Event* event) = 0;
};

} // namespace eng
