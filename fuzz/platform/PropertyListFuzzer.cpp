// libFuzzer entry: any bytes as an XML property list parse or fail with an error, never a
// memory error, and a failure always says why.
#include "engine/platform/PropertyList.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::PropertyList list;
    if (!list.parse(reinterpret_cast<const char*>(data), size) && list.getError().empty()) {
        std::abort();
    }
    return 0;
}
