// libFuzzer entry: any text as an item-position document reads or is refused.
#include "Classes/db/LevelLoader.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/String.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelLoader* loader = LevelLoader::create();
    loader->parseText(eng::String::create(std::string(reinterpret_cast<const char*>(data), size)));
    eng::AutoreleasePool::shared().drain();
    return 0;
}
