#include "audio/Music.hpp"

#include "audio/Instruments.hpp"

namespace audio {

namespace {

constexpr double kBeat = 60.0 / kMusicTempo;
constexpr double kBar = 4 * kBeat;

struct Chord {
    int root;     ///< bass note
    int tones[3]; ///< pad voicing around middle C
};

// I vi IV V | I iii IV V | vi IV I V | IV V I V: the last V leads back to the first bar
const Chord kChords[kMusicBars] = {
    {48, {60, 64, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}, {43, {59, 62, 67}},
    {48, {60, 64, 67}}, {40, {59, 64, 67}}, {41, {60, 65, 69}}, {43, {59, 62, 67}},
    {45, {60, 64, 69}}, {41, {60, 65, 69}}, {48, {60, 64, 67}}, {43, {59, 62, 67}},
    {41, {60, 65, 69}}, {43, {59, 62, 67}}, {48, {60, 64, 67}}, {43, {59, 62, 67}},
};

struct MelodyNote {
    int bar;
    double beat;
    double beats;
    int note;
};

const MelodyNote kMelody[] = {
    {0, 0, 1.5, 76},   {0, 1.5, 0.5, 74}, {0, 2, 2, 72},     {1, 0, 1, 72},      {1, 1, 1, 76},
    {1, 2, 2, 81},     {2, 0, 1.5, 79},   {2, 1.5, 0.5, 77}, {2, 2, 2, 76},      {3, 0, 1, 74},
    {3, 1, 1, 72},     {3, 2, 2, 74},     {4, 0, 1, 76},     {4, 1, 1, 79},      {4, 2, 1.5, 84},
    {4, 3.5, 0.5, 83}, {5, 0, 2, 79},     {5, 2, 1, 76},     {5, 3, 1, 79},      {6, 0, 1, 81},
    {6, 1, 1, 79},     {6, 2, 2, 77},     {7, 0, 3, 79},     {8, 0, 1, 72},      {8, 1, 1, 76},
    {8, 2, 1, 81},     {8, 3, 1, 79},     {9, 0, 2, 77},     {9, 2, 2, 81},      {10, 0, 1, 79},
    {10, 1, 1, 76},    {10, 2, 2, 72},    {11, 0, 1.5, 74},  {11, 1.5, 0.5, 76}, {11, 2, 2, 79},
    {12, 0, 1, 81},    {12, 1, 1, 84},    {12, 2, 2, 81},    {13, 0, 1, 79},     {13, 1, 1, 83},
    {13, 2, 2, 86},    {14, 0, 2, 84},    {14, 2, 1, 79},    {14, 3, 1, 76},     {15, 0, 2, 74},
    {15, 2, 1, 71},
};

// up and down over the chord: index 3 is the root an octave up
const int kArpeggio[8] = {0, 1, 2, 3, 2, 1, 0, 1};

} // namespace

Track musicLoop() {
    Track t(kMusicSeconds, true);
    const Voice padVoice = pad();
    const Voice bassVoice = bass();
    const Voice pluckVoice = pluck();
    const Voice leadVoice = lead();
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const Chord& c = kChords[bar];
        const double start = bar * kBar;
        const bool last = bar == kMusicBars - 1;
        // the last bar lets go early, so the loop point falls in a quiet breath
        const double padLength = last ? 2.5 * kBeat : kBar;
        for (int i = 0; i < 3; ++i) {
            t.addNote(padVoice, noteFrequency(c.tones[i]), start, padLength, 0.1, -0.4 + 0.4 * i);
        }
        t.addNote(bassVoice, noteFrequency(c.root), start, 1.8 * kBeat, 0.3, 0.0);
        if (!last) {
            t.addNote(bassVoice, noteFrequency(c.root + 7), start + 2 * kBeat, 1.6 * kBeat, 0.2,
                      0.0);
        }
        const int steps = last ? 5 : 8;
        for (int s = 0; s < steps; ++s) {
            const int k = kArpeggio[s];
            const int note = (k == 3 ? c.tones[0] + 12 : c.tones[k]) + 12;
            t.addNote(pluckVoice, noteFrequency(note), start + s * kBeat * 0.5, kBeat * 0.45,
                      s % 2 == 0 ? 0.09 : 0.065, s % 2 == 0 ? -0.35 : 0.35);
        }
    }
    for (const MelodyNote& m : kMelody) {
        t.addNote(leadVoice, noteFrequency(m.note), m.bar * kBar + m.beat * kBeat,
                  m.beats * kBeat * 0.92, 0.2, 0.1);
    }
    t.addReverb(0.5, 1.6);
    t.normalise(0.7);
    // zero at both ends: a decoder that plays the encoder's padding joins silence to silence
    t.fadeEdges(0.01);
    return t;
}

} // namespace audio
