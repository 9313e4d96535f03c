#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Event.hpp"

#include <memory>
#include <vector>

namespace eng {

class StandardTouchDelegate;
class TargetedTouchDelegate;
class Touch;
class TouchDelegate;

/// Hands touches to registered delegates.
///
/// Order: targeted delegates first, then standard ones; within each kind lower priority
/// values first, equal priorities in order of adding.
///
/// | event          | targeted delegate                      | standard delegates get       |
/// |----------------|----------------------------------------|------------------------------|
/// | began          | `touchBegan`; true claims the touch    | touches not swallowed        |
/// | moved/ended/.. | only the delegates that claimed it     | touches not swallowed        |
///
/// A swallowing delegate that claims a touch hides it from the delegates after it (targeted
/// and standard) for the touch's whole life. Standard delegates get one ordered Set per
/// event, and are not called when it is empty.
///
/// A delegate holds the touches it claimed (targeted) or was given as they began (standard)
/// until they end or are cancelled. One removed while it holds touches (a layer whose touch
/// is switched off, or that leaves the running scene) is told at once that they are
/// cancelled: `touchCancelled` for each, or one `touchesCancelled` with all of them, in order
/// of arrival. So no delegate is left waiting for the end of a touch it will never hear of.
///
/// Ownership: delegates are not retained. A delegate must be removed before it is destroyed
/// (a layer removes itself when it leaves the running scene and in its destructor), so a
/// released layer is never called. Adding and removing during a dispatch is safe: a removed
/// delegate is not called again, even later in the same dispatch; additions take effect
/// after the current dispatch.
class TouchDispatcher {
  public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    /// Registers a targeted delegate; adding one that is already a targeted delegate is
    /// ignored, a null one refused (`ENG_PRECONDITION`).
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    /// Registers a standard delegate; adding one that is already a standard delegate is
    /// ignored, a null one refused (`ENG_PRECONDITION`).
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    /// Unregisters the delegate (of either kind), cancelling the touches it holds (above);
    /// unknown delegates are ignored.
    void removeDelegate(TouchDelegate* delegate);
    /// Forgets every delegate without telling them anything: a reset for tear-downs, where
    /// the delegates may already be gone.
    void removeAllDelegates();
    /// Whether the delegate is registered (and not removed), of either kind.
    bool hasDelegate(TouchDelegate* delegate) const;

    /// False makes the entry points drop every event.
    void setDispatchEvents(bool dispatch) { mDispatchEvents = dispatch; }
    bool isDispatchEvents() const { return mDispatchEvents; }

    /// Entry points of the host glue: the touches of one event, in order of arrival.
    void touchesBegan(Set* touches, Event* event = nullptr);
    void touchesMoved(Set* touches, Event* event = nullptr);
    void touchesEnded(Set* touches, Event* event = nullptr);
    void touchesCancelled(Set* touches, Event* event = nullptr);

  private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler;

    void dispatch(Set* touches, Event* event, Phase phase);
    void add(std::unique_ptr<Handler> handler);
    void insertSorted(std::vector<std::unique_ptr<Handler>>& list,
                      std::unique_ptr<Handler> handler);
    void applyPending();

    std::vector<std::unique_ptr<Handler>> mTargeted;
    std::vector<std::unique_ptr<Handler>> mStandard;
    std::vector<std::unique_ptr<Handler>> mPendingAdds;
    bool mDispatchEvents = true;
    int mDispatching = 0;
    Event mEvent;
};

} // namespace eng
