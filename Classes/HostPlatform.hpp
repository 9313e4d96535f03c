#pragma once

#include <optional>
#include <string>

/// The host application's services, one virtual per static host method the game calls.
///
/// The real backend (in jni/) calls the host's static methods; tests plug in a recording one.
/// A backend that cannot reach a host method answers with the same fallback as having no
/// backend at all: no height, no path, false, or nothing done.
class HostBackend {
  public:
    virtual ~HostBackend() = default;

    /// Height in points of the banner strip the host keeps along the bottom edge, or nothing
    /// when the host method could not be called or failed.
    virtual std::optional<float> getAdsHeight() = 0;
    /// Absolute path of the progress database, or nothing when the host gives none.
    virtual std::optional<std::string> getDBFile() = 0;
    /// Opens the store page.
    virtual void rateIt() = 0;
    /// Opens the maker's catalogue.
    virtual void moreGames() = 0;
    /// True when the host has a leaderboard to show.
    virtual bool isLeaderboardAvailable() = 0;
    /// Shows the leaderboard.
    virtual void showLeaderboard() = 0;
    /// Tells the host to fetch the score (it asks back through the native score query).
    virtual void submitScore() = 0;
};

/// The one seam through which the game calls its host. Main thread only.
///
/// Every call goes to the backend set with `setBackend`; with none set it takes the fallback
/// of a host method that cannot be found.
class HostPlatform {
  public:
    /// Routes every call to `backend` from now on; null restores the fallbacks. The backend
    /// is not owned: it must stay alive until another one (or null) is set.
    static void setBackend(HostBackend* backend);
    /// The backend in use, or null.
    static HostBackend* getBackend();

    /// The banner height in points; nothing when the call was not made (no backend, or the
    /// backend could not reach the host method), so callers keep what they know.
    static std::optional<float> getAdsHeight();
    /// The progress database path; nothing without a backend.
    static std::optional<std::string> getDBFile();
    /// Opens the store page; nothing without a backend.
    static void rateIt();
    /// Opens the catalogue; nothing without a backend.
    static void moreGames();
    /// Whether a leaderboard exists; false without a backend.
    static bool isLeaderboardAvailable();
    /// Shows the leaderboard; nothing without a backend.
    static void showLeaderboard();
    /// Offers the score to the host; nothing without a backend.
    static void submitScore();

  private:
    static HostBackend* mBackend;
};
