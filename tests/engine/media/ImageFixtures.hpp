#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Encoders for test fixtures, built on libpng and libjpeg directly so that the decoder
// under test is checked against data it did not produce itself.
namespace media_test {

using Bytes = std::vector<unsigned char>;

struct PngSpec {
    PngSpec(int w, int h, int type, int depth, Bytes packedRows, Bytes plte = {}, Bytes trns = {})
        : width(w), height(h), colorType(type), bitDepth(depth), rows(std::move(packedRows)),
          palette(std::move(plte)), transparency(std::move(trns)) {}

    int width = 1;
    int height = 1;
    int colorType = 0; // a PNG_COLOR_TYPE_* value
    int bitDepth = 8;
    Bytes rows;         // packed rows as PNG stores them, big-endian for 16 bits
    Bytes palette;      // RGB triples, for palette images
    Bytes transparency; // tRNS: alpha per palette entry, or one 16-bit grey/RGB key
    bool interlaced = false;
};

Bytes encodePng(const PngSpec& spec);

/// `components` is 1 (grey) or 3 (RGB); quality 0-100.
Bytes encodeJpeg(int width, int height, int components, const Bytes& pixels, int quality = 95,
                 bool progressive = false);

/// Replaces a PNG chunk's payload bytes at `offset` within chunk `type` and fixes its CRC.
void patchPngChunk(Bytes& png, const char* type, std::size_t offset, const Bytes& bytes);

/// Rewrites the width and height in a baseline or progressive JPEG's frame header.
void patchJpegSize(Bytes& jpeg, std::uint16_t width, std::uint16_t height);

} // namespace media_test
