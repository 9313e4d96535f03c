#pragma once

#include "engine/base/Handlers.hpp"
#include "engine/base/Ref.hpp"

#include <memory>
#include <vector>

namespace eng {

class ActionManager;
class Node;
class Set;

/// Fires timers and per-frame updates, and steps the action manager, once per frame.
///
/// Timer rule: a timer adds up the frame steps since it last fired; once that sum reaches its
/// interval it fires, given the sum, and the sum starts again from zero (the remainder is
/// dropped). An interval of 0 fires every frame with the frame step.
///
/// Order within `update(dt)`: the action manager first, then per-frame update targets by
/// priority (lower first, equal priorities in order of scheduling), then timers in the order
/// their targets were first scheduled.
///
/// Ownership: targets are not retained. A target must be unscheduled before it is destroyed
/// (`Node` does so in its cleanup and destructor). While a target's callbacks run it is
/// retained, so a callback may release it. Scheduling and unscheduling from inside a callback
/// is safe: removals take effect at once (a removed timer does not fire again), additions
/// fire from the next frame on.
class Scheduler {
  public:
    /// The action manager to step every frame; not owned, must outlive the scheduler's use.
    explicit Scheduler(ActionManager* actionManager = nullptr);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `handler` on `target` every `interval` seconds (0: every frame). Scheduling the
    /// same handler again only changes its interval. `paused` applies when the target has
    /// nothing scheduled yet; otherwise the target keeps its current paused state. A null
    /// handler or target is refused (`ENG_PRECONDITION`): nothing is scheduled.
    void schedule(ScheduleHandler handler, Ref* target, float interval, bool paused);
    /// Stops one timer; unknown timers are ignored.
    void unschedule(ScheduleHandler handler, Ref* target);
    /// Calls `target->update(dt)` every frame; `priority` orders the update targets. A null
    /// target is refused (`ENG_PRECONDITION`).
    void scheduleUpdateForTarget(Node* target, int priority, bool paused);
    void unscheduleUpdateForTarget(Node* target);
    /// Stops every timer and the per-frame update of `target`.
    void unscheduleAllForTarget(Ref* target);
    /// Whether `target` has this timer scheduled.
    bool isScheduled(ScheduleHandler handler, Ref* target) const;

    /// Pauses the timers and update of one target (kept, but not fired).
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;
    /// Pauses every target that is not paused yet; returns those it paused (autoreleased).
    Set* pauseAllTargets();
    /// Resumes each target of `targets` (null does nothing).
    void resumeTargets(Set* targets);

    /// One frame: steps the action manager, then fires updates and timers.
    void update(float dt);

  private:
    struct Timer;
    struct TargetEntry;
    struct UpdateEntry;

    TargetEntry* findTarget(const Ref* target) const;
    UpdateEntry* findUpdate(const Ref* target) const;
    void purgeRemoved();

    ActionManager* mActionManager;
    std::vector<std::unique_ptr<TargetEntry>> mTargets;
    std::vector<std::unique_ptr<UpdateEntry>> mUpdates;
    int mUpdating = 0;
};

} // namespace eng
