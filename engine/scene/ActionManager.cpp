/*
 * Keeps one live entry per target node, holding its actions in the order they were added, and
 * steps them from `update`. Steps and stops can call back into the manager, so removal has two
 * stages: a slot is set to null or an entry marked removed at once, and `purgeRemoved` erases them
 * later. `mUpdating` counts the walks in progress; while it is above zero nothing is erased, which
 * keeps indexes and entry pointers valid.
 */
#include "engine/scene/ActionManager.hpp"

#include "engine/base/Precondition.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/Set.hpp"
#include "engine/scene/Action.hpp"
#include "engine/scene/Node.hpp"

#include <algorithm>

namespace eng {

struct ActionManager::TargetEntry {
    Node* target;
    bool paused;
    // A removed entry is invisible to `findTarget`, so a node that adds an action again during the
    // same walk gets a fresh entry.
    bool removed = false;
    // a removed action leaves a null slot until the next purge, so indexes stay valid
    std::vector<RefPtr<Action>> actions;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() = default;

ActionManager::TargetEntry* ActionManager::findTarget(const Node* target) const {
    for (const auto& entry : mTargets) {
        if (entry->target == target && !entry->removed) {
            return entry.get();
        }
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!ENG_PRECONDITION(action && target, "addAction needs an action and a target node")) {
        return;
    }
    TargetEntry* entry = findTarget(target);
    const bool runsAlready = entry && std::find(entry->actions.begin(), entry->actions.end(),
                                                action) != entry->actions.end();
    if (!ENG_PRECONDITION(!runsAlready,
                          "action already runs on this target: create a new action instead")) {
        return;
    }
    if (!entry) {
        mTargets.push_back(std::make_unique<TargetEntry>(TargetEntry{target, paused, false, {}}));
        entry = mTargets.back().get();
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    // Looked up by the original target, which `stop` leaves set; the address is only compared.
    TargetEntry* entry = findTarget(action->getOriginalTarget());
    if (!entry) {
        return;
    }
    for (auto& slot : entry->actions) {
        if (slot.get() == action) {
            // The local reference keeps the action alive through `stop`, and the slot is emptied
            // first so that calls made from `stop` no longer find it.
            RefPtr<Action> keep = std::move(slot);
            slot = nullptr;
            keep->stop();
            break;
        }
    }
    purgeRemoved();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry) {
        return;
    }
    for (auto& slot : entry->actions) {
        if (slot && slot->getTag() == tag) {
            RefPtr<Action> keep = std::move(slot);
            slot = nullptr;
            keep->stop();
            break;
        }
    }
    purgeRemoved();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry) {
        return;
    }
    // Marked before the stops, so an `update` in progress leaves this target's loop and actions
    // added from `stop` go to another entry.
    entry->removed = true;
    for (auto& slot : entry->actions) {
        if (slot) {
            RefPtr<Action> keep = std::move(slot);
            slot = nullptr;
            keep->stop();
        }
    }
    purgeRemoved();
}

void ActionManager::removeAllActions() {
    ++mUpdating; // keep the entries in place while they are walked
    // The size is read anew each round, so targets added by a `stop` are cleared too.
    for (std::size_t i = 0; i < mTargets.size(); ++i) {
        removeAllActionsFromTarget(mTargets[i]->target);
    }
    // A counter rather than a flag, since this can run inside a step: 2 drops to 1 and the purge
    // waits for `update`.
    --mUpdating;
    purgeRemoved();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const TargetEntry* entry = findTarget(target);
    if (!entry) {
        return nullptr;
    }
    for (const auto& slot : entry->actions) {
        if (slot && slot->getTag() == tag) {
            return slot.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    const TargetEntry* entry = findTarget(target);
    if (!entry) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(),
                      [](const RefPtr<Action>& a) { return a.get() != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = findTarget(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = findTarget(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(Node* target) const {
    const TargetEntry* entry = findTarget(target);
    return entry && entry->paused;
}

Set* ActionManager::pauseAllRunningActions() {
    Set* paused = Set::create();
    for (const auto& entry : mTargets) {
        // Targets paused earlier are left out of the set, so resuming the set does not wake them.
        if (!entry->removed && !entry->paused) {
            entry->paused = true;
            paused->addObject(entry->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(Set* targets) {
    if (!targets) {
        return;
    }
    for (Ref* target : *targets) {
        resumeTarget(static_cast<Node*>(target));
    }
}

void ActionManager::update(float dt) {
    ++mUpdating;
    // Both counts are taken up front: with 3 actions, a fourth added by the first step lands at
    // index 3 and waits for the next update.
    const std::size_t targetCount = mTargets.size();
    for (std::size_t i = 0; i < targetCount; ++i) {
        TargetEntry* entry = mTargets[i].get();
        if (entry->removed || entry->paused) {
            continue;
        }
        // Its release at the end of this round may destroy the node, while `mUpdating` still keeps
        // the entry in place.
        RefPtr<Node> keepAlive(entry->target);
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t a = 0; a < actionCount && !entry->removed && !entry->paused; ++a) {
            RefPtr<Action> action = entry->actions[a];
            if (!action) {
                continue;
            }
            action->step(dt);
            // the step may have removed the action itself (a call that stops its node)
            if (entry->actions[a] == action && action->isDone()) {
                // Emptied before `stop`, as in the removals; when the step itself removed the
                // action, its `stop` has already run and is not repeated here.
                entry->actions[a] = nullptr;
                action->stop();
            }
        }
    }
    --mUpdating;
    purgeRemoved();
}

void ActionManager::purgeRemoved() {
    if (mUpdating > 0) {
        return;
    }
    for (auto& entry : mTargets) {
        auto& actions = entry->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    // An entry without actions goes too, and its paused state with it: the next `addAction` for
    // that node sets it from its argument.
    mTargets.erase(std::remove_if(mTargets.begin(), mTargets.end(),
                                  [](const auto& e) { return e->removed || e->actions.empty(); }),
                   mTargets.end());
}

} // namespace eng
