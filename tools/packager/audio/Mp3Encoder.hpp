#pragma once
// MP3 encoding of a track with LAME: 44.1 kHz joint stereo at a constant 128 kbit/s, with
// the "Info" tag that records the encoder's delay and padding, so decoders that honour it
// play exactly the encoded samples (the music loop then joins without a gap).

#include "audio/Track.hpp"

#include <vector>

namespace audio {

/// Encodes the whole track; throws std::runtime_error when LAME fails. The same samples
/// always give the same bytes.
std::vector<unsigned char> encodeMp3(const Track& track);

} // namespace audio
