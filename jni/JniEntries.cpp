// The native entry points the host calls, each a thin door into NativeHost or the glue.

#include "Classes/db/DBManager.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/HostGlue.hpp"
#include "engine/script/ScriptPlayer.hpp"
#include "jni/JavaStrings.hpp"
#include "jni/NativeHost.hpp"

#include <cstdlib>
#include <jni.h>
#include <string>

extern "C" {

// The virtual machine calls this when the library is loaded and takes the returned value as the
// JNI version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return NativeHost::getInstance().onLoad(vm);
}

// Safe to call for each new surface: the first call launches the application, later ones only
// restore graphics. Sizes are in pixels.
JNIEXPORT void JNICALL Java_com_corvantis_host_GameRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                       jint height) {
    NativeHost::getInstance().initRenderer(width, height);
}

// The value is read from DBManager at the moment of the call; nothing is cached here.
JNIEXPORT jint JNICALL Java_com_corvantis_utils_ScoreUtility_getScore(JNIEnv*, jclass) {
    return DBManager::activeCount();
}

JNIEXPORT void JNICALL Java_com_corvantis_host_NativeBridge_configure(JNIEnv* env, jclass,
                                                                      jstring packageRoot,
                                                                      jstring dataDir) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    // A null string, or one whose characters can't be obtained, becomes an empty path, so both
    // setters are called in every case.
    files.setPackageRoot(stringFromJava(env, packageRoot).value_or(""));
    files.setWritablePath(stringFromJava(env, dataDir).value_or(""));
}

JNIEXPORT jboolean JNICALL Java_com_corvantis_host_NativeBridge_openSurface(
    JNIEnv*, jclass, jboolean positioned, jint x, jint y, jint width, jint height,
    jboolean fullscreen, jboolean headless) {
    // a scripted run needs no display; a driver chosen by the user still wins
    if (headless == JNI_TRUE) {
        // The final 0 tells setenv to keep a value that is already there. SDL reads the variable
        // when its video subsystem starts, so it is set before the surface is opened.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    eng::SurfaceOptions options;
    options.positioned = positioned == JNI_TRUE;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height;
    options.fullscreen = fullscreen == JNI_TRUE;
    options.resizable = headless != JNI_TRUE;
    // a live run needs a window someone can see, not SDL's fallback to drawing into nothing
    options.requireDisplay = headless != JNI_TRUE;
    // On false the reason can be fetched through getError.
    return NativeHost::getInstance().getGlue().openSurface(options) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jintArray JNICALL Java_com_corvantis_host_NativeBridge_getWindowPlacement(JNIEnv* env,
                                                                                    jclass) {
    const eng::WindowPlacement placement =
        NativeHost::getInstance().getGlue().getSurface().getWindowedPlacement();
    // The Java side receives x, y, width, height in this order and must read them by index.
    const jint values[4] = {placement.x, placement.y, placement.width, placement.height};
    jintArray result = env->NewIntArray(4);
    // NewIntArray returns null with an OutOfMemoryError pending; the region call must then be
    // skipped, and the exception surfaces in Java on return.
    if (result) {
        env->SetIntArrayRegion(result, 0, 4, values);
    }
    return result;
}

JNIEXPORT jstring JNICALL Java_com_corvantis_host_NativeBridge_getError(JNIEnv* env, jclass) {
    // The text is copied into a new Java string, so later changes to the glue's error don't affect
    // it.
    return stringToJava(env, NativeHost::getInstance().getGlue().getError());
}

JNIEXPORT jintArray JNICALL Java_com_corvantis_host_NativeBridge_getDrawableSize(JNIEnv* env,
                                                                                 jclass) {
    const eng::Size size = NativeHost::getInstance().getGlue().getSurface().getDrawableSize();
    // The casts drop any fraction: 799.9 would become 799. The order is width, height.
    const jint values[2] = {static_cast<jint>(size.width), static_cast<jint>(size.height)};
    jintArray result = env->NewIntArray(2);
    if (result) {
        env->SetIntArrayRegion(result, 0, 2, values);
    }
    return result;
}

JNIEXPORT jintArray JNICALL Java_com_corvantis_host_NativeBridge_getWindowSize(JNIEnv* env,
                                                                               jclass) {
    const eng::Size size = NativeHost::getInstance().getGlue().getSurface().getWindowSize();
    // Same layout and rounding as getDrawableSize, but taken from the window's size, which can
    // differ from the drawable's on a high-density display.
    const jint values[2] = {static_cast<jint>(size.width), static_cast<jint>(size.height)};
    jintArray result = env->NewIntArray(2);
    if (result) {
        env->SetIntArrayRegion(result, 0, 2, values);
    }
    return result;
}

JNIEXPORT jdouble JNICALL Java_com_corvantis_host_NativeBridge_getAnimationInterval(JNIEnv*,
                                                                                    jclass) {
    // Read from the director on every call, so a change made by the application reaches the host
    // the next time it asks.
    return eng::Director::getInstance()->getAnimationInterval();
}

JNIEXPORT void JNICALL Java_com_corvantis_host_NativeBridge_frame(JNIEnv*, jclass, jfloat dt) {
    // The step's length comes from the host; no clock is read here.
    NativeHost::getInstance().getGlue().frame(dt);
}

JNIEXPORT void JNICALL Java_com_corvantis_host_NativeBridge_pause(JNIEnv*, jclass) {
    NativeHost::getInstance().getGlue().pause();
}

JNIEXPORT void JNICALL Java_com_corvantis_host_NativeBridge_resume(JNIEnv*, jclass) {
    NativeHost::getInstance().getGlue().resume();
}

JNIEXPORT jboolean JNICALL Java_com_corvantis_host_NativeBridge_isInBackground(JNIEnv*, jclass) {
    // Written out as JNI_TRUE or JNI_FALSE because jboolean is an integer type, not a C++ bool.
    return NativeHost::getInstance().getGlue().isInBackground() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_corvantis_host_NativeBridge_shouldQuit(JNIEnv*, jclass) {
    return NativeHost::getInstance().getGlue().shouldQuit() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_com_corvantis_host_NativeBridge_runScript(JNIEnv* env, jclass,
                                                                         jstring path,
                                                                         jboolean paced) {
    // The player lives only for this call and drives the same glue as the live entries, so the
    // call returns only after runFile has finished.
    eng::ScriptPlayer player(NativeHost::getInstance().getGlue());
    player.setPaced(paced == JNI_TRUE);
    if (player.runFile(stringFromJava(env, path).value_or(""))) {
        // Null means the script succeeded; a failure returns the error text instead.
        return nullptr;
    }
    // The error is turned into a Java string before the player goes out of scope.
    return stringToJava(env, player.getError());
}

JNIEXPORT void JNICALL Java_com_corvantis_host_NativeBridge_shutdown(JNIEnv*, jclass) {
    // Saves and closes data only; the native objects stay in place.
    NativeHost::getInstance().shutdown();
}

} // extern "C"
