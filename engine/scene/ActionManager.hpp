#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class Action;
class Node;
class Set;

/// Runs actions on their target nodes, stepping them once per frame (the scheduler calls
/// `update`).
///
/// Ownership: the manager retains each action while it runs and releases it when it is done
/// or removed. Targets are not retained between frames, so an action can never keep its node
/// alive: a node removes its actions in its cleanup and in its destructor. While a target's
/// actions are stepped the target is retained, so an action (a call action, say) may remove
/// and release its own node. Removing actions or whole targets from inside a step is safe:
/// a removed action is not stepped again; an action added during a step starts next frame.
class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target` (retains the action). `paused` applies when the target has
    /// no actions yet; otherwise the target keeps its current paused state. Refused
    /// (`ENG_PRECONDITION`), with the target's actions left as they were: a null action or
    /// target, and an action that already runs on this target.
    void addAction(Action* action, Node* target, bool paused);
    /// Stops and removes one running action (found by identity).
    void removeAction(Action* action);
    /// Stops and removes the first running action of `target` with this tag.
    void removeActionByTag(int tag, Node* target);
    /// Stops and removes every action of `target`.
    void removeAllActionsFromTarget(Node* target);
    /// Stops and removes every action of every target.
    void removeAllActions();

    /// The first running action of `target` with this tag, or null.
    Action* getActionByTag(int tag, Node* target) const;
    /// Number of actions `target` runs (paused ones included).
    std::size_t numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;
    /// Pauses every target that runs actions and is not paused yet; returns the targets it
    /// paused (autoreleased).
    Set* pauseAllRunningActions();
    /// Resumes each target of `targets` (null does nothing).
    void resumeTargets(Set* targets);

    /// Steps every running action of every target that is not paused by `dt` seconds.
    void update(float dt);

  private:
    struct TargetEntry;

    TargetEntry* findTarget(const Node* target) const;
    void purgeRemoved();

    std::vector<std::unique_ptr<TargetEntry>> mTargets;
    int mUpdating = 0;
};

} // namespace eng
