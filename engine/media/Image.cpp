#include "engine/media/Image.hpp"

#include "engine/media/PngWriter.hpp"
#include "engine/platform/FileUtils.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>

// libjpeg's header needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace eng {
namespace {

// Pixel buffers of a megabyte or more are kept when their image goes, a few at a time: every
// level's backgrounds have the same sizes and take them back, where fresh buffers of many
// megabytes from the heap would cut it up level after level and the resident set would creep.
constexpr std::size_t kSpareMinimum = std::size_t(1) << 20;
constexpr std::size_t kSpareCount = 4;

// never destroyed, so an image that goes during exit still finds it
std::vector<std::vector<unsigned char>>& spareBuffers() {
    static auto* spares = new std::vector<std::vector<unsigned char>>();
    return *spares;
}

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// libpng reads through this cursor, so the whole decode works on memory.
struct PngSource {
    const unsigned char* data;
    std::size_t length;
    std::size_t offset;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->length - source->offset) {
        png_error(png, "truncated PNG data");
    }
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

// Every libpng error ends at the setjmp of the decode or encode function that owns `png`.
[[noreturn]] void onPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
// Warnings are about ancillary chunks that libpng then ignores: nothing for us to do.
void onPngWarning(png_structp, png_const_charp) {
}

// libjpeg reports through this manager; `jump` is set by the decode function.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Level -1 is a warning, which libjpeg gives for truncated or corrupt entropy data before
// inventing the missing pixels: we refuse such an image rather than show a grey smear.
void onJpegMessage(j_common_ptr info, int level) {
    if (level < 0) {
        onJpegError(info);
    }
}

void silenceJpegOutput(j_common_ptr) {
}

// A chunk beside the pixels (text, colour profile, an unknown one) larger than this is damage;
// so is one whose decompressed text or profile would be. The pixel chunks are bounded by the
// image's own size, which libpng checks itself.
constexpr png_alloc_size_t kMaxPngChunk = 8u << 20;
// Ancillary chunks kept, libpng's own default: a file of thousands of them is damage.
constexpr png_uint_32 kMaxPngChunkCount = 1000;
// The decoder's working memory (the coefficients of a progressive image, 6 bytes a pixel):
// enough for 40 megapixels; beyond it libjpeg has no backing store and refuses the image.
constexpr long kMaxJpegMemory = 256L << 20;

bool isAcceptableSide(unsigned long side) {
    return side > 0 && side <= Image::kMaxSide;
}

// libpng allocates a text chunk's whole claimed length before reading it, and only warns when
// the length is beyond its limit: a 78-byte file could ask for 1.4 GB. Decoding from memory, a
// chunk that claims more bytes than the data has left is truncated, and refused here.
bool chunksFitTheData(const unsigned char* data, std::size_t length) {
    std::size_t at = sizeof(kPngSignature);
    while (at + 8 <= length) {
        const std::size_t declared = std::size_t(data[at]) << 24 | std::size_t(data[at + 1]) << 16 |
                                     std::size_t(data[at + 2]) << 8 | data[at + 3];
        // the length, type and CRC around the data
        if (at + 12 > length || declared > length - at - 12) {
            return false;
        }
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) {
            return true;
        }
        at += declared + 12;
    }
    return false;
}

// Deflate expands at most about 1032:1, so a header promising more raw (undecoded) row bytes
// than that from the whole input is lying: refusing it avoids a huge allocation for a tiny file.
bool isPlausiblePngSize(std::size_t pixelBytes, std::size_t length) {
    return pixelBytes / 1100 <= length;
}

// Every 8 × 8 block of a JPEG costs at least one bit; allow twice that density.
bool isPlausibleJpegSize(std::size_t pixels, std::size_t length) {
    return pixels / 1024 <= length;
}

} // namespace

Image::Format Image::detectFormat(const unsigned char* data, std::size_t length) {
    if (data == nullptr) {
        return Format::Unknown;
    }
    if (length >= sizeof(kPngSignature) &&
        std::memcmp(data, kPngSignature, sizeof(kPngSignature)) == 0) {
        return Format::Png;
    }
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return Format::Jpeg;
    }
    return Format::Unknown;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t length, Format format) {
    clear();
    if (data == nullptr || length == 0) {
        return false;
    }
    if (format == Format::Unknown) {
        format = detectFormat(data, length);
    }
    bool decoded = false;
    if (format == Format::Png) {
        decoded = decodePng(data, length);
    } else if (format == Format::Jpeg) {
        decoded = decodeJpeg(data, length);
    }
    if (!decoded) {
        clear();
        return false;
    }
    mFormat = format;
    if (mHasAlpha) {
        premultiply();
    }
    return true;
}

std::optional<Image::Shape> Image::readShape(const std::string& fullPath) {
    const std::optional<std::vector<unsigned char>> bytes =
        FileUtils::getInstance().getFileData(fullPath);
    if (!bytes) {
        return std::nullopt;
    }
    // each decoder refuses data of the other's format at once
    Image probe;
    const bool read = probe.decodePng(bytes->data(), bytes->size(), true) ||
                      probe.decodeJpeg(bytes->data(), bytes->size(), true);
    if (!read) {
        return std::nullopt;
    }
    return Shape{probe.mWidth, probe.mHeight, probe.mHasAlpha};
}

bool Image::initWithImageFile(const std::string& fullPath) {
    clear();
    // read through FileUtils, which refuses what is not a regular file without waiting on it
    const std::optional<std::vector<unsigned char>> bytes =
        FileUtils::getInstance().getFileData(fullPath);
    return bytes && initWithImageData(bytes->data(), bytes->size());
}

bool Image::initWithRawData(const unsigned char* pixels, int width, int height, bool hasAlpha,
                            bool premultiplied) {
    clear();
    if (pixels == nullptr || !isAcceptableSide(width) || !isAcceptableSide(height)) {
        return false;
    }
    const std::size_t size = std::size_t(width) * height * (hasAlpha ? 4 : 3);
    mPixels.assign(pixels, pixels + size);
    mWidth = width;
    mHeight = height;
    mHasAlpha = hasAlpha;
    mPremultiplied = hasAlpha && premultiplied;
    return true;
}

Image::~Image() {
    if (mPixels.capacity() >= kSpareMinimum) {
        std::vector<std::vector<unsigned char>>& spares = spareBuffers();
        if (spares.size() == kSpareCount) {
            spares.erase(spares.begin());
        }
        spares.push_back(std::move(mPixels));
    }
}

void Image::releaseSpareBuffers() {
    spareBuffers().clear();
}

std::size_t Image::spareBufferBytes() {
    std::size_t bytes = 0;
    for (const std::vector<unsigned char>& spare : spareBuffers()) {
        bytes += spare.capacity();
    }
    return bytes;
}

// A spare is taken only when it is at most a quarter larger, so little memory lies unused;
// of equally large ones, the one freed last, whose pages are the likeliest still in cache.
void Image::allocatePixels(std::size_t length) {
    std::vector<std::vector<unsigned char>>& spares = spareBuffers();
    if (length >= kSpareMinimum && mPixels.capacity() < length) {
        auto best = spares.end();
        for (auto it = spares.begin(); it != spares.end(); ++it) {
            const std::size_t capacity = it->capacity();
            if (capacity >= length && capacity - length <= length / 4 &&
                (best == spares.end() || capacity <= best->capacity())) {
                best = it;
            }
        }
        if (best != spares.end()) {
            mPixels.swap(*best);
            spares.erase(best);
        }
    }
    mPixels.assign(length, 0);
}

void Image::clear() {
    mPixels.clear();
    mWidth = 0;
    mHeight = 0;
    mHasAlpha = false;
    mPremultiplied = false;
    mFormat = Format::Unknown;
}

// All state that must survive a longjmp lives in members or behind pointers set before the
// setjmp, so nothing here is clobbered when libpng bails out.
bool Image::decodePng(const unsigned char* data, std::size_t length, bool shapeOnly) {
    if (detectFormat(data, length) != Format::Png || !chunksFitTheData(data, length)) {
        return false;
    }
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource source{data, length, 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readPngBytes);
    // libpng itself refuses larger headers and chunks inside png_read_info, before we allocate.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_chunk_malloc_max(png, kMaxPngChunk);
    png_set_chunk_cache_max(png, kMaxPngChunkCount);
    png_read_info(png, info);

    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    if (!isAcceptableSide(width) || !isAcceptableSide(height)) {
        png_error(png, "PNG dimensions out of range");
    }
    if (!isPlausiblePngSize(png_get_rowbytes(png, info) * std::size_t(height), length)) {
        png_error(png, "PNG dimensions too large for its data");
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    if (bitDepth == 16) {
        png_set_strip_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const int channels = png_get_channels(png, info);
    if (channels != 3 && channels != 4) {
        png_error(png, "unexpected PNG channel count");
    }
    const std::size_t stride = std::size_t(width) * channels;
    if (png_get_rowbytes(png, info) != stride) {
        png_error(png, "unexpected PNG row size");
    }
    mWidth = int(width);
    mHeight = int(height);
    mHasAlpha = channels == 4;
    if (shapeOnly) {
        png_destroy_read_struct(&png, &info, nullptr);
        return true;
    }
    allocatePixels(stride * height);
    // Row by row, pass by pass: libpng merges interlaced passes into the rows we give it.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, mPixels.data() + stride * y, nullptr);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, std::size_t length, bool shapeOnly) {
    if (detectFormat(data, length) != Format::Jpeg) {
        return false;
    }
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onJpegError;
    errors.base.emit_message = onJpegMessage;
    errors.base.output_message = silenceJpegOutput;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (!isAcceptableSide(info.image_width) || !isAcceptableSide(info.image_height) ||
        !isPlausibleJpegSize(std::size_t(info.image_width) * info.image_height, length)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (shapeOnly) {
        mWidth = int(info.image_width);
        mHeight = int(info.image_height);
        mHasAlpha = false;
        jpeg_destroy_decompress(&info);
        return true;
    }
    // libjpeg converts grey and YCbCr to RGB itself, but not CMYK: that we convert below.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);

    const std::size_t width = info.output_width;
    const std::size_t height = info.output_height;
    const std::size_t stride = width * info.output_components;
    allocatePixels(stride * height);
    mWidth = int(width);
    mHeight = int(height);
    mHasAlpha = false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = mPixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const bool adobeInverted = info.saw_Adobe_marker;
    jpeg_destroy_decompress(&info);

    if (cmyk) {
        // Adobe writes CMYK inverted (255 = no ink); others write ink amounts.
        unsigned char* out = mPixels.data();
        for (std::size_t i = 0; i < width * height; ++i) {
            const unsigned char* in = mPixels.data() + i * 4;
            const int k = adobeInverted ? in[3] : 255 - in[3];
            for (int c = 0; c < 3; ++c) {
                const int ink = adobeInverted ? in[c] : 255 - in[c];
                *out++ = static_cast<unsigned char>((ink * k + 127) / 255);
            }
        }
        mPixels.resize(width * height * 3);
    }
    return true;
}

void Image::premultiply() {
    for (std::size_t i = 0; i + 3 < mPixels.size(); i += 4) {
        const unsigned alpha = mPixels[i + 3];
        // most pixels of the game's pictures are opaque or clear: those two need no arithmetic
        if (alpha == 255) {
            continue;
        }
        if (alpha == 0) {
            mPixels[i] = mPixels[i + 1] = mPixels[i + 2] = 0;
            continue;
        }
        for (std::size_t c = 0; c < 3; ++c) {
            mPixels[i + c] = static_cast<unsigned char>((mPixels[i + c] * alpha + 127) / 255);
        }
    }
    mPremultiplied = true;
}

bool Image::saveToPng(const std::string& fullPath) const {
    if (mPixels.empty()) {
        return false;
    }
    const int channels = getBytesPerPixel();
    std::vector<unsigned char> straight(mPixels);
    if (mPremultiplied) {
        for (std::size_t i = 0; i + 3 < straight.size(); i += 4) {
            const unsigned alpha = straight[i + 3];
            for (std::size_t c = 0; c < 3; ++c) {
                straight[i + c] =
                    alpha == 0 ? 0
                               : static_cast<unsigned char>(
                                     std::min(255u, (straight[i + c] * 255u + alpha / 2) / alpha));
            }
        }
    }
    return PngWriter::write(fullPath, straight.data(), mWidth, mHeight, channels);
}

} // namespace eng
