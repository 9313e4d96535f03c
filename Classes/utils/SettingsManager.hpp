#pragma once

namespace eng {
class Dictionary;
class String;
} // namespace eng

/// The player's boolean preferences, kept in the engine's user store and addressed by id so
/// that callers never spell the stored keys.
///
/// | Id | Key          | Meaning                                                        |
/// |----|--------------|----------------------------------------------------------------|
/// | 0  | "sound"      | music and sound effects are on                                 |
/// | 1  | "first.play" | no game has been started from the main menu yet                |
///
/// A key counts as present when reading it as text (default empty) gives a non-empty text.
/// Every preference is true on the first run: `initialize` stores true under each absent
/// key and flushes once. One instance, made by `initialize` and kept until the game context
/// is torn down; it retains the id table. Main thread only.
class SettingsManager {
  public:
    /// The one instance; null until `initialize` has run.
    static SettingsManager* mSettingsManager;
    /// Id → key text (engine strings); created and retained by the instance.
    static eng::Dictionary* mSettings;

    /// Creates the instance and the keys of the first run; later calls do nothing.
    static void initialize();
    /// Stores true under the id's key when the store does not hold it yet.
    static void initPrefsById(int id);
    /// The key text of the id (kept by the table, not retained for the caller), or null for an
    /// unknown id.
    static eng::String* keyById(int id);
    /// The stored boolean under the id's key; false when the store has none.
    static bool prefsById(int id);
    /// Stores the value and flushes the store at once, only when the key is present; an
    /// absent key stays absent.
    static void setPrefsById(int id, bool value);

    /// Destroys the instance; the next `initialize` makes a new one. The game context does
    /// it when it is torn down (`GameContext::close`); the stored values stay in the store.
    static void shutdown();

    /// Lets go of the id table.
    ~SettingsManager();

  private:
    SettingsManager();
    static bool isPresent(int id);
};
