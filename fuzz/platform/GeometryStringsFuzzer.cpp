// libFuzzer entry: any text as a point, size or rectangle string reads or is refused.
#include "engine/platform/GeometryStrings.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::pointFromString(text);
    eng::sizeFromString(text);
    eng::rectFromString(text);
    return 0;
}
