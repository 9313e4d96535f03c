/*
 * Synthesises notes by adding sine partials into two float channels, then shapes the whole mix.
 * Notes accumulate, so their order matters little, but reverb, normalising and fading rewrite the
 * samples and belong after the last note, in that order. Looping changes two things: wrap()
 * carries a note's tail round to the start, and the reverb makes a warm-up lap before its output
 * is kept.
 */
#include "audio/Track.hpp"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kTableSize = 4096;

// sine of a phase in cycles (0..1) from an interpolated table: far below hearing's noise floor
// and several times faster than std::sin
double sineTable(double phase) {
    static const std::vector<double> table = [] {
        // One entry more than the table size, so that table[i + 1] exists for the last interval.
        std::vector<double> t(kTableSize + 1);
        for (int i = 0; i <= kTableSize; ++i) {
            t[i] = std::sin(kTwoPi * i / kTableSize);
        }
        return t;
    }();
    // The phase must lie in 0 up to but not including 1, which addNote() ensures; 0.25 gives x =
    // 1024, the sine's peak.
    const double x = phase * kTableSize;
    const auto i = static_cast<int>(x);
    const double f = x - i;
    return table[i] + (table[i + 1] - table[i]) * f;
}

} // namespace

double noteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// mRight takes its size from mLeft, which relies on the class declaring mLeft first.
Track::Track(double seconds, bool looping)
    : mLeft(static_cast<std::size_t>(std::llround(seconds * kSampleRate)), 0.0f),
      mRight(mLeft.size(), 0.0f), mLooping(looping) {
}

// A looping track needs at least one frame, since the index is taken modulo the size: in a 48 s
// loop of 2116800 frames, index 2116900 becomes 100. Otherwise an index past the end clears inside
// and the returned 0 must not be used.
std::size_t Track::wrap(std::size_t index, bool& inside) const {
    if (index < mLeft.size()) {
        inside = true;
        return index;
    }
    inside = mLooping;
    return mLooping ? index % mLeft.size() : 0;
}

void Track::addNote(const Voice& voice, double frequency, double start, double length, double gain,
                    double pan) {
    // Even a zero attack ramps up over 44 samples, which avoids a click at the onset.
    const double attack = std::max(voice.attack, 0.001);
    const double total = length + voice.release;
    const auto first = static_cast<std::size_t>(std::llround(start * kSampleRate));
    const auto count = static_cast<std::size_t>(total * kSampleRate);
    const auto attackEnd = static_cast<std::size_t>(attack * kSampleRate);
    const auto releaseStart = static_cast<std::size_t>(length * kSampleRate);
    const double releaseSamples = std::max(voice.release, 0.001) * kSampleRate;
    // equal-power pan keeps a note as loud wherever it sits
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.25 * M_PI;
    // The squares of the two gains sum to gain squared: pan 0 gives each side about 0.707 of the
    // gain, and pan -1 gives the left all of it.
    const double gl = gain * std::cos(angle), gr = gain * std::sin(angle);

    // oscillators and decays advance by recurrences: the music holds thousands of note
    // seconds and a sine and an exponential per partial and sample would be slow
    struct Osc {
        double phase = 0.0, step, level, fade, fadeStep;
    };
    std::vector<Osc> oscs;
    for (const Voice::Partial& p : voice.partials) {
        // The step is in cycles per sample: 440 Hz at ratio 1 advances about 0.00998 each time.
        oscs.push_back({0.0, frequency * p.ratio / kSampleRate, p.level, 1.0,
                        std::exp(-p.decay / kSampleRate)});
    }
    const double fallStep = std::exp(-voice.decay / kSampleRate);
    const double vibStep = kTwoPi * voice.vibratoRate / kSampleRate;
    double fall = 1.0, levelAtRelease = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double env;
        if (i < attackEnd) {
            env = static_cast<double>(i) / attackEnd;
        } else {
            // The fall starts from 1 only once the attack is over, so the envelope meets the ramp
            // at full level without a jump.
            env = voice.sustain + (1.0 - voice.sustain) * fall;
            fall *= fallStep;
        }
        if (i < releaseStart) {
            // Remembers the last level before the release, so a note let go during its attack
            // fades from where it had got to.
            levelAtRelease = env;
        } else {
            // a raised-cosine release ends exactly at zero, so no note clicks off
            const double r = std::min((i - releaseStart) / releaseSamples, 1.0);
            env = levelAtRelease * 0.5 * (1.0 + std::cos(M_PI * r));
        }
        const double vib = voice.vibrato != 0.0
                               ? 1.0 + voice.vibrato * std::sin(vibStep * static_cast<double>(i))
                               : 1.0;
        double s = 0.0;
        for (Osc& o : oscs) {
            s += o.level * o.fade * sineTable(o.phase);
            o.phase += o.step * vib;
            // Keeps only the fraction of a cycle, as sineTable() requires.
            o.phase -= std::floor(o.phase);
            o.fade *= o.fadeStep;
        }
        s *= env;
        bool inside = false;
        const std::size_t at = wrap(first + i, inside);
        if (!inside) {
            // Indices only rise, so once one is past the end of a non-looping track the rest are
            // too.
            break;
        }
        mLeft[at] += static_cast<float>(s * gl);
        mRight[at] += static_cast<float>(s * gr);
    }
}

void Track::addReverb(double wet, double seconds) {
    // mutually prime delays (in samples) keep the echoes from ringing at one pitch
    const std::size_t delaysL[] = {1557, 1617, 1491, 1422};
    const std::size_t delaysR[] = {1580, 1640, 1514, 1445};
    // Sets the loss per pass so that echoes drop to about a thousandth (e to the -6.9) after the
    // given seconds, for delays near 1500 samples. With 0.6 s the factor is about 0.676, applied
    // some 17.6 times.
    const double feedback = std::exp(-6.9 * 1500.0 / (seconds * kSampleRate));
    const std::size_t n = mLeft.size();
    const int laps = mLooping ? 2 : 1;
    auto process = [&](std::vector<float>& channel, const std::size_t* delays) {
        // Echoes collect apart from the channel, so all four delay lines read the same dry signal.
        std::vector<float> out(n, 0.0f);
        for (int d = 0; d < 4; ++d) {
            std::vector<float> line(delays[d], 0.0f);
            std::size_t pos = 0;
            for (int lap = 0; lap < laps; ++lap) {
                for (std::size_t i = 0; i < n; ++i) {
                    // Read before being overwritten, this slot holds what went in one full line
                    // length earlier.
                    const float echoed = line[pos];
                    line[pos] = static_cast<float>(channel[i] + echoed * feedback);
                    if (++pos == line.size()) {
                        pos = 0;
                    }
                    // On a looping track the line and its position carry over from the first lap,
                    // so the lap that is kept begins with the end's echoes.
                    if (lap == laps - 1) {
                        out[i] += echoed;
                    }
                }
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            channel[i] += static_cast<float>(out[i] * wet * 0.25);
        }
    };
    process(mLeft, delaysL);
    process(mRight, delaysR);
}

void Track::normalise(double peak) {
    float loudest = 0.0f;
    for (std::size_t i = 0; i < mLeft.size(); ++i) {
        loudest = std::max({loudest, std::fabs(mLeft[i]), std::fabs(mRight[i])});
    }
    // A silent or empty track stays as it is; scaling it would divide by zero.
    if (loudest <= 0.0f) {
        return;
    }
    // One factor for both channels preserves the stereo balance.
    const auto k = static_cast<float>(peak / loudest);
    for (std::size_t i = 0; i < mLeft.size(); ++i) {
        mLeft[i] *= k;
        mRight[i] *= k;
    }
}

void Track::fadeEdges(double seconds) {
    // Capped at half the track so the two fades never overlap; 0.004 s gives 176 samples.
    const auto n = std::min(mLeft.size() / 2, static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < n; ++i) {
        // Zero at i = 0, so the very first and last samples become exactly zero.
        const auto k = static_cast<float>(0.5 * (1.0 - std::cos(M_PI * i / n)));
        mLeft[i] *= k;
        mRight[i] *= k;
        mLeft[mLeft.size() - 1 - i] *= k;
        mRight[mRight.size() - 1 - i] *= k;
    }
}

} // namespace audio
