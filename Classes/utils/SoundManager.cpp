/*
 * Plays music and effects through the audio engine, with file paths taken from an id table that
 * `initialize` fills. `updateBackgroundMusic` turns the sound preference into play or pause, and
 * `playSound` checks the same preference itself. `mIsPlaying` records that the music was started,
 * not that it is heard now; together with the engine's own answer it tells paused music from music
 * not yet started.
 */
#include "Classes/utils/SoundManager.hpp"

#include "Classes/utils/SettingsManager.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Dictionary.hpp"
#include "engine/base/String.hpp"

eng::Dictionary* SoundManager::mSounds = nullptr;
bool SoundManager::mIsPlaying = false;

namespace {

constexpr int kSoundPreference = 0;
constexpr int kMusic = 3;

eng::AudioEngine& audio() {
    return eng::AudioEngine::getInstance();
}

} // namespace

void SoundManager::initialize() {
    if (mSounds) {
        return;
    }
    mSounds = eng::Dictionary::create();
    mSounds->setObject(eng::String::create("mfx/found.mp3"), 0);
    mSounds->setObject(eng::String::create("mfx/hint.mp3"), 1);
    mSounds->setObject(eng::String::create("mfx/levelcomplete.mp3"), 2);
    mSounds->setObject(eng::String::create("mfx/music.mp3"), kMusic);
    mSounds->retain();
    for (long id : mSounds->allKeys()) {
        // The music is left out because it is played through the engine's background music calls,
        // not as an effect.
        if (id != kMusic) {
            audio().preloadEffect(mSounds->objectForKey<eng::String>(id)->getString());
        }
    }
}

void SoundManager::shutdown() {
    audio().end();
    if (mSounds) {
        mSounds->release();
        mSounds = nullptr;
    }
    // Otherwise the next `playBackgroundMusic` would try to resume music that `end` has stopped
    // instead of starting the file.
    mIsPlaying = false;
}

void SoundManager::playBackgroundMusic() {
    if (audio().isBackgroundMusicPlaying()) {
        return;
    }
    // Not playing although started means paused, so the music goes on from where it stopped.
    if (mIsPlaying) {
        audio().resumeBackgroundMusic();
        return;
    }
    // Reads the table without a null test, so `initialize` must come first.
    audio().playBackgroundMusic(mSounds->objectForKey<eng::String>(kMusic)->getString(), true);
    mIsPlaying = true;
}

void SoundManager::pauseBackgroundMusic() {
    if (audio().isBackgroundMusicPlaying()) {
        audio().pauseBackgroundMusic();
    }
}

// A changed preference does not reach the music by itself; call this after changing it.
// `playBackgroundMusic` on its own does not look at the preference.
void SoundManager::updateBackgroundMusic() {
    if (SettingsManager::prefsById(kSoundPreference)) {
        playBackgroundMusic();
    } else {
        pauseBackgroundMusic();
    }
}

void SoundManager::playSound(int id) {
    if (!SettingsManager::prefsById(kSoundPreference)) {
        return;
    }
    if (eng::String* path = mSounds ? mSounds->objectForKey<eng::String>(id) : nullptr) {
        audio().playEffect(path->getString(), false);
    }
}
