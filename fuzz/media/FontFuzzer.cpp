// libFuzzer entry: any bytes as a font file, opened at a size the first byte picks and asked
// to measure and draw a few lines: each must fail or give a bitmap whose sides are within a
// texture's and whose pixels fill it exactly.
#include "engine/media/FontRasterizer.hpp"
#include "fuzz/support/FuzzFiles.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const float pixelSize = 1.0f + float(data[0] % 96);
    const std::string path = fuzzfiles::write("font.ttf", data + 1, size - 1);
    eng::FontRasterizer rasterizer;
    const eng::TextDefinition definitions[] = {
        {path, pixelSize, {}},
        {path, pixelSize, {120, 40}, eng::TextHAlignment::Center, eng::TextVAlignment::Bottom},
    };
    for (const eng::TextDefinition& definition : definitions) {
        eng::TextBitmap bitmap;
        if (!rasterizer.rasterize("Ag\xC3\xA9\n\xF0\x9F\x99\x82 W", definition, bitmap,
                                  eng::TextPixelFormat::Alpha8)) {
            continue;
        }
        if (bitmap.width < 0 || bitmap.height < 0 || bitmap.width > eng::Font::kMaxSide ||
            bitmap.height > eng::Font::kMaxSide ||
            bitmap.pixels.size() != std::size_t(bitmap.width) * std::size_t(bitmap.height)) {
            std::abort();
        }
    }
    eng::Size measured;
    if (rasterizer.measure("Hi", path, pixelSize, measured) &&
        !(measured.width >= 0 && measured.height >= 0)) {
        std::abort();
    }
    return 0;
}
