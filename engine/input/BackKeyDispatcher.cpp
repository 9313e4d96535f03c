/*
 * Keeps a list of distinct delegates in order of registration and calls each one for a press of
 * the back key.
 */
#include "engine/input/BackKeyDispatcher.hpp"

#include "engine/input/BackKeyDelegate.hpp"

#include <algorithm>

namespace eng {

void BackKeyDispatcher::addDelegate(BackKeyDelegate* delegate) {
    if (delegate && !hasDelegate(delegate)) {
        mDelegates.push_back(delegate);
    }
}

void BackKeyDispatcher::removeDelegate(BackKeyDelegate* delegate) {
    mDelegates.erase(std::remove(mDelegates.begin(), mDelegates.end(), delegate), mDelegates.end());
}

bool BackKeyDispatcher::hasDelegate(const BackKeyDelegate* delegate) const {
    return std::find(mDelegates.begin(), mDelegates.end(), delegate) != mDelegates.end();
}

void BackKeyDispatcher::dispatchBackKey() {
    // Read once per press: switching it off inside a handler affects only the next press.
    if (!mDispatchEvents) {
        return;
    }
    // walk a copy and re-check membership: a handler may remove (and destroy) others
    const std::vector<BackKeyDelegate*> delegates = mDelegates;
    for (BackKeyDelegate* delegate : delegates) {
        // Compares addresses only, so a delegate already destroyed is not dereferenced.
        if (hasDelegate(delegate)) {
            delegate->backKeyClicked();
        }
    }
}

} // namespace eng
