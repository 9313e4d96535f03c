/*
 * Fills in Voice settings for Track::addNote(), each call returning a fresh copy that a caller may
 * adjust for its own notes. A partial's own decay multiplies with the envelope, so with zero
 * sustain the two rates add: the bell's top partial falls at 2.6 + 10 = 12.6 per second.
 */
#include "audio/Instruments.hpp"

namespace audio {

Voice bell() {
    Voice v;
    v.partials = {
        {1.0, 1.0, 0.0}, {2.0, 0.45, 1.5}, {2.76, 0.3, 3.0}, {5.4, 0.14, 6.0}, {8.93, 0.05, 10.0}};
    v.attack = 0.002;
    v.decay = 2.6;
    v.release = 0.25;
    return v;
}

Voice chime() {
    Voice v;
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 3.0}, {3.0, 0.1, 6.0}, {4.16, 0.06, 9.0}};
    v.attack = 0.003;
    v.decay = 4.0;
    v.release = 0.2;
    return v;
}

Voice pluck() {
    Voice v;
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.4, 4.0}, {3.0, 0.2, 8.0}, {4.0, 0.08, 12.0}};
    v.attack = 0.004;
    v.decay = 2.2;
    v.release = 0.2;
    return v;
}

Voice pad() {
    Voice v;
    // The pair at 1.0 and 1.004 drifts in and out of phase, a slow beat of about 1 Hz at middle C.
    v.partials = {{1.0, 1.0}, {1.004, 0.6}, {2.0, 0.22}, {3.0, 0.06}};
    v.attack = 0.6;
    v.decay = 0.4;
    v.sustain = 0.7;
    v.release = 1.0;
    v.vibrato = 0.0015;
    v.vibratoRate = 4.2;
    return v;
}

Voice lead() {
    Voice v;
    // Overtone decays go on while the envelope holds at its sustain, so a long note thins towards
    // its fundamental.
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.16, 2.0}, {3.0, 0.06, 4.0}};
    v.attack = 0.03;
    v.decay = 1.1;
    v.sustain = 0.35;
    v.release = 0.45;
    v.vibrato = 0.003;
    v.vibratoRate = 5.0;
    return v;
}

Voice bass() {
    Voice v;
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.22, 3.0}, {3.0, 0.05, 6.0}};
    v.attack = 0.02;
    v.decay = 0.9;
    v.sustain = 0.4;
    v.release = 0.35;
    return v;
}

} // namespace audio
