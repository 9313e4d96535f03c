#pragma once

namespace eng {
class ScriptCommandRegistry;
}

/// Script commands that play the game as a player would, for demos and tests that must not
/// know where the items lie (`ItemsToFind` says what is left and where):
///
/// | command     | what it does                                                          |
/// |-------------|-----------------------------------------------------------------------|
/// | `find`      | taps the centre of the first item still to be found, in list order    |
/// | `find-all`  | taps each item still to be found once, in list order, re-reading the   |
/// |             | list before each tap; fails when any is left after that                |
/// | `left PATH` | writes what is left as JSON: {"levelId": the scene's level id (null    |
/// |             | without a level), "left": [{"id", "window": [x, y]}, ...]} in list     |
/// |             | order, "window" being the centre a tap would use                      |
///
/// A tap is the `tap` command's: finger 0 down, a frame, up, a frame, through the host
/// glue's input queue. It lands where the item lies even when that is outside the picture
/// area or covered (after a pan or zoom, under an overlay): it does not pan to it first.
///
/// `find` and `find-all` fail with a message when the running scene's first child is not a
/// `GameScene` or nothing is left to find; `left` fails only when the running screen is not
/// a game scene or its file cannot be written.
class PlayCommands {
  public:
    /// Adds the commands; false when a name is taken already.
    static bool addTo(eng::ScriptCommandRegistry& registry);
};
