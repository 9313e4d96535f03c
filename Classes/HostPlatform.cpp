/*
 * Forwards each host call to one shared backend pointer, and answers with a neutral value or does
 * nothing while that pointer is null. The pointer is read anew on every call, so a replaced
 * backend takes effect from the next one.
 */
#include "Classes/HostPlatform.hpp"

HostBackend* HostPlatform::mBackend = nullptr;

void HostPlatform::setBackend(HostBackend* backend) {
    mBackend = backend;
}

HostBackend* HostPlatform::getBackend() {
    return mBackend;
}

std::optional<float> HostPlatform::getAdsHeight() {
    return mBackend ? mBackend->getAdsHeight() : std::nullopt;
}

std::optional<std::string> HostPlatform::getDBFile() {
    return mBackend ? mBackend->getDBFile() : std::nullopt;
}

void HostPlatform::rateIt() {
    if (mBackend) {
        mBackend->rateIt();
    }
}

void HostPlatform::moreGames() {
    if (mBackend) {
        mBackend->moreGames();
    }
}

bool HostPlatform::isLeaderboardAvailable() {
    return mBackend && mBackend->isLeaderboardAvailable();
}

void HostPlatform::showLeaderboard() {
    if (mBackend) {
        mBackend->showLeaderboard();
    }
}

void HostPlatform::submitScore() {
    if (mBackend) {
        mBackend->submitScore();
    }
}
