#pragma once
// Decoding the PNG and JPEG files the packager wrote, for the content check and the preview.

#include "common/Canvas.hpp"

#include <optional>
#include <vector>

namespace pkg {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba; ///< rows of width x 4 bytes, not premultiplied
};

/// The image, told apart by its signature (PNG or JPEG); nothing when the bytes are neither or
/// do not decode.
std::optional<DecodedImage> decodeImage(const std::vector<unsigned char>& bytes);
/// True when every pixel has the same colour and alpha, or the image is fully transparent.
bool isBlank(const DecodedImage& image);
/// The image on a new canvas (premultiplied as Cairo wants).
Canvas toCanvas(const DecodedImage& image);

} // namespace pkg
