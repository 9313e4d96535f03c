/*
 * Routes touch events to registered delegates, each wrapped in a Handler record kept in one of two
 * lists sorted by priority. The four entry points share `dispatch`, which offers each touch to the
 * targeted handlers and then passes what was not swallowed to the standard ones. While
 * `mDispatching` is above zero, a removal only marks its record and an addition waits in
 * `mPendingAdds`, so the loops over the lists stay valid while delegates call back in.
 * `applyPending` carries out both once the outermost call has finished.
 */
#include "engine/input/TouchDispatcher.hpp"

#include "engine/base/Precondition.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDelegate.hpp"

#include <algorithm>

namespace eng {

// One registration. An object that is both kinds of delegate has two records, one in each list,
// and just one of `targeted` and `standard` is set in each.
struct TouchDispatcher::Handler {
    // The shared virtual base gives the same address for both kinds, so a removal finds both
    // records.
    TouchDelegate* identity;
    TargetedTouchDelegate* targeted;
    StandardTouchDelegate* standard;
    int priority;
    bool swallows;
    bool removed = false;
    // the touches this delegate holds until they end or are cancelled: those a targeted
    // delegate claimed, those a standard delegate was given as they began
    std::vector<RefPtr<Touch>> claimed;

    bool claims(const Touch* touch) const {
        return std::find(claimed.begin(), claimed.end(), touch) != claimed.end();
    }
    void release(const Touch* touch) {
        auto at = std::find(claimed.begin(), claimed.end(), touch);
        if (at != claimed.end()) {
            claimed.erase(at);
        }
    }
};

// Defined here, as is the destructor, because the lists' `unique_ptr` members need the complete
// Handler type to delete it.
TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!ENG_PRECONDITION(delegate, "addTargetedDelegate needs a delegate")) {
        return;
    }
    add(std::unique_ptr<Handler>(
        new Handler{delegate, delegate, nullptr, priority, swallowsTouches, false, {}}));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!ENG_PRECONDITION(delegate, "addStandardDelegate needs a delegate")) {
        return;
    }
    add(std::unique_ptr<Handler>(
        new Handler{delegate, nullptr, delegate, priority, false, false, {}}));
}

void TouchDispatcher::add(std::unique_ptr<Handler> handler) {
    const bool targeted = handler->targeted != nullptr;
    // Records marked as removed do not count, so a delegate can be added again during the dispatch
    // in which it was removed.
    auto sameKind = [&](const std::unique_ptr<Handler>& h) {
        return !h->removed && h->identity == handler->identity &&
               (h->targeted != nullptr) == targeted;
    };
    const auto& list = targeted ? mTargeted : mStandard;
    if (std::any_of(list.begin(), list.end(), sameKind) ||
        std::any_of(mPendingAdds.begin(), mPendingAdds.end(), sameKind)) {
        return;
    }
    if (mDispatching > 0) {
        mPendingAdds.push_back(std::move(handler));
    } else {
        insertSorted(targeted ? mTargeted : mStandard, std::move(handler));
    }
}

void TouchDispatcher::insertSorted(std::vector<std::unique_ptr<Handler>>& list,
                                   std::unique_ptr<Handler> handler) {
    const int priority = handler->priority;
    // Finds the place after the last equal priority: adding 0 to 0, 0, 5 inserts at index 2,
    // before the 5.
    auto at =
        std::upper_bound(list.begin(), list.end(), priority,
                         [](int p, const std::unique_ptr<Handler>& h) { return p < h->priority; });
    list.insert(at, std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) {
        return;
    }
    // marked first and told after, so a delegate that adds or removes itself again while it
    // hears of its cancelled touches finds the lists consistent
    std::vector<RefPtr<Touch>> targetedHeld;
    std::vector<RefPtr<Touch>> standardHeld;
    TargetedTouchDelegate* targeted = nullptr;
    StandardTouchDelegate* standard = nullptr;
    for (auto* list : {&mTargeted, &mStandard}) {
        for (auto& handler : *list) {
            if (handler->identity != delegate || handler->removed) {
                continue;
            }
            // The record stays in the list until `applyPending`, since a loop further up the call
            // stack may be standing on it.
            handler->removed = true;
            if (handler->targeted) {
                targeted = handler->targeted;
                // Taking the touches out of the record keeps them retained for the calls below and
                // leaves it with no claims.
                targetedHeld.swap(handler->claimed);
            } else {
                standard = handler->standard;
                standardHeld.swap(handler->claimed);
            }
        }
    }
    // Additions still waiting have received no touches, so they are dropped without a
    // cancellation.
    mPendingAdds.erase(std::remove_if(mPendingAdds.begin(), mPendingAdds.end(),
                                      [&](const auto& h) { return h->identity == delegate; }),
                       mPendingAdds.end());
    // Counts as a dispatch, so registrations changed from inside the cancellation calls are
    // applied after the last of them.
    ++mDispatching;
    for (const RefPtr<Touch>& touch : targetedHeld) {
        targeted->touchCancelled(touch, &mEvent);
    }
    if (!standardHeld.empty()) {
        RefPtr<Set> held(Set::create());
        for (const RefPtr<Touch>& touch : standardHeld) {
            held->addObject(touch);
        }
        standard->touchesCancelled(held, &mEvent);
    }
    --mDispatching;
    applyPending();
}

void TouchDispatcher::removeAllDelegates() {
    for (auto* list : {&mTargeted, &mStandard}) {
        for (auto& handler : *list) {
            // Claims are left in the record and no delegate is called. Inside a dispatch the loops
            // skip the record from here on.
            handler->removed = true;
        }
    }
    mPendingAdds.clear();
    applyPending();
}

bool TouchDispatcher::hasDelegate(TouchDelegate* delegate) const {
    auto is = [&](const std::unique_ptr<Handler>& h) {
        return !h->removed && h->identity == delegate;
    };
    return std::any_of(mTargeted.begin(), mTargeted.end(), is) ||
           std::any_of(mStandard.begin(), mStandard.end(), is) ||
           std::any_of(mPendingAdds.begin(), mPendingAdds.end(), is);
}

void TouchDispatcher::applyPending() {
    // Only the outermost call may change the lists; a nested one leaves the work to it.
    if (mDispatching > 0) {
        return;
    }
    for (auto* list : {&mTargeted, &mStandard}) {
        list->erase(
            std::remove_if(list->begin(), list->end(), [](const auto& h) { return h->removed; }),
            list->end());
    }
    std::vector<std::unique_ptr<Handler>> adds;
    adds.swap(mPendingAdds);
    // Goes in order of the add calls, which keeps equal priorities in order of adding.
    for (auto& handler : adds) {
        auto& list = handler->targeted ? mTargeted : mStandard;
        insertSorted(list, std::move(handler));
    }
}

void TouchDispatcher::touchesBegan(Set* touches, Event* event) {
    dispatch(touches, event, Phase::Began);
}

void TouchDispatcher::touchesMoved(Set* touches, Event* event) {
    dispatch(touches, event, Phase::Moved);
}

void TouchDispatcher::touchesEnded(Set* touches, Event* event) {
    dispatch(touches, event, Phase::Ended);
}

void TouchDispatcher::touchesCancelled(Set* touches, Event* event) {
    dispatch(touches, event, Phase::Cancelled);
}

void TouchDispatcher::dispatch(Set* touches, Event* event, Phase phase) {
    if (!mDispatchEvents || !touches || touches->empty()) {
        return;
    }
    if (!event) {
        event = &mEvent;
    }
    // Counted up only after the early returns above, so each increment is matched by the decrement
    // at the end.
    ++mDispatching;
    // the caller's set stays as it was: standard delegates get a copy without the swallowed
    RefPtr<Set> input(touches);
    Set* remaining = Set::create();
    // `create` returns an autoreleased set; this adds an owner for the length of the dispatch.
    RefPtr<Set> keepRemaining(remaining);
    // Retains the touches and fixes their order, so the loop below does not depend on the caller's
    // set while delegates run.
    std::vector<RefPtr<Touch>> ordered;
    for (Ref* object : *touches) {
        remaining->addObject(object);
        ordered.emplace_back(static_cast<Touch*>(object));
    }

    // handlers added during this dispatch wait in mPendingAdds, so these lists do not grow
    for (const RefPtr<Touch>& touch : ordered) {
        for (const auto& handler : mTargeted) {
            if (handler->removed) {
                continue;
            }
            bool claimed = false;
            if (phase == Phase::Began) {
                if (handler->targeted->touchBegan(touch, event)) {
                    claimed = true;
                    // The delegate may have removed itself inside `touchBegan`. Its claims were
                    // already collected then, so a touch recorded now would never be cancelled.
                    if (!handler->removed) {
                        handler->claimed.push_back(touch);
                    }
                }
            } else if (handler->claims(touch)) {
                claimed = true;
                // Dropped before the call, so a delegate that removes itself while handling the
                // end is not also told of a cancellation. `ordered` still keeps the touch alive.
                if (phase != Phase::Moved) {
                    handler->release(touch);
                }
                switch (phase) {
                case Phase::Moved:
                    handler->targeted->touchMoved(touch, event);
                    break;
                case Phase::Ended:
                    handler->targeted->touchEnded(touch, event);
                    break;
                default:
                    handler->targeted->touchCancelled(touch, event);
                    break;
                }
            }
            // A claim without swallowing lets the touch go on, so several targeted delegates can
            // hold it. If a swallowing one claims A out of A and B, the standard delegates get
            // only B.
            if (claimed && handler->swallows) {
                remaining->removeObject(touch);
                break;
            }
        }
    }

    if (!remaining->empty()) {
        for (const auto& handler : mStandard) {
            if (handler->removed) {
                continue;
            }
            // kept before the call, so a delegate removed from inside it is told of exactly
            // the touches still down on it
            for (Ref* object : *remaining) {
                auto* touch = static_cast<Touch*>(object);
                if (phase == Phase::Began) {
                    // Avoids a second entry for the same touch, because `release` erases only one.
                    if (!handler->claims(touch)) {
                        handler->claimed.emplace_back(touch);
                    }
                } else if (phase != Phase::Moved) {
                    handler->release(touch);
                }
            }
            // Claims are not consulted here: a standard delegate registered while a finger is down
            // still gets that touch's later moves and its end. They only decide what is cancelled
            // on removal.
            switch (phase) {
            case Phase::Began:
                handler->standard->touchesBegan(remaining, event);
                break;
            case Phase::Moved:
                handler->standard->touchesMoved(remaining, event);
                break;
            case Phase::Ended:
                handler->standard->touchesEnded(remaining, event);
                break;
            case Phase::Cancelled:
                handler->standard->touchesCancelled(remaining, event);
                break;
            }
        }
    }
    // Must come before `applyPending`, which does nothing while the count is above zero.
    --mDispatching;
    applyPending();
}

} // namespace eng
