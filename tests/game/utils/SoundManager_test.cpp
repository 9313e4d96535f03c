#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Dictionary.hpp"
#include "engine/base/String.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/UserStore.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/support/TempDir.hpp"

#include <SDL_mixer.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// Where the music stands, in seconds, read from the mixer itself: the engine offers no
// position, and the position is what tells a resume from a restart.
double musicPosition() {
    return Mix_GetMusicPosition(nullptr);
}

// Channels playing an effect; none while the device is closed (the mixer must not be asked
// then).
int effectsPlaying() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) ? Mix_Playing(-1) : 0;
}

void stopEffects() {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) {
        Mix_HaltChannel(-1);
    }
}

/// The real package's sounds on the silent audio device, a fresh preference file, and the
/// music state of a process that has not started any.
class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HO_SKIP_WITHOUT_PACKAGE("mfx")
        const std::string package = game_test_support::builtPackage("mfx");
        eng::FileUtils::getInstance().setPackageRoot(package);
        eng::UserStore::getInstance().setFilePath(mDir.file("user-store.txt"));
        SettingsManager::initialize();
        SoundManager::initialize();
    }
    void TearDown() override {
        SoundManager::shutdown();
        SettingsManager::shutdown();
    }
    static bool playing() { return eng::AudioEngine::getInstance().isBackgroundMusicPlaying(); }

    TempDir mDir;
};

} // namespace

// Each effect id plays its packaged file (a missing one would play nothing), also after a
// second start of the table; an unknown id plays nothing.
TEST_F(SoundManagerTest, EachEffectIdPlaysItsPackagedFile) {
    SoundManager::initialize();
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE("effect " + std::to_string(id));
        stopEffects();
        ASSERT_EQ(effectsPlaying(), 0);
        SoundManager::playSound(id);
        EXPECT_EQ(effectsPlaying(), 1) << "one effect plays";
        EXPECT_FALSE(playing()) << "and no music";
    }
    stopEffects();
    SoundManager::playSound(4);
    EXPECT_EQ(effectsPlaying(), 0) << "an unknown id plays nothing";
}

TEST_F(SoundManagerTest, MusicStartsOncePausesAndResumesWhereItStopped) {
    EXPECT_FALSE(playing()) << "not started";
    EXPECT_FALSE(SoundManager::mIsPlaying);
    SoundManager::pauseBackgroundMusic();
    EXPECT_FALSE(SoundManager::mIsPlaying) << "pausing starts nothing";

    SoundManager::updateBackgroundMusic();
    ASSERT_TRUE(playing()) << "sound is on at the first start";
    EXPECT_TRUE(SoundManager::mIsPlaying);
    ASSERT_EQ(Mix_SetMusicPosition(20.0), 0) << Mix_GetError();

    SoundManager::playBackgroundMusic();
    EXPECT_TRUE(playing());
    EXPECT_GE(musicPosition(), 20.0) << "playing while it plays changes nothing";

    SettingsManager::setPrefsById(0, false);
    SoundManager::updateBackgroundMusic();
    EXPECT_FALSE(playing()) << "sound off pauses it";
    EXPECT_EQ(Mix_PausedMusic(), 1);

    SettingsManager::setPrefsById(0, true);
    SoundManager::updateBackgroundMusic();
    EXPECT_TRUE(playing());
    EXPECT_GE(musicPosition(), 20.0) << "resumed, never restarted";

    SoundManager::pauseBackgroundMusic();
    SoundManager::playBackgroundMusic();
    EXPECT_TRUE(playing());
    EXPECT_GE(musicPosition(), 20.0) << "a direct play after a pause resumes too";
}

TEST_F(SoundManagerTest, SoundOffKeepsMusicAndEffectsSilent) {
    SettingsManager::setPrefsById(0, false);
    SoundManager::updateBackgroundMusic();
    EXPECT_FALSE(playing());
    EXPECT_FALSE(SoundManager::mIsPlaying) << "the music was never started";
    for (int id = 0; id < 3; ++id) {
        SoundManager::playSound(id);
        EXPECT_EQ(effectsPlaying(), 0) << "effect " << id;
    }

    SettingsManager::setPrefsById(0, true);
    SoundManager::playSound(0);
    EXPECT_GE(effectsPlaying(), 1) << "sound on plays the effect";
    SoundManager::playSound(9);
    EXPECT_FALSE(playing()) << "effects leave the music alone";
}
