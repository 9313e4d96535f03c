#pragma once
// The background music: a calm 16-bar loop in C major at 80 beats a minute (48 s), written
// on a looping track so every note and echo that runs past the end sounds at the start.

#include "audio/Track.hpp"

namespace audio {

constexpr double kMusicTempo = 80.0; ///< beats per minute, four beats a bar
constexpr int kMusicBars = 16;
/// The loop's length in seconds: a whole number of bars.
constexpr double kMusicSeconds = kMusicBars * 4 * 60.0 / kMusicTempo;

/// Pads, bass, a plucked arpeggio and a gentle lead; ends at a quiet point and at zero.
Track musicLoop();

} // namespace audio
