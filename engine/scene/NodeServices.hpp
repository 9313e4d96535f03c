#pragma once

#include <memory>

namespace eng {

class ActionManager;
class BackKeyDispatcher;
class Scheduler;
class TouchDispatcher;

/// What nodes reach beyond their own tree: the scheduler that fires their timers and
/// updates, the action manager that runs their actions, and the touch and back-key
/// dispatchers that layers register with. The director drives them each frame and hands
/// them out (`Director::getScheduler` and the like) without owning them, so that nodes work
/// whether or not a director exists, and the scene layer needs no director.
///
/// One set per process, made on first use and never destroyed: nodes released during static
/// destruction still reach it. The scheduler steps the action manager.
class NodeServices {
  public:
    static NodeServices& get();

    Scheduler* getScheduler() const { return mScheduler.get(); }
    ActionManager* getActionManager() const { return mActionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return mTouchDispatcher.get(); }
    BackKeyDispatcher* getBackKeyDispatcher() const { return mBackKeyDispatcher.get(); }

  private:
    NodeServices();
    ~NodeServices();

    std::unique_ptr<ActionManager> mActionManager;
    std::unique_ptr<Scheduler> mScheduler;
    std::unique_ptr<TouchDispatcher> mTouchDispatcher;
    std::unique_ptr<BackKeyDispatcher> mBackKeyDispatcher;
};

} // namespace eng
