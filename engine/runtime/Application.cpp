/*
 * Holds the process's one application pointer, which the first constructor claims and only that
 * object's destructor clears, and makes launching happen once.
 */
#include "engine/runtime/Application.hpp"

#include "engine/base/Precondition.hpp"
#include "engine/platform/ProcessMemory.hpp"

namespace eng {

namespace {
Application* gApplication = nullptr;
}

Application::Application() {
    if (ENG_PRECONDITION(!gApplication,
                         "an application exists already: there is one per process")) {
        gApplication = this;
    }
}

Application::~Application() {
    if (gApplication == this) {
        gApplication = nullptr;
    }
}

Application* Application::getInstance() {
    return gApplication;
}

bool Application::run() {
    if (!mLaunched) {
        // Set before launching, so a nested call to run returns false instead of launching again.
        mLaunched = true;
        ProcessMemory::recordBaseline();
        mLaunchResult = applicationDidFinishLaunching();
    }
    return mLaunchResult;
}

} // namespace eng
