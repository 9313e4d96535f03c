#pragma once

#include "engine/base/Ref.hpp"

namespace eng {

class Node;

/// Base of every action: something that changes a node over time, stepped by the action
/// manager once per frame.
///
/// An action is run by `Node::runAction`; the action manager retains it while it runs. The
/// target is not retained by the action (see ActionManager). An action may be run again after
/// it finished: `startWithTarget` resets its progress.
class Action : public Ref {
  public:
    /// Tag of an action that has none.
    static constexpr int kInvalidTag = -1;

    /// True once the action has nothing left to do; the manager then stops and drops it.
    virtual bool isDone() const;
    /// Binds the action to the node that runs it and resets its progress.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is removed; the action lets go of its target.
    virtual void stop();
    /// Advances by `dt` seconds of frame time.
    virtual void step(float dt);
    /// Applies progress `t` (0 = start, 1 = end).
    virtual void update(float t);

    /// The node the action acts on now (null when stopped).
    Node* getTarget() const { return mTarget; }
    /// The node the action was started on; it stays set after `stop`.
    Node* getOriginalTarget() const { return mOriginalTarget; }
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

  protected:
    Action() = default;

  private:
    Node* mTarget = nullptr;
    Node* mOriginalTarget = nullptr;
    int mTag = kInvalidTag;
};

} // namespace eng
