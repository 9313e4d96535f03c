#pragma once

#include "engine/base/Ref.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// A decoded PNG or JPEG image: 8 bits per component, rows from the top, tightly packed,
/// RGBA when the source has alpha (or a palette with transparency), RGB otherwise.
/// Decoding never crashes on bad data: a truncated or corrupt source makes `init…` fail.
///
/// Every PNG flavour (palette, grey, grey with alpha, 16-bit, tRNS) is normalised to 8-bit
/// RGB or RGBA; grey JPEGs become RGB. RGBA pixels are premultiplied right after decoding.
/// Sides over `kMaxSide` pixels are refused before any pixel memory is allocated.
/// A failed `init…` leaves the image empty (0 × 0, no pixels, Format::Unknown).
class Image : public Ref {
  public:
    enum class Format { Unknown, Png, Jpeg };

    /// Largest accepted width or height, in pixels.
    static constexpr int kMaxSide = 16384;

    /// An empty image, for `eng::create<Image>()`; always succeeds.
    bool init() { return true; }

    /// Decodes `length` bytes. With Format::Unknown the format is detected from the data;
    /// a named format is used as given, so data of another format fails to decode.
    bool initWithImageData(const unsigned char* data, std::size_t length,
                           Format format = Format::Unknown);
    /// Reads and decodes a file (full path); the format is detected from the data.
    bool initWithImageFile(const std::string& fullPath);
    /// Copies `width` × `height` pixels (rows from the top, 4 bytes per pixel with alpha,
    /// 3 without), for example a screenshot read back from the frame buffer.
    /// `premultiplied` says whether the given RGBA is already premultiplied; it is kept as is.
    bool initWithRawData(const unsigned char* pixels, int width, int height, bool hasAlpha,
                         bool premultiplied);

    /// Writes the image as an 8-bit PNG (RGB or RGBA; premultiplied pixels are written back
    /// straight, as PNG expects). False when the image is empty or the file cannot be written.
    bool saveToPng(const std::string& fullPath) const;

    /// Frees the pixel buffers of a megabyte or more that images gone left for the next ones
    /// of their size (a few are kept, so that every level's pictures take them back instead
    /// of cutting up the heap): once a scene's pictures are all made, they only hold memory.
    static void releaseSpareBuffers();
    /// The bytes those spare buffers hold.
    static std::size_t spareBufferBytes();

    /// The size and alpha that decoding an image would give.
    struct Shape {
        int width = 0;
        int height = 0;
        bool hasAlpha = false;
    };
    /// The shape of an image file (full path), read from its header without decoding its
    /// pixels; none when the file cannot be read, or when decoding would refuse its header or,
    /// for a PNG, its chunks (a file cut short among them).
    static std::optional<Shape> readShape(const std::string& fullPath);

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

    ~Image() override;

  private:
    void clear();
    void allocatePixels(std::size_t length);
    /// With `shapeOnly` only the size and alpha are set, and no pixel is decoded.
    bool decodePng(const unsigned char* data, std::size_t length, bool shapeOnly = false);
    bool decodeJpeg(const unsigned char* data, std::size_t length, bool shapeOnly = false);
    void premultiply();

    std::vector<unsigned char> mPixels;
    int mWidth = 0;
    int mHeight = 0;
    bool mHasAlpha = false;
    bool mPremultiplied = false;
    Format mFormat = Format::Unknown;
};

} // namespace eng
