/*
 * Keeps a list of registrations and, on a post, walks a copy of it and calls the handlers whose
 * name and object filter match. The list and the copy share their entries, so both see the same
 * active flag. Removal takes an entry off the list and clears its flag, which keeps a post already
 * under way from calling it. Nothing here locks, so calls must not overlap across threads.
 */
#include "engine/platform/NotificationCenter.hpp"

#include <algorithm>

namespace eng {

NotificationCenter& NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::addObserver(Ref* target, ObjectHandler handler, const std::string& name,
                                     Ref* object) {
    // The object is not compared: a target registered for a name with object A stays filtered to A
    // even if it registers for that name again with null.
    for (const auto& observer : mObservers) {
        if (observer->target == target && observer->name == name) {
            return;
        }
    }
    mObservers.push_back(std::make_shared<Observer>(Observer{target, handler, name, object, true}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    mObservers.erase(std::remove_if(mObservers.begin(), mObservers.end(),
                                    [&](const std::shared_ptr<Observer>& observer) {
                                        if (observer->target != target || observer->name != name) {
                                            return false;
                                        }
                                        // A post in progress may still hold this entry in its
                                        // snapshot; without the cleared flag it would call a
                                        // target that may already be destroyed.
                                        observer->active = false;
                                        return true;
                                    }),
                     mObservers.end());
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    mObservers.erase(std::remove_if(mObservers.begin(), mObservers.end(),
                                    [&](const std::shared_ptr<Observer>& observer) {
                                        if (observer->target != target) {
                                            return false;
                                        }
                                        observer->active = false;
                                        ++removed;
                                        return true;
                                    }),
                     mObservers.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name) {
    postNotification(name, nullptr);
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // a snapshot keeps the walk valid while handlers add or remove observers; the shared
    // entries tell which of them were removed meanwhile
    const std::vector<std::shared_ptr<Observer>> snapshot = mObservers;
    // A handler that posts starts a nested walk over its own snapshot, which finishes before this
    // one goes on.
    for (const auto& observer : snapshot) {
        if (!observer->active || observer->name != name) {
            continue;
        }
        if (observer->object != nullptr && observer->object != object) {
            continue;
        }
        (observer->target->*observer->handler)(object);
    }
}

} // namespace eng
