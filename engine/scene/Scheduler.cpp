/*
 * Drives everything that runs per frame: first the action manager, then update entries by
 * ascending priority, then interval timers. Scheduling takes no reference to a target, so a target
 * must be unscheduled before it is destroyed. Callbacks may schedule, unschedule or pause during a
 * frame: removal only sets flags while `mUpdating` is above 0, lookups ignore flagged entries, and
 * `purgeRemoved` erases them once the outermost update ends.
 */
#include "engine/scene/Scheduler.hpp"

#include "engine/base/Precondition.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/Set.hpp"
#include "engine/scene/ActionManager.hpp"
#include "engine/scene/Node.hpp"

#include <algorithm>

namespace eng {

// Counts time up to `interval`, then calls the handler with the time really elapsed and restarts
// from zero. With interval 0.5 and steps of 0.2 it fires on the third frame with 0.6, and the
// extra 0.1 is not carried over. Interval 0 fires every frame.
struct Scheduler::Timer {
    ScheduleHandler handler;
    float interval;
    float accumulated = 0.0f;
    bool removed = false;
};

// All timers of one target, paused together. Entries are held by pointer, so their addresses stay
// valid when the list grows during a callback; the timers inside are held by value and can move.
struct Scheduler::TargetEntry {
    Ref* target;
    bool paused;
    bool removed = false;
    std::vector<Timer> timers;
};

struct Scheduler::UpdateEntry {
    Node* target;
    int priority;
    bool paused;
    bool removed = false;
};

Scheduler::Scheduler(ActionManager* actionManager) : mActionManager(actionManager) {
}

// Defined here, where the entry types are complete, because destroying their `unique_ptr`s needs
// the full definitions.
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::findTarget(const Ref* target) const {
    for (const auto& entry : mTargets) {
        // Skipping flagged entries lets a target that was unscheduled during this frame be
        // scheduled again at once: it gets a fresh entry while the old one waits to be purged.
        if (entry->target == target && !entry->removed) {
            return entry.get();
        }
    }
    return nullptr;
}

Scheduler::UpdateEntry* Scheduler::findUpdate(const Ref* target) const {
    for (const auto& entry : mUpdates) {
        if (entry->target == target && !entry->removed) {
            return entry.get();
        }
    }
    return nullptr;
}

void Scheduler::schedule(ScheduleHandler handler, Ref* target, float interval, bool paused) {
    if (!ENG_PRECONDITION(handler && target, "schedule needs a handler and a target")) {
        return;
    }
    TargetEntry* entry = findTarget(target);
    if (!entry) {
        mTargets.push_back(std::make_unique<TargetEntry>(TargetEntry{target, paused, false, {}}));
        entry = mTargets.back().get();
    }
    for (Timer& timer : entry->timers) {
        // Scheduling the same handler again changes only its interval. The time accumulated so far
        // stays, and `paused` is ignored for a target that already has an entry.
        if (timer.handler == handler && !timer.removed) {
            timer.interval = interval;
            return;
        }
    }
    entry->timers.push_back(Timer{handler, interval});
}

void Scheduler::unschedule(ScheduleHandler handler, Ref* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry) {
        return;
    }
    bool anyLeft = false;
    for (Timer& timer : entry->timers) {
        if (timer.handler == handler) {
            timer.removed = true;
        }
        anyLeft = anyLeft || !timer.removed;
    }
    // An entry without live timers is flagged too, so `findTarget` stops returning it even when
    // the purge has to wait for the end of the frame.
    if (!anyLeft) {
        entry->removed = true;
    }
    purgeRemoved();
}

void Scheduler::scheduleUpdateForTarget(Node* target, int priority, bool paused) {
    if (!ENG_PRECONDITION(target, "scheduleUpdateForTarget needs a target")) {
        return;
    }
    if (UpdateEntry* existing = findUpdate(target)) {
        existing->priority = priority;
        return;
    }
    // The pause state of existing timers overrides the argument, so that both entries of a target
    // start out in agreement.
    if (TargetEntry* timers = findTarget(target)) {
        paused = timers->paused;
    }
    auto entry = std::make_unique<UpdateEntry>(UpdateEntry{target, priority, paused});
    // stable: equal priorities keep the order in which they were scheduled
    auto at = std::upper_bound(
        mUpdates.begin(), mUpdates.end(), priority,
        [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    mUpdates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdateForTarget(Node* target) {
    if (UpdateEntry* entry = findUpdate(target)) {
        entry->removed = true;
        purgeRemoved();
    }
}

// Clears both kinds of entry, the timers and the per-frame update. A target may call it from its
// own callback, since nothing is erased until the frame ends.
void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (TargetEntry* entry = findTarget(target)) {
        entry->removed = true;
        for (Timer& timer : entry->timers) {
            timer.removed = true;
        }
    }
    if (UpdateEntry* entry = findUpdate(target)) {
        entry->removed = true;
    }
    purgeRemoved();
}

bool Scheduler::isScheduled(ScheduleHandler handler, Ref* target) const {
    const TargetEntry* entry = findTarget(target);
    if (!entry) {
        return false;
    }
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const Timer& t) { return t.handler == handler && !t.removed; });
}

void Scheduler::pauseTarget(Ref* target) {
    if (TargetEntry* entry = findTarget(target)) {
        entry->paused = true;
    }
    if (UpdateEntry* entry = findUpdate(target)) {
        entry->paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    if (TargetEntry* entry = findTarget(target)) {
        entry->paused = false;
    }
    if (UpdateEntry* entry = findUpdate(target)) {
        entry->paused = false;
    }
}

bool Scheduler::isTargetPaused(Ref* target) const {
    // The timer entry answers first; the update entry counts only for a target without timers. An
    // unknown target reports false.
    if (const TargetEntry* entry = findTarget(target)) {
        return entry->paused;
    }
    if (const UpdateEntry* entry = findUpdate(target)) {
        return entry->paused;
    }
    return false;
}

Set* Scheduler::pauseAllTargets() {
    Set* paused = Set::create();
    for (const auto& entry : mTargets) {
        // Only entries that were running are collected, so handing the set to `resumeTargets` does
        // not wake targets paused earlier for their own reasons.
        if (!entry->removed && !entry->paused) {
            entry->paused = true;
            paused->addObject(entry->target);
        }
    }
    for (const auto& entry : mUpdates) {
        if (!entry->removed && !entry->paused) {
            entry->paused = true;
            paused->addObject(entry->target);
        }
    }
    return paused;
}

void Scheduler::resumeTargets(Set* targets) {
    if (!targets) {
        return;
    }
    for (Ref* target : *targets) {
        // A target unscheduled since the pause has no entry left, and resuming it does nothing.
        resumeTarget(target);
    }
}

void Scheduler::update(float dt) {
    // A counter rather than a flag, so an update nested in a callback does not purge lists that
    // the outer loop is still walking.
    ++mUpdating;
    if (mActionManager) {
        mActionManager->update(dt);
    }
    // entries added during this frame sit beyond these counts and start next frame
    const std::size_t updateCount = mUpdates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        UpdateEntry* entry = mUpdates[i].get();
        if (entry->removed || entry->paused) {
            continue;
        }
        // The callback may drop the last other reference to its target; this one keeps the object
        // alive until the call has returned.
        RefPtr<Node> keepAlive(entry->target);
        entry->target->update(dt);
    }
    const std::size_t targetCount = mTargets.size();
    for (std::size_t i = 0; i < targetCount; ++i) {
        TargetEntry* entry = mTargets[i].get();
        if (entry->removed || entry->paused) {
            continue;
        }
        RefPtr<Ref> keepAlive(entry->target);
        // Timers that a callback adds to this same target lie beyond this count and first
        // accumulate time in the next frame.
        const std::size_t timerCount = entry->timers.size();
        // The entry's flags are tested again before each timer, because the previous callback may
        // have unscheduled or paused the whole target.
        for (std::size_t t = 0; t < timerCount && !entry->removed && !entry->paused; ++t) {
            Timer& timer = entry->timers[t];
            if (timer.removed) {
                continue;
            }
            timer.accumulated += dt;
            if (timer.accumulated >= timer.interval) {
                const float elapsed = timer.accumulated;
                // Reset before the call, as the reference may no longer be valid after it.
                timer.accumulated = 0.0f;
                const ScheduleHandler handler = timer.handler;
                // `timer` may move if the callback schedules more timers on this target
                (entry->target->*handler)(elapsed);
            }
        }
    }
    --mUpdating;
    purgeRemoved();
}

void Scheduler::purgeRemoved() {
    if (mUpdating > 0) {
        return;
    }
    // Dead timers go first, so that a target left without any is caught by the empty test below.
    for (auto& entry : mTargets) {
        auto& timers = entry->timers;
        timers.erase(
            std::remove_if(timers.begin(), timers.end(), [](const Timer& t) { return t.removed; }),
            timers.end());
    }
    mTargets.erase(std::remove_if(mTargets.begin(), mTargets.end(),
                                  [](const auto& e) { return e->removed || e->timers.empty(); }),
                   mTargets.end());
    mUpdates.erase(
        std::remove_if(mUpdates.begin(), mUpdates.end(), [](const auto& e) { return e->removed; }),
        mUpdates.end());
}

} // namespace eng
