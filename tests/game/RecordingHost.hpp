#pragma once

#include "Classes/HostPlatform.hpp"

#include <optional>
#include <string>
#include <vector>

/// A host that answers with set values and records the name of every call it receives.
class RecordingHost : public HostBackend {
  public:
    /// nothing: the call fails as a missing host method or a thrown exception would
    std::optional<float> adsHeight = 0.0f;
    std::optional<std::string> dbFile;
    bool leaderboard = false;
    std::vector<std::string> calls;

    std::optional<float> getAdsHeight() override {
        calls.push_back("getAdsHeight");
        return adsHeight;
    }
    std::optional<std::string> getDBFile() override {
        calls.push_back("getDBFile");
        return dbFile;
    }
    void rateIt() override { calls.push_back("rateIt"); }
    void moreGames() override { calls.push_back("moreGames"); }
    bool isLeaderboardAvailable() override {
        calls.push_back("isLeaderboardAvailable");
        return leaderboard;
    }
    void showLeaderboard() override { calls.push_back("showLeaderboard"); }
    void submitScore() override { calls.push_back("submitScore"); }
};

/// Installs a recording host for the life of a test and removes it afterwards.
class ScopedHost {
  public:
    ScopedHost() { HostPlatform::setBackend(&host); }
    ~ScopedHost() { HostPlatform::setBackend(nullptr); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

    RecordingHost host;
};
