/*
 * Wraps a Cairo picture and turns its pixels into PNG or JPEG bytes in memory. Drawing goes
 * through the context into the surface, and the encoders then read the surface's memory, so they
 * flush it first. The two encoders take different routes: PNG goes through rgba(), which divides
 * the alpha back out of the colours, while JPEG reads the premultiplied pixels directly and drops
 * alpha. Both Cairo handles are released in reset(), which the destructor, move assignment and a
 * failed construction share. A moved-from canvas holds null handles and zero sizes, so it can only
 * be destroyed or assigned to.
 */
#include "Canvas.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs size_t and FILE declared before it
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>
#include <utility>

namespace pkg {

Canvas::Canvas(int width, int height) : mWidth(width), mHeight(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Canvas: width and height must be positive");
    }
    mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // cairo_create on a failed surface returns a context that carries the error, so the one status
    // check below covers both calls.
    mCr = cairo_create(mSurface);
    if (cairo_status(mCr) != CAIRO_STATUS_SUCCESS) {
        // The destructor does not run for an object whose constructor throws, so the handles must
        // be released here.
        reset();
        throw std::runtime_error("Canvas: cairo could not create the surface");
    }
}

Canvas::~Canvas() {
    reset();
}

Canvas::Canvas(Canvas&& other) noexcept
    : mSurface(std::exchange(other.mSurface, nullptr)), mCr(std::exchange(other.mCr, nullptr)),
      mWidth(std::exchange(other.mWidth, 0)), mHeight(std::exchange(other.mHeight, 0)) {
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        // Releases this canvas's own handles before they are overwritten; the self-assignment test
        // above keeps this from destroying the very handles about to be taken.
        reset();
        mSurface = std::exchange(other.mSurface, nullptr);
        mCr = std::exchange(other.mCr, nullptr);
        mWidth = std::exchange(other.mWidth, 0);
        mHeight = std::exchange(other.mHeight, 0);
    }
    return *this;
}

// Drops the context first, then the canvas's own reference to the surface. Nulling each pointer
// makes a second call harmless, which the failed constructor and moved-from objects rely on. The
// sizes are left alone.
void Canvas::reset() {
    if (mCr) {
        cairo_destroy(mCr);
        mCr = nullptr;
    }
    if (mSurface) {
        cairo_surface_destroy(mSurface);
        mSurface = nullptr;
    }
}

std::vector<unsigned char> Canvas::rgba() const {
    cairo_surface_flush(mSurface);
    const unsigned char* data = cairo_image_surface_get_data(mSurface);
    const int stride = cairo_image_surface_get_stride(mSurface);
    // The cast to size_t comes first so the whole product is computed in size_t and not in int.
    std::vector<unsigned char> out(static_cast<size_t>(mWidth) * mHeight * 4);
    for (int y = 0; y < mHeight; ++y) {
        // Rows are found by Cairo's stride, which is in bytes, while the output rows are packed at
        // width * 4. Reading whole 32-bit words keeps the shifts below right on either byte order.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        unsigned char* dst = out.data() + static_cast<size_t>(y) * mWidth * 4;
        for (int x = 0; x < mWidth; ++x) {
            const uint32_t p = row[x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Alpha 0 would divide by zero and alpha 255 needs no change, so both skip the
            // division. Example: alpha 128 with stored red 64 gives (64 * 255 + 64) / 128 = 128.
            if (a != 0 && a != 255) {
                // cairo stores premultiplied colour; undo it with rounding
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            // A channel larger than its alpha would come out above 255; the clamp keeps it from
            // wrapping in the narrowing cast.
            dst[x * 4 + 0] = static_cast<unsigned char>(r > 255 ? 255 : r);
            dst[x * 4 + 1] = static_cast<unsigned char>(g > 255 ? 255 : g);
            dst[x * 4 + 2] = static_cast<unsigned char>(b > 255 ? 255 : b);
            dst[x * 4 + 3] = static_cast<unsigned char>(a);
        }
    }
    return out;
}

namespace {

void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Needed although the vector has nothing to flush: given a null flush function, libpng falls back
// on its default, which treats the io pointer as a FILE*.
void flushNothing(png_structp) {
}

} // namespace

std::vector<unsigned char> Canvas::encodePng() const {
    // Both vectors are built before setjmp, so a jump back from libpng does not cross their
    // construction.
    std::vector<unsigned char> pixels = rgba();
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("Canvas::encodePng: libpng could not start");
    }
    // libpng reports errors by jumping back here, so this must come before the first call that can
    // fail.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("Canvas::encodePng: libpng failed");
    }
    png_set_write_fn(png, &out, appendPngBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(mWidth), static_cast<png_uint_32>(mHeight), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    // unfiltered rows: the art's flat colours compress about as well without a filter, and the
    // game decodes them two to three times faster than libpng's adaptive (mostly Paeth) choice
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < mHeight; ++y) {
        png_write_row(png, pixels.data() + static_cast<size_t>(y) * mWidth * 4);
    }
    // The null info pointer means no trailing metadata is written after the image data.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<unsigned char> Canvas::encodeJpeg(int quality) const {
    cairo_surface_flush(mSurface);
    const unsigned char* data = cairo_image_surface_get_data(mSurface);
    const int stride = cairo_image_surface_get_stride(mSurface);

    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error manager has to be in place before jpeg_create_compress, which may itself report an
    // error.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the memory and enlarges it as needed; this
    // function must free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(mWidth);
    cinfo.image_height = static_cast<JDIMENSION>(mHeight);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; they also set a quality, so
    // jpeg_set_quality has to follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(mWidth) * 3);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the source
    // row.
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto* src = reinterpret_cast<const uint32_t*>(
            data + static_cast<size_t>(cinfo.next_scanline) * stride);
        for (int x = 0; x < mWidth; ++x) {
            // premultiplied values are exactly the colour composited over black
            row[x * 3 + 0] = static_cast<unsigned char>((src[x] >> 16) & 0xff);
            row[x * 3 + 1] = static_cast<unsigned char>((src[x] >> 8) & 0xff);
            row[x * 3 + 2] = static_cast<unsigned char>(src[x] & 0xff);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // buffer and size are final only after jpeg_finish_compress, and the memory outlives
    // jpeg_destroy_compress, so it is copied out and then freed.
    std::vector<unsigned char> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

} // namespace pkg
