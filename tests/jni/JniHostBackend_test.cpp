/*
 * Drives the HostPlatform calls through the JNI backend into a Java machine whose host classes
 * record the methods reached. A test makes a call, then takes the record with takeCalls and
 * compares its text, so leftovers from one step would spoil the next. Two suites share the fixture
 * but expect opposite hosts, one complete and one with absent, mismatched or throwing methods, so
 * they need different class paths.
 */
#include "Classes/HostPlatform.hpp"
#include "TestVm.hpp"
#include "jni/NativeHost.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

/// Loads the library's entry into the test machine, as System.loadLibrary would.
class JniTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(testVm(), nullptr);
        // The returned number is JNI version 1.4. A failed assertion here keeps the test body from
        // running.
        ASSERT_EQ(JNI_OnLoad(testVm(), nullptr), 0x00010004);
        // Drops whatever was recorded before the test body starts.
        takeCalls();
    }
    // Most JNI calls must not be made while an exception is pending, so one left behind has to
    // fail the test that caused it and not a later one.
    void TearDown() override { EXPECT_FALSE(testEnv()->ExceptionCheck()); }
};

using JniHost = JniTest;
using JniHostMissing = JniTest;

/// A call through the seam and the one host call it must produce.
struct CallCase {
    const char* name;
    // Checks on a returned value sit inside the call itself, which lets one table hold calls with
    // different return types.
    std::function<void()> call;
    // Empty when no Java method may be reached.
    const char* recorded;
};

} // namespace

TEST_F(JniHost, LoadKeepsTheMachineAndInstallsTheBackend) {
    EXPECT_EQ(NativeHost::getInstance().getVm(), testVm());
    EXPECT_NE(HostPlatform::getBackend(), nullptr);
}

TEST_F(JniHost, EveryCallReachesItsStaticMethod) {
    const CallCase cases[] = {
        {"rateIt", [] { HostPlatform::rateIt(); }, "URLUtility.rateIt"},
        {"moreGames", [] { HostPlatform::moreGames(); }, "URLUtility.moreGames"},
        {"showLeaderboard", [] { HostPlatform::showLeaderboard(); },
         "ScoreUtility.showLeaderboard"},
        {"submitScore", [] { HostPlatform::submitScore(); }, "ScoreUtility.submitScore"},
        {"isLeaderboardAvailable", [] { EXPECT_TRUE(HostPlatform::isLeaderboardAvailable()); },
         "ScoreUtility.isLeaderboardAvailable"},
        {"getAdsHeight", [] { EXPECT_EQ(HostPlatform::getAdsHeight(), 48.5f); },
         "AdsUtility.getAdsHeight main"},
        {"getDBFile", [] { EXPECT_EQ(HostPlatform::getDBFile(), std::nullopt); },
         "DBUtility.getDBFile"},
    };
    for (const CallCase& c : cases) {
        c.call();
        EXPECT_EQ(takeCalls(), c.recorded) << c.name;
        EXPECT_FALSE(testEnv()->ExceptionCheck()) << c.name;
    }
}

TEST_F(JniHost, DatabasePathComesBackAsUtf8) {
    JNIEnv* env = testEnv();
    jclass calls = env->FindClass("com/corvantis/test/Calls");
    jmethodID set = env->GetStaticMethodID(calls, "setDbFile", "(Ljava/lang/String;)V");
    // NewStringUTF expects modified UTF-8, which matches the standard form for these accented
    // letters. It differs outside the basic plane, so the next test builds its strings from
    // UTF-16.
    jstring path = env->NewStringUTF("/tmp/d\xc3\xa9j\xc3\xa0/progress.sqlite");
    env->CallStaticVoidMethod(calls, set, path);
    EXPECT_EQ(HostPlatform::getDBFile(), "/tmp/d\xc3\xa9j\xc3\xa0/progress.sqlite");
    // The path set above outlives the test, so it goes back to null:
    // EveryCallReachesItsStaticMethod expects getDBFile to give nothing.
    env->CallStaticVoidMethod(calls, set, nullptr);
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(calls);
    takeCalls();
}

TEST_F(JniHost, DatabasePathIsStandardUtf8WhateverItsCharacters) {
    struct Case {
        const char* name;
        std::u16string java;
        const char* native;
    };
    const Case cases[] = {
        {"outside the basic plane", u"/tmp/\U0001F600/data/progress.sqlite",
         "/tmp/\xF0\x9F\x98\x80/data/progress.sqlite"},
        {"lone high surrogate", u"/tmp/\xD83D/p", "/tmp/\xEF\xBF\xBD/p"},
        {"lone low surrogate", u"/tmp/\xDE00/p", "/tmp/\xEF\xBF\xBD/p"},
    };
    JNIEnv* env = testEnv();
    jclass calls = env->FindClass("com/corvantis/test/Calls");
    jmethodID set = env->GetStaticMethodID(calls, "setDbFile", "(Ljava/lang/String;)V");
    for (const Case& c : cases) {
        // NewString takes the units as they are, so even a lone surrogate reaches the Java string
        // unchanged.
        jstring path = env->NewString(reinterpret_cast<const jchar*>(c.java.data()),
                                      static_cast<jsize>(c.java.size()));
        env->CallStaticVoidMethod(calls, set, path);
        ASSERT_FALSE(env->ExceptionCheck()) << c.name;
        EXPECT_EQ(HostPlatform::getDBFile(), std::string(c.native)) << c.name;
        env->DeleteLocalRef(path);
    }
    env->CallStaticVoidMethod(calls, set, nullptr);
    env->DeleteLocalRef(calls);
    takeCalls();
}

TEST_F(JniHost, ThreadNotYetAttachedIsAttachedForItsCall) {
    std::optional<float> height;
    std::thread other([&] { height = HostPlatform::getAdsHeight(); });
    // Joining makes the other thread's write to height visible here, so no lock is needed.
    other.join();
    EXPECT_EQ(height, 48.5f);
    // the recording host names the calling Java thread: not the test's main thread
    const std::string calls = takeCalls();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest is the thread's name, which is not fixed; the next check only rules out the main
    // thread.
    EXPECT_EQ(calls.rfind("AdsUtility.getAdsHeight ", 0), 0u) << calls;
    EXPECT_NE(calls, "AdsUtility.getAdsHeight main");
}

// The last two cases still record a name because those methods are found and entered before they
// throw. The others find no method to call and leave the record empty.
TEST_F(JniHostMissing, EveryCallFallsBackWithNoPendingException) {
    // the class path holds: AdsUtility.getAdsHeight()D (wrong signature), no DBUtility,
    // URLUtility.rateIt as an instance method and no moreGames, ScoreUtility whose two
    // methods throw and no submitScore
    const CallCase cases[] = {
        {"getAdsHeight", [] { EXPECT_EQ(HostPlatform::getAdsHeight(), std::nullopt); }, ""},
        {"getDBFile", [] { EXPECT_EQ(HostPlatform::getDBFile(), std::nullopt); }, ""},
        {"rateIt", [] { HostPlatform::rateIt(); }, ""},
        {"moreGames", [] { HostPlatform::moreGames(); }, ""},
        {"submitScore", [] { HostPlatform::submitScore(); }, ""},
        {"isLeaderboardAvailable", [] { EXPECT_FALSE(HostPlatform::isLeaderboardAvailable()); },
         "ScoreUtility.isLeaderboardAvailable"},
        {"showLeaderboard", [] { HostPlatform::showLeaderboard(); },
         "ScoreUtility.showLeaderboard"},
    };
    // The second round shows that a call made after a failure falls back just as the first did.
    for (int round = 0; round < 2; ++round) {
        for (const CallCase& c : cases) {
            c.call();
            EXPECT_FALSE(testEnv()->ExceptionCheck()) << c.name;
            EXPECT_EQ(takeCalls(), c.recorded) << c.name << " round " << round;
        }
    }
}
