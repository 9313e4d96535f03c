/*
 * Checks eng::Image against pictures encoded by the fixtures: decoding from memory and from files,
 * reading the shape alone, detecting formats, refusing damaged or oversized input, saving, and
 * reusing pixel buffers. Most tests follow one path: build rows, encode them, perhaps damage the
 * bytes, decode, then compare size, flags and pixels with what went in. PNG is lossless and is
 * compared byte for byte, while JPEG is compared within a tolerance or with another decode of the
 * same data. Tests that need a file write it to the test temp directory and remove it afterwards.
 */
#include "ImageFixtures.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/media/Image.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <optional>
#include <png.h>
#include <string>

namespace {

using eng::Image;
using media_test::Bytes;
using media_test::PngSpec;

// Copies the pixels out, so the result stays valid after the image has gone and its buffer has
// been filled by another picture.
Bytes pixelsOf(const Image& image) {
    return Bytes(image.getData(), image.getData() + image.getDataLength());
}

// A reproducible noisy picture, so that JPEG data has a real entropy-coded body to cut.
Bytes noise(int width, int height, int components) {
    Bytes pixels(std::size_t(width) * height * components);
    // A linear congruential generator with a fixed seed, relying on unsigned wrap-around. The byte
    // is taken from bits 16 to 23 because the lowest bits of such a generator repeat after very
    // few steps.
    unsigned state = 12345;
    for (auto& p : pixels) {
        state = state * 1103515245u + 12345u;
        p = static_cast<unsigned char>(state >> 16);
    }
    return pixels;
}

// Names carry a prefix of their own, as the temp directory may be shared with other test programs.
std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + "engine_media_" + name;
}

// One row of the PNG table: the picture to encode, and what the decoder must make of it. The spec
// also supplies the expected width and height.
struct PngCase {
    const char* name;
    PngSpec spec;
    bool hasAlpha;
    Bytes expected; // decoded, premultiplied when RGBA
};

TEST(ImagePng, EveryFlavourNormalisesToEightBitRgbOrPremultipliedRgba) {
    // Expected colours are multiplied by alpha: white at alpha 128 becomes 128, and palette entry
    // 2, green at alpha 51, becomes {0, 51, 0, 51}. Alpha 0 clears the colour as well, so a pixel
    // matching the colour key ends as four zeros. Low depths are stretched to the full range, so a
    // set 1-bit sample is 255. Sixteen-bit samples keep their high byte: 0xFF00 must give 255,
    // where scaling by 255/65535 would give 254.
    const PngCase cases[] = {
        {"rgba",
         {2, 1, PNG_COLOR_TYPE_RGBA, 8, {255, 0, 0, 255, 255, 255, 255, 128}},
         true,
         {255, 0, 0, 255, 128, 128, 128, 128}},
        {"rgb",
         {2, 1, PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 40, 50, 60}},
         false,
         {10, 20, 30, 40, 50, 60}},
        {"palette with transparency",
         {3,
          1,
          PNG_COLOR_TYPE_PALETTE,
          8,
          {0, 1, 2},
          {255, 0, 0, 0, 0, 255, 0, 255, 0},
          {0, 255, 51}},
         true,
         {0, 0, 0, 0, 0, 0, 255, 255, 0, 51, 0, 51}},
        {"palette opaque",
         {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {255, 0, 0, 0, 0, 255}},
         false,
         {0, 0, 255, 255, 0, 0}},
        {"grey", {2, 1, PNG_COLOR_TYPE_GRAY, 8, {77, 200}}, false, {77, 77, 77, 200, 200, 200}},
        {"grey 1-bit",
         {3, 1, PNG_COLOR_TYPE_GRAY, 1, {0b10100000}},
         false,
         {255, 255, 255, 0, 0, 0, 255, 255, 255}},
        {"grey 16-bit",
         {2, 1, PNG_COLOR_TYPE_GRAY, 16, {0xFF, 0xFF, 0x00, 0x10}},
         false,
         {255, 255, 255, 0, 0, 0}},
        {"grey with alpha",
         {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {100, 255, 200, 0}},
         true,
         {100, 100, 100, 255, 0, 0, 0, 0}},
        {"rgb colour key",
         {2, 1, PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 40, 50, 60}, {}, {0, 10, 0, 20, 0, 30}},
         true,
         {0, 0, 0, 0, 40, 50, 60, 255}},
        {"rgba 16-bit",
         {1, 1, PNG_COLOR_TYPE_RGBA, 16, {0xFF, 0x00, 0x80, 0x00, 0x00, 0x00, 0xFF, 0xFF}},
         true,
         {255, 128, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes png = media_test::encodePng(c.spec);
        // made the way game code makes it: autoreleased, kept by a retained pointer
        eng::RefPtr<Image> image = eng::create<Image>();
        // Draining here, before the image is used, means the rest of the loop runs on the
        // reference held by the pointer; without that reference the object would be gone.
        eng::AutoreleasePool::shared().drain();
        // An assertion that ends the test, since the size and pixel checks below mean nothing for
        // an image that did not decode.
        ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
        EXPECT_EQ(image->getFormat(), Image::Format::Png);
        EXPECT_EQ(image->getWidth(), c.spec.width);
        EXPECT_EQ(image->getHeight(), c.spec.height);
        EXPECT_EQ(image->hasAlpha(), c.hasAlpha);
        // The two flags must agree: a picture with alpha comes out premultiplied, and one without
        // alpha does not claim to be.
        EXPECT_EQ(image->isPremultipliedAlpha(), c.hasAlpha);
        // Rows are packed with no padding at their ends: the 2 × 1 RGBA case has exactly 8 bytes
        // and the 2 × 1 RGB case 6.
        EXPECT_EQ(image->getDataLength(),
                  std::size_t(c.spec.width) * c.spec.height * image->getBytesPerPixel());
        EXPECT_EQ(pixelsOf(*image), c.expected);
    }
}

TEST(ImagePng, InterlacedRowsComeOutInOrder) {
    // Noise makes a misplaced row or pixel show up, which a flat colour would hide. Adam7 works in
    // 8 × 8 tiles, so 9 × 7 covers one tile that is cut short in height and a second that is one
    // pixel wide.
    PngSpec spec{9, 7, PNG_COLOR_TYPE_RGB, 8, noise(9, 7, 3)};
    // Copied from the plain spec so that interlacing is the one difference between the two files.
    PngSpec interlaced = spec;
    interlaced.interlaced = true;
    const Bytes plain = media_test::encodePng(spec);
    const Bytes adam7 = media_test::encodePng(interlaced);
    Image a;
    Image b;
    ASSERT_TRUE(a.initWithImageData(plain.data(), plain.size()));
    ASSERT_TRUE(b.initWithImageData(adam7.data(), adam7.size()));
    // For opaque 8-bit RGB the decoded layout equals the packed rows given to the encoder, so
    // those rows serve directly as the expected result.
    EXPECT_EQ(pixelsOf(a), spec.rows);
    EXPECT_EQ(pixelsOf(b), spec.rows);
}

TEST(ImageJpeg, ColourAndGreyDecodeToRgb) {
    struct Case {
        const char* name;
        int components;
        Bytes colour;
    };
    // Flat colours keep the loss of JPEG small enough to compare by value. The grey picture has
    // one component, yet it must decode to three bytes a pixel like the coloured one.
    const Case cases[] = {{"rgb", 3, {200, 40, 90}}, {"grey", 1, {120}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes pixels;
        for (int i = 0; i < 16 * 8; ++i) {
            pixels.insert(pixels.end(), c.colour.begin(), c.colour.end());
        }
        const Bytes jpeg = media_test::encodeJpeg(16, 8, c.components, pixels);
        Image image;
        ASSERT_TRUE(image.initWithImageData(jpeg.data(), jpeg.size()));
        EXPECT_EQ(image.getFormat(), Image::Format::Jpeg);
        EXPECT_EQ(image.getWidth(), 16);
        EXPECT_EQ(image.getHeight(), 8);
        EXPECT_FALSE(image.hasAlpha());
        EXPECT_FALSE(image.isPremultipliedAlpha());
        // Ends the test on a wrong length, before the loop below compares bytes: 16 × 8 pixels at
        // 3 bytes each is 384.
        ASSERT_EQ(image.getDataLength(), 16u * 8u * 3u);
        for (std::size_t i = 0; i < image.getDataLength(); ++i) {
            // Byte i belongs to channel i % 3, so byte 4 of the coloured picture is green and
            // should be near 40. Grey has a single value, which all three channels must repeat.
            const int want = c.colour[c.components == 1 ? 0 : i % 3];
            // JPEG rounds in both the colour conversion and the quantisation, so a difference of
            // up to 3 is allowed. Stopping at the first bad byte avoids hundreds of messages for
            // one fault.
            ASSERT_NEAR(image.getData()[i], want, 3) << "byte " << i;
        }
    }
}

TEST(ImageFile, DecodesFromDiskAndFailsCleanlyOnMissingFile) {
    const Bytes pixels = noise(5, 4, 3);
    // The format is listed with each file because it has to be found from the contents:
    // initWithImageFile is given a path and nothing else.
    const struct {
        const char* name;
        Bytes data;
        Image::Format format;
    } cases[] = {
        {"file.png", media_test::encodePng({5, 4, PNG_COLOR_TYPE_RGB, 8, pixels}),
         Image::Format::Png},
        {"file.jpg", media_test::encodeJpeg(5, 4, 3, pixels), Image::Format::Jpeg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tempPath(c.name);
        // The stream is a temporary that closes at the end of this statement, so the data is
        // flushed to disk before the image opens the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.data.data()), std::streamsize(c.data.size()));
        Image image;
        EXPECT_TRUE(image.initWithImageFile(path));
        EXPECT_EQ(image.getFormat(), c.format);
        EXPECT_EQ(image.getWidth(), 5);
        EXPECT_EQ(image.getHeight(), 4);
        std::remove(path.c_str());
    }
    Image missing;
    // A missing file is an ordinary failure, reported by the return value, and leaves the image
    // without pixels.
    EXPECT_FALSE(missing.initWithImageFile(tempPath("does-not-exist.png")));
    EXPECT_EQ(missing.getDataLength(), 0u);
}

// Read from a file's header alone, the shape is what decoding the whole file gives, for every
// kind of picture; a file that decoding refuses for its header gives none.
TEST(ImageFile, TheHeaderAloneGivesTheShapeThatDecodingWould) {
    const Bytes rgb = noise(6, 3, 3);
    Bytes lyingPng = media_test::encodePng({1, 1, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4}});
    // IHDR starts with width and height as 32-bit big-endian numbers, and 0x3E80 is 16000. The
    // patch renews the checksum, so a CRC mismatch cannot be the reason for a refusal.
    media_test::patchPngChunk(lyingPng, "IHDR", 0, {0, 0, 0x3E, 0x80, 0, 0, 0x3E, 0x80});
    Bytes lyingJpeg = media_test::encodeJpeg(8, 8, 3, Bytes(8 * 8 * 3, 50));
    media_test::patchJpegSize(lyingJpeg, 16000, 16000);
    // One grey byte a pixel, for a single row that is one pixel longer than the limit.
    const Bytes wide(std::size_t(Image::kMaxSide + 1), 128);
    // The table holds no expected results. Each case is decoded in full, and that outcome is the
    // standard for the header reading, so a case can be added without working out its answer.
    const struct {
        const char* name;
        Bytes data;
    } cases[] = {
        {"png rgb", media_test::encodePng({6, 3, PNG_COLOR_TYPE_RGB, 8, rgb})},
        {"png rgba", media_test::encodePng({1, 2, PNG_COLOR_TYPE_RGBA, 8, Bytes(8, 9)})},
        {"png palette with transparency",
         media_test::encodePng({2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, Bytes(6, 7), {0}})},
        {"png grey with alpha",
         media_test::encodePng({2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, Bytes(8, 100)})},
        {"png rgb colour key",
         media_test::encodePng(
             {2, 1, PNG_COLOR_TYPE_RGB, 8, Bytes(6, 10), {}, {0, 10, 0, 10, 0, 10}})},
        {"png interlaced",
         [&] {
             media_test::PngSpec spec{6, 3, PNG_COLOR_TYPE_RGB, 8, rgb};
             spec.interlaced = true;
             return media_test::encodePng(spec);
         }()},
        {"jpeg rgb", media_test::encodeJpeg(6, 3, 3, rgb)},
        {"jpeg grey", media_test::encodeJpeg(5, 7, 1, Bytes(35, 60))},
        {"png claiming 16000 x 16000", lyingPng},
        {"jpeg claiming 16000 x 16000", lyingJpeg},
        {"png over the side limit",
         media_test::encodePng({Image::kMaxSide + 1, 1, PNG_COLOR_TYPE_GRAY, 8, wide})},
        {"png cut short",
         [&] {
             Bytes png = media_test::encodePng({6, 3, PNG_COLOR_TYPE_RGB, 8, rgb});
             // Cutting away the second half loses the closing IEND chunk along with part of the
             // picture.
             png.resize(png.size() / 2);
             return png;
         }()},
        {"not a picture", Bytes{'n', 'o', 'n', 'e'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one name without an extension, so nothing in the path hints at the
        // format. Opening the stream for writing also truncates whatever an earlier case left
        // behind.
        const std::string path = tempPath("shape");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.data.data()), std::streamsize(c.data.size()));
        Image decoded;
        const bool decodes = decoded.initWithImageFile(path);
        const std::optional<Image::Shape> shape = Image::readShape(path);
        // Must come before the block below: once the two outcomes are known to agree, a successful
        // decode means that shape holds a value and may be dereferenced.
        ASSERT_EQ(shape.has_value(), decodes);
        if (decodes) {
            EXPECT_EQ(shape->width, decoded.getWidth());
            EXPECT_EQ(shape->height, decoded.getHeight());
            EXPECT_EQ(shape->hasAlpha, decoded.hasAlpha());
        }
        std::remove(path.c_str());
    }
    EXPECT_FALSE(Image::readShape(tempPath("does-not-exist.png")));
}

TEST(ImageFormat, GivenFormatIsUsedAndUnknownIsDetected) {
    const Bytes png = media_test::encodePng({1, 1, PNG_COLOR_TYPE_GRAY, 8, {9}});
    const Bytes jpeg = media_test::encodeJpeg(8, 8, 1, Bytes(64, 9));
    const Bytes text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    // The rows refer to the three byte vectors above rather than copying them, so those must
    // outlive the table. Here given is what the caller claims, and detected is what the bytes
    // themselves say.
    const struct {
        const char* name;
        const Bytes& data;
        Image::Format given;
        Image::Format detected;
        bool decodes;
    } cases[] = {
        {"png detected", png, Image::Format::Unknown, Image::Format::Png, true},
        {"png named", png, Image::Format::Png, Image::Format::Png, true},
        {"png named jpeg", png, Image::Format::Jpeg, Image::Format::Png, false},
        {"jpeg detected", jpeg, Image::Format::Unknown, Image::Format::Jpeg, true},
        {"jpeg named", jpeg, Image::Format::Jpeg, Image::Format::Jpeg, true},
        {"jpeg named png", jpeg, Image::Format::Png, Image::Format::Jpeg, false},
        {"text", text, Image::Format::Unknown, Image::Format::Unknown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Detection looks at the bytes and is independent of the claimed format, so a PNG named as
        // JPEG is still detected as PNG.
        EXPECT_EQ(Image::detectFormat(c.data.data(), c.data.size()), c.detected);
        Image image;
        // A named format is binding: a PNG passed as JPEG must fail and not fall back to the
        // detected format.
        EXPECT_EQ(image.initWithImageData(c.data.data(), c.data.size(), c.given), c.decodes);
        // After a failure the image reports Unknown, not the format it was told to use.
        EXPECT_EQ(image.getFormat(), c.decodes ? c.detected : Image::Format::Unknown);
    }
    // The PNG signature is 8 bytes long, so 7 of them are not enough to recognise it.
    EXPECT_EQ(Image::detectFormat(png.data(), 7), Image::Format::Unknown);
    EXPECT_EQ(Image::detectFormat(nullptr, 0), Image::Format::Unknown);
}

// Each damaged input must fail and leave the image empty; ASan runs catch any overread.
TEST(ImageCorrupt, TruncatedOrDamagedDataFailsWithoutCrashing) {
    const Bytes pixels = noise(32, 32, 3);
    const struct {
        const char* format;
        Bytes data;
        // For PNG the headers end at 33: 8 signature bytes, then IHDR with 4 for length, 4 for
        // type, 13 of payload and 4 of checksum. Zero means that the end has to be searched for,
        // and it also marks the JPEG source below.
        std::size_t header; // bytes up to the end of the headers
    } sources[] = {
        {"png", media_test::encodePng({32, 32, PNG_COLOR_TYPE_RGB, 8, pixels}), 33},
        {"jpeg", media_test::encodeJpeg(32, 32, 3, pixels), 0},
    };
    for (const auto& source : sources) {
        const Bytes& good = source.data;
        std::size_t header = source.header;
        if (header == 0) {
            // the JPEG headers end where the scan header (FF DA) starts
            for (header = 2; header + 1 < good.size(); ++header) {
                if (good[header] == 0xFF && good[header + 1] == 0xDA) {
                    break;
                }
            }
        }
        // Makes a separate vector of n bytes, so reading past the cut leaves the allocation, where
        // ASan can see it, and does not run on into the remaining good data.
        auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + long(n)); };
        auto flipped = [&](std::size_t at) {
            Bytes b = good;
            // Flips four bits of one byte, so the byte is certain to change whatever its value
            // was.
            b[at] ^= 0x5A;
            return b;
        };
        // JPEG carries no checksum: a flipped bit in its entropy-coded body can decode to
        // other pixels, so there only "no crash, and a whole image if any" is required.
        const bool isPng = source.header != 0;
        // In the PNG header the byte at 33 - 6 = 27 is the filter method, inside the range the
        // IHDR checksum covers. In the JPEG it is the second byte of the scan marker, where 0xDA
        // becomes 0x80 and the scan no longer announces itself. The two short cuts keep the 8-byte
        // PNG signature or the first 3 JPEG bytes. Losing just the final byte must fail too,
        // although libjpeg by itself treats a missing end marker as a warning.
        const struct {
            const char* name;
            Bytes data;
            bool mustFail;
        } cases[] = {
            {"magic only", cut(isPng ? 8 : 3), true},
            {"header only", cut(header), true},
            {"half", cut(good.size() / 2), true},
            {"all but the last byte", cut(good.size() - 1), true},
            {"flipped header byte", flipped(isPng ? header - 6 : header + 1), true},
            {"flipped byte in the middle", flipped(header + (good.size() - header) / 2), isPng},
        };
        // The undamaged data has to decode first; otherwise the failures below would prove nothing
        // about the damage.
        Image sanity;
        ASSERT_TRUE(sanity.initWithImageData(good.data(), good.size())) << source.format;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(source.format) + ": " + c.name);
            Image image;
            const bool decoded = image.initWithImageData(c.data.data(), c.data.size());
            if (c.mustFail) {
                EXPECT_FALSE(decoded);
            }
            // Holds for both outcomes: a failed decode leaves width 0 and no data, and a JPEG that
            // survives its flipped byte must still be a full 32 × 32 picture.
            EXPECT_EQ(image.getWidth(), decoded ? 32 : 0);
            EXPECT_EQ(image.getDataLength(), decoded ? 32u * 32u * 3u : 0u);
        }
    }
    Image empty;
    EXPECT_FALSE(empty.initWithImageData(nullptr, 0));
}

TEST(ImageLimits, SidesOverTheLimitAndLyingHeadersAreRefused) {
    // The limit itself is allowed and one more is not, checked for width and height separately. At
    // 20000 × 2 the picture has just 40000 pixels, so a small area does not excuse a long side.
    const struct {
        int width;
        int height;
        bool accepted;
    } sizes[] = {{Image::kMaxSide, 1, true},
                 {Image::kMaxSide + 1, 1, false},
                 {1, Image::kMaxSide + 1, false},
                 {20000, 2, false}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const Bytes grey(std::size_t(s.width) * s.height, 128);
        const Bytes png = media_test::encodePng({s.width, s.height, PNG_COLOR_TYPE_GRAY, 8, grey});
        const Bytes jpeg = media_test::encodeJpeg(s.width, s.height, 1, grey);
        // The same object takes the PNG and then the JPEG, so the second call also has to work on
        // an image that may already hold a picture.
        Image image;
        EXPECT_EQ(image.initWithImageData(png.data(), png.size()), s.accepted) << "png";
        EXPECT_EQ(image.initWithImageData(jpeg.data(), jpeg.size()), s.accepted) << "jpeg";
    }

    // Tiny files whose headers claim 16000 × 16000 pixels: refused before allocating ~1 GB.
    Bytes png = media_test::encodePng({1, 1, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4}});
    media_test::patchPngChunk(png, "IHDR", 0, {0, 0, 0x3E, 0x80, 0, 0, 0x3E, 0x80});
    Bytes jpeg = media_test::encodeJpeg(8, 8, 3, Bytes(8 * 8 * 3, 50));
    // The body still encodes 8 × 8 pixels; the frame header alone now says 16000 × 16000, or 768
    // million bytes as RGB.
    media_test::patchJpegSize(jpeg, 16000, 16000);
    Image image;
    EXPECT_FALSE(image.initWithImageData(png.data(), png.size()));
    EXPECT_FALSE(image.initWithImageData(jpeg.data(), jpeg.size()));
}

// The C library's own record of the most memory it ever mapped for large blocks at once (each
// allocation of more than a few hundred kilobytes is such a block); 0 where another allocator
// (a sanitizer's) keeps no such record.
std::size_t peakMappedBytes() {
    ::testing::internal::CaptureStderr();
    // glibc prints these statistics to stderr and returns nothing, which is why the stream is
    // captured around the call.
    malloc_stats();
    const std::string stats = ::testing::internal::GetCapturedStderr();
    // The number follows an equals sign after this label. The search for that sign starts at the
    // label so that it does not stop at an earlier line, and strtoull skips the blanks before the
    // digits.
    const std::size_t at = stats.find("max mmap bytes");
    return at == std::string::npos
               ? 0
               : std::strtoull(stats.c_str() + stats.find('=', at) + 1, nullptr, 10);
}

// Small files whose headers claim huge buffers: refused before anything like that is asked of
// the heap (a phone ends the process rather than refuse such a request).
TEST(ImageLimits, ClaimedSizesAreCheckedBeforeTheyAreAllocated) {
    // 78 bytes: a 1 × 1 image, then a text chunk whose length says 1.4 GB
    Bytes hugeChunk = media_test::encodePng({1, 1, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4}});
    // Keeps the signature and the IHDR chunk, 33 bytes in all, and drops the image data.
    hugeChunk.resize(33);
    // 0x55555555 is 1431655765, which is below the largest chunk length PNG permits (2^31 - 1), so
    // the length is legal in itself and merely far beyond the data that follows.
    const Bytes chunkHeader = {0x55, 0x55, 0x55, 0x55, 't', 'E', 'X', 't'};
    hugeChunk.insert(hugeChunk.end(), chunkHeader.begin(), chunkHeader.end());
    // Leaves 78 - 33 - 8 = 37 bytes of text, with no checksum and no further chunk.
    hugeChunk.resize(78, 'a');
    // a progressive picture's header claiming 16000 × 16000 (1.5 GB of coefficients), after
    // comments enough to make its length plausible for that size
    Bytes progressive = media_test::encodeJpeg(8, 8, 3, Bytes(8 * 8 * 3, 50), 90, true);
    media_test::patchJpegSize(progressive, 16000, 16000);
    for (int i = 0; i < 4; ++i) {
        // FF FE opens a comment segment. Its length field FF FF counts itself, so the segment
        // takes 2 + 65535 = 65537 bytes, and four of them add 262148 bytes.
        Bytes comment = {0xFF, 0xFE, 0xFF, 0xFF};
        comment.resize(2 + 0xFFFF, 'c');
        // Inserted after the first two bytes because a JPEG has to begin with its start marker.
        progressive.insert(progressive.begin() + 2, comment.begin(), comment.end());
    }
    const struct {
        const char* name;
        Bytes data;
    } cases[] = {{"png chunk", hugeChunk}, {"progressive jpeg", progressive}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded peak does not fall when memory is given back, so a large block that was
        // mapped and freed again during the decode still shows in the second reading.
        const std::size_t before = peakMappedBytes();
        Image image;
        EXPECT_FALSE(image.initWithImageData(c.data.data(), c.data.size()));
        EXPECT_EQ(image.getDataLength(), 0u);
        const std::size_t after = peakMappedBytes();
        // The margin is 300 MB, well above ordinary needs for such small inputs and well below the
        // claimed sizes. Where no record is kept both readings are 0 and this check passes,
        // leaving the refusal itself as the test.
        EXPECT_LT(after, before + (300u << 20))
            << "the peak of mapped memory grew by " << (after - before) / (1u << 20) << " MB";
    }
    EXPECT_EQ(hugeChunk.size(), 78u);
}

TEST(ImageSave, PngRoundTripKeepsPixelsAndFailsOnBadPath) {
    // The RGBA case covers a transparent, a partly transparent and an opaque pixel. No colour
    // value exceeds its alpha, as premultiplied data requires.
    const struct {
        const char* name;
        bool hasAlpha;
        bool premultiplied;
        Bytes pixels;
    } cases[] = {
        {"premultiplied rgba", true, true, {0, 0, 0, 0, 100, 50, 10, 200, 255, 255, 255, 255}},
        {"rgb", false, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image source;
        ASSERT_TRUE(source.initWithRawData(c.pixels.data(), 3, 1, c.hasAlpha, c.premultiplied));
        const std::string path = tempPath("saved.png");
        ASSERT_TRUE(source.saveToPng(path));
        Image loaded;
        ASSERT_TRUE(loaded.initWithImageFile(path));
        EXPECT_EQ(loaded.hasAlpha(), c.hasAlpha);
        // Loading multiplies colour by alpha, so saving has to undo that first. Written unchanged,
        // the value 100 at alpha 200 would come back as about 78; divided out it is stored as
        // about 128, which returns to 100.
        EXPECT_EQ(pixelsOf(loaded), c.pixels);
        std::remove(path.c_str());
    }
    Image image;
    const Bytes rgb(3, 0);
    ASSERT_TRUE(image.initWithRawData(rgb.data(), 1, 1, false, false));
    EXPECT_FALSE(image.saveToPng("/nonexistent-dir/shot.png"));
    // An image that was never initialised has no pixels to write, so saving it must fail even
    // though the path is good.
    EXPECT_FALSE(Image().saveToPng(tempPath("empty.png")));
}

} // namespace

// Large pixel buffers outlive their image and are handed to the next large decode: what that
// decode gives must be its own picture alone, with nothing of the picture before it.
TEST(ImageBuffers, ALargeDecodeIntoAnEarlierPicturesBufferGivesExactlyItsOwnPixels) {
    constexpr int kWidth = 700;
    constexpr int kHeight = 600;
    const PngSpec first{kWidth, kHeight, PNG_COLOR_TYPE_RGB, 8, noise(kWidth, kHeight, 3)};
    // Since 255 is odd, 255 - p differs from p for every byte, so the second picture is not just a
    // crop of the first.
    Bytes inverted = first.rows;
    for (auto& p : inverted) {
        p = static_cast<unsigned char>(255 - p);
    }
    // a little narrower, so the earlier buffer is larger than this picture needs
    constexpr int kNarrower = kWidth - 20;
    Bytes narrowerRows;
    for (int y = 0; y < kHeight; ++y) {
        // A source row is 700 × 3 = 2100 bytes, of which the first 2040 are kept. The second
        // picture therefore needs 1224000 bytes against 1260000 for the first.
        const auto row = inverted.begin() + std::ptrdiff_t(y) * kWidth * 3;
        narrowerRows.insert(narrowerRows.end(), row, row + kNarrower * 3);
    }
    const PngSpec second{kNarrower, kHeight, PNG_COLOR_TYPE_RGB, 8, narrowerRows};
    const Bytes firstPng = media_test::encodePng(first);
    const Bytes secondPng = media_test::encodePng(second);

    // Kept as an address to compare with; nothing reads through it after the image that owned the
    // buffer has gone.
    const unsigned char* firstBuffer = nullptr;
    {
        Image image;
        ASSERT_TRUE(image.initWithImageData(firstPng.data(), firstPng.size()));
        ASSERT_EQ(pixelsOf(image), first.rows);
        // The image is destroyed at the end of this block, which is what frees its buffer for the
        // next decode. Without the inner scope both pictures would be alive at once and could not
        // share memory.
        firstBuffer = image.getData();
    }
    Image image;
    ASSERT_TRUE(image.initWithImageData(secondPng.data(), secondPng.size()));
    EXPECT_EQ(image.getData(), firstBuffer) << "the earlier buffer was not taken";
    EXPECT_EQ(image.getWidth(), kNarrower);
    // The length must describe the present picture, not the larger buffer it lies in.
    EXPECT_EQ(image.getDataLength(), narrowerRows.size());
    EXPECT_EQ(pixelsOf(image), narrowerRows);

    // a JPEG decoded into a buffer another picture has just filled comes out as it does alone
    const Bytes jpeg = media_test::encodeJpeg(kWidth, kHeight, 3, first.rows);
    // JPEG is lossy, so the rows that were encoded cannot serve as the expected result; another
    // decode of the same bytes does.
    Bytes expected;
    {
        Image alone;
        ASSERT_TRUE(alone.initWithImageData(jpeg.data(), jpeg.size()));
        expected = pixelsOf(alone);
    }
    const unsigned char* filledBuffer = nullptr;
    {
        // Leaves a different picture behind in a released buffer. The image declared earlier is
        // still alive and keeps its own buffer, so this one has to be another.
        Image other;
        ASSERT_TRUE(other.initWithImageData(secondPng.data(), secondPng.size()));
        filledBuffer = other.getData();
    }
    Image reused;
    ASSERT_TRUE(reused.initWithImageData(jpeg.data(), jpeg.size()));
    // The JPEG needs all 1260000 bytes, more than the PNG that filled the buffer, so the expected
    // reuse goes by what the buffer can hold and not by the size of its last picture.
    EXPECT_EQ(reused.getData(), filledBuffer) << "the filled buffer was not taken";
    EXPECT_EQ(pixelsOf(reused), expected);
}
