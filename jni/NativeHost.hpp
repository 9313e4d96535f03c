#pragma once

#include "jni/JniHostBackend.hpp"

#include <jni.h>
#include <memory>

class GameApplication;

namespace eng {
class HostGlue;
}

/// The native side's process state behind the JNI entries: the virtual machine, the host
/// backend, the desktop glue and the one `GameApplication`.
///
/// Everything here lives until the process ends (the library is never unloaded) and runs on
/// the host's rendering thread, which becomes the engine's main thread at the first surface;
/// only `onLoad` runs on the thread that loads the library.
class NativeHost {
  public:
    /// The interface version the library asks of the virtual machine (1.4).
    static constexpr jint kInterfaceVersion = 0x00010004;

    /// The one instance, made on first use.
    static NativeHost& getInstance();

    /// Hands the engine the game's identity (`GameIdentity`), keeps the virtual machine and
    /// installs the JNI backend as the game's host; returns `kInterfaceVersion`.
    jint onLoad(JavaVM* vm);
    /// The virtual machine given to `onLoad`, or null.
    JavaVM* getVm() const { return mVm; }

    /// The renderer entry, `width` × `height` pixels: on the first surface sets the
    /// director's window size, creates the `GameApplication` and launches it; on a later
    /// one runs the engine's graphics restore (`eng::HostGlue::restoreGraphics`: GL state,
    /// shaders, textures, "event_come_to_foreground", GL defaults) and nothing else.
    void initRenderer(int width, int height);
    /// The application, or null before the first surface. Owned here.
    GameApplication* getApplication() const { return mApplication.get(); }

    /// The desktop glue that owns the window, made on first use.
    eng::HostGlue& getGlue();

    /// The game has ended (the director ended or the window closed): flushes the user store
    /// and closes the progress database, so that nothing depends on how the process exits.
    void shutdown();

  private:
    NativeHost();
    ~NativeHost();

    JavaVM* mVm = nullptr;
    std::unique_ptr<JniHostBackend> mBackend;
    std::unique_ptr<GameApplication> mApplication;
    std::unique_ptr<eng::HostGlue> mGlue;
};
