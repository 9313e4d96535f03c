#pragma once

#include "engine/base/Handlers.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

/// Delivers named notifications to the observers registered for them.
///
/// A process-wide singleton. It holds neither targets nor objects: an observer must be
/// removed before its target is destroyed. Observers are called in order of registration.
///
/// | registered with object | post with object | called? |
/// |---|---|---|
/// | null | any (null too) | yes |
/// | A | A | yes |
/// | A | B or null | no |
///
/// Observers may be added or removed from inside a callback: one removed during a post is
/// not called later in that post; one added during a post is first called by the next post.
class NotificationCenter {
  public:
    /// The one instance.
    static NotificationCenter& getInstance();

    /// Calls `(target->*handler)(posted object)` for posts of the name (filtered by object
    /// when it is not null). A second registration of the same target and name is ignored.
    void addObserver(Ref* target, ObjectHandler handler, const std::string& name, Ref* object);
    /// Removes the target's observer of the name.
    void removeObserver(Ref* target, const std::string& name);
    /// Removes every observer of the target; returns how many there were.
    int removeAllObservers(Ref* target);
    /// Posts the name with no object.
    void postNotification(const std::string& name);
    /// Posts the name with an object, which the handlers receive as sender.
    void postNotification(const std::string& name, Ref* object);

  private:
    struct Observer {
        Ref* target;
        ObjectHandler handler;
        std::string name;
        Ref* object;
        bool active;
    };

    NotificationCenter() = default;

    std::vector<std::shared_ptr<Observer>> mObservers;
};

} // namespace eng
