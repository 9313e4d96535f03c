#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

/// Plays short sound effects and one stream of background music.
///
/// A process-wide singleton. Paths are resolved in the application package by `FileUtils`
/// (absolute paths stay as they are). MP3, WAV and OGG files are understood. The audio
/// device opens on first use; a file that is missing or cannot be decoded, or a device that
/// cannot be opened, is not an error that stops the game: the call does nothing and returns
/// its failure value. Decoded effects stay cached until `end`.
class AudioEngine {
  public:
    /// The one instance.
    static AudioEngine& getInstance();

    /// Decodes and caches an effect; false when it cannot be loaded.
    bool preloadEffect(const std::string& path);
    /// Plays an effect (preloading it when needed), repeating forever when looped. Returns an
    /// id for `stopEffect`, or 0 when nothing plays (no file, no device, no free channel).
    unsigned int playEffect(const std::string& path, bool loop = false);
    /// Stops the effect started with the id; nothing when it has already ended.
    void stopEffect(unsigned int id);
    /// Sets the volume of all effects, from 0 (silent) to 1 (full); clamped.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return mEffectsVolume; }

    /// Opens the music file so that playing it starts at once; false when it cannot.
    bool preloadBackgroundMusic(const std::string& path);
    /// Starts the music from its beginning, replacing any other; repeats forever when looped.
    /// False when it cannot be played.
    bool playBackgroundMusic(const std::string& path, bool loop);
    /// Pauses the music where it is.
    void pauseBackgroundMusic();
    /// Goes on with paused music from where it stopped.
    void resumeBackgroundMusic();
    /// Stops the music; it can only be started again from the beginning.
    void stopBackgroundMusic();
    /// True while music plays; paused or stopped music is not playing.
    bool isBackgroundMusicPlaying() const;
    /// Sets the music volume, from 0 (silent) to 1 (full); clamped.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return mMusicVolume; }

    /// Stops every sound, frees everything decoded and closes the device; a later call opens
    /// it again.
    void end();

  private:
    AudioEngine() = default;
    bool ensureOpen();
    Mix_Chunk* effectFor(const std::string& path);

    bool mOpen = false;
    float mEffectsVolume = 1.0f;
    float mMusicVolume = 1.0f;
    std::map<std::string, Mix_Chunk*> mEffects;
    std::vector<unsigned int> mChannelIds;
    unsigned int mNextId = 1;
    _Mix_Music* mMusic = nullptr;
    std::string mMusicPath;
};

} // namespace eng
