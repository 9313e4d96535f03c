/*
 * Builds three short stereo effects by mixing synthesised notes into a non-looping Track and
 * passing each through finish(). Note times count in seconds from the track's start, and addNote()
 * drops whatever runs past the end, so each track is longer than its last note to leave room for
 * echoes. Because finish() normalises, the gains set only the balance between notes.
 */
#include "audio/Effects.hpp"

#include "audio/Instruments.hpp"

namespace audio {

namespace {

// effects end on silence; a few milliseconds of fade guarantee it after the reverb
void finish(Track& track, double reverbWet, double reverbSeconds) {
    track.addReverb(reverbWet, reverbSeconds);
    // Comes after the reverb, whose echoes change the peak; the fade that follows only lowers
    // samples, so the peak stays at or below 0.89.
    track.normalise(0.89);
    track.fadeEdges(0.004);
}

} // namespace

Track foundEffect() {
    Track t(0.95, false);
    const Voice b = bell();
    t.addNote(b, noteFrequency(88), 0.0, 0.1, 0.8, -0.2);  // E6
    t.addNote(b, noteFrequency(95), 0.085, 0.1, 0.9, 0.2); // B6
    const Voice c = chime();
    t.addNote(c, noteFrequency(100), 0.16, 0.05, 0.25, 0.5);  // E7
    t.addNote(c, noteFrequency(103), 0.21, 0.05, 0.18, -0.4); // G7
    finish(t, 0.35, 0.6);
    return t;
}

Track hintEffect() {
    Track t(1.35, false);
    const Voice c = chime();
    const int notes[] = {84, 88, 91, 95, 98, 100}; // C6 E6 G6 B6 D7 E7
    for (int i = 0; i < 6; ++i) {
        t.addNote(c, noteFrequency(notes[i]), 0.06 * i, 0.08, 0.55 - i * 0.04, -0.6 + 0.24 * i);
    }
    Voice swell = pad();
    // The pad's own 0.6 s attack would outlast these 0.5 s notes, which would then be released at
    // about 0.83 of full level.
    swell.attack = 0.25;
    swell.release = 0.5;
    t.addNote(swell, noteFrequency(79), 0.0, 0.5, 0.22, -0.2); // G5
    t.addNote(swell, noteFrequency(86), 0.0, 0.5, 0.18, 0.2);  // D6
    finish(t, 0.45, 0.9);
    return t;
}

Track levelCompleteEffect() {
    Track t(2.8, false);
    const Voice p = pluck();
    const Voice b = bell();
    const int run[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        t.addNote(p, noteFrequency(run[i]), 0.11 * i, 0.12, 0.6, -0.3 + 0.2 * i);
    }
    const int chord[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        t.addNote(b, noteFrequency(chord[i]), 0.48, 0.6, 0.32, -0.5 + 0.25 * i);
    }
    const Voice pd = pad();
    // Held from 0.4 s to 1.4 s, then released over the pad's 1.0 s, these end at 2.4 s and leave
    // 0.4 s for the reverb.
    t.addNote(pd, noteFrequency(60), 0.4, 1.0, 0.3, 0.0);
    t.addNote(pd, noteFrequency(67), 0.4, 1.0, 0.22, 0.0);
    const Voice c = chime();
    const int sparkle[] = {100, 98, 96, 95, 91, 88};
    for (int i = 0; i < 6; ++i) {
        t.addNote(c, noteFrequency(sparkle[i]), 0.75 + 0.07 * i, 0.06, 0.22, 0.6 - 0.24 * i);
    }
    finish(t, 0.4, 1.2);
    return t;
}

} // namespace audio
