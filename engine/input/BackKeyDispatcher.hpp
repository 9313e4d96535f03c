#pragma once

#include <vector>

namespace eng {

class BackKeyDelegate;

/// Hands the back key to the registered delegates in order of registration (a layer
/// registers itself while it is running with the back key enabled).
///
/// Delegates are not retained; a delegate must be removed before it is destroyed. Removing
/// or adding delegates while the key is dispatched is safe: a removed delegate is not called
/// again, an added one gets the next key.
class BackKeyDispatcher {
  public:
    /// Adding a delegate that is already registered is ignored.
    void addDelegate(BackKeyDelegate* delegate);
    void removeDelegate(BackKeyDelegate* delegate);
    bool hasDelegate(const BackKeyDelegate* delegate) const;
    /// False drops every press until it is true again (a screen that must not be left, such
    /// as one that is loading the next).
    void setDispatchEvents(bool dispatch) { mDispatchEvents = dispatch; }
    bool isDispatchEvents() const { return mDispatchEvents; }
    /// Entry point of the host glue: one press of the back key.
    void dispatchBackKey();

  private:
    std::vector<BackKeyDelegate*> mDelegates;
    bool mDispatchEvents = true;
};

} // namespace eng
