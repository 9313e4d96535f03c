#pragma once
// The package's sound files, synthesised and encoded as MP3 (44.1 kHz stereo, 128 kbit/s).

#include "common/Output.hpp"

namespace audio {

/// Writes "mfx/found.mp3", "mfx/hint.mp3", "mfx/levelcomplete.mp3" and "mfx/music.mp3"
/// (a 48 s loop) into ctx.outDir, each on its own thread. Deterministic. Throws
/// std::runtime_error when encoding or writing fails.
void buildSounds(const pkg::PackageContext& ctx);

} // namespace audio
