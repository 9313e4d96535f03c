#pragma once

#include <string>

namespace eng {

/// Writes 8-bit pixels (rows from the top, tightly packed, straight alpha) as a PNG file:
/// the engine's one PNG encoder, used for screenshots and by images that save themselves.
class PngWriter {
  public:
    /// Writes `width` × `height` pixels of `channels` bytes each (3: RGB, 4: RGBA) to
    /// `path`; false when the file cannot be written, the size is empty or the channel count
    /// is neither.
    static bool write(const std::string& path, const unsigned char* pixels, int width, int height,
                      int channels);
    /// `write` with RGBA pixels.
    static bool writeRgba(const std::string& path, const unsigned char* pixels, int width,
                          int height) {
        return write(path, pixels, width, height, 4);
    }
};

} // namespace eng
