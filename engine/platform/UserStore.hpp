#pragma once

#include <map>
#include <string>

namespace eng {

/// The player's small persistent settings: texts and booleans by key.
///
/// A process-wide singleton. Values live in memory; `flush` writes them to the store file
/// (by default "user-store.txt" in the writable directory, read on first use). Booleans are
/// stored as the texts "true" and "false", so a boolean key also reads as non-empty text.
///
/// The file format, chosen so that any bytes round-trip (newlines and '=' included):
///
///     <application name> user store 1\n           (`AppIdentity::name`)
///     <key length> <value length>\n<key bytes><value bytes>\n     (once per entry)
///     end\n
///
/// Lengths are decimal byte counts. A file that is missing or departs from this in any way
/// reads as an empty store. `flush` replaces the file atomically, so a crash at any moment
/// leaves either the previous or the new content.
class UserStore {
  public:
    /// The one instance.
    static UserStore& getInstance();

    /// The boolean under the key; the default when absent or not a boolean.
    bool getBoolForKey(const std::string& key, bool defaultValue);
    /// Stores a boolean under the key (in memory until `flush`).
    void setBoolForKey(const std::string& key, bool value);
    /// The text under the key; the default when absent.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);
    /// Stores a text under the key (in memory until `flush`).
    void setStringForKey(const std::string& key, const std::string& value);
    /// Writes every value to the file: a temporary file in the same directory, synced, then
    /// renamed over the old one, and the directory synced. False when any step fails; the old
    /// file then stays as it was.
    bool flush();

    /// Uses the file at the path from now on, dropping unflushed values and reading it anew
    /// (tests, and a data directory chosen at start).
    void setFilePath(const std::string& path);
    /// The store file in use; chosen on first use when not set.
    const std::string& getFilePath();

  private:
    UserStore() = default;
    void ensureLoaded();

    std::string mFilePath;
    bool mLoaded = false;
    std::map<std::string, std::string> mValues;
};

} // namespace eng
