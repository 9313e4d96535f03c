#pragma once

#include "engine/runtime/Application.hpp"

/// The game's application object: it configures the director, creates the process-wide
/// services in their fixed order and runs the first scene, then follows the host between
/// background and foreground.
///
/// Exactly one exists per process. The native renderer entry creates it at the first surface
/// and keeps it until the process ends; the game never destroys it. Main thread only.
class GameApplication : public eng::Application {
  public:
    /// The start-up sequence; always true.
    bool applicationDidFinishLaunching() override;
    /// Shows the pause menu over a level in play with no overlay open, then pauses the
    /// director, stops the frame loop and pauses the music.
    void applicationDidEnterBackground() override;
    /// Resumes the director, restarts the frame loop; the music resumes or stays off as the
    /// sound preference says.
    void applicationWillEnterForeground() override;
};
