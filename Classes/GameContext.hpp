#pragma once

#include <functional>
#include <string>

/// The game's process-wide services as one context: `open` builds them in the start-up
/// order, each relying on those before it, and `close` tears them down in reverse.
///
/// | step | service                                  | made by                          |
/// |------|------------------------------------------|----------------------------------|
/// | 1    | preferences                              | `SettingsManager::initialize`    |
/// | 2    | screen metrics                           | `GlobalUtility::initialize`      |
/// | 3    | sound                                    | `SoundManager::initialize`       |
/// | 4    | interface-image registry                 | `ResourceContainer::initialize`  |
/// | 5    | progress database                        | `DBManager::initialize`          |
/// | 6    | level menu, with the player's place      | `LevelMenu::initialize`          |
/// | 7    | overlay menus, their bar and their stack | `MenuManager::initialize`        |
/// | –    | loading overlay, level road              | on first use                     |
///
/// The static calls of each service are the façades the game uses; they reach the service
/// the open context built. `close` also lets go of what the screens kept for the context:
/// the sprite sheets read for them and the string table. The game opens its context once
/// (`GameApplication`) and keeps it for the process; tests open and close one each.
///
/// Main thread only. Close with no scene running: the screens hold the services' nodes.
class GameContext {
  public:
    /// The last step `open` takes; what comes after is left to the caller (a test that builds
    /// the level menu itself, or binds the overlays to a screen of its own).
    enum class Step { Preferences = 1, Metrics, Sound, Registry, Progress, LevelMenu, Overlays };

    struct Options {
        Step through = Step::Overlays;
        /// Run on the database path just before it is opened (start-up repairs a damaged
        /// file there); none by default.
        std::function<void(const std::string& path)> beforeOpenProgress;
    };

    /// Builds the services through `options.through`, in order; a service that exists
    /// already is kept.
    static void open(const Options& options);
    static void open();
    /// Tears every service of the context down in reverse order, whichever exist; the next
    /// `open` builds them anew.
    static void close();
};
