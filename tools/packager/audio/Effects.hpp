#pragma once
// The three sound effects: short, bright and consonant with the music's key (C major).

#include "audio/Track.hpp"

namespace audio {

/// An item found: two quick bell notes rising a fifth, with a sparkle on top (under 1 s).
Track foundEffect();
/// A hint given: a fast rising chime arpeggio over a soft swell (about 1.3 s).
Track hintEffect();
/// A level complete: a plucked arpeggio into a ringing major chord and a falling sparkle run
/// (about 2.8 s).
Track levelCompleteEffect();

} // namespace audio
