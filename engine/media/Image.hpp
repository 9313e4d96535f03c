#pragma once

#include "engine/base/Ref.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

/// A decoded PNG or JPEG image: 8 bits per component, rows from the top, tightly packed,
/// RGBA when the source has alpha (or a palette with transparency), RGB otherwise.
/// Decoding never crashes on bad data: a truncated or corrupt source makes `init…` fail.
class Image : public Ref {
  public:
    enum class Format { Unknown, Png, Jpeg };

    /// Decodes `length` bytes. With Format::Unknown the format is detected from the data.
    bool initWithImageData(const unsigned char* data, std::size_t length,
                           Format format = Format::Unknown);
    /// Reads and decodes a file (full path); the format is detected from the data.
    bool initWithImageFile(const std::string& fullPath);

    /// The format detected from the first bytes of `data`, or Unknown.
    static Format detectFormat(const unsigned char* data, std::size_t length);

    const unsigned char* getData() const { return mPixels.data(); }
    std::size_t getDataLength() const { return mPixels.size(); }
    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    bool hasAlpha() const { return mHasAlpha; }
    int getBitsPerComponent() const { return 8; }
    /// Bytes per pixel: 4 with alpha, 3 without.
    int getBytesPerPixel() const { return mHasAlpha ? 4 : 3; }
    /// True when the colour components have been multiplied by alpha (done for RGBA images,
    /// so that textures blend with ONE, ONE_MINUS_SRC_ALPHA).
    bool isPremultipliedAlpha() const { return mPremultiplied; }
    Format getFormat() const { return mFormat; }

  private:
    std::vector<unsigned char> mPixels;
    int mWidth = 0;
    int mHeight = 0;
    bool mHasAlpha = false;
    bool mPremultiplied = false;
    Format mFormat = Format::Unknown;
};

} // namespace eng
