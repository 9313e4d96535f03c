/*
 * Wraps SDL_mixer behind lazy opening. Loading an effect or music goes through ensureOpen, while
 * the volume, pause and stop calls work on the mixer only once it is open. Effects are cached by
 * full path and tracked by an id per channel; music is a single stream that a newly loaded file
 * replaces. After end, the next load opens the device afresh with the volumes last set.
 */
#include "engine/audio/AudioEngine.hpp"

#include "engine/platform/FileUtils.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdio>

namespace eng {

namespace {

// 16 simultaneous effects is far more than the game ever overlaps
constexpr int kChannels = 16;

// Maps 0..1 to the mixer's 0..128, rounding to nearest: 0.3 gives 38.4, so 38.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

std::string resolve(const std::string& path) {
    return FileUtils::getInstance().fullPathForFilename(path);
}

// SDL_mixer's own open would wait forever on a FIFO: only a regular file goes to it
bool loadable(const std::string& fullPath) {
    if (FileUtils::getInstance().isFileExist(fullPath)) {
        return true;
    }
    // Sets the mixer's error text, so that the callers' message from Mix_GetError gives this
    // reason and not an older one.
    Mix_SetError("no regular file there");
    return false;
}

} // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

bool AudioEngine::ensureOpen() {
    if (mOpen) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no audio device: %s\n", SDL_GetError());
        return false;
    }
    // Mix_Init returns the flags of the decoders that are ready, so the MP3 bit has to be tested.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        // WAV still plays; only MP3 files will fail to load
        std::fprintf(stderr, "audio: MP3 decoding unavailable: %s\n", Mix_GetError());
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: cannot open the device: %s\n", Mix_GetError());
        // Undoes the steps above, so a later call can try again from the start.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // One slot per channel, holding the id last played there; 0 matches no effect.
    mChannelIds.assign(kChannels, 0);
    // Applies volumes that were set while the device was closed; channel -1 means all channels.
    Mix_Volume(-1, mixerVolume(mEffectsVolume));
    Mix_VolumeMusic(mixerVolume(mMusicVolume));
    mOpen = true;
    return true;
}

Mix_Chunk* AudioEngine::effectFor(const std::string& path) {
    if (!ensureOpen()) {
        return nullptr;
    }
    // The resolved path is the key, so different spellings that resolve to the same file share one
    // chunk.
    const std::string fullPath = resolve(path);
    const auto cached = mEffects.find(fullPath);
    if (cached != mEffects.end()) {
        return cached->second;
    }
    Mix_Chunk* chunk = loadable(fullPath) ? Mix_LoadWAV(fullPath.c_str()) : nullptr;
    if (chunk == nullptr) {
        std::fprintf(stderr, "audio: cannot load %s: %s\n", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    // Failures are not cached, so a file that appears later can still load.
    mEffects.emplace(fullPath, chunk);
    return chunk;
}

bool AudioEngine::preloadEffect(const std::string& path) {
    return effectFor(path) != nullptr;
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = effectFor(path);
    if (chunk == nullptr) {
        return 0;
    }
    // Channel -1 picks the first free one. The loop argument counts repeats after the first play:
    // 0 plays once, -1 repeats without end.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(mChannelIds.size())) {
        return 0;
    }
    const unsigned int id = mNextId++;
    // Overwrites the id of the effect that ended on this channel, so that older id can no longer
    // stop the new sound.
    mChannelIds[static_cast<size_t>(channel)] = id;
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    if (!mOpen || id == 0) {
        return;
    }
    // a channel is reused once its effect ends: stop it only while it still plays this id
    const auto found = std::find(mChannelIds.begin(), mChannelIds.end(), id);
    if (found != mChannelIds.end()) {
        Mix_HaltChannel(static_cast<int>(found - mChannelIds.begin()));
        *found = 0;
    }
}

void AudioEngine::setEffectsVolume(float volume) {
    mEffectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mOpen) {
        Mix_Volume(-1, mixerVolume(mEffectsVolume));
    }
}

bool AudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (!ensureOpen()) {
        return false;
    }
    const std::string fullPath = resolve(path);
    // The same file is kept open, and music already playing from it goes on undisturbed.
    if (mMusic != nullptr && mMusicPath == fullPath) {
        return true;
    }
    Mix_Music* music = loadable(fullPath) ? Mix_LoadMUS(fullPath.c_str()) : nullptr;
    if (music == nullptr) {
        std::fprintf(stderr, "audio: cannot load %s: %s\n", fullPath.c_str(), Mix_GetError());
        return false;
    }
    // The old music is given up only after the new file has loaded, so a failed load leaves it
    // playing.
    if (mMusic != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(mMusic);
    }
    mMusic = music;
    mMusicPath = fullPath;
    return true;
}

bool AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (!preloadBackgroundMusic(path)) {
        return false;
    }
    // Unlike for effects, this number counts plays: 1 plays once, -1 repeats without end.
    return Mix_PlayMusic(mMusic, loop ? -1 : 1) == 0;
}

void AudioEngine::pauseBackgroundMusic() {
    if (mOpen) {
        Mix_PauseMusic();
    }
}

void AudioEngine::resumeBackgroundMusic() {
    if (mOpen) {
        Mix_ResumeMusic();
    }
}

void AudioEngine::stopBackgroundMusic() {
    if (mOpen) {
        Mix_HaltMusic();
    }
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic still reports paused music as playing, hence the separate pause test.
    return mOpen && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    mMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mOpen) {
        Mix_VolumeMusic(mixerVolume(mMusicVolume));
    }
}

void AudioEngine::end() {
    if (!mOpen) {
        return;
    }
    // Playback halts before the chunks and music it reads from are freed, and they are freed
    // before the mixer closes. mNextId runs on, so ids from before do not match sounds played
    // after reopening.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const auto& entry : mEffects) {
        Mix_FreeChunk(entry.second);
    }
    mEffects.clear();
    if (mMusic != nullptr) {
        Mix_FreeMusic(mMusic);
        mMusic = nullptr;
    }
    mMusicPath.clear();
    mChannelIds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mOpen = false;
}

} // namespace eng
