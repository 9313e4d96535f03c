// libFuzzer entry: any bytes, as any format, must decode or fail without a memory error,
// and a decoded image must be exactly as large as its dimensions say.
#include "engine/media/Image.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const eng::Image::Format formats[] = {eng::Image::Format::Unknown, eng::Image::Format::Png,
                                          eng::Image::Format::Jpeg};
    for (eng::Image::Format format : formats) {
        eng::Image image;
        if (image.initWithImageData(data, size, format)) {
            const std::size_t expected =
                std::size_t(image.getWidth()) * image.getHeight() * image.getBytesPerPixel();
            if (image.getDataLength() != expected) {
                std::abort();
            }
        }
    }
    return 0;
}
