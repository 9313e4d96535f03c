#pragma once

#include "engine/platform/AppIdentity.hpp"

/// The game's identity as the engine needs it: the data folder "hidden-objects" under the
/// per-user data home (or `$HIDDEN_OBJECTS_DATA_DIR`, as the desktop host computes it too),
/// the user store's name, the window title and the window icon "icon.png" of the package.
class GameIdentity {
  public:
    /// The identity to hand to `eng::AppIdentity::set` when the library is loaded.
    static eng::AppIdentity make();
};
