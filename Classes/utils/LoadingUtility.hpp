#pragma once

#include "engine/base/Handlers.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"

namespace eng {
class Node;
class Sprite;
} // namespace eng
class LoadingOverlay;

/// The loading overlay: a full-screen dimming rectangle (black, alpha 80) with the loading
/// image centred on it, laid over the screen that starts a level so that it is drawn before
/// the long work of building the level runs.
///
/// `show(target, callback)` runs on the target: call `start` (the overlay goes on top of
/// the target), wait 0.01 s, call `end` (the overlay comes off, then the callback runs).
/// Interval actions count no time in their first step, so the overlay is drawn at least
/// once before the callback.
///
/// Input is held by the road that shows it (`LevelRoad`), from the tap to the new level's
/// first frame.
///
/// One instance, `mLoadingUtility`, made on first use, retained and kept until the game
/// context is torn down; it
/// retains the overlay, which holds the image. The target is not retained: the sequence runs
/// on it, so its clean-up stops the sequence. Main thread only; the screen metrics and the
/// image registry must exist.
class LoadingUtility : public eng::Ref {
  public:
    /// The one instance; null until `initialize` or the first `show`.
    static LoadingUtility* mLoadingUtility;

    /// Creates, retains and sets up the instance when it does not exist; otherwise nothing.
    static void initialize();
    /// Lets go of the instance; the game context does it when it is torn down.
    static void shutdown();
    /// Shows the overlay on `target`, then runs `callback` on it (see the class notes). Needs
    /// a target and an instance that could be set up: a broken precondition stops a debug
    /// build, and a release build refuses (`ENG_PRECONDITION`), the callback not run.
    static void show(eng::Node* target, eng::CallHandler callback);

    /// Builds the overlay over the screen and the centred loading image (resource id 8).
    bool init();
    /// Puts the overlay on the target, above everything it shows.
    void start();
    /// Takes the overlay off and runs the callback on the target when both are set.
    void end();

    /// The dimming rectangle, retained by the instance.
    LoadingOverlay* getOverlay() const;
    /// The loading image, a child of the overlay.
    eng::Sprite* getImage() const;

  private:
    eng::Sprite* mImage = nullptr;
    eng::RefPtr<LoadingOverlay> mOverlay;
    eng::Node* mTarget = nullptr;
    eng::CallHandler mCallback = nullptr;
};
