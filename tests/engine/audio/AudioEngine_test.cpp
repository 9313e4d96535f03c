/*
 * Tests the audio engine with a real MP3, encoded afresh for each test into a temporary package
 * folder, on SDL's dummy audio driver. Effects are checked from outside by asking SDL_mixer how
 * many channels are playing, music through the engine's own state. The engine is a single shared
 * instance, so each test ends it, and settings that survive `end` have to be put back by hand.
 */
#include "engine/audio/AudioEngine.hpp"
#include "engine/platform/FileUtils.hpp"
#include "tests/support/TempDir.hpp"

#include <SDL_mixer.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <lame.h>
#include <vector>

using eng::AudioEngine;

namespace {

/// Encodes a mono 440 Hz sine of the given length as an MP3 file.
void writeSineMp3(const std::string& path, float seconds) {
    // The ASSERT macros return only from this helper, so a caller carries on after a failed
    // encoding. They also require it to return void.
    constexpr int rate = 44100;
    const int samples = static_cast<int>(rate * seconds);
    std::vector<short> pcm(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        // A peak of 8000 stays well within the range of a 16-bit sample, so the cast cannot
        // overflow.
        pcm[static_cast<size_t>(i)] =
            static_cast<short>(8000 * std::sin(2.0 * M_PI * 440.0 * i / rate));
    }
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, rate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    // LAME takes over the settings here, so they have to be made before this call.
    ASSERT_EQ(lame_init_params(lame), 0);
    // Room for LAME's worst case, which includes what the flush adds: one second gives 1.25 ·
    // 44100 + 7200 = 62325 bytes.
    std::vector<unsigned char> mp3(static_cast<size_t>(1.25 * samples + 7200));
    // The call takes a left and a right channel; the mono samples are passed for both.
    int size = lame_encode_buffer(lame, pcm.data(), pcm.data(), samples, mp3.data(),
                                  static_cast<int>(mp3.size()));
    ASSERT_GE(size, 0);
    // The encoder holds back its last samples until it is flushed. The tail goes right behind the
    // first `size` bytes, so the file is `size + tail` bytes long.
    const int tail =
        lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size()) - size);
    ASSERT_GE(tail, 0);
    lame_close(lame);
    // The temporary stream is destroyed at the end of this statement, which closes the file, so it
    // is complete when the helper returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(mp3.data()), size + tail);
}

/// A package folder holding a short MP3, a file that only claims to be one, and no
/// "missing.mp3"; the engine is shut down after each test.
class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // tests never make noise, whatever the runner's environment says
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(mDir.file("mfx"));
        writeSineMp3(mDir.file("mfx/found.mp3"), 1.0f);
        // The name ends in .mp3 so that the content, not the extension, has to give the file away.
        mDir.write("mfx/broken.mp3", "this is not audio at all");
        eng::FileUtils::getInstance().setPackageRoot(mDir.path());
    }
    // Runs before the fixture's members are destroyed, so the engine is shut down while the
    // temporary folder still exists.
    void TearDown() override { audio().end(); }
    static AudioEngine& audio() { return AudioEngine::getInstance(); }

    TempDir mDir;
};

} // namespace

TEST_F(AudioEngineTest, EffectsPlayFromThePackageAndStopById) {
    ASSERT_TRUE(audio().preloadEffect("mfx/found.mp3"));
    const unsigned int once = audio().playEffect("mfx/found.mp3");
    ASSERT_NE(once, 0u);
    // With -1, Mix_Playing counts the playing channels of the whole mixer, so a leftover effect
    // would show up here as well.
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio().stopEffect(once);
    EXPECT_EQ(Mix_Playing(-1), 0) << "stopped before its end";

    // looped from here on, so that only a stop ends them however slowly the test runs
    const unsigned int first = audio().playEffect("mfx/found.mp3", true);
    // The same file by its absolute path: both forms have to be accepted.
    const unsigned int second = audio().playEffect(mDir.file("mfx/found.mp3"), true);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second) << "each play gets its own id";
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio().stopEffect(second);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the second stopped, the first plays on";

    const unsigned int third = audio().playEffect("mfx/found.mp3", true); // the freed channel
    // An engine that used bare channel numbers as ids could stop `third` here, if it took over the
    // channel `second` left, and the count would drop to 1.
    audio().stopEffect(second);
    audio().stopEffect(once);
    audio().stopEffect(0);
    EXPECT_EQ(Mix_Playing(-1), 2) << "an ended id or 0 stops nothing, a reused channel neither";
    audio().stopEffect(first);
    audio().stopEffect(third);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioEngineTest, MissingAndUndecodableFilesDoNothing) {
    // Three ways to fail: no such file, a file that does not decode, and a folder. An id of 0
    // means that nothing was played.
    for (const char* path : {"mfx/missing.mp3", "mfx/broken.mp3", "mfx"}) {
        EXPECT_FALSE(audio().preloadEffect(path)) << path;
        EXPECT_EQ(audio().playEffect(path), 0u) << path;
        EXPECT_FALSE(audio().preloadBackgroundMusic(path)) << path;
        EXPECT_FALSE(audio().playBackgroundMusic(path, true)) << path;
        EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << path;
    }
    ASSERT_TRUE(audio().playBackgroundMusic("mfx/found.mp3", true));
    // The new file has to be found unusable before the current music is given up.
    EXPECT_FALSE(audio().playBackgroundMusic("mfx/missing.mp3", true));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "a failed switch keeps the old music";
}

TEST_F(AudioEngineTest, MusicStatesFollowPauseResumeAndStop) {
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic(); // before any device or music: harmless
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    ASSERT_TRUE(audio().preloadBackgroundMusic("mfx/found.mp3"));
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "preloading does not start it";
    ASSERT_TRUE(audio().playBackgroundMusic("mfx/found.mp3", true));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "paused music is not playing";
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Sets stop apart from pause: the same call that revived paused music must do nothing now.
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "stopped music does not resume";

    ASSERT_TRUE(audio().playBackgroundMusic("mfx/found.mp3", true));
    audio().end();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // No setup call stands between `end` and this play, so playing has to open the device again by
    // itself.
    EXPECT_TRUE(audio().playBackgroundMusic("mfx/found.mp3", true)) << "reopens after end";
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, VolumesAreClampedAndKeptAcrossReopening) {
    // Each pair is the value set and the value expected back; anything outside 0 to 1 moves to the
    // nearer limit.
    const float cases[][2] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        audio().setEffectsVolume(c[0]);
        audio().setBackgroundMusicVolume(c[0]);
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c[1]) << c[0];
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c[1]) << c[0];
    }
    // Set before this test has played anything, so starting the music must not reset it to a
    // default.
    audio().setBackgroundMusicVolume(0.25f);
    ASSERT_TRUE(audio().playBackgroundMusic("mfx/found.mp3", true));
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.25f);
    // The volumes outlive `end`, so full volume is restored for later tests in the same process.
    audio().setEffectsVolume(1.0f);
    audio().setBackgroundMusicVolume(1.0f);
}
