/*
 * Forwards the game's host requests to static Java methods. Each request goes through find, which
 * gets the thread's environment, the class and the method id, then makes the call, clears any
 * exception and drops its local references. Clearing comes right after the call because most JNI
 * functions must not be used while an exception is pending.
 */
#include "jni/JniHostBackend.hpp"

#include "jni/JavaStrings.hpp"

namespace {

constexpr const char* kAdsClass = "com/corvantis/utils/AdsUtility";
constexpr const char* kDBClass = "com/corvantis/utils/DBUtility";
constexpr const char* kURLClass = "com/corvantis/utils/URLUtility";
constexpr const char* kScoreClass = "com/corvantis/utils/ScoreUtility";

} // namespace

JniHostBackend::JniHostBackend(JavaVM* vm) : mVm(vm) {
}

// GetEnv fails on a thread the virtual machine doesn't know, and only then is the thread attached.
// The environment belongs to one thread, so it is asked for each time and not stored.
JNIEnv* JniHostBackend::environment() const {
    void* env = nullptr;
    if (mVm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    // a daemon attachment never keeps the virtual machine from shutting down
    if (mVm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JniHostBackend::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

// On success the caller owns the class reference in `type` and must delete it; on failure there is
// nothing to release.
JniHostBackend::StaticMethod JniHostBackend::find(const char* classPath, const char* name,
                                                  const char* signature) const {
    StaticMethod found;
    found.env = environment();
    if (!found.env) {
        return found;
    }
    found.type = found.env->FindClass(classPath);
    if (!found.type) {
        // A failed lookup leaves an exception pending, which would otherwise surface in the
        // caller's Java code.
        clearException(found.env);
        return found;
    }
    found.method = found.env->GetStaticMethodID(found.type, name, signature);
    if (!found.method) {
        clearException(found.env);
        found.env->DeleteLocalRef(found.type);
        found.type = nullptr;
    }
    return found;
}

void JniHostBackend::callVoid(const char* classPath, const char* name) const {
    StaticMethod found = find(classPath, name, "()V");
    if (!found.method) {
        return;
    }
    found.env->CallStaticVoidMethod(found.type, found.method);
    clearException(found.env);
    // A thread attached from native code has no Java frame to return to, so local references would
    // pile up until it detaches.
    found.env->DeleteLocalRef(found.type);
}

std::optional<float> JniHostBackend::getAdsHeight() {
    StaticMethod found = find(kAdsClass, "getAdsHeight", "()F");
    if (!found.method) {
        return std::nullopt;
    }
    const jfloat height = found.env->CallStaticFloatMethod(found.type, found.method);
    // After an exception the returned number means nothing, so it is dropped in favour of nullopt.
    const bool failed = clearException(found.env);
    found.env->DeleteLocalRef(found.type);
    return failed ? std::nullopt : std::optional<float>(height);
}

std::optional<std::string> JniHostBackend::getDBFile() {
    StaticMethod found = find(kDBClass, "getDBFile", "()Ljava/lang/String;");
    if (!found.method) {
        return std::nullopt;
    }
    auto path = static_cast<jstring>(found.env->CallStaticObjectMethod(found.type, found.method));
    std::optional<std::string> result;
    // The exception check comes first, so the string is read only when the call completed and gave
    // a non-null path.
    if (!clearException(found.env) && path) {
        result = stringFromJava(found.env, path);
        if (!result) {
            // stringFromJava leaves its exception pending, and the deletions and the caller need
            // it gone.
            clearException(found.env);
        }
    }
    if (path) {
        found.env->DeleteLocalRef(path);
    }
    found.env->DeleteLocalRef(found.type);
    return result;
}

void JniHostBackend::rateIt() {
    callVoid(kURLClass, "rateIt");
}

void JniHostBackend::moreGames() {
    callVoid(kURLClass, "moreGames");
}

bool JniHostBackend::isLeaderboardAvailable() {
    StaticMethod found = find(kScoreClass, "isLeaderboardAvailable", "()Z");
    if (!found.method) {
        return false;
    }
    const jboolean available = found.env->CallStaticBooleanMethod(found.type, found.method);
    const bool failed = clearException(found.env);
    found.env->DeleteLocalRef(found.type);
    // A thrown exception counts as unavailable, whatever value came back.
    return !failed && available == JNI_TRUE;
}

void JniHostBackend::showLeaderboard() {
    callVoid(kScoreClass, "showLeaderboard");
}

void JniHostBackend::submitScore() {
    callVoid(kScoreClass, "submitScore");
}
