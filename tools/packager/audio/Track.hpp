#pragma once
// A stereo sample buffer that instruments are mixed into. A looping track wraps every sound
// that runs past its end round to its start, so the music is exactly periodic and its end
// joins its start.

#include <cstddef>
#include <vector>

namespace audio {

constexpr int kSampleRate = 44100;

/// Shape of one note: partials (frequency ratio and level), an attack, an exponential decay
/// towards a sustain level and a release after the note's length.
struct Voice {
    struct Partial {
        double ratio;
        double level;
        double decay = 0.0; ///< extra decay rate of this partial, 1/s (bells lose highs first)
    };
    std::vector<Partial> partials;
    double attack = 0.005; ///< seconds
    double decay = 1.0;    ///< rate of the fall after the attack, 1/s
    double sustain = 0.0;  ///< level the fall tends to (0 for struck sounds)
    double release = 0.2;  ///< seconds after the note's length
    double vibrato = 0.0;  ///< depth as a frequency ratio (0.003 = a gentle shimmer)
    double vibratoRate = 5.0;
};

class Track {
  public:
    /// A silent track of `seconds`; looping tracks wrap sounds that run past the end.
    Track(double seconds, bool looping);

    /// Mixes a note: starts at `start` seconds, holds for `length`, then releases; `pan` from
    /// -1 (left) to 1 (right).
    void addNote(const Voice& voice, double frequency, double start, double length, double gain,
                 double pan = 0.0);
    /// A simple room: a few feedback delays per channel mixed back at `wet`. A looping track
    /// runs the delays round twice so the tail at the end is already heard at the start.
    void addReverb(double wet, double seconds);
    /// Scales the track so its loudest sample reaches `peak` (0..1).
    void normalise(double peak);
    /// Fades `seconds` in at the start and out at the end, so both ends sit at zero.
    void fadeEdges(double seconds);

    std::size_t frames() const { return mLeft.size(); }
    const std::vector<float>& left() const { return mLeft; }
    const std::vector<float>& right() const { return mRight; }

  private:
    std::size_t wrap(std::size_t index, bool& inside) const;

    std::vector<float> mLeft;
    std::vector<float> mRight;
    bool mLooping;
};

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteFrequency(int midiNote);

} // namespace audio
