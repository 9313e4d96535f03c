#pragma once

#include "Classes/HostPlatform.hpp"

#include <jni.h>

/// The host's services reached through JNI: every call looks up its class by path and its
/// static method by name and signature anew, so a host may load its classes at any time.
///
/// | call                   | class                             | method, signature |
/// |------------------------|-----------------------------------|----------------------------------|
/// | getAdsHeight           | com/corvantis/utils/AdsUtility    | getAdsHeight ()F | | getDBFile |
/// com/corvantis/utils/DBUtility     | getDBFile ()Ljava/lang/String;   | | rateIt, moreGames |
/// com/corvantis/utils/URLUtility    | rateIt ()V, moreGames ()V        | | isLeaderboardAvailable
/// | com/corvantis/utils/ScoreUtility  | isLeaderboardAvailable ()Z       | | showLeaderboard |
/// com/corvantis/utils/ScoreUtility  | showLeaderboard ()V              | | submitScore |
/// com/corvantis/utils/ScoreUtility  | submitScore ()V                  |
///
/// A missing class or method, or an exception thrown by the host, is cleared silently and
/// the call answers with the no-host fallback (0, no path, false, nothing done). A thread
/// that is not attached to the virtual machine is attached on its first call and stays so.
class JniHostBackend : public HostBackend {
  public:
    /// `vm` is not owned; it lives as long as the process.
    explicit JniHostBackend(JavaVM* vm);

    std::optional<float> getAdsHeight() override;
    std::optional<std::string> getDBFile() override;
    void rateIt() override;
    void moreGames() override;
    bool isLeaderboardAvailable() override;
    void showLeaderboard() override;
    void submitScore() override;

  private:
    /// A static method found for one call, with the environment it belongs to.
    struct StaticMethod {
        JNIEnv* env = nullptr;
        jclass type = nullptr;
        jmethodID method = nullptr;
    };

    /// The current thread's environment, attaching the thread when needed; null on failure.
    JNIEnv* environment() const;
    /// Looks the method up; `method` is null (and no exception pending) when it is missing.
    StaticMethod find(const char* classPath, const char* name, const char* signature) const;
    /// Runs a void method when it exists.
    void callVoid(const char* classPath, const char* name) const;
    /// Clears an exception the call left; true when there was one.
    static bool clearException(JNIEnv* env);

    JavaVM* mVm;
};
