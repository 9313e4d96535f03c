// The sound files as a player's decoder sees them: LAME's own decoder reads each MP3 back,
// and the music's loop point is checked on the decoded samples.
#include "audio/Effects.hpp"
#include "audio/Mp3Encoder.hpp"
#include "audio/Music.hpp"
#include "audio/Sounds.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <lame/lame.h>

namespace {

namespace fs = std::filesystem;

// The delay and padding stay at -1 when the decoder never reports them, which tells a file without
// an Info tag from one whose values are 0.
struct Decoded {
    int sampleRate = 0;
    int channels = 0;
    int bitrate = 0;
    int encoderDelay = -1;
    int encoderPadding = -1;
    std::vector<short> left, right;
};

// Takes the bytes by value because the decoder wants a pointer to mutable data. Feeds them in
// pieces and appends the samples of each frame until the input is used up or the decoder reports
// an error; what was decoded before an error is still returned.
Decoded decode(std::vector<unsigned char> bytes) {
    Decoded out;
    hip_t hip = hip_decode_init();
    std::vector<short> l(1152 * 4), r(1152 * 4);
    mp3data_struct info{};
    // the decoder asks for more bytes (by giving 0 samples) or gives one frame per call
    size_t fed = 0;
    size_t give = 0;
    for (;;) {
        int delay = -1, padding = -1;
        const int n = hip_decode1_headersB(hip, bytes.data() + fed, give, l.data(), r.data(), &info,
                                           &delay, &padding);
        fed += give;
        // Both variables restart at -1 on each call, so calls that report nothing leave the stored
        // values alone.
        if (delay >= 0) {
            out.encoderDelay = delay;
            out.encoderPadding = padding;
        }
        if (n < 0) {
            break;
        }
        if (n == 0) {
            if (fed == bytes.size()) {
                break;
            }
            // A file of 2500 bytes goes in as 1024, 1024 and 452.
            give = std::min<size_t>(1024, bytes.size() - fed);
            continue;
        }
        // The next call brings no new input, so frames already buffered in the decoder are drained
        // before more bytes follow.
        give = 0;
        out.left.insert(out.left.end(), l.begin(), l.begin() + n);
        out.right.insert(out.right.end(), r.begin(), r.begin() + n);
    }
    hip_decode_exit(hip);
    out.sampleRate = info.samplerate;
    out.channels = info.stereo;
    out.bitrate = info.bitrate;
    return out;
}

// what a gapless player plays: the decoder's own 529-sample delay and the encoder's delay and
// padding, as recorded in the Info tag, are cut away
void trimGapless(Decoded& d) {
    // With a delay of 576 and a padding of 1000, 1105 samples go from the front and 471 from the
    // end. The tag's values must have been found, as -1 would turn into a huge unsigned number.
    const size_t head = static_cast<size_t>(d.encoderDelay) + 529;
    const size_t tail = static_cast<size_t>(d.encoderPadding) - 529;
    ASSERT_GT(d.left.size(), head + tail);
    d.left = std::vector<short>(d.left.begin() + head, d.left.end() - tail);
    d.right = std::vector<short>(d.right.begin() + head, d.right.end() - tail);
}

// The files are built once for the whole suite and only read by the tests. The process id in the
// folder's name keeps test runs going on at the same time apart.
class SoundFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        sDir = fs::temp_directory_path() / ("ho_sounds_" + std::to_string(::getpid()));
        audio::buildSounds({sDir, {}, {}});
    }
    static void TearDownTestSuite() { fs::remove_all(sDir); }
    static std::vector<unsigned char> read(const std::string& name) {
        return pkg::readFile(sDir / name);
    }
    static fs::path sDir;
};
fs::path SoundFiles::sDir;

TEST_F(SoundFiles, EveryFileDecodesAsStereoAt44100And128kbitWithTimesToMatch) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {{"mfx/found.mp3", 0.3, 1.5},
                          {"mfx/hint.mp3", 0.5, 2.0},
                          {"mfx/levelcomplete.mp3", 1.0, 4.0},
                          {"mfx/music.mp3", 30.0, 60.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded d = decode(read(c.name));
        EXPECT_EQ(d.sampleRate, 44100);
        EXPECT_EQ(d.channels, 2);
        EXPECT_EQ(d.bitrate, 128);
        ASSERT_GE(d.encoderDelay, 0) << "no Info tag: players cannot cut the padding";
        trimGapless(d);
        const double seconds = static_cast<double>(d.left.size()) / 44100.0;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        short peak = 0;
        double energy = 0;
        for (size_t i = 0; i < d.left.size(); ++i) {
            peak = std::max<short>(peak, static_cast<short>(std::abs(d.left[i])));
            energy += static_cast<double>(d.left[i]) * d.left[i];
        }
        EXPECT_LT(peak, 32700) << "clipped";
        // The root mean square of the left channel, on a scale where full amplitude is 32767.
        EXPECT_GT(std::sqrt(energy / d.left.size()), 300.0) << "too quiet to hear";
    }
}

TEST_F(SoundFiles, MusicIsAWholeNumberOfBarsAndItsEndJoinsItsStart) {
    Decoded d = decode(read("mfx/music.mp3"));
    trimGapless(d);
    // Four beats to the bar: at a tempo of 120 a bar would last 2 seconds, or 88200 samples.
    const double bar = 4 * 60.0 / audio::kMusicTempo;
    ASSERT_EQ(d.left.size(), static_cast<size_t>(std::lround(audio::kMusicBars * bar * 44100)))
        << "the encoded loop must hold exactly the bars written, or it drifts off the beat";
    // across the join the step from the last sample to the first is no bigger than the
    // steps just inside it: no click
    for (const std::vector<short>* ch : {&d.left, &d.right}) {
        const std::vector<short>& s = *ch;
        const int join = std::abs(s.front() - s.back());
        // The largest of the 63 steps at either end sets the bound for the join. Starting from 1
        // means even a silent edge allows a step of 10.
        int inside = 1;
        for (size_t i = 1; i < 64; ++i) {
            inside = std::max({inside, std::abs(s[i] - s[i - 1]),
                               std::abs(s[s.size() - i] - s[s.size() - i - 1])});
        }
        EXPECT_LE(join, inside * 2 + 8);
        EXPECT_LT(std::abs(s.front()), 400) << "a non-gapless player would jump here";
        EXPECT_LT(std::abs(s.back()), 400);
    }
}

// Synthesises and encodes the effect twice from scratch, so a varying sample or a varying byte in
// the encoder's output would both show.
TEST(SoundEncoding, SameSamplesGiveTheSameBytes) {
    EXPECT_EQ(audio::encodeMp3(audio::foundEffect()), audio::encodeMp3(audio::foundEffect()));
}

} // namespace
