#pragma once

#include "engine/runtime/Application.hpp"

namespace sandbox {

/// The sandbox's application: runs the sandbox scene at 60 frames a second, and stops the
/// frame loop while in the background as the game does.
class SandboxApplication : public eng::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace sandbox
