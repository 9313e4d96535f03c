#pragma once

#include <string>

namespace eng {

/// Writes 8-bit RGBA pixels (rows from the top, tightly packed, straight alpha) as a PNG
/// file. The surface uses it for screenshots; it lives here because the platform layer sits
/// below the media layer's encoder.
class PngWriter {
  public:
    /// Writes `width` × `height` pixels to `path`; false when the file cannot be written or
    /// the size is empty.
    static bool writeRgba(const std::string& path, const unsigned char* pixels, int width,
                          int height);
};

} // namespace eng
