#pragma once
// The few instruments the game's sounds are played on, shared by the effects and the music
// so they sound of one piece.

#include "audio/Track.hpp"

namespace audio {

/// A struck bell: inharmonic partials whose highs die first.
Voice bell();
/// A small, bright celesta-like chime.
Voice chime();
/// A plucked string for arpeggios.
Voice pluck();
/// A soft sustained pad for chords.
Voice pad();
/// A round, gentle lead for melodies.
Voice lead();
/// A soft bass.
Voice bass();

} // namespace audio
