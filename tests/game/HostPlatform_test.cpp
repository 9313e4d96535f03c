/*
 * Checks that HostPlatform's static calls reach the installed backend and hand back its answers,
 * and fall back to nothing or false without one. The backend is shared by the whole process, so a
 * test either clears it first or installs a ScopedHost, whose destructor clears it.
 */
#include "RecordingHost.hpp"

#include <gtest/gtest.h>

TEST(HostPlatform, WithoutBackendEveryAnswerIsTheFallback) {
    HostPlatform::setBackend(nullptr);
    EXPECT_EQ(HostPlatform::getAdsHeight(), std::nullopt);
    EXPECT_EQ(HostPlatform::getDBFile(), std::nullopt);
    EXPECT_FALSE(HostPlatform::isLeaderboardAvailable());
}

TEST(HostPlatform, EveryCallReachesTheBackendWithItsAnswer) {
    ScopedHost scoped;
    scoped.host.adsHeight = 50.5f;
    scoped.host.dbFile = "/data/progress.sqlite";
    scoped.host.leaderboard = true;

    EXPECT_EQ(HostPlatform::getAdsHeight(), 50.5f);
    EXPECT_EQ(HostPlatform::getDBFile(), std::optional<std::string>("/data/progress.sqlite"));
    EXPECT_TRUE(HostPlatform::isLeaderboardAvailable());
    HostPlatform::rateIt();
    HostPlatform::moreGames();
    HostPlatform::showLeaderboard();
    HostPlatform::submitScore();

    // The comparison covers order and number, so a call forwarded twice fails too.
    const std::vector<std::string> expected = {
        "getAdsHeight",    "getDBFile",  "isLeaderboardAvailable", "rateIt", "moreGames",
        "showLeaderboard", "submitScore"};
    EXPECT_EQ(scoped.host.calls, expected);
}

TEST(HostPlatform, ClearingTheBackendRestoresTheFallbacks) {
    {
        ScopedHost scoped;
        scoped.host.leaderboard = true;
        // Proves the host was answering, so the later false comes from its removal.
        ASSERT_TRUE(HostPlatform::isLeaderboardAvailable());
    }
    EXPECT_EQ(HostPlatform::getBackend(), nullptr);
    EXPECT_FALSE(HostPlatform::isLeaderboardAvailable());
}
