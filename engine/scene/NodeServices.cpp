/*
 * Builds one set of managers on the first call of get and returns that same set from then on.
 */
#include "engine/scene/NodeServices.hpp"

#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/scene/ActionManager.hpp"
#include "engine/scene/Scheduler.hpp"

namespace eng {

NodeServices& NodeServices::get() {
    // never destroyed: nodes released during static destruction still reach its managers
    static NodeServices* services = new NodeServices();
    return *services;
}

// Members are built in declaration order, so the action manager exists before the scheduler takes
// its pointer.
NodeServices::NodeServices()
    : mActionManager(std::make_unique<ActionManager>()),
      mScheduler(std::make_unique<Scheduler>(mActionManager.get())),
      mTouchDispatcher(std::make_unique<TouchDispatcher>()),
      mBackKeyDispatcher(std::make_unique<BackKeyDispatcher>()) {
}

NodeServices::~NodeServices() = default;

} // namespace eng
