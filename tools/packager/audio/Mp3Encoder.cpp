/*
 * Turns a finished Track into an MP3 held in memory. The settings must be in place before
 * lame_init_params(); samples then go through in chunks, the flush drains what the encoder still
 * holds, and only then is the tag frame written over the start of the output. A failure at one of
 * these steps throws, and the owning pointer closes the encoder on that path too.
 */
#include "audio/Mp3Encoder.hpp"

#include <algorithm>
#include <lame/lame.h>
#include <memory>
#include <stdexcept>

namespace audio {

namespace {

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

} // namespace

std::vector<unsigned char> encodeMp3(const Track& track) {
    std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
    if (!lame) {
        throw std::runtime_error("encodeMp3: LAME could not start");
    }
    lame_global_flags* gf = lame.get();
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, kSampleRate);
    lame_set_num_channels(gf, 2);
    lame_set_mode(gf, JOINT_STEREO);
    // Constant bit rate; the tag switched on below is therefore an Info tag rather than a Xing
    // one.
    lame_set_VBR(gf, vbr_off);
    lame_set_brate(gf, 128);
    lame_set_quality(gf, 2);
    // the Info frame carries delay and padding for gapless playback; no ID3 tags, no clock
    lame_set_bWriteVbrTag(gf, 1);
    lame_set_write_id3tag_automatic(gf, 0);
    if (lame_init_params(gf) < 0) {
        throw std::runtime_error("encodeMp3: LAME rejected the settings");
    }

    std::vector<unsigned char> out;
    const std::size_t chunk = 8192;
    // LAME's stated worst case is 1.25 bytes per sample plus 7200, here 10240 + 7200 = 17440
    // bytes, so changing the chunk resizes the buffer with it.
    std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
    const float* left = track.left().data();
    const float* right = track.right().data();
    for (std::size_t at = 0; at < track.frames(); at += chunk) {
        // The last chunk is usually short: a 0.95 s track has 41895 frames, so five full chunks
        // leave 935.
        const auto n = static_cast<int>(std::min(chunk, track.frames() - at));
        const int written = lame_encode_buffer_ieee_float(
            gf, left + at, right + at, n, buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) {
            throw std::runtime_error("encodeMp3: LAME failed to encode");
        }
        // LAME keeps samples back until it can complete a frame, so written may be 0 and nothing
        // is appended.
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    const int flushed = lame_encode_flush(gf, buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) {
        throw std::runtime_error("encodeMp3: LAME failed to flush");
    }
    out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);

    // the first frame of the stream was reserved for the tag; fill it in now that the
    // length is known
    std::vector<unsigned char> tag(4096);
    const std::size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
    if (tagSize == 0 || tagSize > tag.size() || tagSize > out.size()) {
        throw std::runtime_error("encodeMp3: LAME gave no Info tag");
    }
    // Overwrites bytes in place rather than inserting, so the stream keeps its length.
    std::copy(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(tagSize), out.begin());
    return out;
}

} // namespace audio
