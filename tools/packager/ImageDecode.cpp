/*
 * Turns PNG or JPEG bytes into one common form, RGBA rows without padding, so that callers need
 * not know the format. The signature picks the decoder, and bytes that fit neither, or that a
 * library rejects, give an empty result instead of an exception. The result can be tested for
 * blankness or copied to a cairo canvas, which needs its colours multiplied by alpha first.
 */
#include "ImageDecode.hpp"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
// jpeglib.h needs size_t and FILE declared before it
#include <jpeglib.h>
#include <png.h>

namespace pkg {

namespace {

std::optional<DecodedImage> decodePng(const std::vector<unsigned char>& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    // Asking for RGBA makes libpng convert palette, grey and other layouts itself, so the buffer
    // size follows from this format and must be computed after it is set.
    image.format = PNG_FORMAT_RGBA;
    DecodedImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

// The manager must stay the first member: jpegFail receives a pointer to it and casts that to the
// whole struct to reach the jump buffer.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg's own error_exit ends the process, and a replacement must not return to the library, so
// this one jumps back into decodeJpeg.
void jpegFail(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

std::optional<DecodedImage> decodeJpeg(const std::vector<unsigned char>& bytes) {
    jpeg_decompress_struct cinfo;
    JpegError error;
    cinfo.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    DecodedImage out;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // The output colour space has to be chosen between reading the header and starting, and it
    // fixes the 3 bytes per pixel that the row buffer counts on.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    std::vector<unsigned char> row(static_cast<size_t>(out.width) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // The scanline counter advances during the read, so the target row is noted beforehand.
        const size_t y = cinfo.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        unsigned char* dst = out.rgba.data() + y * out.width * 4;
        for (int x = 0; x < out.width; ++x) {
            dst[x * 4 + 0] = row[x * 3 + 0];
            dst[x * 4 + 1] = row[x * 3 + 1];
            dst[x * 4 + 2] = row[x * 3 + 2];
            dst[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return out;
}

} // namespace

std::optional<DecodedImage> decodeImage(const std::vector<unsigned char>& bytes) {
    static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) {
        return decodePng(bytes);
    }
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) {
        return decodeJpeg(bytes);
    }
    return std::nullopt;
}

// Comparing every pixel with the first is enough, but a difference counts only once a visible
// pixel has been seen, because transparent pixels may carry differing colours that nobody sees. An
// image without pixels is blank too.
bool isBlank(const DecodedImage& image) {
    const size_t count = image.rgba.size() / 4;
    bool anyVisible = false;
    for (size_t i = 0; i < count; ++i) {
        anyVisible = anyVisible || image.rgba[i * 4 + 3] != 0;
        if (i > 0 && std::memcmp(&image.rgba[i * 4], &image.rgba[0], 4) != 0 && anyVisible) {
            return false;
        }
    }
    return true;
}

Canvas toCanvas(const DecodedImage& image) {
    Canvas canvas(image.width, image.height);
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const unsigned char* src = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x) {
            const uint32_t a = src[x * 4 + 3];
            // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives 25727 / 255,
            // which is 100. The result never exceeds alpha, as cairo requires.
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(src[x * 4]) << 16) | (pre(src[x * 4 + 1]) << 8) |
                     pre(src[x * 4 + 2]);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
    return canvas;
}

} // namespace pkg
