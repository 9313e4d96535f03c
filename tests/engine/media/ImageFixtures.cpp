/*
 * Encodes pictures to PNG and JPEG bytes in memory with libpng and libjpeg, and then alters the
 * headers of such bytes so that they claim something else. Encoding goes from caller-packed rows
 * through the library's write calls into a returned byte vector. The patching functions work in
 * place on a finished encoding and throw if the chunk or marker they look for is absent. No state
 * is kept between calls, so encoding comes first and any number of patches may follow.
 */
#include "ImageFixtures.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>

namespace media_test {
namespace {

void appendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushPng(png_structp) {
}

// Bitwise CRC-32 in its reflected form, as PNG chunks use it. The term 0u - (crc & 1u) is all ones
// when the low bit is set and zero otherwise, so the polynomial is mixed in without a branch.
std::uint32_t crc32(const unsigned char* data, std::size_t length) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

} // namespace

Bytes encodePng(const PngSpec& spec) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, with setjmp then returning non-zero. Both
    // structs are freed before the failure becomes an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("fixture PNG encoding failed");
    }
    png_set_write_fn(png, &out, appendPng, flushPng);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // An incomplete triple at the end is dropped: 7 bytes give two colours.
    for (std::size_t i = 0; i + 2 < spec.palette.size(); i += 3) {
        palette.push_back({spec.palette[i], spec.palette[i + 1], spec.palette[i + 2]});
    }
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    png_color_16 key{};
    if (!spec.transparency.empty()) {
        if (spec.colorType == PNG_COLOR_TYPE_PALETTE) {
            png_set_tRNS(png, info, spec.transparency.data(), int(spec.transparency.size()),
                         nullptr);
        } else {
            const Bytes& t = spec.transparency;
            // Samples are big-endian pairs, so {0, 10, 0, 20, 0, 30} gives red 10, green 20, blue
            // 30; a two-byte key sets grey alone.
            key.gray = std::uint16_t(t[0] << 8 | t[1]);
            if (t.size() >= 6) {
                key.red = key.gray;
                key.green = std::uint16_t(t[2] << 8 | t[3]);
                key.blue = std::uint16_t(t[4] << 8 | t[5]);
            }
            png_set_tRNS(png, info, nullptr, 0, &key);
        }
    }
    png_write_info(png, info);
    // Row size follows from the data: 189 bytes over 7 rows is 27 a row. The height must not be
    // zero, and rows must hold whole rows.
    const std::size_t stride = spec.rows.size() / spec.height;
    std::vector<png_bytep> rows;
    for (int y = 0; y < spec.height; ++y) {
        rows.push_back(const_cast<png_bytep>(spec.rows.data() + stride * y));
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes encodeJpeg(int width, int height, int components, const Bytes& pixels, int quality,
                 bool progressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; quality and progression come
    // after, or the defaults would overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data()) +
                       std::size_t(info.next_scanline) * width * components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    // jpeg_mem_dest allocated this buffer with malloc, and the caller owns it once compression has
    // finished.
    std::free(buffer);
    return out;
}

void patchPngChunk(Bytes& png, const char* type, std::size_t offset, const Bytes& bytes) {
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::size_t length = std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 |
                                   std::size_t(png[at + 2]) << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], type, 4) == 0) {
            std::memcpy(&png[at + 8 + offset], bytes.data(), bytes.size());
            // The checksum covers the four type bytes and the payload but not the length field,
            // hence length + 4.
            const std::uint32_t crc = crc32(&png[at + 4], length + 4);
            for (int i = 0; i < 4; ++i) {
                png[at + 8 + length + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
            }
            return;
        }
        at += length + 12;
    }
    throw std::runtime_error("PNG chunk not found");
}

void patchJpegSize(Bytes& jpeg, std::uint16_t width, std::uint16_t height) {
    // Starts past the two-byte start marker. From the frame marker, two length bytes and one
    // precision byte come before the height, which JPEG stores ahead of the width.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = static_cast<unsigned char>(height >> 8);
            jpeg[i + 6] = static_cast<unsigned char>(height);
            jpeg[i + 7] = static_cast<unsigned char>(width >> 8);
            jpeg[i + 8] = static_cast<unsigned char>(width);
            return;
        }
    }
    throw std::runtime_error("JPEG frame header not found");
}

} // namespace media_test
