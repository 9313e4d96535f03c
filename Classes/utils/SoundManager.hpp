#pragma once

namespace eng {
class Dictionary;
}

/// The game's looping background music and its three effects, played through the engine's
/// audio engine and obeying the sound preference (`SettingsManager` id 0).
///
/// | Id | File                    | Played                            |
/// |----|-------------------------|-----------------------------------|
/// | 0  | "mfx/found.mp3"         | effect: an item is found          |
/// | 1  | "mfx/hint.mp3"          | effect: a hint is given           |
/// | 2  | "mfx/levelcomplete.mp3" | effect: the level is complete     |
/// | 3  | "mfx/music.mp3"         | background music, looped          |
///
/// Music states: not started → playing (first `playBackgroundMusic`) → paused → playing
/// again by resuming; once started it is never restarted from its beginning. The preference
/// is read at every call. All static; the table lives until the game context is torn down.
/// Main thread only;
/// `SettingsManager::initialize` must have run.
class SoundManager {
  public:
    /// Id → package path (engine strings); created and retained by the first `initialize`.
    static eng::Dictionary* mSounds;
    /// True once the background music has been started.
    static bool mIsPlaying;

    /// Fills the table and preloads the effects; later calls do nothing.
    static void initialize();
    /// Stops the audio engine (music and effects), lets go of the table and forgets that the
    /// music was started; the game context does it when it is torn down.
    static void shutdown();
    /// Nothing while music plays; resumes it once started; otherwise starts id 3 looped.
    static void playBackgroundMusic();
    /// Pauses the music when it plays.
    static void pauseBackgroundMusic();
    /// Plays (or resumes) the music when sound is on, pauses it otherwise.
    static void updateBackgroundMusic();
    /// Plays the id's file once as an effect when sound is on; nothing otherwise or for an
    /// unknown id.
    static void playSound(int id);
};
