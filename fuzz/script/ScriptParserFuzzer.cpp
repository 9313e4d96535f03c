// libFuzzer entry: any text as an input script parses, or fails naming a line.
#include "engine/script/Script.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Script script;
    if (!script.parse(std::string(reinterpret_cast<const char*>(data), size)) &&
        script.getError().rfind("line ", 0) != 0) {
        std::abort();
    }
    return 0;
}
