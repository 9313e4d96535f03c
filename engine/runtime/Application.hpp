#pragma once

namespace eng {

/// The engine's application: the game derives from it and implements the three delegate
/// operations. Exactly one exists at a time; the host glue reaches it by `getInstance`. A
/// second one made while the first lives is refused (`ENG_PRECONDITION`): it never becomes
/// the instance, and the first stays it.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The application, or null when none exists.
    static Application* getInstance();

    /// Launching has finished: build the services and run the first scene. False when the
    /// application cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The host went to the background.
    virtual void applicationDidEnterBackground() = 0;
    /// The host is coming back to the foreground.
    virtual void applicationWillEnterForeground() = 0;

    /// Launches the application: the first call records the memory baseline
    /// (`ProcessMemory::recordBaseline`), runs `applicationDidFinishLaunching` and returns its
    /// answer; later calls only return that answer again.
    bool run();

  private:
    bool mLaunched = false;
    bool mLaunchResult = false;
};

} // namespace eng
