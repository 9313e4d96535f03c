#pragma once

#include "engine/base/Geometry.hpp"

#include <string>
#include <vector>

namespace eng {

/// Where each line sits across the box.
enum class TextHAlignment { Left, Center, Right };
/// Where the block of lines sits down the box.
enum class TextVAlignment { Top, Center, Bottom };

/// The pixel layout of a rasterised text.
enum class TextPixelFormat {
    Alpha8,  ///< one coverage byte per pixel
    Rgba8888 ///< premultiplied white: every byte of a pixel is its coverage
};

/// What a label asks to be drawn: font file, size in pixels, box and alignment.
struct TextDefinition {
    std::string fontPath;
    float fontSize = 12.0f;
    /// Box in pixels; a zero width or height takes the text's own width or height.
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
};

/// Rasterised text, rows from the top, tightly packed; owns its pixels. The label's colour
/// is applied when drawing, so the pixels carry coverage only.
struct TextBitmap {
    int width = 0;
    int height = 0;
    TextPixelFormat format = TextPixelFormat::Rgba8888;
    std::vector<unsigned char> pixels;
};

} // namespace eng
